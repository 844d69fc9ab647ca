// The bedroom's figures fetch loose bricks, put them on the build, take its seats and come back when they leave the
// screen: the part of BedroomSceneController that sends them.
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

using BrickConnectivityExtensions::IsOnGroundBrick;

constexpr float SeekRunningDistance = 5, SeekStoppingDistance = 1;

Ref<Peg> HandsPeg(Ref<Tokkel> figure) { return figure->VirtualBrick_BothHands()->pegs.at(0); }

// A brick that a finger holds over the hands snaps to them only until it is let go: it is the child's, not the
// figure's, and neither dropped nor placed by it.
bool IsInAFinger(Ref<BrickConnectivity> brick) {
  const auto draggable = brick ? brick->Get<BaseDraggableBrick>() : nullptr;
  return draggable && draggable->IsDragging();
}

// Code that needs empty hands, such as TrySeekBrick, asks the figure itself instead, since a brick
// under a finger fills them as well.
BrickList HeldBricks(Ref<Tokkel> figure) {
  BrickList held = figure->HeldBricks();
  std::erase_if(held, IsInAFinger);
  return held;
}

// Gives false for a figure or brick that is gone, so it can be asked after a delay, as
// TryPlaceBrick does before it throws.
bool Holds(Ref<Tokkel> figure, Ref<Component> brick) {
  return figure && brick && Contains(HeldBricks(figure), brick->Get<BrickConnectivity>());
}

// The first brick it stands on.
Ref<BrickConnectivity> Support(Ref<Tokkel> figure) {
  const BrickList under = figure->GetBrickConnectivity()->DirectlyAttachedBricksToHoles();
  return under.empty() ? nullptr : under.front();
}

void JumpOff(Ref<Tokkel> figure) {
  if (const auto support = Support(figure))
    TokkelExtensions::JumpFromBrick(figure, support, {}, TokkelExtensions::StepOffDistance);
}

// Upright at once, so that what it holds swings through no floor on the way down.
void JumpOffUpright(Ref<Tokkel> figure, Ref<BrickConnectivity> brick) {
  figure->GetNode()->SetRotation(figure->GetDragSettings()->DragRotation());
  TokkelExtensions::JumpFromBrick(figure, brick, {}, TokkelExtensions::StepOffDistance);
}

// On the floor and going nowhere: neither walking, jumping, falling, held nor standing on a brick. One that a finger
// walked along the floor is left with its walking on, and stopped.
bool IsStandingStill(Ref<Tokkel> figure) {
  const Ref<Animator> animator = figure->AnimationDriver();
  const auto agent = figure->NavAgent();
  // A disabled agent counts as standing. It is tested first, so only an enabled one is asked
  // whether it has stopped.
  return !figure->IsDragging() && (!agent->IsEnabled() || agent->IsStopped()) &&
         !figure->GetBrickConnectivity()->IsAttached() && !animator->GetBool(AnimationId::IsJumping) &&
         !animator->GetBool(AnimationId::IsFalling);
}

// The best pair found so far in a search for the nearest seat. The infinite distance lets the
// first candidate win, and a peg that is still null means that there was none.
struct SeatChoice {
  Ref<Tokkel> figure;
  Ref<Peg> peg;
  float distance = Infinity;
};

}  // namespace

// The callback belongs to the turn: with no figure or no camera there is no turn, and it is not
// called.
void BedroomSceneController::FaceCamera(Ref<Tokkel> figure, Callback<> then) {
  if (figure && mainCamera) figure->TurnTo(mainCamera->Position(), std::move(then));
}

bool BedroomSceneController::IsSeated(Ref<Tokkel> figure) const {
  return figure->AnimationDriver()->GetBool(AnimationId::IsSitting);
}

BrickList BedroomSceneController::PlinthStructure() const {
  return plinth ? plinth->PopulatedAllAttachedBricksList() : BrickList{};
}

