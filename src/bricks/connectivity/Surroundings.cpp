/*
 * Answers whether a brick may be put down at a trial pose, without moving it. The constructor
 * takes a snapshot of every brick outside the dragged group with a box around its pegs and shapes
 * and, for the fast search, files the small ones in a hashed grid. The three tests then work out
 * where holes or shapes would be at the trial pose and hand AnyNear an area and an exact check,
 * which it runs on the obstacles whose boxes meet that area. The boxes are not refreshed, so
 * nothing may move between construction and the last test.
 */
#include "bricks/connectivity/Surroundings.h"

#include "engine/physics/Physics.h"

namespace Wenmoor::Connectivity {
namespace {

// Compared with squared lengths: a hole counts as near a peg within about 0.4, since 0.4 * 0.4 =
// 0.16.
constexpr float MisalignedSqrDistance = 0.159f;
constexpr float MinRiseAbovePeg = 0.5f;  // the cosine from the peg's axis
// Widens the boxes used for rejection, so that rounding does not drop an obstacle that the exact
// check would still have hit.
constexpr float RoundingMargin = 0.005f;

Vec3 TrialPosition(Ref<Hole> hole, const Pose& trial) {
  return trial.position + trial.rotation * hole->GetNode()->LocalPosition();
}

// The root turns the squared limit back into a length, so the box holds every point that a
// squared-distance check against the same limit accepts.
Bounds Around(Vec3 point, float sqrDistance) {
  return Bounds{point, point}.Padded(std::sqrt(sqrDistance) + RoundingMargin);
}

// The grid that obstacles are filed in: about a brick's size, so that a test meets a few cells, each with a few bricks.
constexpr float CellSize = 2;
constexpr int MaxCellsAsked = 512;  // per test; a larger area is tested against every obstacle
constexpr float GridReach = 1e6f;   // of the grid from the origin, in cells

// Floor, not truncation, keeps cells equally wide on both sides of zero: x = 3 gives cell 1 and x
// = -1 gives cell -1, not 0. The clamp comes before the conversion, because a float too large for
// an int has no defined result.
glm::ivec3 CellOf(Vec3 point) {
  return glm::ivec3(glm::floor(glm::clamp(point / CellSize, Vec3(-GridReach), Vec3(GridReach))));
}

// The bucket count must be a power of two, or the mask would leave some buckets out of reach.
// Unsigned arithmetic lets negative cells and large products wrap. Distant cells may share a
// bucket, so a hit here is only a candidate.
std::size_t BucketOf(glm::ivec3 cell, std::size_t buckets) {
  const auto mixed = static_cast<std::uint32_t>(cell.x) * 73856093u ^ static_cast<std::uint32_t>(cell.y) * 19349663u ^
                     static_cast<std::uint32_t>(cell.z) * 83492791u;
  return mixed & (buckets - 1);
}

}  // namespace

Surroundings::Surroundings(Ref<BrickConnectivity> dragParentBrick, BrickConnectivity::Search search)
    : dragParentBrick(dragParentBrick),
      dragParentNode(NodeOf(dragParentBrick)),
      rejectsByBounds(search == BrickConnectivity::Search::Fast) {
  // What the group holds, deeper down its nodes, moves with it: the group is all within the drag parent's node.
  std::vector<ObjectId> carried;
  if (dragParentNode) {
    for (Ref<Node> node : dragParentNode->Subtree(IncludeInactive::Yes)) carried.push_back(node.Id());
    std::ranges::sort(carried);
  }
  obstacles.reserve(BrickConnectivity::AllBricks().size());
  for (Ref<BrickConnectivity> brick : BrickConnectivity::AllBricks()) {
    // The list is sorted above for this lookup. With no drag parent it is empty and every brick
    // becomes an obstacle, the tested one included; AnyNear leaves that one out.
    if (!carried.empty() && std::ranges::binary_search(carried, brick->GetNode().Id())) continue;
    Bounds reach = brick->CurrentPegPlaces().bounds;
    for (Ref<Collider> shape : brick->penetrationTestColliders) {
      if (shape) reach.Encapsulate(shape->WorldBounds());
    }
    obstacles.push_back({brick, reach});
  }
  if (!rejectsByBounds) return;
  // Doubling from 64 keeps the power of two that BucketOf needs: 100 obstacles give 256 buckets,
  // as 128 is still below 200.
  std::size_t buckets = 64;
  while (buckets < 2 * obstacles.size()) buckets *= 2;
  std::vector<int> bucketOf(obstacles.size(), -1);
  bucketStarts.assign(buckets + 1, 0);
  for (std::size_t index = 0; index < obstacles.size(); ++index) {
    const Bounds& reach = obstacles[index].reach;
    const Vec3 size = reach.Size();
    // A larger obstacle could reach into an area from a middle more than half a cell away, where
    // AnyNear does not look. It goes on a list that each grid query tries in full.
    if (!(std::max({size.x, size.y, size.z}) <= CellSize)) {
      unfiled.push_back(static_cast<int>(index));
      continue;
    }
    bucketOf[index] = static_cast<int>(BucketOf(CellOf(reach.Center()), buckets));
    // Counted one slot further on, so that the running sum below turns counts into starts: counts
    // 2, 0, 3 become 0, 2, 2, 5, and bucket 2 owns entries 2 to 4.
    ++bucketStarts[bucketOf[index] + 1];
  }
  for (std::size_t bucket = 0; bucket < buckets; ++bucket) bucketStarts[bucket + 1] += bucketStarts[bucket];
  filed.resize(obstacles.size() - unfiled.size());
  // A copy serves as the write position of each bucket, because bucketStarts itself must stay as
  // it is for the queries.
  std::vector<int> next(bucketStarts.begin(), bucketStarts.end() - 1);
  for (std::size_t index = 0; index < obstacles.size(); ++index) {
    if (bucketOf[index] >= 0) filed[next[bucketOf[index]]++] = static_cast<int>(index);
  }
  // Queries are numbered from 1, so 0 marks an obstacle as not yet tried.
  lastAsked.assign(obstacles.size(), 0);
}

// Only the drag parent and bricks directly beneath its node count as members; without a drag
// parent nobody does. With one, `brick` must not be null, so callers check first.
bool Surroundings::IsInGroup(Ref<BrickConnectivity> brick) const {
  return dragParentNode && (brick == dragParentBrick || brick->GetNode()->Parent() == dragParentNode);
}

// The tests ask and change nothing, so the answer does not hang on the order in which the obstacles are tried.
template <class Test>
bool Surroundings::AnyNear(const Bounds& area, const BrickConnectivity& brick, Test test) const {
  // The cheap box check comes first and the caller's exact test last. The brick itself and
  // whatever hangs below its node are passed over, since they would move along with it.
  const auto meets = [&](const Obstacle& obstacle) {
    return (!rejectsByBounds || obstacle.reach.Intersects(area)) && obstacle.brick != &brick &&
           !obstacle.brick->GetNode()->IsWithin(brick.GetNode()) && test(*obstacle.brick);
  };
  const bool isFinite = IsFinite(area.min) && IsFinite(area.max);
  if (!rejectsByBounds || !isFinite) return std::ranges::any_of(obstacles, meets);
  // The middle of a filed obstacle that reaches into the area is within half a cell of it.
  const glm::ivec3 low = CellOf(area.min - CellSize / 2), high = CellOf(area.max + CellSize / 2);
  const glm::ivec3 span = high - low + 1;
  // Each axis is checked before the product, which could otherwise overflow an int; with all three
  // at 512 or less it is at most 134,217,728.
  const bool isSmall = span.x <= MaxCellsAsked && span.y <= MaxCellsAsked && span.z <= MaxCellsAsked &&
                       span.x * span.y * span.z <= MaxCellsAsked;
  if (!isSmall) return std::ranges::any_of(obstacles, meets);

  // An obstacle is tried once, though the buckets of several cells may be one.
  const std::uint32_t query = ++queries;
  const auto triesOnce = [&](int index) {
    if (std::exchange(lastAsked[index], query) == query) return false;
    return meets(obstacles[index]);
  };
  if (std::ranges::any_of(unfiled, triesOnce)) return true;
  const std::size_t buckets = bucketStarts.size() - 1;
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int z = low.z; z <= high.z; ++z) {
        const std::size_t bucket = BucketOf({x, y, z}, buckets);
        for (int entry = bucketStarts[bucket]; entry < bucketStarts[bucket + 1]; ++entry) {
          if (triesOnce(filed[entry])) return true;
        }
      }
    }
  }
  return false;
}

