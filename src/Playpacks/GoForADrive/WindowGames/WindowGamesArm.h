#pragma once

#include "engine/render/Resources.h"
#include "engine/streams/Subject.h"
#include "engine/tween/TweenHandle.h"
#include "input/touch/Touchables.h"

namespace Engine {
class SpriteRenderer;
}

namespace KanvoVesko::GoForADrive {

class WindowGamesAbstractObstacleElement;

// Zorbin's arm out of the car window. A tap jumps, a second tap in the air jumps again, and a short drag lifts it;
// then it falls back under gravity and bobs while it waits.
class WindowGamesArm : public AbstractDraggable3D {
 public:
  static constexpr float DefaultHandY = -4.312f;
  static constexpr float DefaultJumpHeight = 2.5f;
  static constexpr float DefaultArmX = -1.042f;
  // Where the arm hangs out of the window, whatever the finger's x.
  static constexpr float PinnedX = 199.5f;
  static constexpr float DragCancelSeconds = 0.75f;

  Ref<Node> handTransform, armTransform;
  float groundLevel = 0;
  SpritePtr downSprite;
  Ref<SpriteRenderer> handRenderer;

  // After every landing.
  const Stream<Ref<WindowGamesArm>>& DropComplete() const { return dropComplete; }
  bool IsSingleJumping() const { return isSingleJumping; }
  bool IsDoubleJumping() const { return isDoubleJumping; }

  void Jump();
  // At the top edge of the view, out of reach of fingers until the first drop lands.
  void SetInitialPosition(Ref<Camera> camera);
  void DoInitialDropDown();
  void HandleObstacleHit(Ref<WindowGamesAbstractObstacleElement> element);

  void HandleTap(PointerEvent) override { Jump(); }
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragLateUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  Vec3 ModifyDragPosition(Vec3 dragPos) override { return {PinnedX, dragPos.y, dragPos.z}; }

 private:
  void SingleJump();
  void DoubleJump();
  void StartDrop(float gravity, bool touchableOnLanding);
  void StopDrop() { dropDownRoutine.Stop(); }
  Routine DropDown(float gravity, bool touchableOnLanding);
  void CancelDrag();
  void PlaySound(const std::string& id);

  RoutineHandle dropDownRoutine;
  bool isSingleJumping = false, isDoubleJumping = false;
  TweenHandle bounceSequence;
  Subject<Ref<WindowGamesArm>> dropComplete;
};

// Anywhere on the screen: a tap there is a tap on the arm.
class WindowGamesArmTapHandler : public AbstractTappable {
 public:
  Ref<WindowGamesArm> arm;

  void HandleTap(PointerEvent pointer) override;
};

}  // namespace KanvoVesko::GoForADrive
