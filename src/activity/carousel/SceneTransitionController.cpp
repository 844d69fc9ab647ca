/*
 * Runs a looping row of activities, each in its own additively loaded scene, and slides the camera
 * between them. A transition tells the old and new activity, then starts two routines side by
 * side: one moves the camera, the other unloads distant scenes and loads the neighbours.
 * Registered transition data marks a scene as loaded, and the camera's x gives the fractional
 * place in the row that progress listeners hear about. New transitions are refused while either
 * routine has its flag set.
 */
#include "activity/carousel/SceneTransitionController.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko {
namespace {

constexpr float LongestArrowPress = 1;
// Squared, so the camera counts as arrived within 0.01 units.
constexpr float ArrivedSqrDistance = 0.0001f;

void PopNavigation() { ServiceContainer::GetService<INavigationService>()->PopNavigationCommand(); }

}  // namespace

void SceneTransitionController::OnCreate() {
  instance = this;
  transitions.resize(SceneCount());
  loadHandles.resize(SceneCount());
  currentTransitionIndex = 0;
}

void SceneTransitionController::OnStart() {
  mainCamera = Camera::Main();
  // Read before any slide changes it, as the fallback for activities without an override.
  defaultFOV = mainCamera->fieldOfView;
  StartRoutine(InitialLoadRoutine());
}

void SceneTransitionController::OnDestroy() {
  instance = nullptr;
  for (const auto& load : loadHandles) {
    if (!load) continue;
    load->Fail("The carousel is gone");  // or one that is still queued would appear beside the next scene
    if (load->scene) Scenes::Unload(load->scene);
  }
}

bool SceneTransitionController::GyroEffectEnabled() const {
  if (currentTransitionIndex < 0 || currentTransitionIndex >= SceneCount()) return false;
  return transitions[currentTransitionIndex] && transitions[currentTransitionIndex]->gyroEffectEnabled;
}

bool SceneTransitionController::IsInTheActiveScene(Ref<Node> node) const {
  if (currentTransitionIndex < 0 || currentTransitionIndex >= SceneCount()) return true;
  return node->GetScene()->Address() == sceneNames.at(currentTransitionIndex);
}

void SceneTransitionController::RegisterData(Ref<TransitionData> data) {
  const int index = IndexOf(sceneNames, data->sceneName);
  if (index < 0) {
    return Log::Error(
        "[SceneTransitionController::RegisterData] Scene name ({}) not found in SceneTransitionController Scene Names "
        "array.",
        data->sceneName);
  }
  data->SetSceneIndex(index);
  transitions.at(index) = data;
  // A new entry can change which places the camera lies between, so the value is worked out again.
  UpdateFloatTransitionValue();
}

void SceneTransitionController::NavigateHome() {
  onActivityExited.Invoke();
  PopNavigation();
}

void SceneTransitionController::PressArrow(PointerEvent pointer) {
  arrowPointerDownTime = Time::Now();
  buttonTapped = pointer->hit.node;
}

void SceneTransitionController::ReleaseArrow(PointerEvent pointer, int direction) {
  // Taking the node out means a release without a fresh press does nothing.
  const Ref<Node> pressed = std::exchange(buttonTapped, {});
  if (pressed && pressed == pointer->hit.node && Time::Now() - arrowPointerDownTime < LongestArrowPress)
    Transition(direction);
}

void SceneTransitionController::Transition(int direction) {
  if (loadingScenesInProgress || transitionInProgress) return;
  // The target wraps: with five activities, 4 + 1 becomes 0. That differs from the plain sum 5,
  // which is how the StartSlide call below recognises a wrap. The target must already be loaded,
  // which holds for a step of one because both neighbours are kept.
  const int origin = currentTransitionIndex, target = Utils::Mod(origin + direction, SceneCount());
  onSceneChanged.Invoke();
  onTransitionStart.Invoke();
  transitions[origin]->HandleTransitionAway();
  transitions[target]->HandleTransitionIn();
  onTransitionTo.Invoke(target);

  // Set here because StartSlide adds the debt only when the index changes, and in a row of one it
  // does not.
  owesCompletion = true;
  StartSlide(target, target == origin + direction ? 0 : direction);
  StartRoutine(UnloadAndLoadRoutine(target));
  previousTransitionIndex = origin;
}