Ref<BedroomDraggableBrick> BedroomSceneController::NearestLooseBrick(Vec3 position) const {
  std::vector<Ref<BedroomDraggableBrick>> loose;
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) {
    const auto ours = brick.As<BedroomDraggableBrick>();
    // A brick with any connection is left out, be it in a hand, in a structure or under a figure.
    // Callers test the result for null, as there may be no loose brick.
    if (ours && !ours->GetBrickConnectivity()->HasConnections() && !ours->IsDragging()) loose.push_back(ours);
  }
  return DistanceUtils::GetNearestObject(position, loose);
}

void BedroomSceneController::JumpOntoSeat(Ref<Tokkel> figure, Ref<Peg> seat) {
  const Ref<BrickConnectivity> connectivity = figure->GetBrickConnectivity();
  // The figure lets go of what it stands on before the jump, and takes the seat by its first hole
  // only on landing. Seat or figure may be gone by then, hence the test in the callback.
  connectivity->Disconnect(true);
  figure->JumpTo(seat->Position(), seat->GetNode()->Rotation(), {this, [=] {
                                                                   if (seat && connectivity)
                                                                     connectivity->Connect(
                                                                         seat, connectivity->holes.at(0), true);
                                                                 }});
}

// ---- Taps

void BedroomSceneController::HandleTokkelTap(Ref<ITappable> tappable, PointerEvent) {
  const auto figure = tappable ? NodeOf(tappable)->Get<Tokkel>() : nullptr;
  if (!figure) return;
  // The tap goes to the first answer that applies: place the brick in hand, jump onto the nearest
  // vacant seat of the build, fetch the nearest loose brick, or give the default reaction. A
  // figure that is already seated passes over the seats.
  if (const BrickList held = HeldBricks(figure); !held.empty()) {
    TryPlaceBrick(figure, held.front()->Get<BedroomDraggableBrick>(), {});
    return;
  }
  SeatChoice nearest;
  for (Ref<BrickConnectivity> brick : PlinthStructure()) {
    const auto seat = brick->Get<BedroomSitBrick>();
    if (!seat || !IsOnGroundBrick(brick)) continue;
    for (Ref<Peg> peg : seat->VacantPegs()) {
      const float distance = Distance(peg->Position(), figure->Position());
      if (distance < nearest.distance) nearest = {figure, peg, distance};
    }
  }
  const bool seatInReach = nearest.peg && nearest.distance < JumpDistance;
  if (IsSeated(figure) || !seatInReach) {
    const Ref<BrickConnectivity> own = figure->GetBrickConnectivity();
    if (!IsOnGroundBrick(own)) {
      const auto brick = NearestLooseBrick(figure->Position());
      // A figure that stands on a brick does not set off to fetch, and gives the default reaction
      // instead.
      if (brick && !own->IsAttached()) {
        // The result is not used: the figure turns to the camera after a failed fetch as after a
        // good one.
        TrySeekBrick(figure, brick, {this, [this, figure](bool) { FaceCamera(figure); }});
        return;
      }
    }
    figure->PerformDefaultTapReaction();
    return;
  }
  JumpOntoSeat(figure, nearest.peg);
}

