/*
 * Searches models of joined bricks, lifts them clear of fixed shapes, and takes them out of play.
 * The searches go up through pegs and down through holes and remember the bricks already met,
 * because joined bricks can form loops. The shape tests use the bricks' body colliders, and the
 * thrown-brick search turns the brick for a moment to try seats. The removals are routines that
 * run over many frames, with ClearBricksRoutine starting one SuckUpBrickRoutine for each brick and
 * waiting on their subjects.
 */
#include "bricks/utils/BrickUtils.h"

#include <set>

#include "bricks/materials/KanvoBrickMaterial.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko {
namespace {

using BrickSet = std::set<Ref<BrickConnectivity>>;

constexpr float AllLeaveWithin = 0.4f;  // seconds
constexpr float RiseSeconds = 0.5f;
constexpr float RiseAboveScreen = 1.5f;
// With the period below this is 20 swings a second, or 10 in the whole rise.
constexpr float ShakeDegrees = 3;
constexpr float ShakePeriod = 0.05f;
constexpr float FlyAwayGravity = 40;
constexpr float JammedDepth = 0.05f;

// Depth first. The starting brick is not put into `visited`, so it is listed when a neighbour
// leads back to it: from A with only B on its studs, `model` becomes B, A.
void WalkModel(Ref<BrickConnectivity> brick, BrickSet& visited, BrickList& model) {
  const auto take = [&](Ref<BrickConnectivity> neighbour) {
    model.push_back(neighbour);
    WalkModel(neighbour, visited, model);
  };
  for (Ref<Peg> peg : brick->pegs) {
    const auto upper = peg->AttachedBrick();
    if (upper && visited.insert(upper).second) take(upper);
  }
  for (Ref<Hole> hole : brick->holes) {
    const auto lower = hole->IsLogical() ? nullptr : hole->AttachedBrick();
    // The insert comes before the root test, so a base plate is marked but not entered. Otherwise
    // the walk would come up through its other pegs into every model standing on it.
    if (lower && visited.insert(lower).second && !BrickUtils::IsRootBrick(lower)) take(lower);
  }
}

// A wall has very many ways down to the same brick, hence `visited`.
bool ReachesGround(Ref<BrickConnectivity> brick, BrickSet& visited) {
  if (!brick || !visited.insert(brick).second) return false;
  // A ground brick that is being dragged does not count itself, but the search still goes on down
  // through its holes.
  if (brick->isGroundBrick && !brick->IsBeingDragged()) return true;
  return std::ranges::any_of(brick->holes,
                             [&](Ref<Hole> hole) { return ReachesGround(hole->AttachedBrick(), visited); });
}

// The thrower is tried at the seat, and each other member at its present offset from the thrower:
// for a seat at (3, 0, 2), a member 1 above the thrower is tried at (3, 1, 2).
bool StackFits(Ref<BrickConnectivity> thrower, const BrickList& group, const Pose& seat) {
  if (!thrower->TestPhysicalFitment(seat.position, seat.rotation, false, thrower)) return false;
  return std::ranges::all_of(group, [&](Ref<BrickConnectivity> member) {
    const Vec3 position = seat.position + member->Position() - thrower->Position();
    return member == thrower ||
           member->TestPhysicalFitment(position, member->GetNode()->Rotation() * seat.rotation, false, thrower);
  });
}

// Leaves the thrower turned as it is when dragged.
BrickConnectivityExtensions::Landing FindLandingOn(Ref<BrickConnectivity> target, Ref<BrickConnectivity> thrower,
                                                   const BrickList& group) {
  // The shuffle makes the stud random, as the first pair that fits is returned.
  for (Ref<Peg> peg : ShuffleCollection(target->pegs)) {
    if (peg->IsLogical() || peg->attachedHole) continue;
    for (Ref<Hole> hole : thrower->holes) {
      if (hole->IsLogical()) continue;
      // Turned before the seat is worked out. TryGetThrowingBrickPegAndHole puts the old rotation
      // back after the search.
      thrower->GetNode()->SetRotation(thrower->Get<DragSettings>()->DragRotation());
      const Pose seat = thrower->EvaluateAttachedPositionAndRotation(peg, hole);
      if (StackFits(thrower, group, seat)) return {seat.position, seat.rotation, peg, hole};
    }
  }
  return {};
}

// Each body of the node's bricks, with each thing that does not move that it lies in, and how deep.
template <class Visit>
void ForEachFixedShapeItIsIn(Ref<Node> node, Visit visit) {
  std::vector<Ref<Collider>> bodies;
  for (Ref<BrickConnectivity> brick : node->GetAllInChildren<BrickConnectivity>()) {
    if (brick->bodyCollider && brick->bodyCollider->IsActiveAndEnabled()) bodies.push_back(brick->bodyCollider);
  }
  // Fixed means solid, outside the node, and with no rigid body on it or above it: a base plate
  // counts, another falling brick does not.
  const auto isFixed = [&](Ref<Collider> shape) {
    return !shape->isTrigger && !shape->GetNode()->IsWithin(node) && !shape->GetInParent<RigidBody>();
  };
  for (Ref<Collider> body : bodies) {
    const Bounds bounds = body->WorldBounds();
    const Pose pose{body->Position(), body->GetNode()->Rotation()};
    // The box query is only a first sieve: a turned body has world bounds larger than itself, so
    // Penetration decides on the real shapes.
    for (Ref<Collider> shape : Physics::OverlapBox(bounds.Center(), bounds.Extents(), Identity, Physics::DefaultMask)) {
      if (!isFixed(shape)) continue;
      if (const auto overlap = Physics::Penetration(body, pose, shape)) visit(bounds, shape, overlap->depth);
    }
  }
}

}  // namespace