void SceneTransitionController::ResetTransition(int targetTransitionIndex) {
  StartSlide(targetTransitionIndex, 0);
  StartRoutine(UnloadAndLoadRoutine(targetTransitionIndex));
}

void SceneTransitionController::StartSlide(int target, int wrapDirection) {
  // Checked before the index changes, so a failed call leaves the current activity and slide as
  // they were.
  if (!transitions.at(target)) throw Error("The carousel cannot slide to an activity that is not loaded");
  const int origin = std::exchange(currentTransitionIndex, target);
  // The debt outlives a slide that is replaced before arriving, so the next one to arrive
  // announces completion. A reset to the same activity adds none.
  owesCompletion |= origin != target;
  slide.Stop();
  slide = StartRoutine(SlideRoutine(origin, wrapDirection));
}

// A wrapping slide heads into the gap beyond the end of the row, and from halfway across it goes on at the other end.
Routine SceneTransitionController::SlideRoutine(int origin, int wrapDirection) {
  const Ref<TransitionData> target = transitions[currentTransitionIndex];
  const float fieldOfView = target->overrideFOV > 0 ? target->overrideFOV : defaultFOV;
  const View destination = ViewOf(currentTransitionIndex);
  View heading = destination;
  if (wrapDirection != 0) {
    heading.rig.x = ViewOf(origin).rig.x + wrapDirection * loopTransitionDistance;
    heading.pivot.x = ViewOf(origin).pivot.x + wrapDirection * loopTransitionDistance;
  }
  // Moving rig and pivot by this span keeps their distance to the goal, so the smoothing
  // velocities still fit after the jump. With places 0, 10 and 20 and a loop distance of 10, going
  // from 2 to 0 heads for 30 and the span is 30. Just past x = 25 the value exceeds 2.5 and the
  // rig jumps to about -5, which is place -0.5.
  const View span{heading.rig - destination.rig, heading.pivot - destination.pivot};

  const auto isAway = [](Ref<Node> node, Vec3 place) {
    return SqrMagnitude(node->Position() - place) > ArrivedSqrDistance;
  };
  while (isAway(cameraWrapperTransform, heading.rig) || isAway(gyroPivotTransform, heading.pivot)) {
    transitionInProgress = true;
    if ((wrapDirection < 0 && floatTransitionValue < -0.5f) ||
        (wrapDirection > 0 && floatTransitionValue > SceneCount() - 0.5f)) {
      cameraWrapperTransform->Translate(-span.rig);
      gyroPivotTransform->Translate(-span.pivot);
      heading = destination;
      wrapDirection = 0;
    }
    MoveTowards(heading, fieldOfView);
    co_await NextFrame();
  }

  UpdateFloatTransitionValue();
  if (std::exchange(owesCompletion, false)) {
    target->HandleTransitionInComplete();
    onSceneChangeCompleted.Invoke();
  }
  // Cleared last, so a completion listener cannot start another transition from inside its
  // callback.
  transitionInProgress = false;
}

// The velocities are members and carry over from frame to frame and into a replacing slide, which
// avoids a sudden halt.
void SceneTransitionController::MoveTowards(const View& view, float fieldOfView) {
  const Ref<Node> rig = cameraWrapperTransform, pivot = gyroPivotTransform;
  rig->SetPosition(SmoothDamp(rig->Position(), view.rig, wrapperVelocity, transitionSmoothTime));
  pivot->SetPosition(SmoothDamp(pivot->Position(), view.pivot, gyroVelocity, transitionSmoothTime));
  mainCamera->fieldOfView = SmoothDamp(mainCamera->fieldOfView, fieldOfView, fovChangeVelocity, transitionSmoothTime);
  UpdateFloatTransitionValue();
}

std::shared_ptr<SceneLoad> SceneTransitionController::Load(int index) {
  // The handle is stored before anyone waits on it, so OnDestroy can reach a load that is still
  // pending.
  return loadHandles[index] = Scenes::Load(sceneReferences[index], LoadMode::Additive);
}