void BedroomSceneController::HandleBrickTap(Ref<ITappable> tappable, PointerEvent) {
  const auto brick = tappable ? NodeOf(tappable)->Get<BedroomDraggableBrick>() : nullptr;
  if (!brick || brick->IsDragging()) return;
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();

  // A seat in the build calls the nearest figure that is not dragged, not seated and has empty
  // hands. The tap ends here even if no one is within JumpDistance, so such a seat is not fetched
  // out of the build.
  if (const auto seat = brick->Get<BedroomSitBrick>();
      seat && IsOnGroundBrick(connectivity) && Contains(PlinthStructure(), connectivity)) {
    SeatChoice nearest;
    for (Ref<Tokkel> figure : tokkels) {
      if (!figure || figure->IsDragging() || IsSeated(figure) || !figure->HeldBricks().empty()) continue;
      for (Ref<Peg> peg : seat->VacantPegs()) {
        const float distance = Distance(peg->Position(), figure->Position());
        if (distance < nearest.distance) nearest = {figure, peg, distance};
      }
    }
    if (nearest.peg && nearest.distance < JumpDistance) JumpOntoSeat(nearest.figure, nearest.peg);
    return;
  }

  const auto fetch = [this](Ref<Tokkel> figure, Ref<BedroomDraggableBrick> target) {
    TrySeekBrick(figure, target, {this, [this, figure](bool) { FaceCamera(figure); }});
  };
  // Nothing beneath holds this brick, so it can be fetched as it is. If no figure is free, the
  // searches below run and find no one to send either.
  if (!connectivity->IsAttached()) {
    if (const auto figure = GetNearestTokkel(brick, true)) return fetch(figure, brick);
  }
  for (Ref<Tokkel> figure : tokkels) {
    if (!Holds(figure, brick)) continue;
    // If the holder is being dragged the tap does nothing, so that no second figure is sent for a
    // brick that is already carried.
    if (!figure->IsDragging()) TryPlaceBrick(figure, brick, {});
    return;
  }
  // Part of a loose structure: its bottom brick is fetched, and the rest comes with it.
  Ref<BedroomDraggableBrick> bottom;
  for (Ref<BrickConnectivity> member : connectivity->PopulatedAllAttachedBricksList()) {
    // Every brick of a stack but the lowest sits on another: of three, the upper two are attached
    // and passed over. If the lowest member is no BedroomDraggableBrick, the result is null and
    // the tap ends.
    if (member->IsAttached()) continue;
    bottom = member->Get<BedroomDraggableBrick>();
    break;
  }
  if (!bottom) return;
  if (const auto figure = GetNearestTokkel(brick, true)) fetch(figure, bottom);
}

// Full hands do not rule a figure out. Only the chosen one puts its load down, and only if asked
// to, so the others keep theirs. A brick that a finger holds over its hands stays there, and
// TrySeekBrick then turns the figure down.
Ref<Tokkel> BedroomSceneController::GetNearestTokkel(Ref<BaseDraggableBrick> brick, bool shouldDropBricks) {
  std::vector<Ref<Tokkel>> free;
  for (Ref<Tokkel> figure : tokkels) {
    if (figure && !figure->IsDragging() && !IsSeated(figure) && !figure->GetBrickConnectivity()->IsAttached())
      free.push_back(figure);
  }
  const Ref<Tokkel> nearest = DistanceUtils::GetNearestObject(brick->Position(), free);
  if (nearest && shouldDropBricks && !HeldBricks(nearest).empty()) DropBricks(nearest);
  return nearest;
}

void BedroomSceneController::DropBricks(Ref<Tokkel> figure) {
  const BrickList held = figure->VirtualBrick_BothHands()->DirectlyAttachedBricksToPegs();
  if (held.empty()) return;
  const Ref<BrickConnectivity> brick = held.front();
  if (IsInAFinger(brick)) return;
  // The running action ends first, so that a walk or throw planned for this load does not go on
  // without it.
  figure->InterruptCurrentAction();
  brick->Disconnect(true);
  const auto draggable = brick->Get<BaseDraggableBrick>();
  const auto settings = draggable ? draggable->GetDragSettings() : nullptr;
  brick->GetNode()->SetRotation(settings ? settings->DragRotation() : Identity);
  // The old body has to go at once, before the new one is added, so that the node does not carry
  // two.
  DestroyNow(brick->Get<RigidBody>());
  brick->GetNode()->Add<RigidBody>();
  // The list is built after the load has left the hands, so it covers what is stacked on the brick
  // and not the figure that carried it. Each brick is split off and gets a body of its own, so the
  // stack comes apart as it falls. Bricks under a finger are left as they are.
  for (Ref<BrickConnectivity> above : brick->PopulatedAllAttachedBricksList()) {
    if (IsInAFinger(above)) continue;
    above->Disconnect(true);
    if (const auto rider = above->Get<Tokkel>()) {
      JumpOff(rider);
    } else {
      DestroyNow(above->Get<RigidBody>());
      above->GetNode()->Add<RigidBody>();
    }
  }
}

// ---- Fetching and placing

