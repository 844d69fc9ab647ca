#pragma once

#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Marks that scenes may carry.
class CountCollectableController : public Component {};
class CloudMenuTransitionPositioner : public Component {};

// Pops its node into view, with an overshoot, each time it is shown.
class AnimateIn : public Component {
 public:
  float animateFrom = 0.67f;
  float duration = 0.3f;
  float overshoot = 1.7f;
  Ref<UiRect> localScaleAffector;  // a parent whose scale is made up for

 protected:
  void OnEnable() override;

 private:
  RoutineHandle animation;
};

// Flashes a big number over a dimmed screen.
class CountCollectableNumber : public Component {
 public:
  Ref<CountCollectableController> collectableController;
  std::vector<SpritePtr> numberSprites;  // by number
  Ref<UiImage> numberImage, backgroundFadeImage;

  virtual void Reveal(int count);
  virtual void Hide();

 protected:
  void OnStart() override { Hide(); }
  virtual Routine RevealRoutine();
  virtual Routine DisappearRoutine();

 private:
  RoutineHandle transitionRoutine;
};

// One marker, which fills with a little bounce.
class CountCollectableUI : public Component {
 public:
  Ref<UiImage> ImageUI, ImageEmptyUI;

  virtual void InitializeUI() { Show(false); }
  virtual void EnableUI();

 protected:
  virtual Routine EnableRoutine();

 private:
  void Show(bool filled);

  RoutineHandle enableRoutine;
};

}  // namespace KanvoVesko::Effects