Routine SceneTransitionController::InitialLoadRoutine() {
  loadingScenesInProgress = transitionInProgress = true;
  // The first scene has to load and register its data before ResetTransition, since StartSlide
  // throws without it.
  co_await Load(0);
  onTransitionTo.Invoke(currentTransitionIndex);
  ResetTransition(currentTransitionIndex);
  co_await WaitWhile([this] { return loadingScenesInProgress; });
  // The reset kept the same index and owed no completion, so the first activity's phases are
  // announced here, once its neighbours are loaded.
  transitions[0]->HandleTransitionIn();
  transitions[0]->HandleTransitionInComplete();
  onSceneChangeCompleted.Invoke();
}

Routine SceneTransitionController::UnloadAndLoadRoutine(int target) {
  loadingScenesInProgress = true;
  // For target 0 of five this is 4, 0 and 1. In shorter rows entries repeat, which does no harm as
  // they are only searched.
  const std::array wanted{Utils::Mod(target - 1, SceneCount()), target, Utils::Mod(target + 1, SceneCount())};
  if (unloadScenesOnTransitions) {
    for (int i = 0; i < SceneCount(); ++i) {
      // The handle is taken out before the wait, so OnDestroy does not unload the same scene
      // again.
      if (transitions[i] && !Contains(wanted, i)) co_await Scenes::Unload(std::exchange(loadHandles[i], {})->scene);
    }
    Assets::ReleaseUnused();
  }
  for (int i = 0; i < SceneCount(); ++i) {
    if (!transitions[i] && Contains(wanted, i)) co_await Load(i);
  }
  loadingScenesInProgress = false;
}

SceneTransitionController::View SceneTransitionController::ViewOf(int index) const {
  // Needs a loaded activity, and depends on the screen's aspect ratio.
  return {transitions[index]->GetCamRefPosOffsetByScreenRatio(mainCamera->Aspect()),
          transitions[index]->gyroPivotRef->Position()};
}

// None between two activities that are not both loaded.
std::optional<float> SceneTransitionController::PlaceInRow(float x) const {
  // At least one activity must be loaded, and places must rise with the index. With neighbours at
  // 10 and 20 for indices 1 and 2, x = 12.5 gives 1.25.
  std::vector<int> loaded;
  for (int i = 0; i < SceneCount(); ++i) {
    if (transitions[i]) loaded.push_back(i);
  }
  const auto placeOf = [this](int index) { return ViewOf(index).rig.x; };
  const auto beyond = [&](int index, bool isEndOfRow) {
    // Only a true end of the row extends outwards, by one per loop distance. Past a loaded
    // activity whose neighbour is missing, the value stays at its index.
    return index + (isEndOfRow ? (x - placeOf(index)) / loopTransitionDistance : 0);
  };
  if (x <= placeOf(loaded.front())) return beyond(loaded.front(), loaded.front() == 0);
  if (x >= placeOf(loaded.back())) return beyond(loaded.back(), loaded.back() == SceneCount() - 1);
  for (const int i : loaded) {
    if (!Contains(loaded, i + 1) || x <= placeOf(i) || x > placeOf(i + 1)) continue;
    return i + InverseLerp(placeOf(i), placeOf(i + 1), x);
  }
  return std::nullopt;
}

void SceneTransitionController::UpdateFloatTransitionValue() {
  // Keeps the last known value while the camera crosses a stretch whose activities are not both
  // loaded.
  floatTransitionValue = PlaceInRow(cameraWrapperTransform->Position().x).value_or(floatTransitionValue);
  if (!transitions[currentTransitionIndex]) return;
  onTransitionProgress.Invoke(TransitionData::TransitionValueToNormalizedProximity(
      floatTransitionValue, currentTransitionIndex, SceneCount() - 1));
}

// Leaves without raising onActivityExited, unlike the carousel's own NavigateHome.
void HomeButtonHandler::NavigateHome() { PopNavigation(); }

}  // namespace KanvoVesko
