#pragma once

#include "activity/carousel/TransitionData.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"

namespace KanvoVesko {

// A playpack's carousel, in its master scene. The activity scenes stand side by side along x; it keeps the current one
// and its two neighbours loaded, and slides the camera rig between them, wrapping at the ends.
class SceneTransitionController : public Component {
 public:
  Ref<Node> cameraWrapperTransform;  // the rig
  Ref<Node> gyroPivotTransform;      // what the camera looks at
  float transitionSmoothTime = 0.2f;
  std::vector<std::string> sceneNames;
  std::vector<std::string> sceneReferences;  // their addresses, in the same order
  float loopTransitionDistance = 50;         // the gap between the last activity and the first
  bool unloadScenesOnTransitions = true;

  Event<> onSceneChanged, onTransitionStart;  // as an arrow's slide begins
  Event<int> onTransitionTo;
  Event<float> onTransitionProgress;  // 1 when the camera stands at the current activity
  Event<> onSceneChangeCompleted;
  Event<> onActivityExited;

  static Ref<SceneTransitionController> Instance() { return instance; }
  int SceneCount() const { return CountOf(sceneReferences); }
  int TransitionsCount() const { return SceneCount(); }
  // Empty for the activities that are not loaded.
  const std::vector<Ref<TransitionData>>& Transitions() const { return transitions; }
  // The one on show, or being slid to.
  int CurrentTransitionIndex() const { return currentTransitionIndex; }
  int PreviousTransitionIndex() const { return previousTransitionIndex; }
  // Where the rig is, counted in activities.
  float FloatTransitionValue() const { return floatTransitionValue; }
  bool IsTransitionInProgress() const { return transitionInProgress; }
  bool IsLoadingScenes() const { return loadingScenesInProgress; }
  bool GyroEffectEnabled() const;
  bool IsInTheActiveScene(Ref<Node> node) const;

  // A slide takes a short press that ends on the arrow it began on.
  void LeftArrowPointerDown(PointerEvent pointer) { PressArrow(pointer); }
  void RightArrowPointerDown(PointerEvent pointer) { PressArrow(pointer); }
  void LeftArrowPointerUp(PointerEvent pointer) { ReleaseArrow(pointer, -1); }
  void RightArrowPointerUp(PointerEvent pointer) { ReleaseArrow(pointer, 1); }
  // Refused while it slides or loads.
  void TransitionLeft() { Transition(-1); }
  void TransitionRight() { Transition(1); }
  void NavigateHome();

  void RegisterData(Ref<TransitionData> data);
  // Goes to a loaded activity without the arrows' events.
  void ResetTransition(int targetTransitionIndex);
  // Brings a displaced rig back.
  void Settle() { StartSlide(currentTransitionIndex, 0); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct View {
    Vec3 rig, pivot;
  };

  void PressArrow(PointerEvent pointer);
  void ReleaseArrow(PointerEvent pointer, int direction);
  void Transition(int direction);
  // `wrapDirection` is 0 for a slide that stays within the row.
  void StartSlide(int target, int wrapDirection);
  Routine SlideRoutine(int origin, int wrapDirection);
  void MoveTowards(const View& view, float fieldOfView);
  Routine InitialLoadRoutine();
  Routine UnloadAndLoadRoutine(int target);
  std::shared_ptr<SceneLoad> Load(int index);

  View ViewOf(int index) const;
  std::optional<float> PlaceInRow(float x) const;
  void UpdateFloatTransitionValue();

  static inline Ref<SceneTransitionController> instance;

  std::vector<Ref<TransitionData>> transitions;
  std::vector<std::shared_ptr<SceneLoad>> loadHandles;
  MainCameraRef mainCamera;
  float defaultFOV = 0;
  float floatTransitionValue = 0;
  int currentTransitionIndex = -1, previousTransitionIndex = -1;
  bool loadingScenesInProgress = false, transitionInProgress = false;
  bool owesCompletion = false;  // to the current activity, whichever slide gets there
  RoutineHandle slide;
  Vec3 wrapperVelocity, gyroVelocity;
  float fovChangeVelocity = 0;
  Ref<Node> buttonTapped;
  float arrowPointerDownTime = 0;
};

// A home button for a scene without a carousel.
class HomeButtonHandler : public Component {
 public:
  void NavigateHome();
};

}  // namespace KanvoVesko
