/*
 * Runs the window game from arrival to departure. HandleTransitionIn clears what the last visit
 * left, then the intro goes step by step: the arm is shown, the wave is given, the camera moves
 * into the car, and the arm drops. Its first landing calls StartGame, which sets the obstacles
 * scrolling. From then on the scroller's two events drive play: a bump lowers the speed, a star
 * sends a sticker to the next slot, and a full row raises the speed. Steps that run on a delay
 * check that the scene is still active, and HandleTransitionAway undoes the loops, handlers and
 * camera move.
 */
#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesArm.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesObstacles.h"
#include "Playpacks/GoForADrive/WindowGames/WindowGamesStars.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/scenery/ScrollingBackground.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/DragUtils.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/Tokkel.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraEffects.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;
namespace VO = GoForADrive_AudioID::VO;

void ShowPlaceholder(Ref<Node> slot, bool shown) {
  // Only the picture is switched, as the slot's node must stay active to carry its sticker.
  if (const auto placeholder = slot->Get<UiImage>()) placeholder->SetEnabled(shown);
}

}  // namespace

void WindowGamesSceneController::OnCreate() {
  AbstractSceneController::OnCreate();
  mainCamera = Camera::Main();
  if (windowCanvas) windowCanvas->SetCamera(mainCamera);
}

float WindowGamesSceneController::Speed() const { return foregroundObstacles->Speed(); }
// The speed is kept in the scroller and isn't limited here; HandleObstacleHit applies the lower
// bound itself.
void WindowGamesSceneController::SetSpeed(float value) { foregroundObstacles->SetSpeed(value); }

void WindowGamesSceneController::PlaySound(const std::string& id, Ref<Node> parent) {
  if (!IsActiveScene()) return;
  if (parent) {
    SoundPlayer::Instance()->PlaySoundOnTransform(id, parent);
  } else {
    SoundPlayer::Instance()->PlaySound(id);
  }
}

bool WindowGamesSceneController::IsSoundPlaying(const std::string& id, Ref<Node> parent) const {
  if (!IsActiveScene()) return true;
  return parent ? SoundPlayer::Instance()->IsPlaying(id, parent) : SoundPlayer::Instance()->IsPlaying(id);
}

void WindowGamesSceneController::TriggerSoundEvent(const std::string& eventName) {
  // Unlike PlaySound this doesn't ask whether the scene is active, so the stop events still go out
  // while it is being left.
  SoundPlayer::Instance()->TriggerCustomEvent(eventName, GetNode());
}

void WindowGamesSceneController::PlayVoice(const std::string& id) {
  // A line that comes during the cheer is dropped, not queued.
  if (!IsSoundPlaying(VO::windowgames_koshel_large_celebration, {})) PlaySound(id, {});
}

void WindowGamesSceneController::HandleTransitionIn() {
  AddTimeoutHandlers(arm);
  if (GlobalAudio::ShouldPlayBackgroundMusic()) TriggerSoundEvent(StartIntroMusicEvent);
  TriggerSoundEvent(PlayAmbientExteriorEvent);

  Tweens::Kill(windowUIGroup);  // the fade of a visit that ended a moment ago
  windowUIGroup->alpha = 0;
  windowCanvas->GetNode()->SetActive(true);
  // Slots still hold the stickers of the last visit, and their placeholders were hidden as those
  // landed.
  for (const auto& slot : rewardStickerPositions) {
    HierarchyExtensions::DestroyAllChildren(slot);
    ShowPlaceholder(slot, true);
  }

  numRewardsCollected = 0;
  foregroundObstacles->Clear();
  SetSpeed(MinSpeed);
  // Added on each arrival and removed in HandleTransitionAway. The two must stay paired, or one
  // bump would be handled more than once on a later visit.
  foregroundObstacles->OnObstacleHit.Add(this, &WindowGamesSceneController::HandleObstacleHit);
  foregroundObstacles->OnRewardCollected.Add(this, &WindowGamesSceneController::HandleRewardCollected);
  if (background) background->StartScrolling();

  // Jump refuses an inactive arm, which keeps taps and timeouts from starting a jump until
  // RevealArm.
  arm->GetNode()->SetActive(false);
  // A visit left before the arm landed still has its subscription waiting. Without this, one
  // landing would call StartGame twice.
  armLanding.Dispose();
  // DropComplete fires after every landing, jumps included, but only the first may start the game.
  armLanding = arm->DropComplete().Take(1).Subscribe(this, &WindowGamesSceneController::StartGame);

  if (koshel) {
    koshel->AnimationDriver()->SetBool(IsDriving, true);
    koshel->AnimationDriver()->SetTrigger(DriveTrigger);
  }
  if (tires) tires->StartSpinning();
  AbstractSceneController::HandleTransitionIn();
}

