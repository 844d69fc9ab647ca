#include "bricks/connectivity/Surroundings.h"

#include "engine/physics/Physics.h"

namespace Wenmoor::Connectivity {
namespace {

constexpr float MisalignedSqrDistance = 0.159f;
constexpr float MinRiseAbovePeg = 0.5f;  // the cosine from the peg's axis
constexpr float RoundingMargin = 0.005f;

Vec3 TrialPosition(Ref<Hole> hole, const Pose& trial) {
  return trial.position + trial.rotation * hole->GetNode()->LocalPosition();
}

Bounds Around(Vec3 point, float sqrDistance) {
  return Bounds{point, point}.Padded(std::sqrt(sqrDistance) + RoundingMargin);
}

}  // namespace

Surroundings::Surroundings(Ref<BrickConnectivity> dragParentBrick, BrickConnectivity::Search search)
    : dragParentBrick(dragParentBrick),
      dragParentNode(NodeOf(dragParentBrick)),
      rejectsByBounds(search == BrickConnectivity::Search::Fast) {
  obstacles.reserve(BrickConnectivity::AllBricks().size());
  for (Ref<BrickConnectivity> brick : BrickConnectivity::AllBricks()) {
    // What the group holds, deeper down its nodes, moves with it.
    if (IsInGroup(brick) || (dragParentNode && brick->GetNode()->IsWithin(dragParentNode))) continue;
    Bounds reach = brick->CurrentPegPlaces().bounds;
    for (Ref<Collider> shape : brick->penetrationTestColliders) {
      if (shape) reach.Encapsulate(shape->WorldBounds());
    }
    obstacles.push_back({brick, reach});
  }
}

bool Surroundings::IsInGroup(Ref<BrickConnectivity> brick) const {
  return dragParentNode && (brick == dragParentBrick || brick->GetNode()->Parent() == dragParentNode);
}

template <class Test>
bool Surroundings::AnyNear(const Bounds& area, const BrickConnectivity& brick, Test test) const {
  return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
    return (!rejectsByBounds || obstacle.reach.Intersects(area)) && obstacle.brick != &brick &&
           !obstacle.brick->GetNode()->IsWithin(brick.GetNode()) && test(*obstacle.brick);
  });
}

bool Surroundings::AvoidsOccupiedPegs(const BrickConnectivity& brick, const Pose& trial) const {
  constexpr float SamePlace = BrickConnectivity::SamePlaceSqrDistance;
  std::vector<Vec3> landings;
  for (Ref<Hole> hole : brick.holes) {
    const Ref<BrickConnectivity> support = hole->AttachedBrick();
    if (!support || !IsInGroup(support)) landings.push_back(TrialPosition(hole, trial));
  }
  if (landings.empty()) return true;

  Bounds area = Around(landings.front(), SamePlace);
  for (const Vec3& landing : landings) area.Encapsulate(Around(landing, SamePlace));

  return !AnyNear(area, brick, [&](const BrickConnectivity& other) {
    const std::vector<Vec3>& places = other.CurrentPegPlaces().positions;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const auto landsOnIt = [&](Vec3 landing) { return SqrMagnitude(landing - places[i]) < SamePlace; };
      if (!other.pegs[i] || std::ranges::none_of(landings, landsOnIt)) continue;
      if (const auto holder = other.pegs[i]->AttachedBrick(); holder && !IsInGroup(holder)) return true;
    }
    return false;
  });
}

bool Surroundings::Fits(const BrickConnectivity& brick, const Pose& trial) const {
  const Quat turn = trial.rotation * Inverse(brick.GetNode()->Rotation());
  const Mat4 move = Trs(trial.position - turn * brick.Position(), turn);

  const auto overlapsAt = [&](Ref<Collider> shape) {
    const Pose pose{MultiplyPoint(move, shape->Position()), turn * shape->GetNode()->Rotation()};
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

bool BrickConnectivity::TestForOccupiedPegsOverlap(Vec3 position, Quat rotation,
                                                   Ref<BrickConnectivity> dragParentBrick) const {
  return Surroundings(dragParentBrick, Search::Fast).AvoidsOccupiedPegs(*this, {position, rotation});
}

bool BrickConnectivity::TestPhysicalFitment(Vec3 position, Quat rotation, bool testMisalignedPegs,
                                            Ref<BrickConnectivity> dragParentBrick) const {
  const Surroundings surroundings(dragParentBrick, Search::Fast);
  const Pose trial{position, rotation};
  return surroundings.Fits(*this, trial) && !(testMisalignedPegs && surroundings.HasMisalignedPeg(*this, trial));
}

}  // namespace Wenmoor::Connectivity
