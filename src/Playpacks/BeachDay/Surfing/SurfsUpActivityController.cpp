/*
 * Runs the surf ride from the tap that opens it to the figures cheering back on the beach. The
 * general controller picks a rider, moves it from the nav mesh to the board and back, and hands
 * over to the play loop once the camera has arrived. The beach's controller extends those steps
 * with music, a shoreline fade, fish, collectables and confetti. Collectable events drive the
 * middle of the ride, and either the back button or completion ends it through CloseActivity.
 * Entering and leaving mirror each other, so a part switched off on entry needs its counterpart on
 * the way out.
 */
#include "Playpacks/BeachDay/Surfing/SurfsUpActivityController.h"

#include "Playpacks/BeachDay/BeachDayUi.h"
#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/Surfing/BeachDaySurfer.h"
#include "Playpacks/BeachDay/Surfing/ScrollingTextureOffset.h"
#include "Playpacks/BeachDay/Surfing/Surfboard.h"
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/particles/SmallEffects.h"
#include "activity/sound/AudioPlayer.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "figures/AnimationId.h"
#include "figures/navigation/Navigation.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraController.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::BeachDay {
namespace {

using Tokkels::Character;
using Tokkels::Tokkel;

Character CharacterOf(Ref<Tokkel> figure) {
  const auto bear = figure.As<Tokkels::KanvoZorbinTokkel>();
  return bear ? bear->GetCharacter() : Character::None;
}

bool IsTuvvaOrZorbin(Ref<Tokkel> figure) {
  const Character character = CharacterOf(figure);
  return character == Character::Tuvva || character == Character::Zorbin;
}

// The search uses the areas the figure's own agent may walk, or all areas without an agent. When
// nothing lies within the radius the figure is put at the raw target, which may be off the mesh.
void PlaceOnNavMesh(Ref<Tokkel> figure, Vec3 target, float radius) {
  const auto agent = figure->NavAgent();
  const int mask = agent ? agent->areaMask : NavMesh::AllAreas;
  figure->GetNode()->SetPosition(NavMesh::NearestPoint(target, radius, mask).value_or(target));
}

}  // namespace

// ---- The activity

void SurfsUpActivityController::OnCreate() {
  BaseActivityController::OnCreate();
  if (surfboard) surfboard->Hide();
  if (wave) wave->SetActive(false);
  if (UITouchInput) UITouchInput->onClick.Add(this, &SurfsUpActivityController::HandleUITap);
}

void SurfsUpActivityController::HandleUITap() {
  if (tokkelsInThisActivity.empty()) SetUpActivity();
}

Ref<Tokkel> SurfsUpActivityController::ChooseFigure() const {
  if (const Ref<Tokkel> active = Tokkel::ActiveTokkel()) return active;
  if (defaultTokkels.empty()) return nullptr;
  const Character wanted = defaultTokkels.at(Random::RangeInt(0, CountOf(defaultTokkels)));
  const auto provider = Tokkels::TokkelProvider::Instance();
  if (!provider) return nullptr;
  const auto matching = provider->SelectTokkels([=](Ref<Tokkel> figure) { return CharacterOf(figure) == wanted; });
  // A wanted Character::None also matches figures that are not bears, so the type is checked again
  // after the selection.
  if (matching.empty() || !matching.front().As<Tokkels::KanvoZorbinTokkel>()) return nullptr;
  return matching.front();
}

void SurfsUpActivityController::SetUpActivity() {
  if (surfboard) surfboard->Show();
  const Ref<Tokkel> figure = ChooseFigure();
  if (!figure) return;
  HandleActivityEnter(figure);
  if (const auto ui = BeachDayUIController::Instance()) {
    ui->HideAllAreaButtons();
    ui->HideHomeButton();
    ui->ShowBackButton();
    ui->AddBackAction(this, &SurfsUpActivityController::CloseActivity);
  }
  if (cameraController && activtyCameraPosition) {
    // The play loop starts from the camera's completion callback, so the ride begins when the view
    // has arrived and not with the tap.
    cameraController->OverrideMainCameraPosition(activtyCameraPosition->Position(), activtyCameraPosition->Rotation(),
                                                 CameraSeconds, {this, &SurfsUpActivityController::StartPlayloop});
  }
}

