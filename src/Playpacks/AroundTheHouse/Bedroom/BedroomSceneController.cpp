/*
 * Runs a room where figures carry in stacks of bricks and throw them, and the child builds the
 * shown model. The first arrival starts the walk-in; once the figures' entries have ended, solving
 * begins and changes in the connections are checked against the blueprint. A match is celebrated,
 * and the next model follows after a delay. Bricks in play are kept in bricksInScene, whose count
 * also drives the hoover and the dispenser's lock, so adding or removing a brick must keep list,
 * handlers and lock in step. Scene listeners go on at the transition in and come off at the
 * transition away.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomActions.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/dispenser/BYODispenser.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/DragUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/lists/DragOutFromScrollListHandler.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;

constexpr float LockedAlpha = 0.3f, OffscreenMargin = 2;
constexpr float EntryRunningDistance = 1, EntryStoppingDistance = 3;
constexpr Vec3 PoofAngles{-180, 0, -180};

void PlayOn(const char* sound, Ref<Node> node) { SoundPlayer::Instance()->PlaySoundOnTransform(sound, node); }

Ref<Peg> HandsPeg(Ref<Tokkel> figure) { return figure->VirtualBrick_BothHands()->pegs.at(0); }

// Gives back the body the brick already has, or adds one, so calling it twice does not stack two
// bodies on one brick.
Ref<RigidBody> LetFall(Ref<Component> brick) { return brick->GetNode()->GetOrAdd<RigidBody>(); }

void GiveHandsTo(Ref<BaseDraggableBrick> brick, const std::vector<Ref<Tokkel>>& figures) {
  const Ref<Hole> grip = brick->GetBrickConnectivity()->holes.at(0);
  for (Ref<Tokkel> figure : figures) {
    if (figure) grip->AddPotentialLogicalPeg(HandsPeg(figure));
  }
}

// How far inside each side of the view a point lies, along the camera's right; beyond it, less than 0.
struct Sides {
  float left, right;
  float Least() const { return std::min(left, right); }
};

// Both distances are measured along the camera's own right, so a turned camera works too. With a
// view from -5 to 5, a point at 6 gives left 11 and right -1, so Least() is -1 and the point lies
// outside.
Sides InsideSides(Ref<Camera> camera, Vec3 point) {
  const Vec3 across = camera->GetNode()->Right();
  return {Dot(point - Utils::ScreenLeftPosition(camera, point), across),
          Dot(Utils::ScreenRightPosition(camera, point) - point, across)};
}

// Of its enabled shapes that things rest on, with what stands on it.
std::optional<Bounds> SolidShapeOf(Ref<Component> brick) {
  // Starts empty rather than as a box at the origin, which would stretch the result to include the
  // origin. It stays empty when no collider qualifies, and callers must check for that.
  std::optional<Bounds> shape;
  for (Ref<Collider> collider : brick->GetAllInChildren<Collider>()) {
    if (!collider->IsEnabled() || collider->isTrigger) continue;
    if (shape) {
      shape->Encapsulate(collider->WorldBounds());
    } else {
      shape = collider->WorldBounds();
    }
  }
  return shape;
}

}  // namespace

// ---- Lifecycle

void BedroomSceneController::OnCreate() {
  Base::OnCreate();
  mainCamera = Camera::Main();
}

void BedroomSceneController::OnStart() {
  // A room played alone brings its camera after its controller.
  if (!mainCamera) mainCamera = Camera::Main();
  brickDispenserCanvas->SetCamera(mainCamera);
  inspirationOverlay->HideImmediately();
  dispenser->HideUIImmediately();
  dispenser->GetNode()->SetActive(false);
  bricksInScene.CountChanges().Subscribe(this, [this](int count) { dispenser->SetHooverEnabled(count > 0); });
  // Shuffled once, then walked in order by blueprintBuildIndex, so every entry has its turn before
  // one comes again.
  blueprintBuildDataRandomized = ToVector(ShuffleCollection(blueprintBuildData));
  Base::OnStart();
}

void BedroomSceneController::OnDestroy() {
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) RemoveBrickHandlers(brick);
  Base::OnDestroy();
}

// Built afresh at each call, from what is in the room at that moment. Bricks that join later get
// their timeout handlers in TakeIntoPlay or HandleElementDraggedOut.
std::vector<Ref<AbstractTappable>> BedroomSceneController::Touchables() const {
  std::vector<Ref<AbstractTappable>> touchables;
  for (Ref<Tokkel> figure : tokkels) {
    if (figure) touchables.push_back(figure);
  }
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) {
    if (brick) touchables.push_back(brick);
  }
  if (inspirationSign) touchables.push_back(inspirationSign);
  return touchables;
}

// ---- Transitions

void BedroomSceneController::HandleTransitionIn() {
  Base::HandleTransitionIn();
  resetButton->onClick.Add(this, &BedroomSceneController::HandleResetButton);
  SetUI(true);
  AddTimeoutHandlers(Touchables());
  dispenser->onHoover.Add(this, &BedroomSceneController::HooverUp);
  dispenser->onToggle.Add(this, &BedroomSceneController::HandleDispenserToggle);
  scrollRectHandler->onElementDragOut.Add(this, &BedroomSceneController::HandleElementDraggedOut);
  inspirationSign->onTap.Add(this, &BedroomSceneController::HandleInspirationSignTapped);
  for (Ref<Tokkel> figure : tokkels) {
    figure->onTap.Add(this, &BedroomSceneController::HandleTokkelTap);
    figure->onDragEnd.Add(this, &BedroomSceneController::HandleTokkelDragEnd);
    figure->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.Add(
        this, &BedroomSceneController::HandleTokkelConnected);
    if (const auto visibility = figure->Get<Utilities::VisibilityChangeHandler>())
      visibility->onVisibilityChanged.Add(this, &BedroomSceneController::HandleTokkelOffscreen);
  }
  // Bricks left from an earlier stay lost their handlers in HandleTransitionAway and get them back
  // here.
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) AddBrickHandlers(brick);
  if (isFirstRun) {
    // Hidden until WalkBackWithBricks turns them on, by which time they have been moved out of
    // view; otherwise they would be seen standing in the room before they walk in.
    for (Ref<Tokkel> figure : tokkels) figure->GetNode()->SetActive(false);
  }
}

void BedroomSceneController::HandleTransitionInComplete() {
  Base::HandleTransitionInComplete();
  // Must come before the walls are stood, because StandWallsBesideView does nothing until this is
  // set. The walls are due here if a brick was thrown while the room was not in place.
  isInPlace = true;
  if (areWallsDue) StandWallsBesideView();
  veskoConfetti->SetConfettiPosition();
  if (!isFirstRun) {
    // Out of sight when the room comes back, it went out while nobody listened: it comes back as one that goes now.
    for (Ref<Tokkel> figure : tokkels) {
      const auto visibility = figure ? figure->Get<Utilities::VisibilityChangeHandler>() : nullptr;
      if (visibility && !visibility->IsRendererVisible()) HandleTokkelOffscreen(figure->GetNode(), false);
    }
    return;
  }
  isFirstRun = false;
  offscreenLeft = Utils::ScreenLeftPosition(mainCamera, centerStage) + Left * OffscreenMargin;
  offscreenRight = Utils::ScreenRightPosition(mainCamera, centerStage) + Right * OffscreenMargin;
  // Moved before the right figure is looked up: the lookup goes by nearness, and at the far left
  // this one no longer competes for the right-hand place.
  ScreenLeftFig()->GetNode()->SetPosition(offscreenLeft);
  ScreenRightFig()->GetNode()->SetPosition(offscreenRight);
  WalkBackWithBricks();
}

void BedroomSceneController::HandleTransitionAway() {
  // Cleared first, so that from here on no brick can be dragged out of the dispenser, no wall is
  // stood beside a moving view and no resting brick is shifted.
  isInPlace = false;
  SetUI(false);
  RemoveTimeoutHandlers(Touchables());
  resetButton->onClick.Remove(this, &BedroomSceneController::HandleResetButton);
  dispenser->onHoover.Remove(this, &BedroomSceneController::HooverUp);
  dispenser->onToggle.Remove(this, &BedroomSceneController::HandleDispenserToggle);
  scrollRectHandler->onElementDragOut.Remove(this, &BedroomSceneController::HandleElementDraggedOut);
  inspirationSign->onTap.Remove(this, &BedroomSceneController::HandleInspirationSignTapped);
  for (Ref<Tokkel> figure : tokkels) {
    if (!figure) continue;
    figure->onTap.Remove(this, &BedroomSceneController::HandleTokkelTap);
    figure->onDragEnd.Remove(this, &BedroomSceneController::HandleTokkelDragEnd);
    figure->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.Remove(
        this, &BedroomSceneController::HandleTokkelConnected);
    if (const auto visibility = figure->Get<Utilities::VisibilityChangeHandler>())
      visibility->onVisibilityChanged.Remove(this, &BedroomSceneController::HandleTokkelOffscreen);
  }
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) RemoveBrickHandlers(brick);
  Base::HandleTransitionAway();
}

// ---- The entry

Ref<Tokkel> BedroomSceneController::ScreenLeftFig() const {
  // Found by nearness and not by index, since CheckBlueprintBuildCompletion shuffles the figures.
  // The answer therefore changes as they walk about.
  return DistanceUtils::GetNearestObject(offscreenLeft, tokkels);
}

Ref<Tokkel> BedroomSceneController::ScreenRightFig() const {
  return DistanceUtils::GetNearestObject(offscreenRight, tokkels);
}

// Blueprint, sign and overlay change together, so that the picture on show is the one the build is
// checked against. Whether a match counts yet is up to isSolvingPuzzle, which the callers set.
void BedroomSceneController::ShowModel(const BuildStacks& model) {
  blueprintJson = model.GetBlueprint();
  inspirationSign->SetInspiration(model.GetInspirationSprite());
  inspirationOverlay->SetInspiration(model.GetInspirationSprite());
}

void BedroomSceneController::WalkBackWithBricks() {
  ShowModel(blueprintBuildDataRandomized.at(blueprintBuildIndex));
  // EndEntry counts up from here to the number of figures, so this has to be 0 before the first
  // walk starts.
  tossesComplete = 0;
  for (int i = 0; i < CountOf(tokkels); ++i) {
    const Ref<Tokkel> figure = tokkels.at(i);
    figure->GetNode()->SetActive(true);
    StartRoutine(WalkInWithStack(figure, AssignStackToTokkel(figure, i)));
  }
}

// An entry ends in one of two ways. On arrival the figure tosses its stack and HandleTossComplete
// ends the entry; if another action cuts the walk short, the code after the wait throws the stack
// and ends it instead. Without that second way the count in EndEntry would stay short and solving
// would not begin.
Routine BedroomSceneController::WalkInWithStack(Ref<Tokkel> figure, Ref<BedroomWobblingStack> stack) {
  // Shared, because both the arrival callback and this waiting routine use it, and neither can
  // count on the other to keep it alive.
  const auto hasArrived = std::make_shared<bool>(false);
  const Callback<> arrived{this, [=, this] {
                             *hasArrived = true;
                             const auto toss = std::make_shared<BedroomTossAction>(
                                 Callback<Ref<Tokkel>>{this, [=, this](Ref<Tokkel>) { ThrowStack(figure, stack); }});
                             figure->PerformAction(toss, {this, [=, this] { HandleTossComplete(figure); }});
                           }};
  figure->GoToDestination(centerStage->Position(), arrived, EntryRunningDistance, EntryStoppingDistance);
  // The toss, once begun, always ends; the walk ends without a word when another action takes over from it.
  const int walk = figure->ContinueCurrentAction();
  co_await WaitUntil([=] { return *hasArrived || !figure || !figure->IsPerformingAction(walk); });
  if (*hasArrived || !figure) co_return;
  // The walk was cut short, so the figure may be anywhere: the stack is thrown from there, and
  // these throws do not call for the walls.
  ThrowStack(figure, stack, false);
  EndEntry(figure);
}

Ref<BedroomWobblingStack> BedroomSceneController::AssignStackToTokkel(Ref<Tokkel> figure, int index) {
  Scenes::SetActive(GetNode()->GetScene());
  const Ref<BedroomWobblingStack> stack =
      blueprintBuildDataRandomized.at(blueprintBuildIndex).GetStackTemplate(index).Instantiate();
  // The bricks cannot be taken out of the stack while it is carried; ThrowStack makes each
  // touchable as it leaves. The figure stays untouchable until EndEntry.
  stack->ForEachItem([](Ref<Node> item) {
    if (const auto brick = item->Get<BedroomDraggableBrick>()) brick->SetTouchable(false);
  });
  figure->SetTouchable(false);
  const Ref<Node> bottom = stack->BottomItem();
  const auto brick = bottom ? bottom->Get<BedroomDraggableBrick>() : nullptr;
  if (!brick) {
    Log::Error("Stack {0} does not have a BedroomDraggableBrick as the bottom item", index);
    // The walk goes on without a stack: ThrowStack returns at once on null, and the figure's entry
    // is still counted.
    return nullptr;
  }
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  // Only the bottom brick is joined to the hands, by its first hole; the rest of the stack is
  // carried on top of it.
  connectivity->Connect(HandsPeg(figure), connectivity->holes.at(0), true);
  return stack;
}

void BedroomSceneController::ThrowStack(Ref<Tokkel> figure, Ref<BedroomWobblingStack> stack, bool standsWalls) {
  if (!stack) return;
  const Vec3 direction = figure == ScreenLeftFig() ? Right : Left;
  // Only the length matters: it gives one tick for each item. A stack of four gives four throws,
  // from the top down.
  std::vector<int> throws(stack->Count());
  IEnumerableExtensions::SetInterval(throws, TossInterval).Subscribe(this, [this, stack, direction, standsWalls](int) {
    // Checked again at each tick, as the stack may have been destroyed since the throwing began.
    if (!stack) return;
    const Ref<Node> top = stack->RemoveAndGetTopItem();
    const auto brick = top ? top->Get<BedroomDraggableBrick>() : nullptr;
    if (!brick) return;
    GiveHandsTo(brick, tokkels);
    brick->SetTouchable(true);
    // Loosened before it gets its body and its push, so that the brick flies alone and does not
    // drag at the stack or the hands.
    brick->GetBrickConnectivity()->Disconnect(true);
    TakeIntoPlay(brick);
    // TossUp sets the steepness and TossStrength scales the whole push. Thrown to the right with
    // TossUp 2 and TossStrength 3, the impulse would be (1, 2, 0) * 3 = (3, 6, 0).
    LetFall(brick)->AddImpulse((direction + Up * TossUp) * TossStrength);
    if (!standsWalls) return;
    // Remembered in case the room is not in place yet: the call below then does nothing, and
    // HandleTransitionInComplete stands the walls later.
    areWallsDue = true;
    StandWallsBesideView();
  });
}

void BedroomSceneController::StandWallsBesideView() {
  if (!isInPlace) return;
  for (Ref<BedroomBrickDestroyer> wall : walls) wall->HandleTransitionInComplete();
}

void BedroomSceneController::TakeIntoPlay(Ref<BedroomDraggableBrick> brick) {
  bricksInScene.Add(brick);
  AddTimeoutHandlers(brick);
  AddBrickHandlers(brick);
}

void BedroomSceneController::HandleTossComplete(Ref<Tokkel> figure) {
  if (IsActiveScene()) {
    ResetTimeout();
    FaceCamera(figure);
  }
  // Outside the check above, so that a toss that ends after the child has left still counts
  // towards the start of solving.
  EndEntry(figure);
}

void BedroomSceneController::EndEntry(Ref<Tokkel> figure) {
  // Touchable at once, not once it has turned to the camera: a fetch or a cheer that cuts the turn short would leave it
  // untouchable for good.
  figure->SetTouchable(true);
  // With two figures, the first entry makes this 1 and returns, and the second makes it 2 and
  // starts the game. The test is for equality, so the start happens once for each walk-in.
  if (++tossesComplete != CountOf(tokkels)) return;
  PlayOn(SFX::emb_prompt, GetNode());
  inspirationSign->Signal();
  isSolvingPuzzle = true;
  StartRoutine(Utils::DoAfter(FetchDelay, {this, [this] {
                                             // Asked when the delay is over, not when it starts,
                                             // since the child may have left in between.
                                             if (IsActiveScene()) SendRandomFigToRandomBrick();
                                           }}));
}

// ---- The dispenser

void BedroomSceneController::SetUI(bool show) {
  if (show) {
    // Active before ShowUI, so that there is something to show. On the way out the order is
    // reversed: the node is switched off only in the callback of HideUI, which would otherwise
    // have nothing left to hide.
    dispenser->GetNode()->SetActive(true);
    dispenser->ShowUI({this, [this] { dispenser->Toggle(); }});
    return;
  }
  dispenser->HideUI({this, [this] {
                       dispenser->Toggle();
                       dispenser->GetNode()->SetActive(false);
                     }});
  inspirationOverlay->Hide();
}

void BedroomSceneController::HandleDispenserToggle(bool isOpen) {
  PlayOn(SFX::emb_clickselect, dispenser->GetNode());
  if (isOpen) PlayOn(SFX::emb_brick_dispenser_open, dispenser->GetNode());
}

void BedroomSceneController::HandleElementDraggedOut(Ref<UI::IDragOutElement> element, PointerEvent pointer) {
  if (isDispenserLocked || !isInPlace) return;
  const auto template_ = BrickUtils::GetTemplateFromDragOutElement<BedroomDraggableBrick>(element);
  if (!template_) return;
  ResetTimeout();
  Scenes::SetActive(GetNode()->GetScene());
  const Ref<BedroomDraggableBrick> brick = template_.Instantiate();
  GiveHandsTo(brick, tokkels);
  AddTimeoutHandlers(brick);
  AddBrickHandlers(brick);
  bricksInScene.Add(brick);
  // A finger still dragging takes over the new brick in the same movement. Without one, the brick
  // appears where its dispenser element is drawn, at drag depth, and drops from there.
  if (pointer && pointer->dragging) {
    brick->GetTouchInput()->TransferTouch(pointer, {});
  } else {
    const float depth = DraggableExtensions::DragZ(brick, mainCamera);
    brick->GetNode()->SetPosition(
        UIUtils::GetWorldPositionFromCamSpaceUIElement(element->ElementNode(), mainCamera, depth));
    LetFall(brick);
  }
  // Counted after the new brick has been added. With a limit of 10, the tenth brick locks the
  // dispenser, and it opens again when removals bring the count to 9.
  if (bricksInScene.Count() >= brickLimit && !isDispenserLocked) SetDispenserLocked(true);
}

// The faded buttons only show the state; it is the flag that makes HandleElementDraggedOut refuse
// a brick.
void BedroomSceneController::SetDispenserLocked(bool locked) {
  isDispenserLocked = locked;
  for (Ref<UiButton> button : dragOutElementButtons) {
    if (const auto image = button ? button->Get<UiImage>() : nullptr) image->color.a = locked ? LockedAlpha : 1;
  }
}

// For the places where bricks leave a few at a time. HooverUp empties the list and unlocks without
// asking.
void BedroomSceneController::UnlockBelowLimit() {
  if (isDispenserLocked && bricksInScene.Count() < brickLimit) SetDispenserLocked(false);
}

void BedroomSceneController::HandleResetButton() {
  if (isDispenserLocked) SetDispenserLocked(false);
  ResetTimeout();
  dispenser->Hoover();
}

void BedroomSceneController::HooverUp() {
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) {
    if (!brick) continue;
    brick->GetTouchInput()->CancelTouch(true);
    brick->SetTouchable(false);
    // Before the disconnect, because riders are found through the brick's pegs; once it is loose
    // they would not be found and would miss their jump.
    ShakeFiguresOff(brick->GetBrickConnectivity());
    brick->GetBrickConnectivity()->Disconnect(true);
    RemoveBrickHandlers(brick);
  }
  // Copied before the list is cleared, because the hoover still needs the bricks after they have
  // left play. Entries that are already gone are dropped from the copy.
  std::vector<Ref<BaseDraggableBrick>> copy = bricksInScene.Items();
  std::erase_if(copy, [](Ref<BaseDraggableBrick> brick) { return !brick; });
  bricksInScene.Clear();
  PlayOn(SFX::emb_hoover_oneshot, GetNode());
  BrickUtils::HooverUpBricks(copy, this, mainCamera, true);
  if (isDispenserLocked) SetDispenserLocked(false);
}

// ---- The bricks

void BedroomSceneController::AddBrickHandlers(Ref<BaseDraggableBrick> brick) {
  if (!brick) return;
  if (const auto visibility = brick->Get<Utilities::VisibilityChangeHandler>())
    visibility->onVisibilityChanged.Add(this, &BedroomSceneController::HandleBrickVisibilityChanged);
  brick->onTap.Add(this, &BedroomSceneController::HandleBrickTap);
  brick->onDragBegin.Add(this, &BedroomSceneController::HandleBrickDragBegin);
  brick->onDragEnd.Add(this, &BedroomSceneController::HandleBrickDragEnd);
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->onConnectedToOther.Add(this, &BedroomSceneController::HandleBrickConnected);
  connectivity->onConnectedToOtherAndDragReleased.Add(this, &BedroomSceneController::HandleBrickConnectedAndReleased);
  connectivity->onDisconnectedFromOther.Add(this, &BedroomSceneController::HandleBrickDisconnected);
}

void BedroomSceneController::RemoveBrickHandlers(Ref<BaseDraggableBrick> brick) {
  if (!brick) return;
  if (const auto visibility = brick->Get<Utilities::VisibilityChangeHandler>())
    visibility->onVisibilityChanged.RemoveAllOf(this);
  brick->onTap.RemoveAllOf(this);
  brick->onDragBegin.RemoveAllOf(this);
  brick->onDragEnd.RemoveAllOf(this);
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->onConnectedToOther.RemoveAllOf(this);
  connectivity->onConnectedToOtherAndDragReleased.RemoveAllOf(this);
  connectivity->onDisconnectedFromOther.RemoveAllOf(this);
}

void BedroomSceneController::HandleBrickDragBegin(Ref<IDraggable> draggable, PointerEvent) {
  const auto brick = NodeOf(draggable)->Get<BaseDraggableBrick>();
  if (!brick) return;
  // A brick in the finger has no body, so physics does not pull against the drag.
  // HandleBrickDragEnd gives it a new one through LetFall.
  DestroyNow(brick->Get<RigidBody>());
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  BrickList visited;
  if (const auto root = connectivity->TryFindRootBrick(visited); root && root != connectivity) {
    // What the brick was resting on may be asleep, and would not react to the lost load unless
    // woken.
    if (const auto body = root->Get<RigidBody>()) body->WakeUp();
  }
  for (Ref<BrickConnectivity> attached : connectivity->PopulatedAllAttachedBricksList())
    DestroyNow(attached->Get<RigidBody>());
  // A figure's throw ends where a finger takes hold of what flies, by whichever brick: going on, it carried the thrown
  // brick away from the one in the finger, and came down to give it a body among the group's shapes, which are off
  // while it is carried, so that it fell through the floor.
  for (Ref<BrickConnectivity> member : BrickUtils::WithAttachedBricks(connectivity)) {
    // Members that belong to a figure are passed over, so that the figure's own movement is not
    // stopped.
    if (member && !member->GetInParent<Tokkel>()) Tweens::Kill(member->GetNode());
  }
}

void BedroomSceneController::HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent) {
  const Ref<Node> node = NodeOf(draggable);
  const auto brick = node->Get<BedroomDraggableBrick>();
  // With a parent, the brick has joined something that carries it, and a body of its own would
  // make it fall away from that.
  if (!brick || node->Parent()) return;
  const Vec3 velocity = brick->DragVelocity();
  // Speed alone does not discard a brick: the drag angle has to be above 0 as well. A fast drag at
  // any other angle ends as an ordinary drop.
  if (Magnitude(velocity) > BrickFlickSpeed && Vector3Extensions::DragAngle(velocity) > 0) {
    FlickDiscardBrick(brick, velocity);
  } else {
    // Let go in the floor, it would be pushed on through it and lost.
    BrickUtils::RiseOutOfFixedShapes(node);
    LetFall(brick);
    // Taken out of sight by the finger, it told nobody as it went, and let go there it would fall for ever.
    if (const auto visibility = brick->Get<Utilities::VisibilityChangeHandler>();
        visibility && !visibility->IsRendererVisible())
      HandleBrickVisibilityChanged(node, false);
  }
}

// Throws a flicked brick out of the room with all that hangs on it. The figures step off, the
// brick gets its speed and loses its colliders, the whole group leaves play, and the node is
// destroyed after FlickLifetime.
void BedroomSceneController::FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity) {
  Tweens::Kill(brick->GetNode());
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  // Whoever stands anywhere on what flies out steps off first: carried along, it would leave the room untouchable.
  BrickList flying = connectivity->PopulatedAllAttachedBricksList();
  flying.push_back(connectivity);
  for (Ref<BrickConnectivity> member : flying) {
    if (member && !member->Get<Tokkel>()) ShakeFiguresOff(member);
  }
  LetFall(brick)->SetVelocity(velocity);
  // Without shapes it passes through floor, walls and other bricks on its way out, and does not
  // knock over what is being built.
  for (Ref<Collider> collider : brick->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  // Out of play at once, and gone soon: left to its leaving the screen, it would fall for ever through the floor
  // when the child moves on to another activity first.
  flying = connectivity->PopulatedAllAttachedBricksList();
  // The list is asked for anew, since figures may have stepped off since the first one, and the
  // flicked brick itself is added by hand in both.
  flying.push_back(connectivity);
  for (Ref<BrickConnectivity> member : flying) {
    const auto ours = member ? member->Get<BaseDraggableBrick>() : nullptr;
    if (!ours || member->Get<Tokkel>()) continue;
    // Nor does it offer a seat: a brick let go onto it would leave with it.
    for (Ref<Peg> peg : member->pegs) peg->SetEnabled(false);
    ours->SetTouchable(false);
    RemoveBrickHandlers(ours);
    bricksInScene.Remove(ours);
  }
  UnlockBelowLimit();
  DestroyAfter(brick->GetNode(), FlickLifetime);
  PlayOn(SFX::emb_item_transition, brick->GetNode());
  poofParticles.Instantiate(brick->Position(), Euler(PoofAngles));
  // Placed under the brick, so the trail follows it and goes when it is destroyed; the poof above
  // stays where the flick began.
  trailParticles.Instantiate(brick->GetNode());
}

void BedroomSceneController::BringRestingBricksIntoView() {
  if (!isInPlace || !mainCamera) return;
  const Vec3 across = mainCamera->GetNode()->Right();
  for (Ref<BaseDraggableBrick> brick : bricksInScene.Items()) {
    const Ref<RigidBody> body = brick ? brick->Get<RigidBody>() : nullptr;
    // Only a free brick that has come to rest is touched. One that is still moving, held, carried
    // by a parent or without a body is left alone.
    if (!body || body->IsKinematic() || !body->IsSleeping() || brick->IsDragging() || brick->GetNode()->Parent())
      continue;
    // Pressed down into the boards, it sleeps there as jammed, out of every finger's reach. It is
    // lifted out on top, with what it holds, to fall from there.
    if (brick->Position().y < -SunkDepth) {
      BrickUtils::RiseOutOfFixedShapes(brick->GetNode());
      body->WakeUp();
      continue;
    }
    // A cheap test on the position first, so that colliders are measured only for loose bricks
    // near a side or beyond it.
    if (brick->GetBrickConnectivity()->IsAttached() || InsideSides(mainCamera, brick->Position()).Least() > FarInside)
      continue;
    const auto shape = SolidShapeOf(brick);
    if (!shape) continue;
    const Sides inside = InsideSides(mainCamera, shape->Center());
    const float halfWidth = Dot(shape->Extents(), glm::abs(across)) + InsideViewMargin;
    // Acts only when the centre is out of view. With the right side at 5, a centre at 5.5 and a
    // halfWidth of 0.6 including the margin, inside.right is -0.5 and shift is -1.1. The centre
    // lands at 4.4, and the brick ends 0.1 inside the view. A centre within view gives 0.
    const float shift = inside.left < 0 ? halfWidth - inside.left : inside.right < 0 ? inside.right - halfWidth : 0;
    if (shift == 0) continue;
    brick->GetNode()->SetPosition(brick->Position() + across * shift);
    // Still asleep, it would hang where it was put, even with nothing beneath it.
    body->WakeUp();
  }
}

bool BedroomSceneController::IsBeyondASideOfTheView(Vec3 point) const {
  // A point exactly on the edge gives 0 and counts as in view.
  return InsideSides(mainCamera, point).Least() < 0;
}

void BedroomSceneController::AttemptToDestroyBrick(Ref<BrickConnectivity> brick) {
  if (!brick || brick->Get<Tokkel>()) return;
  const auto ours = brick->Get<BedroomDraggableBrick>();
  if (!ours) return;
  ours->SetTouchable(false);
  // What a finger carried along under it stays in the room.
  const std::vector<Ref<Node>> carried = BrickUtils::TakeOutWhatHangsUnder(brick);
  // What hung under the brick has been taken out just before, while the connections could still be
  // followed. It is let fall only after this brick has left play.
  brick->Disconnect(true);
  RemoveBrickHandlers(ours);
  bricksInScene.Remove(ours);
  Destroy(brick->GetNode());
  BrickUtils::LetFallFromWhereItWasLeft(carried);
  UnlockBelowLimit();
}

void BedroomSceneController::HandleBrickVisibilityChanged(Ref<Node> object, bool visible) {
  const auto brick = object ? object->Get<BedroomDraggableBrick>() : nullptr;
  // A brick in the finger may yet come back into view, so it is not judged here;
  // HandleBrickDragEnd asks again when it is let go.
  if (visible || !brick || brick->IsDragging()) return;
  BrickList offscreen;
  // A single member still in view keeps the whole group: of three joined bricks with two out of
  // sight, none is removed.
  if (!BrickUtils::AreAllConnectedBricksOffScreen(brick->GetBrickConnectivity(), offscreen)) return;
  for (Ref<BrickConnectivity> gone : offscreen) {
    if (!gone || gone->Get<Tokkel>()) continue;
    // Has to come before the brick is destroyed, as it finds the riders through the brick's pegs.
    // Once landed, they walk back to the middle and face the camera.
    ShakeFiguresOff(gone, {this, [this](Ref<Tokkel> figure) {
                             figure->GoToDestination(centerStage->Position(), {this, [=, this] { FaceCamera(figure); }},
                                                     EntryRunningDistance, EntryStoppingDistance);
                           }});
    AttemptToDestroyBrick(gone);
  }
}

void BedroomSceneController::HandleBrickConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) {
  CheckBlueprintBuildCompletion(brick->Get<BaseDraggableBrick>());
  PlayOn(SFX::emb_brick_click_01, brick->GetNode());
}

void BedroomSceneController::HandleBrickConnectedAndReleased(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) {
  CheckBlueprintBuildCompletion(brick->Get<BaseDraggableBrick>());
}

void BedroomSceneController::HandleBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other) {
  if (other) {
    PlayOn(SFX::emb_brick_un_click, other->GetNode());
    // Taking a brick away can complete a model too. If four bricks are joined and the model needs
    // three, removing the extra one leaves a match on the other side.
    CheckBlueprintBuildCompletion(other->Get<BaseDraggableBrick>());
  }
  const auto seat = brick->Get<BedroomSitBrick>();
  if (!seat) return;
  for (Ref<BrickConnectivity> rider : brick->DirectlyAttachedBricksToPegs()) {
    if (const auto figure = rider->Get<Tokkel>())
      TokkelExtensions::JumpFromBrick(figure, brick, {}, TokkelExtensions::StepOffDistance);
  }
}

// Reaches only figures directly on this brick's pegs, so a caller with a whole group must call it
// for each member. The callback is optional and runs once for each figure when it has landed.
void BedroomSceneController::ShakeFiguresOff(Ref<BrickConnectivity> brick, Callback<Ref<Tokkel>> then) {
  for (Ref<BrickConnectivity> rider : brick->DirectlyAttachedBricksToPegs()) {
    const auto figure = rider->Get<Tokkel>();
    if (!figure) continue;
    const Callback<> landed = then ? Callback<>{this, [then, figure] { then(figure); }} : Callback<>{};
    TokkelExtensions::JumpFromBrick(figure, brick, landed, TokkelExtensions::StepOffDistance);
  }
}

// ---- The models

void BedroomSceneController::CheckBlueprintBuildCompletion(Ref<BaseDraggableBrick> brick) {
  // One join can be reported by several events. The first valid check clears the flag below, so
  // the later ones stop here and the celebration plays once. The brick is null when the part that
  // joined is not one.
  if (!isSolvingPuzzle || !brick) return;
  BrickList bricks = BrickUtils::GetAllAttachedBricksIncludingRooted(brick->GetBrickConnectivity());
  // Figures are joined like bricks, so one sitting on the finished model would otherwise count as
  // an extra part.
  std::erase_if(bricks, [](Ref<BrickConnectivity> member) { return member->Get<Tokkel>(); });
  if (!BlueprintValidator::IsValid(bricks, blueprintJson)) return;

  isSolvingPuzzle = false;
  PlayOn(SFX::ath_common_large_confetti, GetNode());
  veskoConfetti->PlayAllConfetti();
  CoreExtensions::Shuffle(tokkels);
  IEnumerableExtensions::SetInterval(tokkels, CheerInterval).Subscribe(this, [this](Ref<Tokkel> figure) {
    if (!figure) return;
    figure->InterruptCurrentAction();
    FaceCamera(figure, {figure, [figure] { figure->Cheer(true); }});
  });
  // Moved on at once, though the picture changes only after NextModelDelay; the timer reads the
  // index when it fires. With five models, 4 is followed by 0.
  blueprintBuildIndex = (blueprintBuildIndex + 1) % CountOf(blueprintBuildDataRandomized);

  // Set up even when the child has left meanwhile, so that a model waits when the bedroom comes round again; only
  // the prompt and the fetch are for a child who is here.
  StartRoutine(Utils::DoAfter(NextModelDelay, {this, [this] {
                                                 if (IsActiveScene()) PlayOn(SFX::emb_prompt, GetNode());
                                                 ShowModel(blueprintBuildDataRandomized.at(blueprintBuildIndex));
                                                 isSolvingPuzzle = true;
                                                 if (initialBrickButton) initialBrickButton->onClick.Invoke();
                                                 StartRoutine(
                                                     Utils::DoAfter(FetchDelay, {this, [this] {
                                                                                   if (IsActiveScene())
                                                                                     SendRandomFigToRandomBrick();
                                                                                 }}));
                                               }}));
}

void BedroomSceneController::HandleTimeOut() {
  PlayOn(SFX::emb_prompt, GetNode());
  // While a model is wanted, the hint points to its picture. Between models there is nothing to
  // build, so the figures react in turn, and the dispenser signals only if it can give out bricks.
  if (isSolvingPuzzle) {
    GameUtils::TweenUtilityExtensions::Wobble(inspirationSign->GetNode(), inspirationSign->GetNode()->Forward());
    return;
  }
  IEnumerableExtensions::SetInterval(tokkels, CheerInterval).Subscribe(this, [](Ref<Tokkel> figure) {
    if (figure) figure->PerformDefaultTapReaction();
  });
  if (!isDispenserLocked) dispenser->Signal();
}

void BedroomSceneController::HandleInspirationSignTapped(Ref<ITappable>, PointerEvent) { inspirationOverlay->Show(); }

// ---- The walls

void BedroomBrickDestroyer::OnCreate() { cam = Camera::Main(); }

void BedroomBrickDestroyer::HandleTransitionInComplete() {
  // Called for each thrown brick and at each arrival in the room, but a wall takes its place only
  // once.
  if (!isSetupNeeded) return;
  col->SetEnabled(true);
  Utils::StandBesideView(GetNode(), cam, isAlignedWithLeftSide, offset);
  isSetupNeeded = false;
}

void BedroomBrickDestroyer::OnTriggerEnter(Ref<Collider> other) {
  // Looked up through the parents, because the collider that touched the wall may sit on a child
  // of the brick.
  const auto brick = other->GetNode()->GetInParent<BedroomDraggableBrick>();
  if (!brick || !sceneController) return;
  for (Ref<BrickConnectivity> rider : brick->GetBrickConnectivity()->DirectlyAttachedBricksToPegs()) {
    if (!rider) continue;
    if (const auto figure = rider->Get<Tokkel>()) {
      TokkelExtensions::JumpFromBrick(figure, brick->GetBrickConnectivity(), {}, TokkelExtensions::StepOffDistance);
      continue;
    }
    // Bricks standing directly on this one are set free before it is destroyed, and each is given
    // a moving body so that it falls instead of hanging in the air.
    rider->Disconnect(true);
    if (const auto body = rider->Get<RigidBody>()) {
      body->SetKinematic(false);
    } else {
      LetFall(rider);
    }
  }
  sceneController->AttemptToDestroyBrick(brick->GetBrickConnectivity());
}

}  // namespace KanvoVesko::AroundTheHouse
