#pragma once

#include "figures/Tokkel.h"

namespace KanvoVesko {
namespace Environment::Furniture {

// A seat on the BrickConnectivity of its node, facing +z. A figure on the seat peg sits; while anything rests on the
// chair's studs, the seat is closed.
class Chair : public Component {
 public:
  Ref<Peg> sitPeg;

  Ref<Peg> SitPeg() const { return sitPeg; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }
  // Whether any of its pegs is taken.
  bool IsOccupied() const;

  // There is no callback if the chair is taken by the time the figure gets there.
  virtual void TokkelGoToChairAndSit(Ref<Tokkel> figure, Callback<> callback = {});

 protected:
  void OnCreate() override;
  virtual void HandleOtherBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick);
  virtual void HandleOtherBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> otherBrick);

 private:
  void JumpOntoSeat(Ref<Tokkel> figure, Callback<> callback);
  void TakeSeat(Ref<Tokkel> figure, Callback<> callback);
};

}  // namespace Environment::Furniture

using Environment::Furniture::Chair;

}  // namespace KanvoVesko
