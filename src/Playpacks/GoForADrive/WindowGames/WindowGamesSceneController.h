#pragma once

#include "activity/carousel/AbstractSceneController.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class ParticleSystem;
class UiCanvas;
class UiGroup;
}  // namespace Engine

namespace KanvoVesko::Effects {
class ScrollingBackgroundController;
class VeskoConfettiCelebration;
}  // namespace KanvoVesko::Effects

namespace KanvoVesko::Tokkels {
class Tokkel;
}

namespace KanvoVesko::GoForADrive {

class WindowGamesAbstractObstacleElement;
class WindowGamesArm;
class WindowGamesObstacleScroller;
class WindowGamesSpinningTires;
class WindowGamesStarSticker;

// The window game: Zorbin's arm out of the car's window jumps for the stars over the animals going by. Each star flies
// to a row of stickers on the glass; a full row brings confetti, the next colour and a faster road, and each bump
// slows it again, never below the start.
class WindowGamesSceneController : public AbstractSceneController<WindowGamesSceneController> {
 public:
  static constexpr float MinSpeed = 3;
  static constexpr float SpeedStep = 0.5f;
  static constexpr const char* StartIntroMusicEvent = "playWindowGamesIntroMusic";
  static constexpr const char* StartMainMusicEvent = "playWindowGamesMusicLoop";
  static constexpr const char* StopIntroMusicEvent = "stopWindowGamesIntroMusic";
  static constexpr const char* StopMainMusicEvent = "stopWindowGamesMusicLoop";
  static constexpr const char* PlayAmbientExteriorEvent = "playWindowGamesAmbienceExterior";
  static constexpr const char* StopAmbientExteriorEvent = "stopWindowGamesAmbienceExterior";
  static constexpr const char* PlayAmbientInteriorEvent = "playWindowGamesAmbienceInterior";
  static constexpr const char* StopAmbientInteriorEvent = "stopWindowGamesAmbienceInterior";
  static inline const AnimatorId IsDriving{"isDriving"}, DriveTrigger{"Drive"};

  Ref<UiGroup> windowUIGroup;
  Ref<UiCanvas> windowCanvas;
  Ref<WindowGamesArm> arm;
  Ref<WindowGamesObstacleScroller> foregroundObstacles;
  Ref<ScrollingBackgroundController> background;
  std::vector<Ref<Node>> cameraPath;
  Ref<Tokkel> zorbin, koshel;
  Ref<WindowGamesSpinningTires> tires;
  Template<WindowGamesStarSticker> starStickerTemplate;
  // In the order they fill; each may hold a placeholder picture.
  std::vector<Ref<Node>> rewardStickerPositions;
  Ref<VeskoConfettiCelebration> veskoConfettiCelebration;
  Template<Node> starCollectionTemplate;  // a one-shot effect

  float Speed() const;
  void SetSpeed(float value);
  int NumRewardsCollected() const { return numRewardsCollected; }

  // Silent unless the activity is on show; with no parent, not positional.
  void PlaySound(const std::string& id, Ref<Node> parent);
  // Always true off screen, so that nothing waits there to start a voice.
  bool IsSoundPlaying(const std::string& id, Ref<Node> parent) const;
  void TriggerSoundEvent(const std::string& eventName);

  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;
  void HandleTimeOut() override;

  void StartGame(Ref<WindowGamesArm> landed);
  void HandleObstacleHit(Ref<WindowGamesAbstractObstacleElement> element);
  void HandleRewardCollected(Ref<WindowGamesAbstractObstacleElement> reward);

 protected:
  void OnCreate() override;
  // Without a carousel nothing sends it away, and the star colour must not outlast it.
  void OnDestroy() override;

 private:
  // The voices wait for Koshel's big cheer to end.
  void PlayVoice(const std::string& id);
  void StopLoops();
  void RevealArm();
  void ZoomIntoCar();
  void DropArmIn();
  void SayDisappointed();
  void StickerLanded(Ref<WindowGamesStarSticker> sticker, Ref<Node> slot, bool completesRow);

  MainCameraRef mainCamera;
  TweenHandle cameraSequence;
  Subscription armLanding;
  int numRewardsCollected = 0;
};

}  // namespace KanvoVesko::GoForADrive