void BedroomSceneController::TrySeekBrick(Ref<Tokkel> figure, Ref<BedroomDraggableBrick> brick,
                                          Callback<bool> onComplete) {
  // The callback tells whether the brick ended up in the figure's hands. If the brick is missing,
  // or the scene is no longer active when the figure arrives, it is not called at all.
  if (!brick) return;
  if (!figure->HeldBricks().empty()) return onComplete(false);
  const Vec3 target = brick->Position();
  const Callback<> arrived{this, [=, this] {
                             if (!IsActiveScene() || !brick) return;
                             // Asked a second time because the child can put a brick into the
                             // figure's hands during the walk.
                             if (!figure->HeldBricks().empty()) return onComplete(false);
                             // The walk went to where the brick lay at the start, so a brick that
                             // has moved on or is in a finger is given up. The limit is a squared
                             // distance: a shift of 3 along x and 4 along z counts as 25.
                             if (SqrMagnitude(brick->Position() - target) > MovedTooFarSquared || brick->IsDragging()) {
                               FaceCamera(figure);
                               return onComplete(false);
                             }
                             const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
                             // The brick is freed from its seats, its body and its tweens before
                             // the hands take it. A body or tween left on it would go on moving it
                             // against the hands.
                             BrickUtils::LeaveEverySeat(connectivity, true);
                             DestroyNow(brick->Get<RigidBody>());
                             Tweens::Kill(brick->GetNode());
                             connectivity->Connect(HandsPeg(figure), connectivity->holes.at(0), true);
                             // Success is reported only after the turn, so a caller that goes on
                             // to place the brick starts with the figure facing the camera.
                             FaceCamera(figure, {this, [=] { onComplete(true); }});
                           }};
  figure->GoToDestination(target, arrived, SeekRunningDistance, SeekStoppingDistance);
}

void BedroomSceneController::TryPlaceBrick(Ref<Tokkel> figure, Ref<BedroomDraggableBrick> brick,
                                           Callback<bool> onComplete) {
  if (!brick) return;
  BrickList targets = PlinthStructure();
  const Vec3 middle = centerStage->Position();
  const auto across = [&](Ref<BrickConnectivity> target) {
    // Only the distance across the floor counts: with the middle at (0, 1, 0), a target at (3, 5,
    // 4) is 5 away.
    Vec3 level = target->Position();
    level.y = middle.y;
    return Distance(level, middle);
  };
  // Targets nearer the middle come first, and of those equally near the higher one. Two bricks
  // stacked in the middle and one beside them sort as upper, lower, outer.
  std::ranges::stable_sort(targets, [&](Ref<BrickConnectivity> a, Ref<BrickConnectivity> b) {
    const float nearA = across(a), nearB = across(b);
    return nearA != nearB ? nearA < nearB : a->Position().y > b->Position().y;
  });
  // Added after the sort, so that the plinth itself stays last wherever it lies.
  targets.push_back(plinth);

  const BrickList group = brick->GetBrickConnectivity()->PopulatedAllAttachedBricksList();
  for (Ref<Tokkel> other : tokkels) {
    if (other == figure) continue;
    if (other && Contains(group, other->GetBrickConnectivity())) JumpOff(other);
    break;
  }

  // The throw waits for PlaceDelay, in which the brick can be taken or dropped. In that case
  // nothing is thrown and the callback stays silent. True means that the throw has begun, not that
  // the brick has found its seat, and it is also given for a throw back into the hands.
  const auto throwLater = [=, this](Vec3 position, Quat rotation, Ref<Peg> peg, Ref<Hole> hole) {
    StartRoutine(Utils::DoAfter(PlaceDelay, {this, [=, this] {
                                               if (!Holds(figure, brick)) return;
                                               ThrowTo(brick, position, rotation, peg, hole);
                                               onComplete(true);
                                             }}));
  };
  const auto landing =
      BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(brick->GetBrickConnectivity(), targets);
  if (!landing) {
    // It fits nowhere: up it goes, and back into the hands.
    FaceCamera(figure);
    throwLater(figure->VirtualBrick_BothHands()->Position(), brick->GetNode()->Rotation(), HandsPeg(figure),
               brick->GetBrickConnectivity()->holes.at(0));
    return;
  }
  const Callback<> arrived{this, [=, this] {
                             FaceCamera(figure);
                             throwLater(landing.position, landing.rotation, landing.peg, landing.hole);
                           }};
  // The landing was worked out before this walk and is not worked out again on arrival. ThrowTo
  // checks at the end of the flight whether it still holds.
  figure->GoToDestination(landing.peg->Position(), arrived, SeekRunningDistance, SeekStoppingDistance);
}