// Setting the activity enters the figure again, from inside this call: on a first entry the steps after it run twice.
void SurfsUpActivityController::HandleActivityEnter(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityEnter(figure);
  // Because this call comes back into the method, every step here has to bear being repeated; a
  // toggle or a counter added here would act twice.
  figure->SetCurrentActivity(this);
  figure->InterruptCurrentAction();
  figure->GetTouchInput()->CancelTouch(true);
  figure->SetTouchable(false);
  if (IsTuvvaOrZorbin(figure)) Tokkels::TokkelProvider::DropAllItems(figure);
  if (surfboard) surfboard->Show();
  if (wave) {
    wave->SetActive(true);
    wave->SetIsActive(true);
  }
  AttachToSurfboard(figure);
  figure->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
}

void SurfsUpActivityController::AttachToSurfboard(Ref<Tokkel> figure) {
  figure->GetTouchInput()->CancelTouch(true);
  figure->SetTouchable(false);
  figure->InterruptCurrentAction();
  // The figure is released from whatever it was connected to, and both its navigation parts are
  // switched off, before it is attached: an enabled agent could go on steering it over the ground
  // while the board carries it.
  figure->GetBrickConnectivity()->Disconnect();
  if (const auto agent = figure->NavAgent()) agent->SetEnabled(false);
  if (const auto navigation = figure->GetNavigation(); navigation && navigation->NavObstacle()) {
    navigation->NavObstacle()->SetEnabled(false);
  }
  if (surfboard) surfboard->AttachTokkel(figure);
}

void SurfsUpActivityController::HandleActivityExit(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityExit(figure);
  // A figure that is not on this board is left where it is. Past this test the surfboard is known
  // to exist, which DettachFromSurfboard relies on, as it does not check for itself.
  if (!surfboard || !figure->GetBrickConnectivity()->IsConnectedTo(surfboard->GetBrickConnectivity())) return;
  if (wave) wave->SetIsActive(false);
  figure->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
  DettachFromSurfboard(figure);
  ReturnToShore(figure);
  figure->SetCurrentActivity(nullptr);
  figure->SetTouchable(true);
}

void SurfsUpActivityController::DettachFromSurfboard(Ref<Tokkel> figure) {
  // The agent is not switched back on here; ReturnToShore does that after placing the figure, so
  // that it wakes at its new spot on the shore.
  surfboard->DetachTokkel(figure);
  figure->SetTouchable(true);
  if (const auto navigation = figure->GetNavigation(); navigation && navigation->NavObstacle()) {
    navigation->NavObstacle()->SetEnabled(true);
  }
}

void SurfsUpActivityController::ReturnToShore(Ref<Tokkel> figure) {
  if (!beachLocation) return;
  PlaceOnNavMesh(figure, beachLocation->Position() - Forward * 0.8f, ShoreSearchRadius);
  if (const auto agent = figure->NavAgent()) agent->SetEnabled(true);
  if (const auto camera = figure->MainCam()) figure->TurnTo(camera->Position());
}

void SurfsUpActivityController::HideWaveAndSurfboard() {
  if (surfboard) surfboard->Hide();
  if (wave) wave->SetActive(false);
}

void SurfsUpActivityController::CloseActivity() {
  if (surfboard && surfboard->AttachedTokkel()) HandleActivityExit(surfboard->AttachedTokkel());
  // The board goes at once, while the wave is left for HideWaveAndSurfboard, which runs when the
  // camera is back.
  if (surfboard) surfboard->Hide();
  if (const auto ui = BeachDayUIController::Instance()) {
    ui->ShowAllAreaButtons();
    ui->ShowHomeButton();
    ui->HideBackButton();
    ui->RemoveBackAction(this, &SurfsUpActivityController::CloseActivity);
  }
  if (!cameraController || !exitingActivityCameraPosition) return;
  // Two moves in a row: first to the exit position, then, from that move's callback, back to the
  // main camera's own place.
  const auto reset = [this] {
    cameraController->ResetMainCameraPosition(CameraSeconds, {this, &SurfsUpActivityController::HideWaveAndSurfboard});
  };
  cameraController->AnimateCameraPosition(cameraController->Position(), exitingActivityCameraPosition->Position(),
                                          ExitCameraMaxSpeed, {this, reset});
}

// ---- The fish

