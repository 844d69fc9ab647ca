#pragma once

#include "activity/carousel/AbstractSceneController.h"
#include "bricks/BaseDraggableBrick.h"
#include "bricks/blueprints/Blueprint.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class UiButton;
class UiCanvas;
class UiGroup;
}  // namespace Engine
namespace KanvoVesko::BYO::UI {
class BYODispenser;
}
namespace KanvoVesko::Effects {
class VeskoConfettiCelebration;
}

namespace KanvoVesko::GoForADrive {

class BuildBigThingBrickDestroyer;
class BuildBigThingBricksController;
class BuildBigThingCarController;
class BuildBigThingCharactersController;
class BuildBigThingIntroActivity;
class BuildBigThingStatue;
class BuildBigThingTappableSign;

// The giant statue. At the first visit the car backs into it and knocks its top off; then the child builds it again
// from the panel's bricks, with the figures' help, until it matches the sign, and from then on builds freely.
class BuildBigThingSceneController final : public AbstractSceneController<BuildBigThingSceneController> {
 public:
  Ref<UiCanvas> canvas;
  Ref<UiGroup> button;  // the blueprint overlay that the sign opens
  Ref<BuildBigThingBricksController> bController;
  Ref<BuildBigThingCharactersController> characters;
  Ref<BuildBigThingCarController> carController;
  Ref<BYO::UI::BYODispenser> dispenser;
  Ref<Node> centerStage;
  Ref<BuildBigThingIntroActivity> introActivity;
  Ref<Effects::VeskoConfettiCelebration> veskoConfetti;
  Ref<BuildBigThingStatue> statue;
  Ref<UiButton> resetButton;
  Ref<BuildBigThingTappableSign> inspirationSign;
  BlueprintText blueprintJson;
  std::vector<Ref<BuildBigThingBrickDestroyer>> walls;

  Ref<UiCanvas> Canvas() const { return canvas; }
  Ref<UiGroup> InspirationSignButton() const { return button; }
  Ref<BuildBigThingBricksController> BController() const { return bController; }
  Ref<BuildBigThingCharactersController> Characters() const { return characters; }
  Ref<BuildBigThingCarController> CarController() const { return carController; }
  Ref<Node> CenterStage() const { return centerStage; }
  bool IsSolvingPuzzle() const { return isSolvingPuzzle; }

  void CheckBlueprintBuildCompletion(Ref<BaseDraggableBrick> brick);
  void AddSomeTimeoutHandlers(Ref<AbstractTappable> draggable) { AddTimeoutHandlers(draggable); }
  void SetUi(bool show);
  void OnResetButtonClick();
  static void HandleDispenserToggle(bool isOpen);

  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;
  void HandleTimeOut() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<AbstractTappable>> Touchables() const;
  void SetBricksTouchable(bool value);
  void HandleIntroComplete();
  void HandleZorbinPicked(bool picked);
  void HandleZorbinPlaced(bool placed);

  MainCameraRef cam;
  bool isFirstLoading = true;
  bool isSolvingPuzzle = true;
};

// The car backs into the statue, shakes from the knock and pulls forward again.
class BuildBigThingIntroActivity final : public Component {
 public:
  static constexpr Vec3 ReverseStop{-4, 0, 0}, PullForward{1.5f, 0, 0};
  static constexpr float RespawnDelay = 2, RespawnInterval = 0.2f, RespawnHeight = 4;

  Ref<Node> obstacleBrick;
  float carMovementDuration = 1.25f;
  float carBumpDuration = 0.5f;
  float carBumpRotation = 20;

  void PlayOnStart(Callback<> onBump, Callback<> onComplete);
  void HandleTransitionAway();
  void PlayZorbinPrompt(Callback<bool> onComplete);
  void PlayKoshelPrompt(Callback<bool> callback);
  // Loose bricks that fell behind the plinth, where no finger finds them, drop onto the middle of the stage.
  void RespawnBricksFallenBehindCar();

 protected:
  // Before the scene's controller starts, which plays the intro at once.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Node> Car() const;
  void HandleIntroFinished();

  TweenHandle seq;
  Vec3 carInitialPosition;
  Subscription respawning;
};

}  // namespace KanvoVesko::GoForADrive
