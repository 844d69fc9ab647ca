#pragma once

#include "bricks/connectivity/BrickConnectivity.h"

namespace Wenmoor::Connectivity {

// The bricks that can be in the way of a dragged group, and the tests against them. It describes one moment: make it,
// ask, and drop it before anything moves.
class Surroundings {
 public:
  Surroundings(Ref<BrickConnectivity> dragParentBrick, BrickConnectivity::Search search);

  bool AvoidsOccupiedPegs(const BrickConnectivity& brick, const Pose& trial) const;
  bool Fits(const BrickConnectivity& brick, const Pose& trial) const;
  // A hole near a peg, but not above it.
  bool HasMisalignedPeg(const BrickConnectivity& brick, const Pose& trial) const;

 private:
  struct Obstacle {
    Ref<BrickConnectivity> brick;
    Bounds reach;  // around its pegs and penetration shapes
  };

  bool IsInGroup(Ref<BrickConnectivity> brick) const;
  // Whether `test` holds for any obstacle, other than `brick`, that may reach into the area.
  template <class Test>
  bool AnyNear(const Bounds& area, const BrickConnectivity& brick, Test test) const;

  Ref<BrickConnectivity> dragParentBrick;
  Ref<Node> dragParentNode;
  bool rejectsByBounds;
  std::vector<Obstacle> obstacles;
};

}  // namespace Wenmoor::Connectivity