bool BrickUtils::IsRootBrick(Ref<BrickConnectivity> brick) { return brick->IsRoot(); }

BrickList BrickUtils::GetAllAttachedBricksIncludingRooted(Ref<BrickConnectivity> brick) {
  BrickSet visited;
  BrickList model;
  WalkModel(brick, visited, model);
  return model;
}

// `connectedBricks` is also the record of visited bricks, so each is added before its neighbours
// are asked, or a loop would never end. Bricks already in it on entry are taken as passed. After a
// false result it holds only part of the model.
bool BrickUtils::AreAllConnectedBricksOffScreen(Ref<BrickConnectivity> brick, BrickList& connectedBricks) {
  // A brick without this component counts as out of sight.
  const auto visibility = brick->Get<VisibilityChangeHandler>();
  if (brick->isGroundBrick || brick->IsBeingDragged() || (visibility && visibility->IsRendererVisible())) return false;
  connectedBricks.push_back(brick);
  const auto hasLeft = [&](Ref<BrickConnectivity> other) {
    return !other || Contains(connectedBricks, other) || AreAllConnectedBricksOffScreen(other, connectedBricks);
  };
  return std::ranges::all_of(brick->DirectlyAttachedBricksToHoles(), hasLeft) &&
         std::ranges::all_of(brick->DirectlyAttachedBricksToPegs(), hasLeft);
}

void BrickUtils::RiseOutOfFixedShapes(Ref<Node> node) {
  // A lift can bring the node into another shape higher up, hence the repeats. The limit ends the
  // loop even if something is still in the way.
  constexpr int MostRises = 8;
  for (int i = 0; i < MostRises; ++i) {
    float rise = 0;
    ForEachFixedShapeItIsIn(node, [&](const Bounds& bounds, Ref<Collider> shape, float) {
      // Measured from the top of the shape to the bottom of the body, not by overlap depth: a top
      // at 1.2 and a bottom at 0.9 give a rise of 0.3. The largest one serves for all bodies.
      rise = std::max(rise, shape->WorldBounds().max.y - bounds.min.y);
    });
    if (rise <= 0) return;
    node->Translate(Up * rise);
  }
}

