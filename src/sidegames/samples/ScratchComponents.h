#pragma once

#include "activity/photos/PhotoEffects.h"
#include "activity/scenery/TexturePainter.h"
#include "activity/ui/CounterUI.h"
#include "activity/water/VolumetricLiquid.h"
#include "devtools/validation/IValidatable.h"
#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "input/touch/Touchables.h"

// Small pieces of the sample scenes, each of which shows one shared service at work.
namespace KanvoVesko::Scratch {

// Figures wave at the camera when left alone; a tap makes one holding several snacks cheer, and one holding none play.
class SampleActivity : public BaseActivityController {
 public:
  void HandleTimeOut() override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;

 protected:
  void OnCreate() override;

 private:
  MainCameraRef mainCamera;
};

// Each says in the log what a finger did to it.
class ScratchAbstractTappable : public AbstractTappable {
 public:
  void HandleTap(PointerEvent) override;
};

class ScratchAbstractTouchable : public AbstractDraggable {
 public:
  void HandleTap(PointerEvent) override;
  void HandleDragBegin(PointerEvent) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
};

// A tap on the touchable sends an icon from a point in the world into the counter's next slot.
class CollectableUIExample : public Component {
 public:
  Ref<CounterUIController> counterUIController;
  Ref<TouchInput> exampleTouch;
  Ref<Node> transitionUISpawnPosition;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleTap(PointerEvent pointer);
};

// A photo from the brick camera for each tap on a figure taking part.
class ScratchSnapHappyActivity : public AbstractActivityController {
 public:
  Ref<HandAccessoryItem> brickCamera;
  Ref<RenderTexturePhotoEffect> photoEffect;

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkel> figure) override;
  void HandleTimeOut() override {}
  void ResetActivity() override {}

 private:
  void HandleTap(Ref<ITappable> tapped, PointerEvent pointer);
};

// A figure that holds the brick camera is in the photo activity, and tapping it, or the camera, takes a photo.
class SnapHappySampleController : public Component {
 public:
  std::vector<Ref<Tokkel>> tokkels;
  Ref<RenderTexturePhotoEffect> photoEffect;
  Ref<HandAccessoryItem> brickCamera;
  Ref<Camera> snapHappyRenderCamera;
  Ref<ScratchSnapHappyActivity> snapHappyActivity;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void HandleTokkelTap(Ref<ITappable> tapped, PointerEvent pointer);
  void HandleCameraConnectedAndReleased(Ref<BrickConnectivity> camera, Ref<BrickConnectivity> other);
  void HandleCameraDisconnected(Ref<BrickConnectivity> camera, Ref<BrickConnectivity> other);
  void HandleCameraTap(Ref<ITappable> tapped, PointerEvent pointer);

  Ref<Camera> mainCamera;
};

// Looks at its target for ever.
class SurferTokkel : public KanvoZorbinTokkel {
 public:
  Ref<Node> lookTarget;

 protected:
  void OnStart() override;
};

// Shows the scene validator's messages.
class ValidationSample : public Component, public Wenmoor::AssetValidation::IValidatable {
 public:
  enum class TestEnum { None = 0, Foo = 1, Bar = 2 };

  float greaterThanZero = 0;
  TestEnum cantBeNone = TestEnum::None;
  std::optional<std::vector<int>> mustHaveAtLeastOneElement;  // a missing list passes

  bool IsValid(std::vector<std::string>& errorMessages) override;
};

// Plays the particles when the liquid splashes, unless they are playing already.
class VolumetricLiquidSplashTest : public Component {
 public:
  Ref<VolumetricLiquid> liquid;
  Ref<ParticleSystem> splashParticleSystem;

 protected:
  void OnCreate() override;

 private:
  void HandleSplash();
};

}  // namespace KanvoVesko::Scratch