void WindowGamesSceneController::HandleTransitionInComplete() {
  AbstractSceneController::HandleTransitionInComplete();
  if (veskoConfettiCelebration) veskoConfettiCelebration->SetConfettiPosition();
  // Two units past the right edge of the view, so that groups come in from outside it.
  foregroundObstacles->SetStartPosition(Utils::ScreenRightPosition(mainCamera, arm->GetNode()).x + 2);
  foregroundObstacles->Initialize();
  // A reveal left over from a quick earlier visit would otherwise play the intro a second time.
  CancelCalls(&WindowGamesSceneController::RevealArm);
  CallAfter(0.5f, &WindowGamesSceneController::RevealArm);
}

void WindowGamesSceneController::RevealArm() {
  if (!IsActiveScene()) return;
  arm->GetNode()->SetActive(true);
  // This also makes the arm untouchable, so showing it doesn't open it to taps; they work again
  // once the intro drop lands.
  arm->SetInitialPosition(mainCamera);
  if (zorbin) {
    // The zoom is passed to the wave as its callback. With no zorbin it starts at once, so the
    // intro can't stall here.
    zorbin->WaveAt(mainCamera->GetNode(), {this, &WindowGamesSceneController::ZoomIntoCar});
  } else {
    ZoomIntoCar();
  }
}

void WindowGamesSceneController::ZoomIntoCar() {
  if (!IsActiveScene()) return;
  ResetTimeout();
  PlaySound(SFX::windowgames_intro_camera_zoom, {});
  std::vector<Vec3> points;
  for (const auto& point : cameraPath) points.push_back(point->Position());
  // An older sequence would move the same camera at the same time.
  cameraSequence.Kill();
  // The camera travels for 2 s. The window fades in from 0.9 s to 1.15 s on the way, and the arm
  // drops when the whole sequence is done.
  cameraSequence = Tweens::Sequence()
                       .Append(Tweens::MoveAlong(mainCamera->GetNode(), points, 2).SetEase(Ease::Linear))
                       .Insert(0.9f, Tweens::Fade(windowUIGroup, 1, 0.25f))
                       .OnComplete({this, &WindowGamesSceneController::DropArmIn});
}

void WindowGamesSceneController::DropArmIn() {
  TriggerSoundEvent(StopAmbientExteriorEvent);
  TriggerSoundEvent(PlayAmbientInteriorEvent);
  PlayVoice(VO::windowgames_zorbin_laugh);
  PlaySound(SFX::windowgames_arm_drop_down, {});
  // The landing of this drop emits dropComplete, which leads to StartGame.
  arm->DoInitialDropDown();
}

void WindowGamesSceneController::StartGame(Ref<WindowGamesArm>) {
  // The scene may have been left while the arm was falling.
  if (!IsActiveScene()) return;
  PlaySound(SFX::windowgames_arm_drop_down_stop, {});
  if (GlobalAudio::ShouldPlayBackgroundMusic()) TriggerSoundEvent(StartMainMusicEvent);
  ResetTimeout();
  foregroundObstacles->StartScrolling();
}

void WindowGamesSceneController::HandleObstacleHit(Ref<WindowGamesAbstractObstacleElement> element) {
  PlayVoice(VO::windowgames_zorbin_surprised_shock);
  // Runs a second later, so it checks again whether the scene is active.
  CallAfter(1, &WindowGamesSceneController::SayDisappointed);
  arm->HandleObstacleHit(element);
  // From 3.5 a bump goes down to 3, and at 3 the speed stays as it is.
  SetSpeed(std::max(Speed() - SpeedStep, MinSpeed));
}

void WindowGamesSceneController::SayDisappointed() {
  if (IsActiveScene()) PlayVoice(VO::windowgames_zorbin_disappointed);
}