void BedroomSceneController::ThrowTo(Ref<BaseDraggableBrick> brick, Vec3 position, Quat rotation, Ref<Peg> peg,
                                     Ref<Hole> hole) {
  // An older tween would pull the brick off its course, and a connection would tie it to the
  // hands, so both end before the throw.
  Tweens::Kill(brick->GetNode());
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->Disconnect(true);
  const Ref<RigidBody> body = brick->Get<RigidBody>();
  // Noted before the flight, because it decides what a brick that finds no seat needs afterwards.
  // One taken up by TrySeekBrick lost its body there and may have none here.
  const bool hadBody = bool(body);
  // Kinematic for the flight, so that gravity and collisions do not work against the throw.
  if (body) body->SetKinematic(true);
  brick->GetNode()->SetRotation(rotation);

  const Callback<> landed{this, [=, this] {
                            // Caught by a finger on the way, it is the child's: with a body of its own, let go in a
                            // figure's hands it fell through the floor with them.
                            if (IsInAFinger(connectivity)) return;
                            // The seat was chosen before the walk, the delay and the flight, and
                            // another brick may have taken it since.
                            const bool fits =
                                BaseDraggableBrickExtensions::MayStillTakeSeat(brick, peg, hole, position, rotation);
                            if (fits) {
                              connectivity->Connect(peg, hole, true);
                              // Checked after the connection, when the brick already counts as
                              // part of the build.
                              CheckBlueprintBuildCompletion(brick);
                              return;
                            }
                            // Come down where another brick stands by now, on the studs of the build, it would be
                            // pushed on down through the plinth and under the boards.
                            BrickUtils::RiseOutOfFixedShapes(brick->GetNode());
                            if (hadBody) {
                              if (body) body->SetKinematic(true);
                            } else {
                              // Without a body the brick would stay hanging where the throw ended.
                              brick->GetNode()->Add<RigidBody>();
                            }
                          }};
  const Callback<> always{this, [=] {
                            // Physics takes over again only for a brick that ended up loose. One
                            // in a finger or on a seat must not start to fall.
                            if (body && brick && !brick->IsDragging() && !connectivity->IsAttached())
                              body->SetKinematic(false);
                          }};
  BaseDraggableBrickExtensions::ThrowToLocation(brick, position, ThrowSeconds, ThrowHeight, always, landed);
}

void BedroomSceneController::SendRandomFigToRandomBrick() {
  ResetTimeout();
  std::vector<Ref<Tokkel>> free;
  for (Ref<Tokkel> figure : tokkels) {
    // Stricter than GetNearestTokkel: the figure must have no connection at all and nothing in its
    // hands, so no one has to drop a load for this.
    if (figure && !figure->IsDragging() && !figure->GetBrickConnectivity()->HasConnections() &&
        figure->HeldBricks().empty())
      free.push_back(figure);
  }
  const Ref<Tokkel> figure = RandomElement(free);
  if (!figure) return;
  const auto brick = NearestLooseBrick(figure->Position());
  if (!brick) return;
  // A brick out of view is passed on as one that has just left it, instead of sending the figure
  // off the screen after it.
  if (const auto visibility = brick->Get<Utilities::VisibilityChangeHandler>();
      visibility && !visibility->IsRendererVisible()) {
    HandleBrickVisibilityChanged(brick->GetNode(), false);
    return;
  }
  TrySeekBrick(figure, brick, {this, [=, this](bool pickedUp) {
                                 // The timeout starts afresh with the brick in hand, so that
                                 // fetching does not use up the time for placing.
                                 if (!pickedUp || !IsActiveScene()) return;
                                 ResetTimeout();
                                 TryPlaceBrick(figure, brick, {});
                               }});
}

// ---- Figures on their own

