#pragma once

#include "bricks/connectivity/BrickConnectivity.h"

namespace KanvoVesko::Tokkels {

enum class HandAlignment {
  LeftOrRight,  // the right one first
  Left,
  Right,
  Both,
};

// A component that makes its brick something a figure can hold. NodeOf(item) gives the node.
class IHoldable {
 public:
  static constexpr float RestHandAngle = 0.5f;
  static constexpr float DefaultWeightWhenWalking = 0.6f;

  virtual ~IHoldable() = default;

  virtual HandAlignment GetHandAlignment() const = 0;
  // The hole that goes on the hand's peg. Its pose is the grip.
  virtual Ref<Hole> LogicalConnectionHole() const = 0;
  // Differs only for an item with a grip for each hand.
  virtual Ref<Hole> RightHandHole() const { return LogicalConnectionHole(); }
  virtual float HandHoldingAngle() const = 0;
  virtual Ref<BrickConnectivity> GetBrickConnectivity() const = 0;
  // How much of the holding pose stays while the figure walks, 0..1.
  virtual float HoldingAngleOverrideWeightWhenWalking() const = 0;
};

}  // namespace KanvoVesko::Tokkels
