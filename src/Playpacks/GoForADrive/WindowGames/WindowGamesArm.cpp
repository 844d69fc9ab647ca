/*
 * Moves an arm up and down for taps and drags, and brings it back to the ground each time. A tap
 * reaches Jump, which picks a first or second jump from two flags; each rise is a tween that ends
 * by starting the drop routine, and the end of a drag starts the same routine. Its landing clears
 * the flags, allows dragging again, resumes the idle bob and emits dropComplete. For the intro,
 * SetInitialPosition comes before DoInitialDropDown: it shuts out touches, and that first landing
 * lets them back in.
 */
#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;
namespace VO = GoForADrive_AudioID::VO;

}  // namespace

void WindowGamesArm::OnCreate() {
  AbstractDraggable3D::OnCreate();
  WindowGamesSceneController::SceneChangeObservable().Subscribe(this, [this](SceneChangeState state) {
    // Only a landing in DropDown sets the bob going again.
    if (state == SceneChangeState::Out) bounceSequence.Pause();
  });
}

void WindowGamesArm::OnStart() {
  if (!handTransform) return;
  // One bob takes 0.15 s, half of it each way, between -4.312 and -4.29. It uses the hand's local
  // Y and so stays apart from the jumps, which move the whole node.
  bounceSequence = Tweens::Sequence()
                       .Append(Tweens::MoveLocalY(handTransform, -4.29f, 0.075f).SetEase(Ease::Linear))
                       .Append(Tweens::MoveLocalY(handTransform, DefaultHandY, 0.075f).SetEase(Ease::Linear))
                       .SetLoops(TweenHandle::Forever)
                       .SetTarget(handTransform);
}

void WindowGamesArm::PlaySound(const std::string& id) {
  if (const auto controller = WindowGamesSceneController::Instance()) controller->PlaySound(id, {});
}

// Hidden as its activity comes on show, until it appears at the top of the view, it waits for the intro: a jump then
// would go on once it was shown, and drop it onto the ground ahead of the intro, which started the game early.
void WindowGamesArm::Jump() {
  if (!IsTouchable() || !GetNode()->IsActive()) return;
  if (!isSingleJumping) {
    SingleJump();
  } else if (!isDoubleJumping) {
    DoubleJump();
  }
}

void WindowGamesArm::SingleJump() {
  PlaySound(SFX::windowgames_jump);
  const auto controller = WindowGamesSceneController::Instance();
  // Off screen IsSoundPlaying answers true, so the voice is skipped there as well as during the
  // cheer.
  if (controller && !controller->IsSoundPlaying(VO::windowgames_koshel_large_celebration, {})) {
    PlaySound(VO::windowgames_zorbin_arm_tap_reaction);
  }
  isSingleJumping = true;
  SetDraggable(false);
  bounceSequence.Pause();
  StopDrop();
  // The top is measured from groundLevel, not from the present height: with the ground at 0 it is
  // 2.5.
  Tweens::MoveY(GetNode(), groundLevel + DefaultJumpHeight, 0.3f).SetEase(Ease::OutExpo).OnComplete({this, [this] {
                                                                                                       StartDrop(10,
                                                                                                                 false);
                                                                                                     }});
}

void WindowGamesArm::DoubleJump() {
  PlaySound(SFX::windowgames_double_jump);
  isDoubleJumping = true;
  SetDraggable(false);
  // The second jump adds half a jump to the height at the tap: 2 becomes 3.25, and the full 2.5
  // becomes 3.75.
  const float height = Position().y;
  // The first jump may still be rising or already falling, and either would go on moving the node
  // against the new tween.
  Tweens::Kill(GetNode());
  StopDrop();
  Tweens::MoveY(GetNode(), height + DefaultJumpHeight / 2, 0.25f).SetEase(Ease::OutExpo).OnComplete({this, [this] {
                                                                                                       StartDrop(10,
                                                                                                                 false);
                                                                                                     }});
}

void WindowGamesArm::StartDrop(float gravity, bool touchableOnLanding) {
  // Two drops at once would both set the position every frame, so the old one is stopped first.
  StopDrop();
  dropDownRoutine = StartRoutine(DropDown(gravity, touchableOnLanding));
}

Routine WindowGamesArm::DropDown(float gravity, bool touchableOnLanding) {
  co_await WaitForSeconds(0.15f);
  // Read after the pause, so the fall begins wherever the arm is by then.
  const Vec3 start = Position(), end{start.x, groundLevel, start.z};
  const float duration = Utils::CalculateFallDuration(std::abs(end.y - start.y), gravity);
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    // The squared easing gives the look of gravity: halfway through the time the arm has covered a
    // quarter of the way.
    GetNode()->SetPosition(start + (end - start) * Clamp01(Easing::Quadratic::In(elapsed / duration)));
    co_await NextFrame();
  }
  // The loop ends without a step at exactly the full duration, so the arm is put on the ground
  // here. A duration of zero skips the loop and its division.
  GetNode()->SetPosition(end);
  // Reset before the emit below, so that listeners find the arm ready to jump. A drop that is
  // stopped early never gets here, and the flags stay set until a later one lands.
  isSingleJumping = isDoubleJumping = false;
  SetDraggable(true);
  if (handRenderer && downSprite) handRenderer->sprite = downSprite;
  bounceSequence.Resume();
  if (touchableOnLanding) SetTouchable(true);
  dropComplete.Emit(this);
}

void WindowGamesArm::SetInitialPosition(Ref<Camera> camera) {
  SetTouchable(false);
  StopDrop();
  GetNode()->SetPosition(Utils::ScreenTopPosition(camera, GetNode()));
}

void WindowGamesArm::DoInitialDropDown() { StartDrop(5, true); }

void WindowGamesArm::HandleDragBegin(PointerEvent) {
  // A drag counts as the first jump, so a tap during the fall after it gives the second one.
  isSingleJumping = true;
  bounceSequence.Pause();
  // Never called off: a later touch may be the one it ends.
  CallAfter(DragCancelSeconds, &WindowGamesArm::CancelDrag);
}

void WindowGamesArm::CancelDrag() { GetTouchInput()->CancelTouch(true); }

void WindowGamesArm::HandleDragLateUpdate(PointerEvent pointer) {
  GetNode()->SetPosition(EvaluateDragPosition(pointer->position));
  if (const auto settings = GetDragSettings()) GetNode()->SetRotation(settings->DragRotation());
  EvaluateDragVelocity();
}

void WindowGamesArm::HandleDragEnd(PointerEvent) {
  // The arm can't be caught again in mid-fall; the landing makes it draggable.
  SetDraggable(false);
  StartDrop(10, false);
}

void WindowGamesArm::HandleObstacleHit(Ref<WindowGamesAbstractObstacleElement>) {
  if (!armTransform) return;
  // A knock of 0.208 to the side and back in 0.2 s. It moves armTransform, while jumps and drops
  // set the position of the component's own node.
  Tweens::Sequence()
      .Append(Tweens::MoveLocalX(armTransform, -1.25f, 0.1f).SetEase(Ease::OutQuad))
      .Append(Tweens::MoveLocalX(armTransform, DefaultArmX, 0.1f).SetEase(Ease::InQuad));
}

void WindowGamesArmTapHandler::HandleTap(PointerEvent) {
  // The timeout starts afresh even when Jump then refuses the tap.
  if (const auto controller = WindowGamesSceneController::Instance()) controller->ResetTimeout();
  if (arm) arm->Jump();
}

}  // namespace KanvoVesko::GoForADrive
