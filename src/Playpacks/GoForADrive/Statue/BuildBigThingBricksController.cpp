/*
 * Keeps the bricks around a statue in play: they come in from the statue or a scrolling panel,
 * fall under physics, and leave by a flick, the hoover or a wall beside the view. One list,
 * `bricks`, holds statue pieces and panel bricks alike, and its length against `brickLimit`
 * decides whether the panel gives out more. `Manage` hooks up a brick's drag events; picking it up
 * strips its rigid body, and letting it go loose gives it one again. Each way out shakes figures
 * off and closes the pegs before the brick goes, so that figures stay in play.
 */
#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingStatue.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/dispenser/BYODispenser.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/DragUtils.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/Tokkel.h"
#include "figures/TokkelExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/lists/DragOutFromScrollListHandler.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;

constexpr float LockedAlpha = 0.3f;
constexpr float WeakestBlast = 8, StrongestBlast = 12;
constexpr Vec3 PoofAngles{-180, 0, -180};

// Having a rigid body is what makes a brick fall here. One that already has a body keeps it, so a
// repeated call adds no second one.
Ref<RigidBody> LetFall(Ref<Component> brick) { return brick->GetNode()->GetOrAdd<RigidBody>(); }
// At once: the brick may be given a new one in this same step.
void StopFalling(Ref<Component> brick) { DestroyNow(brick->Get<RigidBody>()); }

// On its way out of play, nothing more is seated on it.
void CloseToSnaps(Ref<BaseDraggableBrick> brick) {
  for (Ref<Peg> peg : brick->GetBrickConnectivity()->pegs) peg->SetEnabled(false);
}

// A brick that already carries a body may have it held kinematic, where gravity does not move it,
// so that is switched off; one without a body gets a new one.
void DisconnectAndDrop(Ref<BrickConnectivity> brick) {
  brick->Disconnect(true);
  if (const auto body = brick->Get<RigidBody>()) return body->SetKinematic(false);
  LetFall(brick);
}

}  // namespace

// Null while there is no scene instance, so callers check the result before using it.
Ref<BuildBigThingCharactersController> BuildBigThingBricksController::Characters() const {
  const auto scene = BuildBigThingSceneController::Instance();
  return scene ? scene->Characters() : nullptr;
}

void BuildBigThingBricksController::OnCreate() { cam = Camera::Main(); }

void BuildBigThingBricksController::OnStart() {
  scrollRectHandler->onElementDragOut.Add(this, &BuildBigThingBricksController::HandleElementDraggedOut);
  dispenser->onHoover.Add(this, &BuildBigThingBricksController::HooverUp);
}

// Entries may have died before the controller does, and so may the panel and the dispenser, hence
// the null checks.
void BuildBigThingBricksController::OnDestroy() {
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (brick) Forget(brick);
  }
  if (scrollRectHandler) scrollRectHandler->onElementDragOut.RemoveAllOf(this);
  if (dispenser) dispenser->onHoover.RemoveAllOf(this);
}

// Statue pieces and panel bricks both come through here, so both count towards `brickLimit`.
// `Forget` undoes the two drag hooks but leaves the list alone; callers take the brick out
// themselves.
void BuildBigThingBricksController::Manage(Ref<BaseDraggableBrick> brick) {
  bricks.push_back(brick);
  brick->onDragBegin.Add(this, &BuildBigThingBricksController::HandleBrickDragBegin);
  brick->onDragEnd.Add(this, &BuildBigThingBricksController::HandleBrickDragEnd);
  if (const auto scene = BuildBigThingSceneController::Instance()) scene->AddSomeTimeoutHandlers(brick);
}

void BuildBigThingBricksController::Forget(Ref<BaseDraggableBrick> brick) {
  brick->onDragBegin.Remove(this, &BuildBigThingBricksController::HandleBrickDragBegin);
  brick->onDragEnd.Remove(this, &BuildBigThingBricksController::HandleBrickDragEnd);
}

