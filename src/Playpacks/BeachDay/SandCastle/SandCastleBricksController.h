#pragma once

#include "Playpacks/BeachDay/SandCastle/SandCastleDraggableBrick.h"
#include "engine/render/Camera.h"

namespace Engine {
class UiButton;
}

namespace KanvoVesko::BeachDay {

class SandCastleBrickRotateOutline;
class SandCastleInspiration;

// What the bricks need of the list they are pulled from.
class ISandCastleBrickDispenser {
 public:
  virtual ~ISandCastleBrickDispenser() = default;
  virtual Ref<Node> ListNode() const = 0;
  virtual void AnimateIn() = 0;
  virtual void AnimateOut() = 0;
  virtual bool IsLocked() const = 0;
  virtual void SetLocked(bool value) = 0;
};

// Every brick of the sand castle: the half-built castle and each one taken from the list. A brick let go in the air
// hangs there, bobbing, with the ring and its turn buttons, until another is taken or the building ends; one thrown
// upward flies off the screen; the hoover clears them all, the castle's own too. At 300 bricks the list locks.
class SandCastleBricksController final : public Component {
 public:
  static constexpr int brickLimit = 300;

  Ref<SandCastleBrickRotateOutline> rotateOutline;
  Ref<BrickConnectivity> baseBrick;  // dropped bricks go under it
  Ref<ISandCastleBrickDispenser> brickDispenser;
  Ref<Node> dropPlaneRefTransform;  // its forward is the drop plane's normal
  Ref<SandCastleInspiration> inspiration;
  Ref<UiButton> hooverButton, rotateLeftButton, rotateRightButton;

  const std::vector<Ref<SandCastleDraggableBrick>>& AllBricks() const { return allBricks; }
  Ref<SandCastleDraggableBrick> CurrentlyDraggedBrick() const { return currentlyDraggedBrick; }
  Ref<SandCastleDraggableBrick> HangingBrick() const { return hangingBrick; }

  void HandleGameStarted();
  void HandleGameEnded();
  void AddNewKanvoBrick(Ref<SandCastleDraggableBrick> brick);
  void TryLockBrickDispenser();
  void HangBrick(Ref<BaseDraggableBrick> brick);
  void DropBrick(Ref<SandCastleDraggableBrick> brick);
  void HooverUp();
  void RotateDraggedBrick(float angle);
  void RotateDraggedBrickClockwise() { RotateDraggedBrick(QuarterTurn); }
  void RotateDraggedBrickCounterclockwise() { RotateDraggedBrick(-QuarterTurn); }
  void FlickDiscardBrick(Ref<SandCastleDraggableBrick> brick, Vec3 velocity);
  // Figures jump off it, and what is not a list brick is taken off and dropped to the surface below.
  void SaveAttachedNonBYOBricks(Ref<BrickConnectivity> connectivity);
  void PlayClickSound(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  void PlayUnclickSound(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);

  void HandleBrickDragBegin(Ref<SandCastleDraggableBrick> brick);
  void HandleBrickDragLateUpdate(Ref<SandCastleDraggableBrick> brick);
  void HandleBrickDragEnd(Ref<SandCastleDraggableBrick> brick);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float QuarterTurn = 90;

  Routine BobRoutine();
  // It and what is attached to it leave the activity, as at a flick; what is not a list brick is saved first.
  void DiscardWithAttachedBricks(Ref<SandCastleDraggableBrick> brick);
  void ShowRingAt(Ref<Component> brick);
  void HideRing();
  void ShowHoover(bool value);
  void SetBricksTouchable(bool value);

  std::vector<Ref<SandCastleDraggableBrick>> allBricks;
  Ref<SandCastleDraggableBrick> currentlyDraggedBrick, hangingBrick;
  Plane dropPlane;
  MainCameraRef mainCam;
  RoutineHandle hangingBrickCoroutine;
};

}  // namespace KanvoVesko::BeachDay
