#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "foundation/timing/TimeOutManager.h"
#include "input/lists/DragOutElement.h"

namespace Engine {
class Collider;
class ParticleSystem;
class UiButton;
}  // namespace Engine
namespace Wenmoor::UI {
class DragOutFromScrollListHandler;
}
namespace KanvoVesko::BYO::UI {
class BYODispenser;
}

namespace KanvoVesko::GoForADrive {

class BuildBigThingCharactersController;
class BuildBigThingStatue;

// Every brick in play on the statue's stage: the statue's own and each one pulled out of the panel. It blows the loose
// part of the statue apart, locks the panel while 300 bricks are out, gives released bricks their bodies, throws away
// those flicked upward and hoovers everything up for the reset button.
class BuildBigThingBricksController final : public Component, public ITimeOutHandler {
 public:
  static constexpr int brickLimit = 300;

  std::vector<Ref<BrickConnectivity>> plinth;  // on which the statue stands
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> scrollRectHandler;
  Ref<BYO::UI::BYODispenser> dispenser;
  std::vector<Ref<UiButton>> dragOutElementButtons;
  Template<Node> trailParticles, poofParticles;  // for a flicked brick

  const std::vector<Ref<BaseDraggableBrick>>& Bricks() const { return bricks; }
  const std::vector<Ref<BrickConnectivity>>& Plinth() const { return plinth; }
  const std::vector<Ref<BaseDraggableBrick>>& GiantPeanutBricks() const { return giantPeanutBricks; }
  bool IsDispenserLocked() const { return isDispenserLocked; }

  void AddStatue(Ref<BuildBigThingStatue> statue);
  void BreakStatue();
  void SetTouchable(bool value);
  void DestroyBrick(Ref<BaseDraggableBrick> brick);
  void DestroyBricks();
  void HooverUp();
  void SetDispenserLocked(bool value);
  void HandleTimeOut() override;

  void HandleElementDraggedOut(Ref<UI::IDragOutElement> element, PointerEvent pointer);
  void HandleBrickDragBegin(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float FlickSpeed = 20, FlickSeconds = 0.2f;

  Ref<BuildBigThingCharactersController> Characters() const;
  void Manage(Ref<BaseDraggableBrick> brick);
  void Forget(Ref<BaseDraggableBrick> brick);
  void ShakeFiguresOff(Ref<BrickConnectivity> brick);
  void UnlockBelowLimit();
  Routine FlickDiscardBrickRoutine(Ref<BaseDraggableBrick> brick, Vec3 velocity);

  std::vector<Ref<BaseDraggableBrick>> bricks, giantPeanutBricks;
  MainCameraRef cam;
  bool isDispenserLocked = false;
};

// One of the two walls just beyond the screen's sides. A brick that reaches it is gone, and what stood on it or hung
// under it falls.
class BuildBigThingBrickDestroyer final : public Component, public ITriggerListener {
 public:
  Ref<BuildBigThingBricksController> bController;
  Ref<Collider> col;
  bool isAlignedWithLeftSide = true;
  float offset = 3;

  // Stands it at its edge of the screen, the first time only, along that side of the view with its forward away from
  // the camera. Its collider must not reach behind the camera, where every line of sight from the stage goes on out of
  // the view.
  void HandleTransitionInComplete();
  void OnTriggerEnter(Ref<Collider> other) override;

 protected:
  // Before the scene's controller starts, which may place it at once.
  void OnCreate() override;

 private:
  MainCameraRef cam;
  bool isSetupNeeded = true;
};

}  // namespace KanvoVesko::GoForADrive
