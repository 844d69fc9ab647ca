/*
 * Turns taps on the two figures into actions: placing a held brick, leaving the car, fetching the
 * nearest loose brick or a plain reaction. A fetched brick is fastened to the peg of the figure's
 * hands, and those connections are the only record of who holds what. Walks, turns and throws
 * finish later through callbacks, so code that resumes after a walk or a wait checks again that
 * the brick and the hands are still as expected. The list of bricks, the plinth and the stage's
 * centre come from the scene, and the helpers that fetch them cope with its absence.
 */
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"

#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using BrickConnectivityExtensions::IsOnGroundBrick;

Ref<Peg> HandsPeg(Ref<Tokkel> figure) { return figure->VirtualBrick_BothHands()->pegs.at(0); }

// Asks for this particular brick, where IsHolding is content with anything on the hands. An empty
// reference counts as not held.
bool Holds(Ref<Tokkel> figure, Ref<Component> brick) {
  return brick && Contains(figure->HeldBricks(), brick->Get<BrickConnectivity>());
}

// The brick that it stands on, if any.
Ref<BrickConnectivity> Support(Ref<Tokkel> figure) {
  // A figure that stands on several bricks at once reports just the first.
  const BrickList under = figure->GetBrickConnectivity()->DirectlyAttachedBricksToHoles();
  return under.empty() ? nullptr : under.front();
}

// With nothing underneath, the continuation runs straight away, so a caller can chain its next
// step without asking whether a jump was needed.
void JumpOff(Ref<Tokkel> figure, Callback<> then = {}) {
  const auto support = Support(figure);
  if (!support) return then();
  TokkelExtensions::JumpFromBrick(figure, support, then, TokkelExtensions::StepOffDistance);
}

// Falls back to no rotation when there is no brick or it has no drag settings.
Quat DragRotationOf(Ref<BaseDraggableBrick> brick) {
  const auto settings = brick ? brick->GetDragSettings() : nullptr;
  return settings ? settings->DragRotation() : Identity;
}

}  // namespace

void BuildBigThingCharactersController::OnCreate() { cam = Camera::Main(); }

void BuildBigThingCharactersController::OnStart() {
  for (Ref<KanvoZorbinTokkel> figure : Tokkels()) {
    // Fetching fastens bricks to this peg, so it is enabled before the first tap can arrive.
    HandsPeg(figure)->SetEnabled(true);
    figure->onTap.Add(this, &BuildBigThingCharactersController::HandleTokkelTapped);
    // The handler is optional; a figure without one is simply not called back when it leaves the
    // view.
    if (const auto visibility = figure->Get<Utilities::VisibilityChangeHandler>())
      visibility->onVisibilityChanged.Add(this, &BuildBigThingCharactersController::HandleTokkelOffscreen);
  }
}

void BuildBigThingCharactersController::OnDestroy() {
  for (Ref<KanvoZorbinTokkel> figure : Tokkels()) {
    if (!figure) continue;
    figure->onTap.RemoveAllOf(this);
    if (const auto visibility = figure->Get<Utilities::VisibilityChangeHandler>())
      visibility->onVisibilityChanged.RemoveAllOf(this);
  }
}

Ref<BuildBigThingBricksController> BuildBigThingCharactersController::Bricks() const {
  const auto scene = BuildBigThingSceneController::Instance();
  return scene ? scene->BController() : nullptr;
}

Vec3 BuildBigThingCharactersController::CenterStage() const {
  const auto scene = BuildBigThingSceneController::Instance();
  // Without a scene or a centre node, this controller's own position stands in for the middle of
  // the stage.
  return scene && scene->CenterStage() ? scene->CenterStage()->Position() : Position();
}

void BuildBigThingCharactersController::FaceCamera(Ref<KanvoZorbinTokkel> figure, Callback<> then) {
  figure->TurnTo(cam->Position(), std::move(then));
}

// ---- Taps

void BuildBigThingCharactersController::HandleTokkelTapped(Ref<ITappable> tappable, PointerEvent pointer) {
  HandleTokkelTap(tappable, pointer, {});
}

