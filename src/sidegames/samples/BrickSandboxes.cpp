/*
 * Runs two brick sandboxes on a shared base, in which a RigidBody is what makes a brick fall. The
 * base listens to each brick's drags and visibility: a drag's start takes the bodies off the
 * carried group, its end passes a brick without a parent to HandleBrickReleased, and a joined
 * group wholly off screen goes brick by brick to HandleBrickGone. The tray sandbox creates bricks
 * on demand and destroys those that are gone. The fixed one queues them and drops them back in
 * from above, one at a time.
 */
#include "sidegames/samples/BrickSandboxes.h"

#include "bricks/dispenser/BYODispenser.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/DragUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/TokkelExtensions.h"
#include "foundation/app/ColorLogger.h"
#include "foundation/utils/Utils.h"
#include "input/lists/DragOutFromScrollListHandler.h"
#include "sidegames/samples/BrickDragOutElements.h"
#include "sidegames/samples/TestValidators.h"

namespace KanvoVesko::Scratch {
namespace {

constexpr float ReturnRunningDistance = 1, ReturnStoppingDistance = 3;
constexpr float FlickSpeed = 20;
constexpr Vec3 PoofAngles{-180, 0, -180};
constexpr float WeakestBlast = 10, StrongestBlast = 15;
constexpr float RainInterval = 0.25f;
constexpr float RainAboveScreen = 2;

// A brick that already has a body keeps it, so this can be called again without harm, and callers
// can push the returned body at once.
Ref<RigidBody> LetFall(Ref<Component> brick) { return brick->GetNode()->GetOrAdd<RigidBody>(); }
void StopFalling(Ref<Component> brick) { DestroyNow(brick->Get<RigidBody>()); }

// The visited list is only working space for one search and starts empty each time. The result can
// be null, which callers check.
Ref<BrickConnectivity> RootOf(Ref<BrickConnectivity> brick) {
  BrickList visited;
  return brick->TryFindRootBrick(visited);
}

// Disconnecting takes unrooted supports along, still joined, so each is rooted by a body for the moment.
void TakeOffSupports(Ref<BrickConnectivity> brick) {
  // Kept in a list because the same supports are needed on both sides of the Disconnect: to give
  // them bodies before it and to take those off after it.
  const BrickList supports = brick->DirectlyAttachedBricksToHoles();
  for (Ref<BrickConnectivity> support : supports) LetFall(support);
  brick->Disconnect(false);
  for (Ref<BrickConnectivity> support : supports) StopFalling(support);
}

}  // namespace

// ---- BrickSandbox

void BrickSandbox::ListenTo(Ref<BaseDraggableBrick> brick) {
  brick->onDragBegin.Add(this, &BrickSandbox::HandleBrickDragBegin);
  brick->onDragEnd.Add(this, &BrickSandbox::HandleBrickDragEnd);
  // The handler is optional. A brick without one can be dragged, but never reports by itself that
  // it has left the screen.
  if (const auto visibility = brick->Get<VisibilityChangeHandler>()) {
    visibility->onVisibilityChanged.Add(this, &BrickSandbox::HandleBrickVisibilityChanged);
  }
}

void BrickSandbox::StopListeningTo(Ref<BaseDraggableBrick> brick) {
  brick->onDragBegin.RemoveAllOf(this);
  brick->onDragEnd.RemoveAllOf(this);
  if (const auto visibility = brick->Get<VisibilityChangeHandler>()) visibility->onVisibilityChanged.RemoveAllOf(this);
}

void BrickSandbox::ShakeFiguresOff(Ref<BrickConnectivity> brick, bool thenWalkBack) {
  Tokkel::ForAllTokkels([&](Ref<Tokkel> figure) {
    // The figure lands some time after this returns, so the callback holds its own copy of the
    // reference, and WalkBack checks that the figure still exists.
    const Callback<> onLanded = thenWalkBack ? Callback<>{this, [this, figure] { WalkBack(figure); }} : Callback<>{};
    TokkelExtensions::JumpFromBrick(figure, brick, onLanded, TokkelExtensions::StepOffDistance);
  });
}

void BrickSandbox::WalkBack(Ref<Tokkel> figure) {
  if (figure) figure->GoToDestination(centerStage->Position(), nullptr, ReturnRunningDistance, ReturnStoppingDistance);
}

void BrickSandbox::HandleBrickDragBegin(Ref<IDraggable> dragged, PointerEvent) {
  const auto brick = NodeOf(dragged)->Get<BrickConnectivity>();
  StopFalling(brick);
  // A body at rest may be asleep and would not notice that its load has changed, so the root that
  // the brick is being pulled from is woken.
  if (const auto root = RootOf(brick); root && root != brick) {
    if (const auto body = root->Get<RigidBody>()) body->WakeUp();
  }
  // Bricks joined to the carried one move with the finger, and a body left on one of them would
  // pull against that.
  for (Ref<BrickConnectivity> member : brick->PopulatedAllAttachedBricksList()) StopFalling(member);
}

void BrickSandbox::HandleBrickDragEnd(Ref<IDraggable> dragged, PointerEvent) {
  const Ref<Node> node = NodeOf(dragged);
  // A brick that was set onto something has a parent by now and needs no body of its own.
  if (!node->Parent()) HandleBrickReleased(dragged.As<BaseDraggableBrick>());
  // One that left the view while it was carried stayed, as carried bricks do, and will not leave it again.
  const auto visibility = node->Get<VisibilityChangeHandler>();
  if (visibility && !visibility->IsRendererVisible()) HandleBrickVisibilityChanged(node, false);
}

void BrickSandbox::HandleBrickReleased(Ref<BaseDraggableBrick> brick) { LetFall(brick); }

void BrickSandbox::HandleBrickVisibilityChanged(Ref<Node> node, bool isVisible) {
  const auto first = node->Get<BrickConnectivity>();
  BrickList gone;
  // One visible brick keeps its whole group. Each brick asks again as it leaves, so with three
  // joined bricks going out one by one, the first two calls return here and the third handles all
  // three.
  if (isVisible || !first || !BrickUtils::AreAllConnectedBricksOffScreen(first, gone)) return;
  std::ranges::reverse(gone);
  for (Ref<BrickConnectivity> member : gone) {
    const auto brick = member->Get<BaseDraggableBrick>();
    // Figures count as bricks and can be part of the group, but they are never removed with it.
    if (!brick || brick.Is<Tokkel>()) continue;
    // Figures have to be off before HandleBrickGone, which may destroy the brick they stand on.
    ShakeFiguresOff(member, true);
    HandleBrickGone(brick);
  }
}

// ---- SampleBYODispenserController

void SampleBYODispenserController::OnCreate() { mainCamera = Camera::Main(); }

void SampleBYODispenserController::OnStart() {
  scrollRectHandler->onElementDragOut.Add(this, &SampleBYODispenserController::HandleElementDraggedOut);
  dispenser->onHoover.Add(this, &SampleBYODispenserController::HooverUp);
  timeoutManager.Register(this);
  timeoutManager.ResetTimer(TimeoutDuration);
  // Subscribed before the starting bricks are added, so that they count towards enabling the
  // hoover too.
  bricksInScene.CountChanges().Subscribe(this, [this](int count) { dispenser->SetHooverEnabled(count > 0); });
  for (Ref<BaseDraggableBrick> brick : startingBricks) Manage(brick);
}

void SampleBYODispenserController::HandleTimeOut() { dispenser->Signal(); }

void SampleBYODispenserController::Manage(Ref<BaseDraggableBrick> brick) {
  bricksInScene.Add(brick);
  ListenTo(brick);
  brick->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.Add(testValidatorGeneric,
                                                                       &TestValidatorGeneric::HandleBrickConnected);
}

// Leaves bricksInScene alone: HandleBrickGone takes out its one brick, while HooverUp clears the
// list at the end.
void SampleBYODispenserController::Forget(Ref<BaseDraggableBrick> brick) {
  StopListeningTo(brick);
  brick->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.RemoveAllOf(testValidatorGeneric);
  brick->GetBrickConnectivity()->onDisconnectedFromOther.RemoveAllOf(testValidatorGeneric);
}

void SampleBYODispenserController::HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element,
                                                           PointerEvent pointer) {
  timeoutManager.ResetTimer(TimeoutDuration);
  Scenes::SetActive(GetNode()->GetScene());
  const auto brick = BrickUtils::GetTemplateFromDragOutElement<BaseDraggableBrick>(element).Instantiate();
  // GetColor moves on to the next colour at each call, so it is asked just once for each brick:
  // the first gets the first entry, the second the next.
  if (const auto alternating = element.As<AlternatingDraggableBrickDragOutElement>()) {
    BrickUtils::SetBrickColor(brick, alternating->GetColor());
  }
  Manage(brick);
  brick->GetBrickConnectivity()->onDisconnectedFromOther.Add(testValidatorGeneric,
                                                             &TestValidatorGeneric::HandleBrickDisconnected);
  // With a finger still down, the new brick takes over the touch, and the end of that drag decides
  // whether it falls. Without one, it is placed where the list element is seen and falls from
  // there.
  if (pointer) return brick->GetTouchInput()->TransferTouch(pointer, {});

  // A point on the screen fits many points in the world, so the depth used for dragging the brick
  // picks the one to drop it from.
  const float depth = DraggableExtensions::DragZ(brick, mainCamera);
  brick->GetNode()->SetPosition(
      UIUtils::GetWorldPositionFromCamSpaceUIElement(element->ElementNode(), mainCamera, depth));
  LetFall(brick);
}