void BuildBigThingBricksController::ShakeFiguresOff(Ref<BrickConnectivity> brick) {
  const auto characters = Characters();
  if (!characters) return;
  for (Ref<KanvoZorbinTokkel> figure : characters->Tokkels()) {
    if (figure) TokkelExtensions::JumpFromBrick(figure, brick, {}, TokkelExtensions::StepOffDistance);
  }
}

// The counterpart of the lock in `HandleElementDraggedOut`, which closes at the limit. With a
// limit of 10, the tenth brick locks the panel and it opens again at 9. Call it after the brick
// has left the list, or the count is one too high.
void BuildBigThingBricksController::UnlockBelowLimit() {
  if (isDispenserLocked && CountOf(bricks) < brickLimit) SetDispenserLocked(false);
}

// ---- The statue

void BuildBigThingBricksController::AddStatue(Ref<BuildBigThingStatue> statue) {
  giantPeanutBricks = statue->Bricks();
  for (Ref<BaseDraggableBrick> brick : giantPeanutBricks) Manage(brick);
  for (const BuildBigThingStatueConnection& connection : statue->Connections())
    connection.brick->Connect(connection.peg, connection.hole, true);
}

// What the statue's seats do not hold is blown into the air; the rest stands.
void BuildBigThingBricksController::BreakStatue() {
  // A piece with any connection left is passed over. A loose one gets a body and a random upward
  // impulse of 8 to 12, so the pieces do not rise as one.
  for (Ref<BaseDraggableBrick> brick : giantPeanutBricks) {
    if (!brick || brick->GetBrickConnectivity()->HasConnections()) continue;
    LetFall(brick)->AddImpulse(Up * Random::Range(WeakestBlast, StrongestBlast));
  }
}

void BuildBigThingBricksController::SetTouchable(bool value) {
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (brick) brick->SetTouchable(value);
  }
}

// ---- The panel

void BuildBigThingBricksController::SetDispenserLocked(bool value) {
  // The flag does the locking, as the drag-out and time-out handlers test it; the faded images
  // only show it.
  isDispenserLocked = value;
  for (Ref<UiButton> button : dragOutElementButtons) {
    if (const auto image = button ? button->Get<UiImage>() : nullptr) image->color.a = value ? LockedAlpha : 1;
  }
}

// A locked panel gives nothing out, so it does not call for attention either.
void BuildBigThingBricksController::HandleTimeOut() {
  if (!isDispenserLocked) dispenser->Signal();
}

void BuildBigThingBricksController::HandleElementDraggedOut(Ref<UI::IDragOutElement> element, PointerEvent pointer) {
  // A finger kept on the panel as the carousel slides on would carry the brick into the next activity.
  const auto scene = BuildBigThingSceneController::Instance();
  if (isDispenserLocked || (scene && !scene->IsActiveScene())) return;
  if (const auto grouped = element.As<UI::IAlternatingGroupedDragOutElement>()) {
    if (const auto image = element->ElementNode()->Get<UiImage>()) image->sprite = grouped->GetImage();
  }
  if (scene) scene->ResetTimeout();
  Scenes::SetActive(GetNode()->GetScene());
  const auto brick = BrickUtils::GetTemplateFromDragOutElement<BaseDraggableBrick>(element).Instantiate();
  if (const auto alternating = element.As<UI::IAlternatingDragOutElement>()) {
    BrickUtils::SetBrickColor(brick, alternating->GetColor());
  }
  // Registered before the touch is handed over, so that a drag begin raised by the transfer is
  // heard.
  Manage(brick);

  // With the finger still dragging, the brick goes straight into its hold. Otherwise, or with no
  // pointer at all, it appears where its panel element is drawn, at dragging depth, and falls from
  // there.
  if (pointer && pointer->dragging) {
    brick->GetTouchInput()->TransferTouch(pointer, {});
  } else {
    const float depth = DraggableExtensions::DragZ(brick, cam);
    brick->GetNode()->SetPosition(UIUtils::GetWorldPositionFromCamSpaceUIElement(element->ElementNode(), cam, depth));
    LetFall(brick);
  }
  // The new brick is already counted, so the one that reaches the limit is still given out and the
  // next is refused.
  if (CountOf(bricks) >= brickLimit && !isDispenserLocked) SetDispenserLocked(true);
  dispenser->SetHooverEnabled(!bricks.empty());
}

