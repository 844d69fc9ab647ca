#pragma once

#include "activity/carousel/AbstractSceneController.h"
#include "engine/render/Camera.h"

namespace KanvoVesko::AroundTheHouse {

class FloorIsLavaBricksController;
class FloorIsLavaCharacterController;
class FloorIsLavaLevel;

// Floor-is-lava: the child lays furniture over the lava and taps it piece by piece to send the active figure across,
// a tap on the other figure making it the active one. The board, the figures and the levels do the work; this wires
// them to the carousel and to the idle prompt. Furniture of later levels has no idle handlers until the activity comes
// in again.
class FloorIsLavaSceneController : public AbstractSceneController<FloorIsLavaSceneController> {
  using Base = AbstractSceneController<FloorIsLavaSceneController>;

 public:
  Ref<FloorIsLavaCharacterController> characters;
  Ref<FloorIsLavaLevel> level;

  Ref<FloorIsLavaCharacterController> Characters() const { return characters; }
  Ref<FloorIsLavaBricksController> BController() const;

  // The free furniture wobbles, and the figures wave unless they are on their way or held by the level.
  void PlayPrompt();

  void HandleTimeOut() override { PlayPrompt(); }
  void HandleTransitionAway() override;
  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;

 protected:
  void OnStart() override;

 private:
  std::vector<Ref<AbstractTappable>> Touchables() const;
  void WaveAll();

  MainCameraRef cam;
};

}  // namespace KanvoVesko::AroundTheHouse