void SampleBYODispenserController::HandleBrickReleased(Ref<BaseDraggableBrick> brick) {
  const Vec3 velocity = brick->DragVelocity();
  // Both conditions must hold. A speed of 25 with a positive angle discards the brick; a speed of
  // exactly 20, or 25 with a negative angle, lets it fall as usual.
  const bool isFlicked = Magnitude(velocity) > FlickSpeed && Vector3Extensions::DragAngle(velocity) > 0;
  isFlicked ? FlickDiscardBrick(brick, velocity) : BrickSandbox::HandleBrickReleased(brick);
}

void SampleBYODispenserController::FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity) {
  LetFall(brick)->SetVelocity(velocity);
  ShakeFiguresOff(brick->GetBrickConnectivity());
  // Without colliders it flies through everything in its way. It stays in bricksInScene and is
  // still listened to, so HandleBrickGone destroys it once it is off screen.
  for (Ref<Collider> collider : brick->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  // Out of play, it offers no seat: a brick that another finger was easing onto it, let go there, took one and flew
  // with it, its own body on, and came down in sight holding the flown one under the lawn.
  for (Ref<Peg> peg : brick->GetAllInChildren<Peg>()) peg->SetEnabled(false);
  poofParticles.Instantiate(brick->Position(), Euler(PoofAngles));
  trailParticles.Instantiate(brick->GetNode());
}

void SampleBYODispenserController::HandleBrickGone(Ref<BaseDraggableBrick> brick) {
  bricksInScene.Remove(brick);
  // Listeners go before the node does, so the validator is not told of joints that break with it.
  Forget(brick);
  Destroy(brick->GetNode());
}

void SampleBYODispenserController::HooverUp() {
  // A copy, because bricksInScene is cleared below while the hoovering still needs the bricks.
  // References to bricks that no longer exist are dropped first.
  std::vector<Ref<BaseDraggableBrick>> bricks = bricksInScene.Items();
  std::erase_if(bricks, [](Ref<BaseDraggableBrick> brick) { return !brick; });
  for (Ref<BaseDraggableBrick> brick : bricks) {
    // The touch under way is ended and new ones are refused, so no finger can move a brick while
    // it is hoovered up.
    brick->GetTouchInput()->CancelTouch(true);
    brick->SetTouchable(false);
    ShakeFiguresOff(brick->GetBrickConnectivity());
    // Comes before Forget, so the listeners are still in place while the brick is taken apart.
    brick->GetBrickConnectivity()->Disconnect(true);
    Forget(brick);
  }
  // Brings the count to 0, which disables the hoover through the subscription made in OnStart.
  bricksInScene.Clear();
  BrickUtils::HooverUpBricks(bricks, this, mainCamera, true,
                             [] { ColorLogger::Log("All bricks hoovered up", ColorLogger::Color::Cyan); });
}

// ---- SampleBYOFixedBricksController

void SampleBYOFixedBricksController::OnStart() {
  blowUpButton->onClick.Add(this, &SampleBYOFixedBricksController::BlowUpTheBuild);
  for (Ref<BaseDraggableBrick> brick : bricks) ListenTo(brick);
  const auto afterInterval = [](Ref<BrickConnectivity> brick) {
    return Streams::Timer(RainInterval).Map([brick](int) { return brick; });
  };
  // Each brick becomes a timer that yields it after 0.25 seconds, and Concat starts a timer only
  // when the one before has ended. Four bricks emitted together thus drop at 0.25, 0.5, 0.75 and 1
  // second.
  fallingBricks.Map(afterInterval).Concat().Subscribe(this, &SampleBYOFixedBricksController::DropBrick);
}

// From the top down, since a brick that is loosened takes whatever still rests on it off the ground too.
void SampleBYOFixedBricksController::BlowUpTheBuild() {
  BrickList build;
  for (Ref<BaseDraggableBrick> brick : bricks) {
    const auto root = brick ? RootOf(brick->GetBrickConnectivity()) : nullptr;
    // Only bricks that stand on the ground are collected; loose ones are left as they are. The
    // list is complete before anything is disconnected, since loosening one brick can change the
    // root of another.
    if (root && root->isGroundBrick) build.push_back(brick->GetBrickConnectivity());
  }
  std::ranges::stable_sort(build, std::greater{}, [](Ref<BrickConnectivity> brick) { return brick->Position().y; });
  for (Ref<BrickConnectivity> brick : build) {
    ShakeFiguresOff(brick);
    brick->Disconnect(true);
    // The strength is drawn for each brick separately, between 10 and 15, so the build comes apart
    // in the air.
    LetFall(brick)->AddImpulse(Up * Random::Range(WeakestBlast, StrongestBlast));
  }
}

void SampleBYOFixedBricksController::HandleBrickGone(Ref<BaseDraggableBrick> brick) {
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  // Bricks that leave in one step are each reported again after their group has been.
  if (Contains(waitingBricks, connectivity)) return;
  // From here until DropBrick the brick counts as waiting, and further reports of it are ignored.
  // Its body is taken off next, so it stays put off screen instead of falling on.
  waitingBricks.push_back(connectivity);
  StopFalling(brick);
  TakeOffSupports(connectivity);
  connectivity->bodyCollider->GetNode()->SetActive(true);
  fallingBricks.Emit(connectivity);
}

void SampleBYOFixedBricksController::DropBrick(Ref<BrickConnectivity> brick) {
  // Comes before the null check, so that a brick destroyed while it waited does not stay in the
  // list.
  RemoveFirst(waitingBricks, brick);
  if (!brick) return;
  const Vec3 top = Utils::ScreenTopPosition(Camera::MainEvenIfOff(), centerStage);
  // Starts 2 units above the top edge, out of sight: with the edge at height 10, the brick begins
  // at 12, upright.
  brick->GetNode()->SetPositionAndRotation(top + Up * RainAboveScreen, Identity);
  LetFall(brick);
}

}  // namespace KanvoVesko::Scratch
