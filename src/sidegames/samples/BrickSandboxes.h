#pragma once

#include "engine/render/Camera.h"
#include "engine/streams/Subject.h"
#include "figures/Tokkel.h"
#include "foundation/timing/TimeOutManager.h"
#include "input/lists/DragOutElement.h"

namespace Engine {
class UiButton;
}
namespace Wenmoor::UI {
class DragOutFromScrollListHandler;
}
namespace KanvoVesko::BYO::UI {
class BYODispenser;
}

namespace KanvoVesko::Scratch {

class TestValidatorGeneric;

// What the two building samples share: bricks that fall when they are let go, and figures that keep out of the way.
class BrickSandbox : public Component {
 public:
  Ref<Tokkel> zorbin;
  Ref<Node> centerStage;  // where a figure comes back to

 protected:
  void ListenTo(Ref<BaseDraggableBrick> brick);
  void StopListeningTo(Ref<BaseDraggableBrick> brick);
  // Every figure on it jumps off: one left on it would fly off with it, still joined to it.
  void ShakeFiguresOff(Ref<BrickConnectivity> brick, bool thenWalkBack = false);

  // For a brick that was let go in the air.
  virtual void HandleBrickReleased(Ref<BaseDraggableBrick> brick);
  // For each brick of a group that has wholly left the screen, the last reached first. The figures are off it.
  virtual void HandleBrickGone(Ref<BaseDraggableBrick> brick) = 0;

 private:
  void HandleBrickDragBegin(Ref<IDraggable> dragged, PointerEvent pointer);
  void HandleBrickDragEnd(Ref<IDraggable> dragged, PointerEvent pointer);
  void HandleBrickVisibilityChanged(Ref<Node> node, bool isVisible);
  void WalkBack(Ref<Tokkel> figure);
};

// Endless bricks from a tray. One is thrown away with an upward flick, and all of them with the tray's button.
class SampleBYODispenserController : public BrickSandbox, public ITimeOutHandler {
 public:
  std::vector<Ref<BaseDraggableBrick>> startingBricks;
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> scrollRectHandler;
  Ref<BYO::UI::BYODispenser> dispenser;
  Template<Node> poofParticles, trailParticles;    // for a flicked brick
  Ref<TestValidatorGeneric> testValidatorGeneric;  // optional

  const std::vector<Ref<BaseDraggableBrick>>& BricksInScene() const { return bricksInScene.Items(); }
  void HandleTimeOut() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { timeoutManager.Clear(); }
  void HandleBrickReleased(Ref<BaseDraggableBrick> brick) override;
  void HandleBrickGone(Ref<BaseDraggableBrick> brick) override;

 private:
  static constexpr float TimeoutDuration = 8;

  void HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer);
  void Manage(Ref<BaseDraggableBrick> brick);
  void Forget(Ref<BaseDraggableBrick> brick);
  void FlickDiscardBrick(Ref<BaseDraggableBrick> brick, Vec3 velocity);
  void HooverUp();

  WatchedList<Ref<BaseDraggableBrick>> bricksInScene;
  TimeOutManager timeoutManager;
  MainCameraRef mainCamera;
};

// A fixed set of bricks, and a button that blows the build sky high. What leaves the screen rains back in.
class SampleBYOFixedBricksController : public BrickSandbox {
 public:
  std::vector<Ref<BaseDraggableBrick>> bricks;
  Ref<UiButton> blowUpButton;

 protected:
  void OnStart() override;
  void HandleBrickGone(Ref<BaseDraggableBrick> brick) override;

 private:
  void BlowUpTheBuild();
  void DropBrick(Ref<BrickConnectivity> brick);

  Subject<Ref<BrickConnectivity>> fallingBricks;
  BrickList waitingBricks;  // those of `fallingBricks` that have not been dropped yet
};

}  // namespace KanvoVesko::Scratch
