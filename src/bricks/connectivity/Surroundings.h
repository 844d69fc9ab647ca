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
  // Only for the fast search, a grid: an obstacle no larger than a cell is filed in the bucket of the cell that holds
  // its middle, and a test looks in the buckets of the cells near its area, and at the larger obstacles.
  std::vector<int> bucketStarts;  // into `filed`, one more than there are buckets
  std::vector<int> filed;         // obstacles, by bucket
  std::vector<int> unfiled;
  mutable std::vector<std::uint32_t> lastAsked;  // by obstacle, the query that last tested it
  mutable std::uint32_t queries = 0;
};

}  // namespace Wenmoor::Connectivity
