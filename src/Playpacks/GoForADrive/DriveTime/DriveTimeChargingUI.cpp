/*
 * Drives a gauge through three routine slots: one for the group's scale, one for the fill, one for
 * the flashing. Starting a routine in a slot first stops the one before it, so the pop-up, shrink,
 * bump and idle prompt replace each other instead of fighting over the scale. The fill level has
 * no field of its own: it is the pivot's x scale, which IsFilled reads back. StartFilling ends the
 * flashing and StopFilling brings it back.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "activity/sound/SoundPlayer.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {

void DriveTimeChargingUI::OnCreate() {
  SetFillAmount(0);
  group->SetLocalScale(hiddenScale);
  group->SetActive(false);
}

float DriveTimeChargingUI::FillAmount() const { return fillPivot->LocalScale().x; }

void DriveTimeChargingUI::SetFillAmount(float value) {
  fillPivot->SetLocalScale(WithX(fillPivot->LocalScale(), value));
}

void DriveTimeChargingUI::Play(Ref<Audio::AudioPlayer> player) const {
  if (audioPlayers.ShouldPlay && player) player->PlayAudio2D();
}

// ---- Showing and hiding

void DriveTimeChargingUI::Reveal(Callback<> completion) {
  IsActive = true;
  group->SetActive(true);
  ScaleTo(revealedScale, completion);
  Play(audioPlayers.revealed);
  fillPivot->SetActive(true);
  if (!IsFilled()) StartFlashing();
}

// When the gauge is not shown, this returns without calling completion.
void DriveTimeChargingUI::Hide(Callback<> completion) {
  if (!IsActive) return;
  IsActive = false;
  ScaleTo(hiddenScale, completion);
  Play(audioPlayers.hidden);
}

void DriveTimeChargingUI::HideUI() {
  // A Reveal during the shrinking stops that routine before its completion, so the group is not
  // switched off under the new pop-up.
  Hide({this, [this] { group->SetActive(false); }});
}

void DriveTimeChargingUI::ScaleTo(Vec3 target, Callback<> completion) {
  scaleRoutine.Stop();
  scaleRoutine = StartRoutine(ScaleRoutine(target, completion));
}

Routine DriveTimeChargingUI::ScaleRoutine(Vec3 target, Callback<> completion) {
  const Vec3 from = group->LocalScale();
  co_await Utils::DoActionForDuration(baseScaleDuration,
                                      {this, [this, from, target](float t) {
                                         // OutBack runs past 1 before it settles, which a clamped
                                         // lerp would cut off.
                                         group->SetLocalScale(LerpUnclamped(from, target, Eased(Ease::OutBack, t)));
                                       }});
  group->SetLocalScale(target);
  completion();
}

void DriveTimeChargingUI::Filled(Callback<> completion) {
  scaleRoutine.Stop();
  scaleRoutine = StartRoutine(FilledRoutine(completion));
}

Routine DriveTimeChargingUI::FilledRoutine(Callback<> completion) {
  co_await Utils::DoActionForDuration(
      0.3f, {this, [this](float t) { group->SetLocalScale(revealedScale + One * Utils::Sin(t, 1, 0.125f)); }});
  group->SetLocalScale(revealedScale);
  completion();
  // Tested after completion has run, so a completion that lowers the fill also holds back
  // OnFilled.
  if (IsFilled()) {
    Play(audioPlayers.fillingComplete);
    OnFilled.Invoke();
  }
}

void DriveTimeChargingUI::Timeout() {
  scaleRoutine.Stop();
  scaleRoutine = StartRoutine(TimeoutRoutine());
}

Routine DriveTimeChargingUI::TimeoutRoutine() {
  co_await Utils::DoActionForDuration(
      baseScaleDuration, {this, [this](float t) { group->SetLocalScale(One + One * Utils::Sin(t, 2, -0.125f)); }});
  group->SetLocalScale(One);
}

// ---- Flashing and filling

void DriveTimeChargingUI::StartFlashing() {
  flashingRoutine.Stop();
  flashingRoutine = StartRoutine(FlashingRoutine());
}

Routine DriveTimeChargingUI::FlashingRoutine() {
  while (true) {
    Play(audioPlayers.flashOn);
    fillPivot->SetActive(true);
    co_await WaitForSeconds(flashDelay);
    Play(audioPlayers.flashOff);
    fillPivot->SetActive(false);
    co_await WaitForSeconds(flashDelay);
  }
}

void DriveTimeChargingUI::StartFilling(float targetAmount, Callback<> completion) {
  flashingRoutine.Stop();
  // The flashing may have been stopped in its dark half, with the pivot off.
  fillPivot->SetActive(true);
  const auto scene = DriveTimeSceneController::Instance();
  for (Ref<Audio::AudioPlayer> player : {audioPlayers.startFilling, audioPlayers.fillingLoop}) {
    if (player && !(scene && scene->IsPlayingSound(player->OneshotSFX()))) Play(player);
  }
  Audio::SoundPlayer::Instance()->TriggerCustomEvent(resumePetrolRefill, GetNode());
  fillRoutine.Stop();
  fillRoutine = StartRoutine(FillRoutine(targetAmount, completion));
}

Routine DriveTimeChargingUI::FillRoutine(float target, Callback<> completion) {
  const float start = FillAmount();
  // The time depends on the starting level alone, not on the target: from 0.4 it takes (1 - 0.4) *
  // 4.5 = 2.7 seconds.
  co_await Utils::DoActionForDuration(
      (1 - Clamp01(start)) * baseFillDuration,
      {this, [this, start, target](float t) { SetFillAmount(start + Clamp01(t) * (target - start)); }});
  SetFillAmount(target);
  completion();
}

void DriveTimeChargingUI::StopFilling() {
  // A full gauge neither flashes again nor sends the pause event.
  if (IsFilled()) return;
  fillRoutine.Stop();
  fillPivot->SetActive(true);
  Audio::SoundPlayer::Instance()->TriggerCustomEvent(pausePetrolRefill, GetNode());
  StartFlashing();
}

void DriveTimeChargingUI::ResetFill() {
  // Comes before the zeroing, so that a gauge that was full still counts as full in StopFilling.
  StopFilling();
  SetFillAmount(0);
  group->SetActive(false);
}

}  // namespace KanvoVesko::GoForADrive