void SurfsUpFish::Show() {
  // Marks the fish as taken: the routines that pick a fish pass over it until Hide clears the
  // flag.
  isActive = true;
  if (group) group->SetActive(true);
  if (animator) animator->SetTrigger(JumpId);
  if (particles) particles->Play();
}

void SurfsUpFish::Hide() {
  if (particles) particles->Stop();
  if (group) group->SetActive(false);
  isActive = false;
}

void SurfsUpFish::Splash() {
  for (const Ref<ParticleSystem>& splash : spalshParticles) splash->Play();
}

void SurfsUpFish::JumpSFX() {
  if (jumpAudioPlayer) jumpAudioPlayer->PlayAudio2D();
}

void SurfsUpFish::LandingSFX() {
  if (landAudioPlayer) landAudioPlayer->PlayAudio2D();
}

// ---- The beach's side

void BeachDaySurfsUpActivityController::OnCreate() {
  SurfsUpActivityController::OnCreate();
  mainCam = Camera::Main();
  if (!collectableController) return;
  using Self = BeachDaySurfsUpActivityController;
  collectableController->OnCelebration.Add(this, &Self::HandleCelebration);
  collectableController->OnCompleted.Add(this, &Self::HandleCompleted);
  collectableController->OnCollectableEvent.Add(this, &Self::HandleCollectableEvent);
}

void BeachDaySurfsUpActivityController::TriggerMusic(const char* event) const {
  // The loops and the ambience are started and stopped on the same node, the camera's or else this
  // one, and the completion music uses this node for both. Keep each start and stop paired that
  // way.
  SoundPlayer::Instance()->TriggerCustomEvent(event, mainCam ? mainCam->GetNode() : GetNode());
}

void BeachDaySurfsUpActivityController::SetUpActivity() {
  SurfsUpActivityController::SetUpActivity();
  // Has to be true before the camera arrives, as StartPlayloop returns at once without it.
  isActiveScene = true;
  if (Audio::GlobalAudio::ShouldPlayBackgroundMusic()) {
    TriggerMusic(stopTheBeachMusicLoop);
    TriggerMusic(playSurfsUpMusicLoop);
  }
  // The ambience plays whatever the background music setting says; the two loops above obey it.
  TriggerMusic(playSurfsUpAmbience);
  SoundPlayer::Instance()->TriggerCustomEvent(stopSurfsUpCompleteMusic, GetNode());
  // A fade left from an earlier ride would go on writing the alpha, so it is stopped before the
  // cover is made opaque again and the new fade starts.
  foregroundFadeCoroutine.Stop();
  if (foregroundShoreGroup) foregroundShoreGroup->SetActive(true);
  SetWaterCoverAlpha(1);
  foregroundFadeCoroutine = StartRoutine(ShoreRoutine());
  if (entranceAnalytics) entranceAnalytics->ReportActivityEntered();
}

void BeachDaySurfsUpActivityController::SetWaterCoverAlpha(float alpha) {
  if (!foregroundShoreWaterCover) return;
  Color color = foregroundShoreWaterCover->GetColor();
  color.a = alpha;
  foregroundShoreWaterCover->SetColor(color);
}

Routine BeachDaySurfsUpActivityController::ShoreRoutine() {
  co_await WaitForSeconds(ShoreScrollDelay);
  if (foregroundShoreTextureOffset) foregroundShoreTextureOffset->StartScrolling(ShoreScrollSpeed);
  co_await FadeMaterialCoroutine(0, ShoreFadeSeconds);
}

Routine BeachDaySurfsUpActivityController::FadeMaterialCoroutine(float targetAlpha, float duration) {
  if (!foregroundShoreWaterCover) co_return;
  const float start = foregroundShoreWaterCover->GetColor().a;
  for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
    SetWaterCoverAlpha(start + (targetAlpha - start) * Clamp01(elapsed / duration));
    co_await NextFrame();
  }
  // The loop ends once the time is past the duration, without drawing that last step, so the exact
  // target is written here.
  SetWaterCoverAlpha(targetAlpha);
}

void BeachDaySurfsUpActivityController::HandleActivityEnter(Ref<Tokkel> figure) {
  if (const auto footprints = figure->GetNode()->GetInChildren<Effects::TokkelFootprints>(IncludeInactive::Yes)) {
    cachedFootprints = footprints;
    footprints->SetEnabled(false);
    footprints->GetNode()->SetActive(false);
  }
  SurfsUpActivityController::HandleActivityEnter(figure);
}