void BedroomSceneController::HandleTokkelOffscreen(Ref<Node> object, bool visible) {
  const auto figure = object ? object->Get<Tokkel>() : nullptr;
  // One on its way in sets off from beyond the screen's edge. Put there where a carousel had shown it already, it is
  // told that it left the view.
  if (visible || !figure || figure->IsDragging() || !figure->IsTouchable()) return;
  const Callback<> walkBack{this, [=, this] {
                              const auto agent = figure->NavAgent();
                              // The agent's own stopping distance is kept where there is an agent,
                              // and the one used for fetching stands in otherwise.
                              const float stopping = agent ? agent->stoppingDistance : SeekStoppingDistance;
                              figure->GoToDestination(centerStage->Position(),
                                                      {this, [=, this] { FaceCamera(figure); }}, SeekRunningDistance,
                                                      stopping);
                            }};
  figure->DoAfter(OffscreenReturnDelay, walkBack, true);
  // Kept so that SendBackFiguresBeyondTheView can tell whether this return is still under way. It
  // is read after DoAfter, so that it stands for the wait just begun.
  walksBackIn.Set(figure, figure->ContinueCurrentAction());
}

void BedroomSceneController::SendBackFiguresBeyondTheView() {
  if (!isInPlace || !mainCamera) return;
  // Looked at on each late tick, so that a figure that comes to rest beyond a side is sent back
  // even if no change of visibility is reported for it.
  for (Ref<Tokkel> figure : tokkels) {
    if (!figure || !figure->GetNode()->IsActive() || !IsStandingStill(figure) ||
        !IsBeyondASideOfTheView(figure->Position()))
      continue;
    // While the figure waits out the delay it still stands still beyond the side. Without this
    // test each tick would send it back anew.
    if (const int* walk = walksBackIn.Find(figure); walk && figure->IsPerformingAction(*walk)) continue;
    HandleTokkelOffscreen(figure->GetNode(), false);
  }
}

void BedroomSceneController::OnLateTick() {
  Base::OnLateTick();
  BringRestingBricksIntoView();
  SendBackFiguresBeyondTheView();
  // The height of the turned up vector is the cosine of the lean: 1 when upright, 0.5 at 60
  // degrees, 0 when lying flat. A value under this limit therefore means a greater lean than
  // allowed, and no angle has to be worked out for each figure.
  static const float leastUpright = std::cos(MostLeanDegrees * Deg2Rad);
  for (Ref<Tokkel> figure : tokkels) {
    // Only a figure that stands on something is looked at, since Support then gives the brick to
    // jump from.
    if (!figure || figure->IsDragging() || !Support(figure) || (figure->GetNode()->Rotation() * Up).y >= leastUpright)
      continue;
    JumpOffUpright(figure, Support(figure));
  }
}

void BedroomSceneController::HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent) {
  const auto figure = dragged ? NodeOf(dragged)->Get<Tokkel>() : nullptr;
  const auto visibility = figure ? figure->Get<Utilities::VisibilityChangeHandler>() : nullptr;
  if (!visibility) return;
  // Once it is down: what it began in the air would end as it lands.
  StartRoutine(Utils::DoAfter(LandingSeconds, {this, [=, this] {
                                                 // Looked at only now, because during the wait the
                                                 // figure can come back into view or be removed.
                                                 if (figure && visibility && !visibility->IsRendererVisible())
                                                   HandleTokkelOffscreen(figure->GetNode(), false);
                                               }}));
}

void BedroomSceneController::HandleTokkelConnected(Ref<BrickConnectivity> figure, Ref<BrickConnectivity> other) {
  const auto tokkel = figure ? figure->Get<Tokkel>() : nullptr;
  if (!tokkel || !other || !other->Get<BedroomDraggableBrick>()) return;
  // On a brick that the other figure carries, it would be carried along, and under the floor. A loose seat may lie
  // tumbled in a pile, and the figure with it.
  const bool isCarried = bool(other->GetNode()->GetInParent<Tokkel>());
  // A seat counts as loose until it is part of the plinth's structure. Figures stay on the seats
  // of the build and on other bedroom bricks that no one carries.
  const bool isLooseSeat = other->Get<BedroomSitBrick>() && !Contains(PlinthStructure(), other);
  if (isCarried || isLooseSeat) JumpOffUpright(tokkel, other);
}

}  // namespace KanvoVesko::AroundTheHouse
