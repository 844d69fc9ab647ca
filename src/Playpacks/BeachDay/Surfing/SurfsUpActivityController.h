#pragma once

#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "activity/carousel/IActiveSceneCheck.h"
#include "engine/animation/AnimatorId.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/activities/AbstractActivityController.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Wenmoor::CameraInput {
class CameraController;
}

namespace KanvoVesko {
class ReportingDataCollector;
namespace Audio {
class AudioPlayer;
}
namespace Effects {
class ConfettiCelebration;
class TokkelFootprints;
}  // namespace Effects
}  // namespace KanvoVesko

namespace KanvoVesko::BeachDay {

class ScrollingTextureOffset;
class Surfboard;
class Wave;

// Surfing: the start button puts a figure on the board, the camera flies out to the wave and the ride begins; the back
// button, or a finished ride, brings everyone back to the beach.
class SurfsUpActivityController : public Tokkels::BaseActivityController {
 public:
  static constexpr float CameraSeconds = 1.2f;
  static constexpr float ExitCameraMaxSpeed = 16;
  static constexpr float ShoreSearchRadius = 3;

  Ref<Node> activtyCameraPosition;
  Ref<Node> exitingActivityCameraPosition;
  Ref<Wave> wave;
  Ref<UiButton> UITouchInput;  // the start button
  Ref<CameraInput::CameraController> cameraController;
  std::vector<Tokkels::Character> defaultTokkels;
  Ref<Node> beachLocation;
  Ref<Surfboard> surfboard;

  virtual void SetUpActivity();
  virtual void CloseActivity();
  virtual void StartPlayloop() {}

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) override {
    BaseActivityController::HandleTokkelTap(figure, pointer);
  }

  void AttachToSurfboard(Ref<Tokkels::Tokkel> figure);
  void DettachFromSurfboard(Ref<Tokkels::Tokkel> figure);
  void ReturnToShore(Ref<Tokkels::Tokkel> figure);
  void HideWaveAndSurfboard();

 protected:
  void OnCreate() override;
  // The figure that the start button sends, or none.
  Ref<Tokkels::Tokkel> ChooseFigure() const;

 private:
  void HandleUITap();
};

// A fish that leaps out of the sea now and then, and all together at the end of a ride.
class SurfsUpFish : public Component {
 public:
  static inline const AnimatorId JumpId{"Jump"};

  Ref<Node> group;
  Ref<Animator> animator;
  Ref<ParticleSystem> particles;
  std::vector<Ref<ParticleSystem>> spalshParticles;
  Ref<Audio::AudioPlayer> jumpAudioPlayer, landAudioPlayer;

  bool IsActive() const { return isActive; }
  void Show();
  void Hide();
  // For the leap's animation.
  void Splash();
  void JumpSFX();
  void LandingSFX();

 private:
  bool isActive = false;
};

// The beach's side of surfing: its music, the shore in front, the ride's progress and its celebration.
class BeachDaySurfsUpActivityController : public SurfsUpActivityController, public IActiveSceneCheck {
 public:
  static constexpr float CompletedCloseDelay = 4.25f, FishDelay = 0.6f, FishHideDelay = 8, FishShowSeconds = 4.5f;
  static constexpr float ShoreScrollDelay = 1.2f, ShoreFadeSeconds = 1.4f;
  static constexpr Vec2 ShoreScrollSpeed{-0.1f, 0};
  static constexpr const char* playSurfsUpMusicLoop = "playSurfsUpMusicLoop";
  static constexpr const char* stopSurfsUpMusicLoop = "stopSurfsUpMusicLoop";
  static constexpr const char* playTheBeachMusicLoop = "playTheBeachMusicLoop";
  static constexpr const char* stopTheBeachMusicLoop = "stopTheBeachMusicLoop";
  static constexpr const char* playSurfsUpAmbience = "playSurfsUpAmbience";
  static constexpr const char* stopSurfsUpAmbience = "stopSurfsUpAmbience";
  static constexpr const char* playSurfsUpCompleteMusic = "playSurfsUpCompleteMusic";
  static constexpr const char* stopSurfsUpCompleteMusic = "stopSurfsUpCompleteMusic";

  Ref<SurfsUpMovingCollectableController> collectableController;
  Ref<Effects::ConfettiCelebration> confettiCelebration;
  std::vector<Ref<SurfsUpFish>> surfsUpFishes;
  Ref<Node> foregroundShoreGroup;
  Ref<ScrollingTextureOffset> foregroundShoreTextureOffset;
  Ref<MeshRenderer> foregroundShoreWaterCover;
  Ref<ReportingDataCollector> entranceAnalytics, exitAnalytics;

  bool IsActiveScene() const override { return isActiveScene; }

  void SetUpActivity() override;
  void CloseActivity() override;
  void StartPlayloop() override;
  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;

 protected:
  void OnCreate() override;

 private:
  void HandleCelebration();
  void HandleCompleted();
  void HandleCollectableEvent(CollectableTypes type);
  void TokkelsCelebrate();
  void TriggerMusic(const char* event) const;
  void SetWaterCoverAlpha(float alpha);
  Routine ShoreRoutine();
  Routine FadeMaterialCoroutine(float targetAlpha, float duration);
  Routine IncidentalFishCoroutine();
  Routine CompletedFishRoutine();

  bool isActiveScene = false;
  MainCameraRef mainCam;
  Ref<Effects::TokkelFootprints> cachedFootprints;
  RoutineHandle completedDelayCoroutine, foregroundFadeCoroutine, incidentalFishCoroutine;
  Ref<SurfsUpFish> previousFish;
};

}  // namespace KanvoVesko::BeachDay
