/*
 * Swings a part between its built pose and an open one, using a tween for the motion and a routine
 * for the delayed closing. The open flag flips as a swing starts, before its event is raised, so
 * repeated requests return early.
 */
#include "activity/props/TappableWindowOrDoor.h"

#include "engine/tween/Tweens.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float StillClosedAngle = 45;
constexpr float SecondsPerDegree = 0.01f, ShortestSwing = 0.35f, LongestSwing = 5;

}  // namespace

void TappableWindowOrDoor::OnCreate() {
  AbstractTappable::OnCreate();
  closeRotation = swingingTransform->LocalRotation();
}

void TappableWindowOrDoor::HandleTap(PointerEvent) {
  if (autoToggleOnTap) Toggle();
}

void TappableWindowOrDoor::Toggle() {
  // Early in a swing the flag and the angle disagree, and the tap changes nothing: a door opened
  // by only 20 degrees gets Open again, which returns.
  if (Angle(swingingTransform->LocalRotation(), closeRotation) < StillClosedAngle) {
    Open();
  } else {
    Close();
  }
}

void TappableWindowOrDoor::OpenThen(Callback<> onOpened) {
  if (isOpen) return;
  isOpen = true;
  StopCurrentSwing();
  onOpen.Invoke(this);
  const auto finish = [this, onOpened] {
    // Started before the listeners are told, so one that closes at once also cancels this timer.
    if (doAutoClose) autoClose = StartRoutine(Utils::DoAfter(autoCloseTime, {this, &TappableWindowOrDoor::Close}));
    onFullyOpen.Invoke(this);
    onOpened();
  };
  SwingTo(Euler(openRotation), openSFX).SetEase(Ease::OutBack).OnComplete({this, finish});
}

void TappableWindowOrDoor::CloseThen(Callback<> onClosed) {
  if (!isOpen) return;
  isOpen = false;
  StopCurrentSwing();
  onClose.Invoke(this);
  const auto finish = [this, onClosed] {
    onFullyClose.Invoke(this);
    onClosed();
  };
  SwingTo(closeRotation, closeSFX).SetEase(Ease::OutBounce).OnComplete({this, finish});
}

TweenHandle TappableWindowOrDoor::SwingTo(Quat rotation, Ref<AudioPlayer> sound) {
  if (sound) sound->PlayAudio3D();
  return Tweens::RotateLocal(swingingTransform, rotation, GetDuration(swingingTransform->LocalRotation(), rotation));
}

float TappableWindowOrDoor::GetDuration(Quat startRotation, Quat endRotation) const {
  // Measured from the present pose: 90 degrees take 0.9 seconds, while 20 would take 0.2 and are
  // raised to 0.35.
  return Clamp(Angle(startRotation, endRotation) * SecondsPerDegree, ShortestSwing, LongestSwing);
}

void TappableWindowOrDoor::StopCurrentSwing() {
  autoClose.Stop();
  Tweens::Kill(swingingTransform);
}

}  // namespace KanvoVesko::Effects
