#pragma once

#include "figures/IHoldable.h"
#include "figures/accessories/AccessoryItem.h"

namespace KanvoVesko::Tokkels::Accessories {

// A building brick that a figure can carry. It is no AccessoryItem: a drag snaps it only into the hands of the figures
// that its activity has registered with it.
class HoldableBrick : public BaseDraggableBrick, public IHoldable {
 public:
  Ref<Hole> holdableHole;  // logical
  HandAlignment handAlignment = HandAlignment::Both;
  float handHoldingAngle = RestHandAngle;
  float holdingAngleOverrideWeightWhenWalking = DefaultWeightWhenWalking;

  void RegisterTokkelForSnapping(Ref<Tokkel> figure);
  void UnregisterTokkelForSnapping(Ref<Tokkel> figure);

  HandAlignment GetHandAlignment() const override { return handAlignment; }
  Ref<Hole> LogicalConnectionHole() const override { return holdableHole; }
  float HandHoldingAngle() const override { return handHoldingAngle; }
  Ref<BrickConnectivity> GetBrickConnectivity() const override { return BaseDraggableBrick::GetBrickConnectivity(); }
  float HoldingAngleOverrideWeightWhenWalking() const override { return holdingAngleOverrideWeightWhenWalking; }
};

}  // namespace KanvoVesko::Tokkels::Accessories
