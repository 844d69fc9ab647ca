#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko::AroundTheHouse {

// Seats each figure that joins it on a free chair, handing the chairs out in turn. A figure put on a chair by hand
// joins it, and one taken off leaves it.
class AtTheTableActivity : public Tokkels::AbstractActivityController {
 public:
  // In seat order. A chair is taken while anything rests on its pegs, and one that is destroyed is taken for good.
  std::vector<Ref<BrickConnectivity>> chairBrickConnectivity;
  // The seat to offer next, as a running count.
  int targetSeatCount = 0;

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void ResetActivity() override {}
  void HandleTimeOut() override {}
  virtual void SetFallbackActivity(Ref<Tokkel> figure);

  void HandleBrickConnected(Ref<BrickConnectivity> chair, Ref<BrickConnectivity> other);
  void HandleBrickDisconnected(Ref<BrickConnectivity> chair, Ref<BrickConnectivity> other);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void TakeSeat(Ref<Tokkel> figure, Ref<BrickConnectivity> chair);
};

}  // namespace KanvoVesko::AroundTheHouse
