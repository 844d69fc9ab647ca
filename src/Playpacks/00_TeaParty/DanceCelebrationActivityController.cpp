/*
 * Stages the closing dance: it takes over touch input and buttons, walks the figures to one spot,
 * and runs a timed show before releasing them. The lead's walk drives the start: its arrival and
 * turn lead to BeginDance, and a timer does the same if that chain breaks. Followers join in as
 * they arrive. The figures come from tokkelsInThisActivity, apart from the lead, which is passed
 * in.
 */
#include "Playpacks/00_TeaParty/DanceCelebrationActivityController.h"

#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"
#include "activity/scenery/FocusVignette.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr char IsDancing[] = "isDancing";
constexpr float FollowerStoppingDistance = 2;
// Anything that interrupts the lead's walk takes its callback too, and the home button is hidden until the dance ends.
constexpr float LongestGathering = 12;

}  // namespace

void DanceCelebrationActivityController::OnStart() {
  mainCam = Camera::Main();
  // The height is taken once here, so that the following does not use whatever height an activity
  // has left the camera at.
  originalCamYPos = cameraController->Position().y;
}

void DanceCelebrationActivityController::HandleActivityExit(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityExit(figure);
  // A figure that leaves in mid-dance would otherwise go on dancing, as the routine's later steps
  // go through those still in the activity.
  figure->AnimationDriver()->SetBool(IsDancing, false);
}

void DanceCelebrationActivityController::StartDanceCelebration(Ref<Tokkel> focusTokkel, Vec3 targetSpot,
                                                               const std::string& musicEventID) {
  TakeOverScreen(true);
  inputInterceptor->onTouchBegin.RemoveAll();
  inputInterceptor->onTouchEnd.RemoveAll();
  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::tp_common_confetti_celebration);
  PlayMusic(musicEventID, GetNode());
  fullScreenConfettiAnimator->SetTrigger("Play");

  // Stops the timer of an earlier celebration, which would otherwise start this dance too soon.
  patience.Stop();
  patience = StartRoutine(Utils::DoAfter(LongestGathering, {this, [=, this] { BeginDance(focusTokkel); }}));
  cameraController->SetEnabled(false);  // the activity that has just ended switches it back on, a step later
  StartRoutine(FollowWithRig(cameraController->GetNode(), focusTokkel, originalCamYPos));
  Gather(focusTokkel, targetSpot, true);
  for (Ref<Tokkel> figure : Snapshot(tokkelsInThisActivity)) {
    if (figure != focusTokkel) Gather(figure, targetSpot, false);
  }
}

void DanceCelebrationActivityController::TakeOverScreen(bool taken) {
  inputInterceptor->GetNode()->SetActive(taken);
  homeButton->SetActive(!taken);
  for (Ref<UiButton> button : activityButtonsToHide) button->GetNode()->SetActive(!taken);
}

void DanceCelebrationActivityController::ShowVignette(bool shown) {
  if (shown) Effects::FitTargetToScreen(focusVignetteCam);
  for (Ref<Node> part : {focusVignetteCam->GetNode(), focusVignetteUI, focusVignetteSprite->GetNode()}) {
    part->SetActive(shown);
  }
  onSpotlightChanged.Invoke(shown);
}

void DanceCelebrationActivityController::Gather(Ref<Tokkel> figure, Vec3 spot, bool leads) {
  const Callback<> facingTheCamera{this, [=, this] {
                                     if (leads) return BeginDance(figure);
                                     // Asked when the turn ends, not when the walk begins: a
                                     // figure that has left by then gets false and does not dance.
                                     figure->AnimationDriver()->SetBool(IsDancing, IsInThisActivity(figure));
                                   }};
  const Callback<> arrived{this, [=, this] { figure->TurnTo(mainCam->Position(), facingTheCamera); }};
  if (leads) {
    VoiceOf(figure)->PlayCheer(true);
    figure->GoToDestination(spot, arrived, 0);
  } else {
    VoiceOf(figure)->PlayLaugh(true);
    figure->GoToDestination(spot, arrived, 0, FollowerStoppingDistance);
  }
}

void DanceCelebrationActivityController::BeginDance(Ref<Tokkel> lead) {
  patience.Stop();
  // Reached by the lead's turn or by the timer, whichever comes first. If the timer starts the
  // dance at 12 seconds and the lead faces the camera at 13, the dance is still running and no
  // second one starts.
  if (!dance.IsRunning()) dance = StartRoutine(DanceRoutine(lead));
}

// Waits 5 seconds in all: the lead's laugh at 0, the turn to each other at 2, the cheer at 4, the
// release at 5. The list is read anew after each wait, as figures may leave meanwhile.
Routine DanceCelebrationActivityController::DanceRoutine(Ref<Tokkel> lead) {
  focusVignetteSprite->GetNode()->SetPosition(lead->Position());
  ShowVignette(true);
  lead->AnimationDriver()->SetBool(IsDancing, IsInThisActivity(lead));
  VoiceOf(lead)->PlayLaugh(true);
  co_await WaitForSeconds(2);

  const auto dancers = Snapshot(tokkelsInThisActivity);
  for (std::size_t i = 0; i < dancers.size(); ++i) {
    VoiceOf(dancers[i])->PlayLaugh(true);
    // Each faces the next and the last faces the first: of three, 0 turns to 1, 1 to 2 and 2 to 0.
    dancers[i]->TurnTo(dancers[(i + 1) % dancers.size()]->Position());
  }
  co_await WaitForSeconds(2);

  for (Ref<Tokkel> figure : Snapshot(tokkelsInThisActivity)) {
    figure->AnimationDriver()->SetBool(IsDancing, false);
    figure->AnimationDriver()->SetTrigger(AnimationId::Cheer);
    VoiceOf(figure)->PlayCheer(true);
  }
  co_await WaitForSeconds(1);

  for (Ref<Tokkel> figure : Snapshot(tokkelsInThisActivity)) {
    figure->TurnTo(mainCam->Position());
    figure == lead ? VoiceOf(figure)->PlayCheer(true) : VoiceOf(figure)->PlayLaugh(true);
    figure->SetCurrentActivity(nullptr);
  }
  ShowVignette(false);
  TakeOverScreen(false);
}

}  // namespace KanvoVesko::TeaParty