std::vector<Ref<Node>> BrickUtils::TakeOutWhatHangsUnder(Ref<BrickConnectivity> brick) {
  const Ref<Node> carrier = brick->GetNode();
  std::vector<Ref<Node>> loose;
  for (Ref<Node> child : carrier->Children()) {
    const auto member = child->Get<BrickConnectivity>();
    if (!member) continue;
    const BrickList supports = member->DirectlyAttachedBricksToHoles();
    const auto support = std::ranges::find_if(supports, [&](Ref<BrickConnectivity> lower) {
      // A support inside the child's own subtree is passed over, since a node cannot hang under
      // its own descendant.
      return lower && lower != brick && !lower->GetNode()->IsWithin(child);
    });
    if (support != supports.end()) {
      child->SetParent((*support)->GetNode());
    } else if (!Contains(supports, brick)) {
      child->SetParent(nullptr);
      loose.push_back(child);
    }
  }
  return loose;
}

void BrickUtils::LetFallFromWhereItWasLeft(const std::vector<Ref<Node>>& nodes) {
  for (Ref<Node> node : nodes) {
    if (!node) continue;
    // Lifted before it gets a body, so that the physics does not start with it inside the shape.
    // Nodes destroyed in the meantime were skipped above.
    RiseOutOfFixedShapes(node);
    node->GetOrAdd<RigidBody>();
  }
}

bool BrickUtils::IsJammedInFixedShapes(Ref<Node> node) {
  bool jammed = false;
  ForEachFixedShapeItIsIn(node, [&](const Bounds&, Ref<Collider>, float depth) { jammed |= depth > JammedDepth; });
  return jammed;
}

BrickList BrickUtils::WithAttachedBricks(Ref<BrickConnectivity> brick) {
  BrickList group = brick->PopulatedAllAttachedBricksList();
  if (!Contains(group, brick)) group.push_back(brick);
  return group;
}

bool BrickUtils::IsSeatedByWhatItCarries(Ref<Node> carried) {
  return std::ranges::any_of(carried->GetAllInChildren<BrickConnectivity>(), [&](Ref<BrickConnectivity> member) {
    return std::ranges::any_of(member->DirectlyAttachedBricksToHoles(), [&](Ref<BrickConnectivity> lower) {
      return lower && !lower->GetNode()->IsWithin(carried);
    });
  });
}

void BrickUtils::LeaveEverySeat(Ref<BrickConnectivity> brick, bool triggerEvents) {
  // The second test matters when the brick is not attached itself but carries one that is still
  // seated on a neighbour.
  if (brick->IsAttached() || IsSeatedByWhatItCarries(brick->GetNode())) brick->Disconnect(triggerEvents);
}

Routine BrickUtils::FallPastTheGroundRoutine(Ref<Component> brick, Callback<> lost) {
  constexpr float LostDepth = 5;  // below anything that a brick could come to rest on
  // The body is looked up once: a heap's bricks would look for theirs among their components in every frame.
  for (const Ref<RigidBody> body = brick ? brick->Get<RigidBody>() : nullptr; brick && body;) {
    if (brick->Position().y < -LostDepth) {
      // Told before the destroy, while the brick can still be looked at.
      lost();
      co_return Destroy(brick->GetNode());
    }
    co_await NextFrame();
  }
}

Routine BrickUtils::FlyAwayRoutine(Ref<Node> brick, Vec3 velocity, Ref<Camera> camera) {
  while (Utils::IsVisibleByCamera(brick->Position(), camera)) {
    // Speed changes before the move: with a frame of 0.02 s, an upward speed of 5 becomes 4.2 and
    // the brick moves up 0.084.
    velocity += Down * FlyAwayGravity * Time::Delta();
    brick->Translate(velocity * Time::Delta());
    co_await NextFrame();
  }
  Destroy(brick);
}

void BrickUtils::SetBrickColor(Ref<Component> brick, Color color) {
  for (Ref<KanvoBrickMaterial> material : brick->GetAllInChildren<KanvoBrickMaterial>()) material->SetColor(color);
}