void WindowGamesSceneController::HandleRewardCollected(Ref<WindowGamesAbstractObstacleElement> reward) {
  PlaySound(SFX::windowgames_star_pickup, {});
  PlaySound(SFX::windowgames_star_collect, {});
  const Ref<Node> star = reward->GetNode();
  if (starCollectionTemplate) {
    DestroyAfter(starCollectionTemplate.Instantiate(star->Position(), Identity, star->Parent()), 1.25f);
  }
  // The star goes before the reaction starts. Its node still gives the position from which the
  // sticker sets off below.
  star->SetActive(false);
  reward->PerformReaction();
  // With no slots the remainder below would divide by zero. The sounds, the effect and the
  // reaction have already been played, so a star still counts for something without stickers.
  if (rewardStickerPositions.empty() || !starStickerTemplate) return;

  const Ref<Node> slot = rewardStickerPositions.at(numRewardsCollected);
  // With five slots, the star for slot 4 moves the index from 4 to 0, which marks the row as full.
  // The star after it goes to slot 0 again.
  numRewardsCollected = (numRewardsCollected + 1) % CountOf(rewardStickerPositions);
  // Decided now, for this sticker alone: flights overlap, and the index moves on under them.
  const bool completesRow = numRewardsCollected == 0;

  // It flies as a sibling of the slot and becomes its child only on landing.
  const auto sticker = starStickerTemplate.Instantiate(slot->Parent());
  // Invisible while it is being placed; the next frame shows it at half strength for the flight.
  sticker->SetAlpha(0);
  const Ref<Node> node = sticker->GetNode();
  node->SetLocalRotation(AngleAxis(Random::Range(-15, 15), Forward));
  node->SetLocalScale(One * 0.5f);
  // Converts a point just above the star to the plane of the canvas, so the sticker seems to leave
  // from the star although it flies on the glass.
  node->SetPosition(UIUtils::GetCamSpaceUIPositionFromWorldElement(star->Position() + Up * 0.5f, mainCamera,
                                                                   windowCanvas->planeDistance));
  StartRoutine(Utils::DoNextFrame({sticker, [sticker] { sticker->SetAlpha(0.5f); }}));
  const Vec3 to = slot->Position();
  // The time grows with the distance, at 10 units a second: 5 units take half a second.
  Tweens::Jump(node, to, -2, 1, Distance(node->Position(), to) / 10)
      .OnComplete({sticker, [this, sticker, slot, completesRow] { StickerLanded(sticker, slot, completesRow); }});
}

void WindowGamesSceneController::StickerLanded(Ref<WindowGamesStarSticker> sticker, Ref<Node> slot, bool completesRow) {
  // The slot may have gone while the sticker was in the air.
  if (!slot) return;
  // The placeholder stays in view for the whole flight and gives way only now.
  ShowPlaceholder(slot, false);
  sticker->GetNode()->SetParent(slot);
  sticker->Appear();
  // Comes before the cheer below, as PlayVoice would drop it once that is playing.
  PlayVoice(VO::windowgames_zorbin_small_celebration);
  if (!completesRow) return;
  PlaySound(SFX::windowgames_win_confetti, {});
  // Goes straight to PlaySound, so a cheer still running from the last row doesn't hold this one
  // back.
  PlaySound(VO::windowgames_koshel_large_celebration, {});
  if (veskoConfettiCelebration) veskoConfettiCelebration->PlayAllConfetti();
  WindowGamesStarSticker::SetNextColor();
  SetSpeed(Speed() + SpeedStep);
}

// The arm jumps by itself when nobody plays. Jump's own checks still hold, so nothing happens
// during the intro.
void WindowGamesSceneController::HandleTimeOut() { arm->Jump(); }

void WindowGamesSceneController::StopLoops() {
  // All four are stopped whatever is playing, since the scene can be left in the intro as well as
  // in the game.
  TriggerSoundEvent(StopIntroMusicEvent);
  TriggerSoundEvent(StopMainMusicEvent);
  TriggerSoundEvent(StopAmbientExteriorEvent);
  TriggerSoundEvent(StopAmbientInteriorEvent);
}

void WindowGamesSceneController::OnDestroy() {
  WindowGamesStarSticker::ResetColor();
  AbstractSceneController::OnDestroy();
}

void WindowGamesSceneController::HandleTransitionAway() {
  StopLoops();
  RemoveTimeoutHandlers(arm);
  if (tires) tires->StopSpinning();
  WindowGamesStarSticker::ResetColor();
  // The sequence has to end before the camera is reset, or both would move it.
  cameraSequence.Kill();
  cameraSequence = nullptr;
  if (const auto effects = CameraEffects::Instance()) effects->ResetCamera(0.3f);
  // The canvas is switched off only after the fade. Coming back sooner kills this tween in
  // HandleTransitionIn, so it can't hide the window of the new visit.
  Tweens::Fade(windowUIGroup, 0, 0.25f).OnComplete({windowCanvas, [canvas = windowCanvas] {
                                                      canvas->GetNode()->SetActive(false);
                                                    }});
  foregroundObstacles->OnObstacleHit.Remove(this, &WindowGamesSceneController::HandleObstacleHit);
  foregroundObstacles->OnRewardCollected.Remove(this, &WindowGamesSceneController::HandleRewardCollected);
  foregroundObstacles->StopScrolling();
  if (background) background->StopScrolling();
  AbstractSceneController::HandleTransitionAway();
}

}  // namespace KanvoVesko::GoForADrive