// The order of the tests decides what a tap means: full hands win over sitting, sitting over
// standing on a ground brick, and only a figure past all three may go and fetch. The completion
// gets true once a brick has been taken or thrown, and false when the tap ended in a jump or a
// plain reaction.
void BuildBigThingCharactersController::HandleTokkelTap(Ref<ITappable> tappable, PointerEvent,
                                                        Callback<bool> completion) {
  const auto figure = tappable ? NodeOf(tappable)->Get<KanvoZorbinTokkel>() : nullptr;
  if (!figure) return;
  if (const BrickList held = figure->HeldBricks(); !held.empty()) {
    return TryPlaceBrick(figure, held.front()->Get<BuildBigThingDraggableBrick>(), completion);
  }
  if (figure->AnimationDriver()->GetBool(AnimationId::IsSitting)) {
    // The figure leaves the seat before it jumps, as it cannot travel home while joined to the
    // car. The car's disconnect handler clears the IsSitting pose that was tested above.
    figure->GetBrickConnectivity()->Disconnect(true);
    const Vec3 home = figure->character == Character::Zorbin ? ZorbinInitialPosition() : KoshelInitialPosition();
    figure->JumpTo(home, DragRotationOf(figure));
    return completion(false);
  }
  if (IsOnGroundBrick(figure->GetBrickConnectivity())) {
    figure->PerformDefaultTapReaction();
    return completion(false);
  }
  Ref<BuildBigThingDraggableBrick> nearest;
  if (const auto bricks = Bricks()) {
    std::vector<Ref<BuildBigThingDraggableBrick>> loose;
    for (Ref<BaseDraggableBrick> brick : bricks->Bricks()) {
      const auto ours = brick.As<BuildBigThingDraggableBrick>();
      // Only single bricks that nobody is dragging qualify, so a figure never pulls a brick out of
      // the statue or out of the player's fingers.
      if (ours && !ours->GetBrickConnectivity()->HasConnections() && !ours->IsDragging()) loose.push_back(ours);
    }
    nearest = DistanceUtils::GetNearestObject(figure->Position(), loose);
  }
  // A figure that is still attached to something stays where it is and just reacts, even when a
  // loose brick is near.
  if (nearest && !figure->GetBrickConnectivity()->IsAttached()) return TrySeekBrick(figure, nearest, completion);
  figure->PerformDefaultTapReaction();
  completion(false);
}

// ---- Fetching and placing

void BuildBigThingCharactersController::TrySeekBrick(Ref<KanvoZorbinTokkel> figure,
                                                     Ref<BuildBigThingDraggableBrick> brick,
                                                     Callback<bool> completion) {
  if (!brick) return;
  if (IsHolding(figure)) return completion(false);
  // The position is remembered at the start of the walk, to be compared with where the brick is on
  // arrival.
  const Vec3 target = brick->Position();
  const Callback<> arrived{this, [=, this] {
                             // The hands were empty when the walk began but may have been filled
                             // on the way.
                             if (IsHolding(figure)) return completion(false);
                             // One hoovered up or flicked away is on its way out, though it is still there.
                             const auto bricks = Bricks();
                             if (!brick || (bricks && !Contains(bricks->Bricks(), brick.As<BaseDraggableBrick>())))
                               return;
                             // Both sides are squared, which saves a root: a brick shifted by 3
                             // along x and 4 along z gives 25. One that moved beyond the limit, or
                             // that is being dragged, is given up and the figure turns back to the
                             // camera.
                             if (SqrMagnitude(brick->Position() - target) > MovedTooFarSquared || brick->IsDragging()) {
                               FaceCamera(figure);
                               return completion(false);
                             }
                             const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
                             // Whoever stands on it steps down first, as before a throw.
                             const BrickList group = connectivity->PopulatedAllAttachedBricksList();
                             for (Ref<KanvoZorbinTokkel> other : Tokkels()) {
                               if (other != figure && Contains(group, other->GetBrickConnectivity())) JumpOff(other);
                             }
                             BrickUtils::LeaveEverySeat(connectivity, true);
                             // Body and tweens must be gone before the brick joins the hands, or
                             // physics or a running tween would go on moving it against the
                             // figure. DestroyNow is used because the connection is made a few
                             // lines on.
                             DestroyNow(brick->Get<RigidBody>());
                             Tweens::Kill(brick->GetNode());
                             connectivity->Connect(HandsPeg(figure), connectivity->holes.at(0), true);
                             // Success is reported only after the turn to the camera.
                             FaceCamera(figure, {this, [=] { completion(true); }});
                           }};
  figure->GoToDestination(target, arrived, Tokkel::DefaultMinRunningDistance, WalkStoppingDistance);
}