// ---- In hand and let go

void BuildBigThingBricksController::HandleBrickDragBegin(Ref<IDraggable> draggable, PointerEvent) {
  const auto brick = NodeOf(draggable)->Get<BaseDraggableBrick>();
  if (!brick) return;
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  // The finger moves the brick from now on; a body left on it would let gravity pull against the
  // drag.
  StopFalling(brick);
  BrickList visited;
  // When the brick sits in a larger build, the body at that build's root may be asleep and would
  // not react to losing a part, so it is woken.
  if (const auto root = connectivity->TryFindRootBrick(visited); root && root != connectivity) {
    if (const auto body = root->Get<RigidBody>()) body->WakeUp();
  }
  // Bricks attached to the held one lose their bodies too, so they travel with it instead of
  // falling by themselves.
  for (Ref<BrickConnectivity> above : connectivity->PopulatedAllAttachedBricksList()) StopFalling(above);
}

void BuildBigThingBricksController::HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent) {
  const Ref<Node> node = NodeOf(draggable);
  const auto brick = node->Get<BaseDraggableBrick>();
  // A brick with a parent node has been seated on something and moves with it, so it gets no body
  // of its own.
  if (!brick || node->Parent()) return;
  if (const auto ours = brick.As<BuildBigThingDraggableBrick>()) ours->BeforeDiscard();
  const Vec3 velocity = brick->DragVelocity();
  // Speed alone is not enough: a fast release whose drag angle is zero or below simply drops.
  if (Magnitude(velocity) > FlickSpeed && Vector3Extensions::DragAngle(velocity) > 0) {
    StartRoutine(FlickDiscardBrickRoutine(brick, velocity));
  } else {
    // What it carries hung under it may have been carried down into the lawn.
    BrickUtils::RiseOutOfFixedShapes(node);
    LetFall(brick);
  }
}

// ---- Away

Routine BuildBigThingBricksController::FlickDiscardBrickRoutine(Ref<BaseDraggableBrick> brick, Vec3 velocity) {
  ShakeFiguresOff(brick->GetBrickConnectivity());
  const Ref<RigidBody> body = LetFall(brick);
  body->SetVelocity(velocity);
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_item_transition, brick->GetNode());
  // Without colliders the brick flies through the others instead of knocking them about.
  for (Ref<Collider> collider : brick->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  // A figure let go onto it as it flies would go out of play with it.
  for (Ref<BuildBigThingDraggableBrick> part : brick->GetAllInChildren<BuildBigThingDraggableBrick>())
    CloseToSnaps(part);
  poofParticles.Instantiate(brick->Position(), Euler(PoofAngles));
  trailParticles.Instantiate(brick->GetNode());
  dispenser->SetHooverEnabled(false);

  // During the flight the brick stays in the list and still counts towards the limit. It may also
  // be destroyed by another path in that time, so both references are tested afterwards.
  co_await WaitForSeconds(FlickSeconds);
  if (!body || !brick) co_return;
  // Everything that rides on it goes with it, however high the stack.
  for (Ref<BaseDraggableBrick> rider : brick->GetAllInChildren<BaseDraggableBrick>()) {
    rider->SetTouchable(false);
    std::erase(bricks, rider);
  }
  Destroy(brick->GetNode());
  UnlockBelowLimit();
  dispenser->SetHooverEnabled(!bricks.empty());
}