bool Surroundings::AvoidsOccupiedPegs(const BrickConnectivity& brick, const Pose& trial) const {
  constexpr float SamePlace = BrickConnectivity::SamePlaceSqrDistance;
  std::vector<Vec3> landings;
  for (Ref<Hole> hole : brick.holes) {
    const Ref<BrickConnectivity> support = hole->AttachedBrick();
    // A hole held by a member of the group keeps its support during the move, so it needs no free
    // peg and is left out.
    if (!support || !IsInGroup(support)) landings.push_back(TrialPosition(hole, trial));
  }
  if (landings.empty()) return true;

  // The box starts from a real landing, so it does not take in a point where no hole lands. One
  // box around all landings means one query for the whole brick.
  Bounds area = Around(landings.front(), SamePlace);
  for (const Vec3& landing : landings) area.Encapsulate(Around(landing, SamePlace));

  return !AnyNear(area, brick, [&](const BrickConnectivity& other) {
    const std::vector<Vec3>& places = other.CurrentPegPlaces().positions;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto landsOnIt = [&](Vec3 landing) { return SqrMagnitude(landing - places[i]) < SamePlace; };
      // Places and pegs are matched by index, so both lists must keep the same order; an empty peg
      // slot is skipped.
      if (!other.pegs[i] || std::ranges::none_of(landings, landsOnIt)) continue;
      // A free peg does not block, nor does one held by a member of the group.
      if (const auto holder = other.pegs[i]->AttachedBrick(); holder && !IsInGroup(holder)) return true;
    }
    return false;
  });
}

