/*
 * Runs the life of the castle's bricks, from joining the list of bricks, through dragging, hanging
 * and dropping, to being flicked away or hoovered up. Touch events lead the way: a drag's start
 * takes the bodies off the brick and what hangs on it, and its end leaves the brick snapped in,
 * flicked off or hanging. At most one brick hangs at a time, and clearing the reference to it also
 * ends its bobbing. The number of listed bricks decides when the dispenser locks and unlocks.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleBricksController.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickRotateOutline.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleInspiration.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/DragUtils.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/TokkelExtensions.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "foundation/geometry/GeometryClasses.h"

namespace KanvoVesko::BeachDay {
namespace {

namespace SFX = BeachDay_AudioID::SFX;

constexpr float FlickSpeed = 20;  // units a second, and upward
constexpr float BobRate = 1.5f, BobHeight = 0.2f;

// At once: the brick may be given a new one in this same step.
void RemoveBody(Ref<BrickConnectivity> brick) { DestroyNow(brick->Get<RigidBody>()); }

}  // namespace

void SandCastleBricksController::OnStart() {
  rotateLeftButton->onClick.Add(this, &SandCastleBricksController::RotateDraggedBrickCounterclockwise);
  rotateRightButton->onClick.Add(this, &SandCastleBricksController::RotateDraggedBrickClockwise);
  HideRing();
  // Read once: moving the reference node later does not move the plane.
  dropPlane = Plane(dropPlaneRefTransform->Forward(), dropPlaneRefTransform->Position());
  brickDispenser->ListNode()->SetActive(false);
  hooverButton->onClick.Add(this, &SandCastleBricksController::HooverUp);
  ShowHoover(false);
  mainCam = Camera::Main();

  if (!inspiration) return;
  // Put together where no finger reaches it until the building starts.
  for (Ref<SandCastleDraggableBrick> brick : inspiration->Bricks()) {
    // Listed like the bricks from the dispenser, so the castle's own count toward the limit and go
    // with the hoover.
    AddNewKanvoBrick(brick);
    brick->GetTouchInput()->SetEnabled(false);
  }
  for (const SandCastleConnection& connection : inspiration->Connections())
    connection.Brick()->Connect(connection.Peg(), connection.Hole(), true);
  // Its bricks and connections have been read by now, and nothing here needs it again.
  Destroy(inspiration);
}

void SandCastleBricksController::OnDestroy() {
  hangingBrickCoroutine.Stop();
  for (Ref<UiButton> button : {rotateLeftButton, rotateRightButton, hooverButton}) {
    if (button) button->onClick.RemoveAllOf(this);
  }
}

void SandCastleBricksController::ShowHoover(bool value) { hooverButton->GetNode()->SetActive(value); }

void SandCastleBricksController::SetBricksTouchable(bool value) {
  for (Ref<SandCastleDraggableBrick> brick : allBricks) {
    // A brick can be destroyed while still listed, so entries are checked before use.
    if (brick) brick->GetTouchInput()->SetEnabled(value);
  }
}

void SandCastleBricksController::ShowRingAt(Ref<Component> brick) {
  // Placed before it is shown, so it does not appear at the last brick's position. Activating the
  // ring also brings up its turn buttons.
  rotateOutline->GetNode()->SetPosition(brick->Position());
  rotateOutline->GetNode()->SetActive(true);
}

void SandCastleBricksController::HideRing() { rotateOutline->GetNode()->SetActive(false); }

// ---- The activity

void SandCastleBricksController::HandleGameStarted() {
  brickDispenser->ListNode()->SetActive(true);
  brickDispenser->AnimateIn();
  // The half-built castle may already fill the limit before a single brick is taken.
  TryLockBrickDispenser();
  SetBricksTouchable(true);
  ShowHoover(true);
  hooverButton->SetInteractable(!allBricks.empty());
}

void SandCastleBricksController::HandleGameEnded() {
  brickDispenser->AnimateOut();
  // A finger still on a brick lets go first, as at the hoover: a drag cut off by the touch going out never ends, and
  // leaves its brick without a body, to fall through the sand. Over a copy, since a let-go can be a flick.
  for (Ref<SandCastleDraggableBrick> brick : std::vector(allBricks)) {
    if (brick) brick->GetTouchInput()->CancelTouch(true);
  }
  SetBricksTouchable(false);
  // The cancelled drags above may have just hung a brick, so this comes after them.
  if (hangingBrick) DropBrick(hangingBrick);
  if (currentlyDraggedBrick) DropBrick(currentlyDraggedBrick);
  // With no hanging brick the bobbing ends at its next check, before it can lift the dropped brick
  // back to its resting height.
  hangingBrick = currentlyDraggedBrick = nullptr;
  // Only now: a brick let go just above hangs in the ring, whose turn buttons would float over free play.
  HideRing();
  ShowHoover(false);
}

// To be called once for a brick: a second call would list it twice and handle its drags twice.
void SandCastleBricksController::AddNewKanvoBrick(Ref<SandCastleDraggableBrick> brick) {
  allBricks.push_back(brick);
  const Ref<TouchInput> input = brick->GetTouchInput();
  input->onDragBegin.Add(this, [this, brick] {
    if (brick) HandleBrickDragBegin(brick);
  });
  input->onDragLateUpdate.Add(this, [this, brick] {
    if (brick) HandleBrickDragLateUpdate(brick);
  });
  input->onDragEnd.Add(this, [this, brick] {
    if (brick) HandleBrickDragEnd(brick);
  });
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->onConnectedToOther.Add(this, &SandCastleBricksController::PlayClickSound);
  connectivity->onDisconnectedFromOther.Add(this, &SandCastleBricksController::PlayUnclickSound);
  hooverButton->SetInteractable(true);
}

void SandCastleBricksController::TryLockBrickDispenser() {
  // Only ever locks. With 299 bricks the list stays open and with 300 it closes; discarding or
  // hoovering opens it again.
  if (CountOf(allBricks) >= brickLimit && !brickDispenser->IsLocked()) brickDispenser->SetLocked(true);
}

void SandCastleBricksController::PlayClickSound(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_kanvo_piece_connect, brick->GetNode());
}

void SandCastleBricksController::PlayUnclickSound(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_kanvo_piece_disconnect, brick->GetNode());
}

// ---- In hand

void SandCastleBricksController::HandleBrickDragBegin(Ref<SandCastleDraggableBrick> brick) {
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  RemoveBody(connectivity);
  BrickList visited;
  if (const auto root = connectivity->TryFindRootBrick(visited); root && root != connectivity) {
    // The part left behind may be asleep, and has to wake to react to losing the brick.
    if (const auto body = root->Get<RigidBody>()) body->WakeUp();
  }
  const BrickList group = connectivity->PopulatedAllAttachedBricksList();
  // What comes along with the brick must lose its bodies too, or physics would pull at it while
  // the finger moves it.
  for (Ref<BrickConnectivity> member : group) RemoveBody(member);
  // The brick that hung until now falls, unless it is the one just taken or is attached to it;
  // dropping it then would move it out of the hand.
  if (hangingBrick && hangingBrick != brick && !Contains(group, hangingBrick->GetBrickConnectivity()))
    DropBrick(hangingBrick);
  currentlyDraggedBrick = brick;
  // Also ends the bobbing, which would otherwise fight the drag over the brick's position.
  hangingBrick = nullptr;
}

void SandCastleBricksController::HandleBrickDragLateUpdate(Ref<SandCastleDraggableBrick> brick) {
  currentlyDraggedBrick = brick;
  ShowRingAt(brick);
}

void SandCastleBricksController::HandleBrickDragEnd(Ref<SandCastleDraggableBrick> brick) {
  currentlyDraggedBrick = nullptr;
  // Snapped into the castle, it stays there.
  if (brick->GetNode()->Parent()) return HideRing();
  const Vec3 velocity = brick->DragVelocity();
  // Both must hold: 25 units a second upward flies off, while 25 downward or 15 upward leaves the
  // brick hanging.
  if (Magnitude(velocity) > FlickSpeed && Vector3Extensions::DragAngle(velocity) > 0) {
    HideRing();
    return FlickDiscardBrick(brick, velocity);
  }
  HangBrick(brick);
}

void SandCastleBricksController::RotateDraggedBrick(float angle) {
  // The brick under the finger goes before the hanging one; with neither, a turn does nothing.
  if (const auto brick = currentlyDraggedBrick ? currentlyDraggedBrick : hangingBrick)
    brick->GetBrickConnectivity()->Rotate(angle, Up);
}

// ---- Let go

void SandCastleBricksController::HangBrick(Ref<BaseDraggableBrick> released) {
  const auto brick = released.As<SandCastleDraggableBrick>();
  if (!brick) return;
  // Hanging the same brick again must not drop it.
  if (hangingBrick && hangingBrick != brick) DropBrick(hangingBrick);
  ShowRingAt(brick);
  hangingBrick = brick;
  // Stopped before the new one starts, or two routines would set the brick's position. The hanging
  // brick is set first because the routine reads its resting place from it.
  hangingBrickCoroutine.Stop();
  hangingBrickCoroutine = StartRoutine(BobRoutine());
}

Routine SandCastleBricksController::BobRoutine() {
  const Vec3 rest = hangingBrick->Position();
  // Starts at sin 0, so the brick leaves its resting place without a jump; at about 1.05 seconds
  // it is 0.2 units above it.
  for (float t = 0; hangingBrick; t += Time::Delta()) {
    hangingBrick->GetNode()->SetPosition(rest + Up * std::sin(t * BobRate) * BobHeight);
    co_await NextFrame();
  }
}

void SandCastleBricksController::DropBrick(Ref<SandCastleDraggableBrick> brick) {
  const Ref<Node> node = brick->GetNode();
  const Ref<Camera> camera =
      brick->GetTouchInput()->InputCamera() ? brick->GetTouchInput()->InputCamera() : mainCam.Get();
  const Vec3 eye = camera->Position();
  // Slides the brick along the line of sight onto the plane, so it keeps its place on the screen
  // and lands where it seemed to hang.
  node->SetPosition(GeometryClasses::GetPlaneAndRayIntersectionPoint(dropPlane, Ray(eye, node->Position() - eye)));
  node->SetParent(baseBrick->GetNode());
  for (Ref<Tokkel> figure : node->GetAllInChildren<Tokkel>()) {
    // A figure standing on one of the bricks steps off before the drop; one attached to nothing
    // below stays as it is.
    const auto under = figure->GetBrickConnectivity()->DirectlyAttachedBricksToHoles();
    if (!under.empty() && under.front())
      TokkelExtensions::JumpFromBrick(figure, under.front(), {}, TokkelExtensions::StepOffDistance);
  }
  brick->Drop();
  // Thrown off the sand by the heap it was dropped into, past its back into the sea, it is gone, as if flicked.
  StartRoutine(BrickUtils::FallPastTheGroundRoutine(brick, {this, [this, brick] {
                                                              // By the time it falls past the ground the brick may
                                                              // have been flicked or hoovered away, and must not
                                                              // be discarded twice.
                                                              if (Contains(allBricks, brick))
                                                                DiscardWithAttachedBricks(brick);
                                                            }}));
}

// ---- Clearing away

void SandCastleBricksController::SaveAttachedNonBYOBricks(Ref<BrickConnectivity> connectivity) {
  // Gathered first and taken off afterwards, since taking a guest off changes the attachments
  // being walked.
  BrickList kept;
  for (Ref<BrickConnectivity> guest : connectivity->DirectlyAttachedBricksToPegs()) {
    if (!guest) continue;
    const auto item = guest->Get<BaseDraggableBrick>();
    if (!item) continue;
    const auto listBrick = item.As<SandCastleDraggableBrick>();
    if (listBrick && !listBrick->IsSavedWhileHoovering()) continue;  // it goes with the brick
    kept.push_back(guest);
  }
  for (Ref<BrickConnectivity> guest : kept) {
    if (const auto figure = guest->Get<Tokkel>()) {
      TokkelExtensions::JumpFromBrick(figure, connectivity, {}, TokkelExtensions::StepOffDistance);
      // A figure leaves by its jump, and skips the disconnecting and dropping below.
      continue;
    }
    guest->Disconnect(true);
    if (const auto drop = guest->Get<SurfaceDropItem>()) drop->DropDown();
  }
}

void SandCastleBricksController::FlickDiscardBrick(Ref<SandCastleDraggableBrick> brick, Vec3 velocity) {
  // Before the flight, so that figures and other guests get off while the brick is still in place.
  // The flight then runs on the brick itself, which is no longer listed here.
  DiscardWithAttachedBricks(brick);
  brick->StartRoutine(BrickUtils::FlyAwayRoutine(brick->GetNode(), velocity, mainCam));
}

void SandCastleBricksController::DiscardWithAttachedBricks(Ref<SandCastleDraggableBrick> brick) {
  // The group is fixed before any guest is saved, and saving is finished for the whole group
  // before its bricks are shut off.
  const BrickList group = BrickUtils::WithAttachedBricks(brick->GetBrickConnectivity());
  for (Ref<BrickConnectivity> member : group) SaveAttachedNonBYOBricks(member);
  for (Ref<BrickConnectivity> member : group) {
    if (const auto ours = member->Get<SandCastleDraggableBrick>()) {
      // Untouchable and off the list, it can't be caught again on its way out.
      ours->SetTouchable(false);
      std::erase(allBricks, ours);
    }
    // Nothing can snap onto a brick that is leaving.
    for (Ref<Peg> peg : member->pegs) peg->SetEnabled(false);
  }
  // From 300 bricks, discarding a group of two leaves 298 and opens the list again.
  if (CountOf(allBricks) < brickLimit && brickDispenser->IsLocked()) brickDispenser->SetLocked(false);
  hooverButton->SetInteractable(!allBricks.empty());
}

void SandCastleBricksController::HooverUp() {
  // Over a copy: a finger's drag cancelled here can end in a flick, which takes its brick out of the list.
  for (Ref<SandCastleDraggableBrick> brick : std::vector(allBricks)) {
    if (!brick) continue;
    // Cancelled while the touch still works, so the drag gets its proper end.
    brick->GetTouchInput()->CancelTouch(true);
    brick->SetTouchable(false);
    SaveAttachedNonBYOBricks(brick->GetBrickConnectivity());
    brick->GetBrickConnectivity()->Disconnect(true);
  }
  // Taken only after the loop: a brick flicked by its cancelled drag has left the list by then,
  // and is not hoovered as well. Emptying the list also keeps a falling brick's routine from
  // discarding it later.
  std::vector<Ref<SandCastleDraggableBrick>> bricks = std::exchange(allBricks, {});
  std::erase_if(bricks, [](Ref<SandCastleDraggableBrick> brick) { return !brick; });
  // A cancelled drag may have hung its brick during the loop; clearing it stops the bobbing from
  // holding it against the hoover.
  hangingBrick = currentlyDraggedBrick = nullptr;
  HideRing();
  BrickUtils::HooverUpBricks(bricks, this, mainCam, true);
  // Stays off until the next brick is added.
  hooverButton->SetInteractable(false);
  SoundPlayer::Instance()->PlaySound(SFX::emb_hoover_oneshot);
  // No bricks are left, so the count is below the limit again.
  if (brickDispenser->IsLocked()) brickDispenser->SetLocked(false);
}

}  // namespace KanvoVesko::BeachDay