void BuildBigThingCharactersController::TryPlaceBrick(Ref<KanvoZorbinTokkel> figure,
                                                      Ref<BuildBigThingDraggableBrick> brick,
                                                      Callback<bool> completion) {
  if (!brick) return;
  BrickList targets = GetPossibleBrickTargets();
  // The plinth's bricks are added behind the sorted ones and take no part in the sorting.
  if (const auto bricks = Bricks()) std::ranges::copy(bricks->Plinth(), std::back_inserter(targets));

  const BrickList group = brick->GetBrickConnectivity()->PopulatedAllAttachedBricksList();
  // Another figure standing on the carried bricks must get off before they fly. The carrier itself
  // is passed over.
  for (Ref<KanvoZorbinTokkel> other : Tokkels()) {
    if (other != figure && Contains(group, other->GetBrickConnectivity())) JumpOff(other);
  }

  const auto landing =
      BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(brick->GetBrickConnectivity(), targets);
  if (!landing) {
    // Nowhere to go: it hops back into its hands.
    const Ref<BrickConnectivity> hands = figure->VirtualBrick_BothHands();
    const Ref<Hole> grip = brick->GetBrickConnectivity()->holes.at(0);
    FaceCamera(figure);
    // The hop uses the same delayed throw as a real placing, with the hands' own peg as its goal,
    // so the completion gets true here as well.
    return ThrowWhenStillHeld(figure, brick, hands->Position(), brick->GetNode()->Rotation(), HandsPeg(figure), grip,
                              completion);
  }
  // The landing is worked out before the walk and used unchanged on arrival. The turn and the
  // throw delay start together; the throw does not wait for the turn to end.
  const Callback<> arrived{this, [=, this] {
                             FaceCamera(figure);
                             ThrowWhenStillHeld(figure, brick, landing.position, landing.rotation, landing.peg,
                                                landing.hole, completion);
                           }};
  figure->GoToDestination(landing.peg->Position(), arrived, Tokkel::DefaultMinRunningDistance, WalkStoppingDistance);
}

void BuildBigThingCharactersController::ThrowWhenStillHeld(Ref<KanvoZorbinTokkel> figure,
                                                           Ref<BuildBigThingDraggableBrick> brick, Vec3 position,
                                                           Quat rotation, Ref<Peg> peg, Ref<Hole> hole,
                                                           Callback<bool> completion) {
  StartRoutine(Utils::DoAfter(ThrowDelay, {this, [=] {
                                             // During the delay the brick may have been dropped or
                                             // dragged away. Then nothing is thrown and the
                                             // completion is not called.
                                             if (!figure || !Holds(figure, brick)) return;
                                             brick->ThrowTo(position, rotation, peg, hole);
                                             completion(true);
                                           }}));
}

// Gathers everything attached to the first plinth brick, nearest the stage's middle first and, at
// equal distance, the higher brick first. Bricks at 1 across and 2 high, 1 across and 5 high, and
// 3 across and 9 high have squared distances 1, 1 and 9, so they come out with heights 5, 2, 9.
// The list is empty when there is no plinth.
BrickList BuildBigThingCharactersController::GetPossibleBrickTargets() const {
  const auto bricks = Bricks();
  if (!bricks || bricks->Plinth().empty() || !bricks->Plinth().front()) return {};
  BrickList targets = bricks->Plinth().front()->PopulatedAllAttachedBricksList();
  const Vec3 middle = CenterStage();
  // Height is left out of the distance, so bricks stacked straight above each other tie and are
  // ordered by their height.
  const auto across = [&](Ref<BrickConnectivity> brick) { return SqrMagnitude(XZ(brick->Position() - middle)); };
  std::ranges::stable_sort(targets, [&](Ref<BrickConnectivity> a, Ref<BrickConnectivity> b) {
    const float nearA = across(a), nearB = across(b);
    return nearA != nearB ? nearA < nearB : a->Position().y > b->Position().y;
  });
  return targets;
}

bool BuildBigThingCharactersController::IsHolding(Ref<KanvoZorbinTokkel> figure) const {
  return figure->VirtualBrick_BothHands()->HasPegConnections();
}

void BuildBigThingCharactersController::DropItem(Ref<KanvoZorbinTokkel> figure, Vec3 position, bool addRb) {
  if (!IsHolding(figure)) return;
  // The test above guarantees that the hands have at least one brick, which makes front() valid.
  DropItem(figure, figure->VirtualBrick_BothHands()->DirectlyAttachedBricksToPegs().front(), position, addRb);
}