Routine BrickUtils::SuckUpBrickRoutine(Ref<Component> brick, Ref<Camera> camera, bool doDestroy,
                                       Subject<int> finished) {
  const Ref<Node> node = NodeOf(brick);
  // On its way out it takes nothing more along: what a finger drops on it stays behind and falls.
  const Ref<BrickConnectivity> connectivity = node ? node->Get<BrickConnectivity>() : nullptr;
  // Done here as well as in ClearBricksRoutine, because this routine can be started on its own.
  if (connectivity) {
    for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(false);
  }
  if (node) {
    const Pose start{node->Position(), node->Rotation()};
    // Added to the starting height, not a height to stop at: from y 2, with the screen top at y 6,
    // the brick travels 7.5 and ends at 9.5.
    const float offScreenHeight = Utils::ScreenTopPosition(camera, node).y + RiseAboveScreen;
    const auto rise = [=, rotationTime = 0.f](float t) mutable {
      const float shake = ShakeDegrees * std::sin(rotationTime / ShakePeriod * 2 * Pi);
      // The quintic start is slow, with 1/32 of the way covered at half time, so the shake shows
      // before the brick shoots up. Both values are set from `start`, so the shake does not add up
      // over the frames.
      node->SetPositionAndRotation(start.position + Up * offScreenHeight * Easing::Quintic::In(t),
                                   start.rotation * AngleAxis(shake, Backward));
      rotationTime += Time::Delta();
    };
    co_await Utils::DoActionForDuration(RiseSeconds, {node, rise});
  }
  // Also reached when the brick was gone from the start. Without it, WhenAll in ClearBricksRoutine
  // would wait for ever. The number carries no meaning.
  finished.Emit(0);
  finished.Complete();
  if (doDestroy) {
    Destroy(node);
  } else if (connectivity) {
    // A brick that is kept can be built on again. Every peg is switched on, whatever its state was
    // before.
    for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(true);
  }
}

Routine BrickUtils::ClearBricksRoutine(std::vector<Ref<Component>> bricks, Ref<Component> runner, Ref<Camera> camera,
                                       bool doDestroy, Callback<> onComplete) {
  // Missing bricks sort last instead of being read for a position. Bricks of equal height keep
  // their given order.
  std::ranges::stable_sort(bricks, std::greater{},
                           [](Ref<Component> brick) { return brick ? brick->Position().y : -Infinity; });
  const std::vector<Subject<int>> finished(bricks.size());
  // Subscribed before any brick starts, so that one which finishes at once is not missed.
  if (onComplete) Streams::WhenAll(finished).Subscribe(runner->GetNode(), [onComplete] { onComplete(); });
  // Every stud closes now, not at its brick's turn to rise: what lands on a brick still waiting would go up with it.
  for (Ref<Component> brick : bricks) {
    if (const auto connectivity = brick ? brick->Get<BrickConnectivity>() : nullptr) {
      for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(false);
    }
  }
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    runner->StartRoutine(SuckUpBrickRoutine(bricks[i], camera, doDestroy, finished[i]));
    // Spreads the starts over the time allowed: 8 bricks start 0.05 s apart, the last at about
    // 0.35 s, and it is up at about 0.85 s. An empty list never gets to the division.
    co_await WaitForSeconds(AllLeaveWithin / CountOf(bricks));
  }
}

bool BrickConnectivityExtensions::IsOnGroundBrick(Ref<BrickConnectivity> brick) {
  BrickSet visited;
  return ReachesGround(brick, visited);
}

BrickConnectivityExtensions::Landing BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(
    Ref<BrickConnectivity> throwingBrick, const BrickList& possibleBrickTargets) {
  const Quat rotation = throwingBrick->GetNode()->Rotation();
  const BrickList group = throwingBrick->PopulatedAllAttachedBricksList();
  Landing landing;
  for (Ref<BrickConnectivity> target : possibleBrickTargets) {
    // The first target with a landing wins, and later ones are not tried.
    if (target && !landing) landing = FindLandingOn(target, throwingBrick, group);
  }
  throwingBrick->GetNode()->SetRotation(rotation);
  return landing ? landing : Landing{throwingBrick->Position(), rotation};
}

}  // namespace KanvoVesko