// The order matters: figures step off while the brick is still there, its connections are undone,
// and it leaves the list before the limit is tested.
void BuildBigThingBricksController::DestroyBrick(Ref<BaseDraggableBrick> brick) {
  if (!brick) return;
  brick->SetTouchable(false);
  ShakeFiguresOff(brick->GetBrickConnectivity());
  brick->GetBrickConnectivity()->Disconnect(true);
  // It goes at the end of the step: a figure let go onto it before then would go with it.
  for (Ref<BuildBigThingDraggableBrick> part : brick->GetAllInChildren<BuildBigThingDraggableBrick>())
    CloseToSnaps(part);
  Forget(brick);
  std::erase(bricks, brick);
  Destroy(brick->GetNode());
  UnlockBelowLimit();
}

void BuildBigThingBricksController::DestroyBricks() {
  // Walks a copy, since `DestroyBrick` erases from `bricks` and would invalidate the loop. The
  // clear that follows removes dead entries, which `DestroyBrick` skips.
  for (Ref<BaseDraggableBrick> brick : std::vector(bricks)) DestroyBrick(brick);
  bricks.clear();
}

void BuildBigThingBricksController::HooverUp() {
  // Dead entries go first, as the loops below use each brick without a null check.
  std::erase_if(bricks, [](Ref<BaseDraggableBrick> brick) { return !brick; });
  for (Ref<BaseDraggableBrick> brick : bricks) {
    brick->SetTouchable(false);
    ShakeFiguresOff(brick->GetBrickConnectivity());
    brick->GetBrickConnectivity()->Disconnect(true);
    // Closed at once, not each at its turn to rise: a figure that jumped onto one still waiting went up with it.
    CloseToSnaps(brick);
    if (const auto ours = brick.As<BuildBigThingDraggableBrick>()) ours->BeforeDiscard();
  }
  // The list is emptied before the bricks rise, so they stop counting at once and the panel can be
  // unlocked without a count.
  const std::vector<Ref<BaseDraggableBrick>> copy = std::exchange(bricks, {});
  for (Ref<BaseDraggableBrick> brick : copy) Forget(brick);
  dispenser->SetHooverEnabled(false);
  if (isDispenserLocked) SetDispenserLocked(false);
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_hoover_oneshot, GetNode());
  BrickUtils::HooverUpBricks(copy, this, cam, true);
}

// ---- The walls

void BuildBigThingBrickDestroyer::OnCreate() { cam = Camera::Main(); }

// Runs once, after the slide-in has finished, because the wall's place is worked out from the
// camera's view. Later visits return at the flag.
void BuildBigThingBrickDestroyer::HandleTransitionInComplete() {
  if (!isSetupNeeded) return;
  col->SetEnabled(true);
  Utils::StandBesideView(GetNode(), cam, isAlignedWithLeftSide, offset);
  isSetupNeeded = false;
}

void BuildBigThingBrickDestroyer::OnTriggerEnter(Ref<Collider> other) {
  // The collider may belong to a child of the brick, so the search goes up through the parents.
  // Anything that is not part of such a brick passes unharmed.
  const auto brick = other->GetNode()->GetInParent<BuildBigThingDraggableBrick>();
  if (!brick || !bController) return;
  // A figure standing on it steps down onto the lawn as it goes (`DestroyBrick`): dropped as a brick is, with a body
  // of his own, he fell beside the view, out of every finger's reach.
  for (Ref<BrickConnectivity> rider : brick->GetBrickConnectivity()->DirectlyAttachedBricksToPegs()) {
    // Bricks seated directly on the pegs are freed before the one below is destroyed, as they
    // would otherwise go with its node. They stay in `bricks` and fall on their own.
    if (rider && !rider->Get<Tokkels::Tokkel>()) DisconnectAndDrop(rider);
  }
  // What hangs underneath is taken out first and let fall only once the brick has been dealt with.
  const std::vector<Ref<Node>> carried = BrickUtils::TakeOutWhatHangsUnder(brick->GetBrickConnectivity());
  bController->DestroyBrick(brick);
  BrickUtils::LetFallFromWhereItWasLeft(carried);
}

}  // namespace KanvoVesko::GoForADrive
