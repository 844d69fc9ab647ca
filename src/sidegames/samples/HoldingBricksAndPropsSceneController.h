#pragma once

#include "figures/accessories/HoldableBrick.h"

namespace KanvoVesko::Scratch {

// Sends the active figure to fetch a brick that is tapped. Only the first brick can also be dragged into its hands.
class HoldingBricksAndPropsSceneController : public Component {
 public:
  std::vector<Ref<HoldableBrick>> holdableBricks;

  // Walks the active figure, if there is one, to the item and has it reach out.
  static void Fetch(Ref<IHoldable> item);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleTapped(Ref<ITappable> tapped, PointerEvent pointer);
  void HandleOtherBrickConnected(Ref<BrickConnectivity> hands, Ref<BrickConnectivity> other);
  void HandleOtherDisconnected(Ref<BrickConnectivity> hands, Ref<BrickConnectivity> other);
  Ref<HoldableBrick> FirstBrick() const { return holdableBricks.empty() ? nullptr : holdableBricks.front(); }
};

}  // namespace KanvoVesko::Scratch
