#pragma once

#include "figures/IHoldable.h"
#include "figures/accessories/AccessoryItem.h"

namespace KanvoVesko::Tokkels::Accessories {

// Something that every figure can hold, in one hand, either hand or both.
class HandAccessoryItem : public AccessoryItem, public IHoldable {
 public:
  HandAlignment handAlignment = HandAlignment::LeftOrRight;
  float handHoldingAngle = RestHandAngle;
  float holdingAngleOverrideWeightWhenWalking = DefaultWeightWhenWalking;

  void RegisterTokkelForSnapping(Ref<Tokkel> figure) override;
  void UnregisterTokkelForSnapping(Ref<Tokkel> figure) override;

  HandAlignment GetHandAlignment() const override { return handAlignment; }
  Ref<Hole> LogicalConnectionHole() const override { return hole; }
  float HandHoldingAngle() const override { return handHoldingAngle; }
  Ref<BrickConnectivity> GetBrickConnectivity() const override { return BaseDraggableBrick::GetBrickConnectivity(); }
  float HoldingAngleOverrideWeightWhenWalking() const override { return holdingAngleOverrideWeightWhenWalking; }
};

// One with a grip for each hand: `hole` is the left one. It cannot be held in both at once.
class AmbidextrousHandAccessoryItem : public HandAccessoryItem {
 public:
  Ref<Hole> logicalConnectionHoleRightHand;

  void RegisterTokkelForSnapping(Ref<Tokkel> figure) override;
  Ref<Hole> RightHandHole() const override { return logicalConnectionHoleRightHand; }
};

}  // namespace KanvoVesko::Tokkels::Accessories