void BuildBigThingCharactersController::DropItem(Ref<KanvoZorbinTokkel> figure, Ref<BrickConnectivity> brick,
                                                 Vec3 position, bool addRb) {
  if (!IsHolding(figure) || !brick) return;
  figure->InterruptCurrentAction();
  // The brick leaves the hands before it is moved, so a throw still waiting out its delay finds it
  // no longer held and gives up.
  brick->Disconnect(true);
  brick->GetNode()->SetPositionAndRotation(position, DragRotationOf(brick->Get<BaseDraggableBrick>()));
  if (addRb) brick->GetNode()->GetOrAdd<RigidBody>();
  // Whatever is built onto the brick is taken apart piece by piece. A figure among the pieces
  // jumps off rather than getting a body; the other pieces get one only when addRb asks for it.
  for (Ref<BrickConnectivity> above : brick->PopulatedAllAttachedBricksList()) {
    above->Disconnect(true);
    if (const auto rider = above->Get<Tokkel>()) {
      JumpOff(rider);
    } else if (addRb) {
      above->GetNode()->GetOrAdd<RigidBody>();
    }
  }
}

// ---- Whole moves

void BuildBigThingCharactersController::MoveToInitialPosition(Callback<> callback, bool immediately) {
  // Both figures jump at the same time, but the callback hangs on Zorbin's wave alone and does not
  // wait for Koshel.
  if (!immediately) {
    zorbin->JumpTo(zorbinInitialPosition->Position(), zorbinInitialPosition->Rotation(),
                   {this, [=, this] { zorbin->WaveAt(cam->GetNode(), callback); }});
    koshel->JumpTo(koshelInitialPosition->Position(), koshelInitialPosition->Rotation(),
                   {this, [this] { koshel->WaveAt(cam->GetNode()); }});
    return;
  }
  // The two tests are each other's opposite: with both figures in the car, only Koshel gets out of it here. The sitting
  // flags stay as they are.
  if (!zorbin->GetBrickConnectivity()->IsRooted()) zorbin->GetBrickConnectivity()->Disconnect(true);
  if (koshel->GetBrickConnectivity()->IsRooted()) koshel->GetBrickConnectivity()->Disconnect(true);
  zorbin->GetNode()->SetPositionAndRotation(zorbinInitialPosition->Position(), zorbinInitialPosition->Rotation());
  koshel->GetNode()->SetPositionAndRotation(koshelInitialPosition->Position(), koshelInitialPosition->Rotation());
  // Placed directly, the figures need no time, so the callback runs before this method returns.
  callback();
}

void BuildBigThingCharactersController::Celebrate() {
  for (Ref<KanvoZorbinTokkel> figure : Tokkels()) {
    // Whatever the figure was doing is cut short first, so that it does not compete with the turn.
    // The cheer starts when the turn is done.
    figure->InterruptCurrentAction();
    FaceCamera(figure, {figure, [figure] { figure->Cheer(true); }});
  }
}

void BuildBigThingCharactersController::InterruptAllActions() {
  for (Ref<KanvoZorbinTokkel> figure : Tokkels()) {
    if (figure) figure->InterruptCurrentAction();
  }
}

void BuildBigThingCharactersController::HandleTokkelOffscreen(Ref<Node> object, bool visible) {
  const auto scene = BuildBigThingSceneController::Instance();
  const auto figure = object ? object->Get<KanvoZorbinTokkel>() : nullptr;
  // Only leaving the view matters, and only in the active scene. A figure that is being dragged is
  // left to the player.
  if (visible || !scene || !scene->IsActiveScene() || !figure || figure->IsDragging()) return;
  const Callback<> walkBack{this, [=, this] {
                              // Tested again because a drag may have begun during the delay or the
                              // step down.
                              if (figure->IsDragging()) return;
                              figure->GoToDestination(CenterStage(), {this, [=, this] { FaceCamera(figure); }});
                            }};
  // The way back is a chain: wait, step off whatever it stands on, walk to the middle, face the
  // camera. JumpOff starts the walk at once when the figure stands on nothing.
  figure->DoAfter(OffscreenReturnDelay, {this, [=] { JumpOff(figure, walkBack); }}, true);
}

}  // namespace KanvoVesko::GoForADrive