bool Surroundings::Fits(const BrickConnectivity& brick, const Pose& trial) const {
  // `turn` leads from the present rotation to the trial one, and `move` carries any world point of
  // the brick along. With no turn, a brick going from x = 1 to x = 5 has its shape at x = 2 tested
  // at x = 6.
  const Quat turn = trial.rotation * Inverse(brick.GetNode()->Rotation());
  const Mat4 move = Trs(trial.position - turn * brick.Position(), turn);

  const auto overlapsAt = [&](Ref<Collider> shape) {
    const Pose pose{MultiplyPoint(move, shape->Position()), turn * shape->GetNode()->Rotation()};
    // Shape and pose are captured by value, because the returned check outlives this call.
    return [shape, pose](Ref<Collider> other) { return Physics::Penetration(shape, pose, other).has_value(); };
  };
  const bool isInTheWay = std::ranges::any_of(brick.penetrationTestColliders, [&](Ref<Collider> shape) {
    if (!shape) return false;
    const auto overlaps = overlapsAt(shape);
    const Bounds area = shape->WorldBounds().Transformed(move).Padded(RoundingMargin);
    return std::ranges::any_of(brick.environmentColliders, overlaps) ||
           AnyNear(area, brick, [&](const BrickConnectivity& other) {
             return std::ranges::any_of(other.penetrationTestColliders, overlaps);
           });
  });
  // Without scenery there is nothing to test the held bricks against, so the loop below can be
  // skipped.
  if (isInTheWay || brick.environmentColliders.empty()) return !isInTheWay;

  // What it holds (a figure's cup) goes along, and must not end up inside the scenery either.
  for (Ref<BrickConnectivity> held : brick.GetNode()->GetAllInChildren<BrickConnectivity>()) {
    if (held == &brick || IsInGroup(held)) continue;
    for (Ref<Collider> shape : held->penetrationTestColliders) {
      if (shape && std::ranges::any_of(brick.environmentColliders, overlapsAt(shape))) return false;
    }
  }
  return true;
}

// With the peg pointing up, a landing 0.1 above and 0.3 beside it has a cosine of about 0.32 and
// is misaligned if it lies beyond the same-place limit; 0.3 above and 0.1 beside gives 0.95 and
// passes. The distance checks come first, so a zero offset is not normalized.
bool Surroundings::HasMisalignedPeg(const BrickConnectivity& brick, const Pose& trial) const {
  return std::ranges::any_of(brick.holes, [&](Ref<Hole> hole) {
    const Vec3 landing = TrialPosition(hole, trial);
    const auto isMisaligned = [&](Ref<Peg> peg) {
      const Vec3 offset = landing - peg->Position();
      return SqrMagnitude(offset) > BrickConnectivity::SamePlaceSqrDistance &&
             SqrMagnitude(offset) < MisalignedSqrDistance &&
             Dot(peg->GetNode()->Up(), Normalized(offset)) < MinRiseAbovePeg;
    };
    return AnyNear(Around(landing, MisalignedSqrDistance), brick,
                   [&](const BrickConnectivity& other) { return std::ranges::any_of(other.pegs, isMisaligned); });
  });
}

// Each call builds its own snapshot of all bricks. To try several poses while nothing moves, make
// one Surroundings and ask it repeatedly.
bool BrickConnectivity::TestForOccupiedPegsOverlap(Vec3 position, Quat rotation,
                                                   Ref<BrickConnectivity> dragParentBrick) const {
  return Surroundings(dragParentBrick, Search::Fast).AvoidsOccupiedPegs(*this, {position, rotation});
}

bool BrickConnectivity::TestPhysicalFitment(Vec3 position, Quat rotation, bool testMisalignedPegs,
                                            Ref<BrickConnectivity> dragParentBrick) const {
  const Surroundings surroundings(dragParentBrick, Search::Fast);
  const Pose trial{position, rotation};
  // The peg test runs only when it is asked for and the shapes already fit.
  return surroundings.Fits(*this, trial) && !(testMisalignedPegs && surroundings.HasMisalignedPeg(*this, trial));
}

}  // namespace Wenmoor::Connectivity