void BeachDaySurfsUpActivityController::HandleActivityExit(Ref<Tokkel> figure) {
  SurfsUpActivityController::HandleActivityExit(figure);
  // Restored after the base exit, so the footprints are not back on while it moves the figure from
  // the board to the shore.
  if (!cachedFootprints) return;
  cachedFootprints->GetNode()->SetActive(true);
  cachedFootprints->SetEnabled(true);
}

// The camera's way out to the wave goes on when the back button is pressed on the way, and arrives after the close:
// the ride is started only if it is still open, or its shells would fill it unseen and its close end whatever came
// next.
void BeachDaySurfsUpActivityController::StartPlayloop() {
  if (!isActiveScene) return;
  if (collectableController) {
    collectableController->MoveSpawnPointsToEdge();
    collectableController->StartSpawning();
  }
  if (confettiCelebration) confettiCelebration->SetConfettiPosition();
  incidentalFishCoroutine.Stop();
  incidentalFishCoroutine = StartRoutine(IncidentalFishCoroutine());
}

Routine BeachDaySurfsUpActivityController::IncidentalFishCoroutine() {
  while (collectableController && !collectableController->IsCompleted()) {
    // The wait comes first, so no fish jumps in the first 6 seconds, and one already being waited
    // for can still appear after completion.
    co_await WaitForSeconds(Random::Range(6, 18));
    std::vector<Ref<SurfsUpFish>> free;
    for (const Ref<SurfsUpFish>& fish : surfsUpFishes) {
      // Leaving out the last fish keeps the same one from jumping twice in a row. With three fish,
      // one still showing and another shown last, the third is picked; with none free the loop
      // just waits again.
      if (fish && !fish->IsActive() && fish != previousFish) free.push_back(fish);
    }
    if (free.empty()) continue;
    const Ref<SurfsUpFish> fish = free.at(Random::RangeInt(0, CountOf(free)));
    fish->Show();
    StartRoutine(Utils::DoAfter(FishShowSeconds, {fish, &SurfsUpFish::Hide}));
    previousFish = fish;
  }
}

void BeachDaySurfsUpActivityController::HandleCollectableEvent(CollectableTypes type) {
  // An obstacle counts only with a rider aboard; ObstacleHit itself would otherwise still splash
  // and cancel the touch.
  if (type == CollectableTypes::Obstacle && surfboard && surfboard->AttachedTokkel()) surfboard->ObstacleHit();
}

void BeachDaySurfsUpActivityController::HandleCelebration() {
  const int count = CountOf(tokkelsInThisActivity);
  for (const Ref<Tokkel>& figure : tokkelsInThisActivity) {
    if (!figure) continue;
    // A lone rider cheers at once; several are spread over 0.1 to 0.3 seconds so that they do not
    // move as one.
    const float delay = count == 1 ? 0 : Random::Range(0.1f, 0.3f);
    const auto cheer = [figure] {
      if (!figure || IsTuvvaOrZorbin(figure)) return;
      if (const auto surfer = figure->Get<ISurfer>()) surfer->Cheer();
    };
    StartRoutine(Utils::DoAfter(delay, {this, cheer}));
  }
  SoundPlayer::Instance()->TriggerCustomEvent(playSurfsUpCompleteMusic, GetNode());
  SoundPlayer::Instance()->PlaySound(BeachDay_AudioID::SFX::bd_common_confetti_celebration);
  if (confettiCelebration) {
    // The confetti gets 4 once everything is collected and 0.5 for a celebration along the way.
    confettiCelebration->PlayAllConfettiFor(collectableController && collectableController->IsCompleted() ? 4 : 0.5f);
  }
}

void BeachDaySurfsUpActivityController::HandleCompleted() {
  // The two fish delays are not kept in handles, so CloseActivity does not stop them. The closing
  // delay is kept, so that pressing back first cancels it.
  StartRoutine(Utils::DoAfter(FishDelay, {this, [this] { StartRoutine(CompletedFishRoutine()); }}));
  StartRoutine(Utils::DoAfter(FishHideDelay, {this, [this] {
                                                for (const Ref<SurfsUpFish>& fish : surfsUpFishes) {
                                                  if (fish) fish->Hide();
                                                }
                                              }}));
  completedDelayCoroutine.Stop();
  completedDelayCoroutine = StartRoutine(Utils::DoAfter(CompletedCloseDelay, {this, [this] {
                                                                                TokkelsCelebrate();
                                                                                CloseActivity();
                                                                              }}));
}

