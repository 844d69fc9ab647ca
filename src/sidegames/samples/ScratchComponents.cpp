/*
 * Holds small sample components that mostly connect an event to one service: a tap to a photo, a
 * counter or the log, a splash to particles. The photo samples work together:
 * SnapHappySampleController puts a figure into the activity when the brick camera is joined to it
 * and released, and takes it out when they part. ScratchSnapHappyActivity listens to the figure's
 * taps in between. Listeners are added when a component is created or started, or when a figure
 * enters.
 */
#include "sidegames/samples/ScratchComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "figures/face/LookingController.h"
#include "figures/food/FoodItem.h"
#include "foundation/app/ColorLogger.h"

namespace KanvoVesko::Scratch {

// ---- SampleActivity

void SampleActivity::OnCreate() {
  BaseActivityController::OnCreate();
  mainCamera = Camera::Main();
}

void SampleActivity::HandleTimeOut() {
  // One that was destroyed without leaving is still listed.
  std::vector<Ref<Tokkel>> present = tokkelsInThisActivity;
  std::erase_if(present, [](Ref<Tokkel> figure) { return !figure; });
  // Has to come before the draw, since an empty list has no index to pick.
  if (present.empty() || !mainCamera) return;
  present.at(Random::RangeInt(0, CountOf(present)))->WaveAt(mainCamera->GetNode());
}

void SampleActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  BaseActivityController::HandleTokkelTap(figure, pointer);
  // Two or more snacks bring a cheer and none the default reaction. With exactly one, only the
  // base class responds.
  const auto held = CountOf(figure->GetHeldBrickOfType<FoodItem>());
  if (held > 1) figure->Cheer(true);
  if (held == 0) figure->PerformDefaultTapReaction();
}

// ---- The touch loggers

void ScratchAbstractTappable::HandleTap(PointerEvent) { ColorLogger::Log("Tapped"); }
void ScratchAbstractTouchable::HandleTap(PointerEvent) { ColorLogger::Log("Touchable Tapped"); }
void ScratchAbstractTouchable::HandleDragBegin(PointerEvent) { ColorLogger::Log("Touchable Begin Dragged"); }

// ---- CollectableUIExample

void CollectableUIExample::OnCreate() { exampleTouch->onTap.Add(this, &CollectableUIExample::HandleTap); }

void CollectableUIExample::OnDestroy() {
  // The touchable may already be gone when this component is destroyed.
  if (exampleTouch) exampleTouch->onTap.RemoveAllOf(this);
}

void CollectableUIExample::HandleTap(PointerEvent) {
  counterUIController->SpawnCollectableUI(transitionUISpawnPosition);
}

// ---- ScratchSnapHappyActivity

void ScratchSnapHappyActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  AbstractActivityController::HandleActivityEnter(figure);
  figure->onTap.Add(this, &ScratchSnapHappyActivity::HandleTap);
}

void ScratchSnapHappyActivity::HandleActivityExit(Ref<Tokkel> figure) {
  // Undoes what HandleActivityEnter added, so a tap after leaving takes no photo, and entering
  // again does not add a second listener.
  figure->onTap.RemoveAllOf(this);
  AbstractActivityController::HandleActivityExit(figure);
}

void ScratchSnapHappyActivity::HandleTap(Ref<ITappable>, PointerEvent) {
  photoEffect->TakePhoto(brickCamera->Position());
}

// ---- SnapHappySampleController

void SnapHappySampleController::OnCreate() { mainCamera = Camera::Main(); }

void SnapHappySampleController::OnStart() {
  // The scene may already list the camera as an overlay, and a second entry is avoided.
  if (mainCamera && !Contains(mainCamera->overlays, snapHappyRenderCamera)) {
    mainCamera->overlays.push_back(snapHappyRenderCamera);
  }
  for (Ref<Tokkel> figure : tokkels) {
    brickCamera->RegisterTokkelForSnapping(figure);
    figure->onTap.Add(this, &SnapHappySampleController::HandleTokkelTap);
  }
  const Ref<BrickConnectivity> camera = brickCamera->GetBrickConnectivity();
  // Waits for the release as well as the joining, so a figure does not enter the activity while a
  // finger is still moving the camera about.
  camera->onConnectedToOtherAndDragReleased.Add(this, &SnapHappySampleController::HandleCameraConnectedAndReleased);
  camera->onDisconnectedFromOther.Add(this, &SnapHappySampleController::HandleCameraDisconnected);
  brickCamera->onTap.Add(this, &SnapHappySampleController::HandleCameraTap);
}

void SnapHappySampleController::HandleTokkelTap(Ref<ITappable> tapped, PointerEvent) {
  const auto figure = tapped.As<Tokkel>();
  // During an activity the tap belongs to that activity. Without this check, a figure holding the
  // camera would play its default reaction on top of taking the photo.
  if (figure && !figure->CurrentActivity()) figure->PerformDefaultTapReaction();
}

void SnapHappySampleController::HandleCameraConnectedAndReleased(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // The camera joins a brick that is part of the figure, so the figure is looked up among its
  // parents. There is none when the camera was put on an ordinary brick, and nothing happens then.
  if (const auto figure = other ? other->GetInParent<Tokkel>() : nullptr) figure->SetCurrentActivity(snapHappyActivity);
}

void SnapHappySampleController::HandleCameraDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const auto figure = other ? other->GetInParent<Tokkel>() : nullptr) figure->SetCurrentActivity(nullptr);
}

void SnapHappySampleController::HandleCameraTap(Ref<ITappable>, PointerEvent) {
  // Tapping the camera itself takes a photo whether or not a figure holds it.
  photoEffect->TakePhoto(brickCamera->Position());
}

// ---- SurferTokkel

void SurferTokkel::OnStart() {
  KanvoZorbinTokkel::OnStart();
  // Follows the base class's start. Without a target, the figure looks about as the base class has
  // it.
  if (lookTarget) GetLookingController()->SetObjectOfInterestIndefinitely(lookTarget);
}

// ---- ValidationSample

bool ValidationSample::IsValid(std::vector<std::string>& errorMessages) {
  // The list may arrive with messages from elsewhere, so only growth counts as failure: if it
  // comes with 2 and one check fails, it ends at 3 and the result is false. The checks do not stop
  // at the first failure, so one call reports them all.
  const std::size_t before = errorMessages.size();
  if (greaterThanZero <= 0) errorMessages.emplace_back("greaterThanZero must be greater than zero.");
  if (cantBeNone == TestEnum::None) errorMessages.emplace_back("cantBeNone cannot be set to 'None'.");
  if (mustHaveAtLeastOneElement && mustHaveAtLeastOneElement->empty()) {
    errorMessages.emplace_back("mustHaveAtLeastOneElement must have at least one element.");
  }
  return errorMessages.size() == before;
}

// ---- VolumetricLiquidSplashTest

void VolumetricLiquidSplashTest::OnCreate() { liquid->onSplash.Add(this, &VolumetricLiquidSplashTest::HandleSplash); }

void VolumetricLiquidSplashTest::HandleSplash() {
  // A splash during playback is dropped, so quick splashes do not restart the effect.
  if (!splashParticleSystem->IsPlaying()) splashParticleSystem->Play();
}

}  // namespace KanvoVesko::Scratch