Routine BeachDaySurfsUpActivityController::CompletedFishRoutine() {
  std::vector<Ref<SurfsUpFish>> shuffled = surfsUpFishes;
  // A Fisher-Yates shuffle: RangeInt leaves out its upper bound, so i + 1 lets an element stay
  // where it is, which an even shuffle needs. With three fish, i is 2 and then 1, and index 0
  // needs no swap.
  for (int i = CountOf(shuffled) - 1; i > 0; --i) std::swap(shuffled.at(i), shuffled.at(Random::RangeInt(0, i + 1)));
  bool first = true;
  for (const Ref<SurfsUpFish>& fish : shuffled) {
    if (!first) co_await WaitForSeconds(Random::Range(0.2f, 0.8f));
    first = false;
    if (fish && !fish->IsActive()) fish->Show();
  }
}

void BeachDaySurfsUpActivityController::CloseActivity() {
  SurfsUpActivityController::CloseActivity();
  if (collectableController) {
    collectableController->StopSpawning();
    collectableController->ClearCollectables();
  }
  // If the back button closes the ride while the completion delay is running, that delay would
  // otherwise bring a second close later.
  completedDelayCoroutine.Stop();
  incidentalFishCoroutine.Stop();
  if (collectableController && collectableController->IsCompleted()) TokkelsCelebrate();
  if (Audio::GlobalAudio::ShouldPlayBackgroundMusic()) {
    TriggerMusic(playTheBeachMusicLoop);
    TriggerMusic(stopSurfsUpMusicLoop);
  }
  TriggerMusic(stopSurfsUpAmbience);
  if (foregroundShoreTextureOffset) foregroundShoreTextureOffset->StopScrolling();
  foregroundFadeCoroutine.Stop();
  if (foregroundShoreGroup) foregroundShoreGroup->SetActive(false);
  isActiveScene = false;
  if (exitAnalytics) exitAnalytics->ReportActivityEntered();
}

// Every figure in a ring about a spot on the beach, facing in, and each cheers a moment later.
void BeachDaySurfsUpActivityController::TokkelsCelebrate() {
  const auto provider = Tokkels::TokkelProvider::Instance();
  if (!provider || !beachLocation) return;
  const auto figures = provider->AllTokkels();
  const int n = CountOf(figures);
  const Vec3 centre = beachLocation->Position() - Forward * 2;
  for (int i = 0; i < n; ++i) {
    const Ref<Tokkel> figure = figures[i];
    if (!figure) continue;
    figure->GetTouchInput()->CancelTouch(true);
    figure->InterruptCurrentAction();
    // The rider leaves the board itself too, or stays its child and goes where the board goes.
    if (surfboard) surfboard->DetachTokkel(figure);
    figure->GetBrickConnectivity()->Disconnect();
    figure->SetCurrentActivity(nullptr);
    figure->SetTouchable(true);
    Tokkels::TokkelProvider::DropAllItems(figure);

    // Slots are shared out by the size of the list: with four figures the angles are 0, 90, 180
    // and 270 degrees, and a null entry leaves a gap. An empty list never enters the loop, so n is
    // not 0 here.
    const float theta = 2 * Pi * i / n;
    const Vec3 direction{std::cos(theta), 0, std::sin(theta)};
    // The direction points outward from the centre, so its negative turns the figure inward.
    figure->GetNode()->SetRotation(LookRotation(-direction));
    PlaceOnNavMesh(figure, centre + direction * Random::Range(1.2f, 1.8f), ShoreSearchRadius);
    if (const auto agent = figure->NavAgent()) agent->SetEnabled(true);
    const auto cheer = [figure] {
      // The turn to the camera waits in the cheer's callback, so the figures face the ring's
      // centre while they cheer.
      figure->Cheer(true, {figure, [figure] {
                             if (const auto camera = figure->MainCam()) figure->TurnTo(camera->Position());
                           }});
    };
    figure->DoAfter(Random::Range(0.8f, 1.2f), {figure, cheer}, true);
  }
}

}  // namespace KanvoVesko::BeachDay
