#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Wenmoor::Touch {
class IDraggable;
class MultiTouchInput;
}  // namespace Wenmoor::Touch

namespace Wenmoor::CameraInput {

enum class CardinalDirections { North, East, South, West };

// The camera rig of a scene that the child pans. Fingers and scripts move the rig, which is this node; zooms and
// overrides move the main camera below it. The node also carries a MultiTouchInput. One to a scene.
class CameraController : public Component {
 public:
  enum class CameraState { None, Zooming, Override };

  Ref<BoxCollider> screenPlaneCollider;  // its node gives the plane that a finger holds above the ground
  Ref<Collider> panBoundsCollider;       // what the rig must keep looking into
  Ref<Node> panBoundsRaycasterRef;       // its forward is the direction of that look
  bool zAxis = false;                    // also pan and scroll along the screen's vertical
  float squareScreenOffset = 0;          // how far the camera is pulled back at 4:3

  // The camera is pulled back in full at 4:3 and squarer, not at all at 16:9 and wider, and in part between.
  static constexpr float SquareAspect = 1.3333334f, WideAspect = 1.7777778f;

  static Ref<CameraController> Instance() { return instance; }
  Ref<MultiTouchInput> GetMultiTouchInput() const { return multiTouchInput; }
  CameraState State() const { return cameraState; }
  // 0 at 16:9 and wider.
  float GetSquareScreenOffset() const;

  // ---- The rig
  // Scrolls along while the item is carried near an edge of the screen.
  void HandleItemStartDrag(Ref<IDraggable> draggable);
  // A pan's release, an override or another such move ends it without the callback.
  void AnimateCameraPosition(Vec3 startPos, Vec3 endPosition, float maxSpeed, Callback<> callback = {});
  void ResetHeightAndOrientation();

  // ---- The main camera. Each move replaces the one under way, and its state lasts until a reset.
  // To a world pose. Fingers are ignored meanwhile, and the screen plane, which stays with the rig, is switched off
  // so that it stands in front of nothing the camera now looks at.
  void OverrideMainCameraPosition(Vec3 targetPosition, Quat targetRotation, float duration, Callback<> callback = {});
  // A touch resets these two.
  void ZoomMainCamera(float amount, float duration, Callback<> callback = {});
  void ZoomMainCameraTarget(Vec3 target, float offset, float duration, Callback<> callback = {});
  void ResetMainCameraPosition(float duration, Callback<> callback = {});

  // For this frame, looks past something that covers a part (0..1) of the view at one edge.
  void CompensateForViewportObstruction(CardinalDirections screenEdge, float normalizedAmount);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnLateTick() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleTouchBegin();
  void HandleDragBegin();
  void HandleDragUpdate(const std::vector<PointerEvent>& pointers);
  void HandleDragEnd();
  void HandleTap();
  void ResetInputs();
  Vec3 PickPoint(const Plane& plane, Vec2 screenPosition) const;
  void SampleVelocity();

  Ray BoundsRay(Vec3 rigPosition) const;
  bool IsInBounds(Vec3 rigPosition) const;
  Vec3 WayBackIntoBounds(Vec3 rigPosition) const;
  bool TryMoveRig(Vec3 offset);

  Routine FlickRoutine();
  Routine SnapBackRoutine();
  void SetState(CameraState state);
  Routine SmoothResetHeightRoutine();
  Routine ItemDragRoutine(Ref<IDraggable> draggable);
  Routine AnimateCameraPositionRoutine(Vec3 startPos, Vec3 endPosition, float maxSpeed, Callback<> callback);

  void StopMainCameraMoves();
  void StopScriptedRigMoves();
  Ref<Node> CameraNode() const;
  void StartMainCameraMove(RoutineHandle& handle, Pose localTarget, float duration, Callback<> callback);

  static inline Ref<CameraController> instance;

  CameraState cameraState = CameraState::None;
  Ref<MultiTouchInput> multiTouchInput;
  MainCameraRef mainCam;
  Vec3 mainCamBaseLocalPosition;
  Quat mainCamBaseLocalRotation;
  RoutineHandle zoomRoutine, overrideRoutine;

  // As they were at the last re-anchoring; the lists have an entry for each finger.
  std::vector<PointerEvent> anchoredPointers;
  std::vector<Vec2> pointerInitScreenPositions;
  std::vector<Plane> pointerInitPlanes;
  Vec3 initPos;
  bool isPannedOutside = false;  // by fingers; a script may put the rig where it likes

  float velocityCheckTimer = 0;
  Vec3 prevVelocityCheckPos;
  Vec3 camVelocity;

  float defaultYPos = 0;
  Quat defaultOrientation;
  int animateCameraPositionRoutineID = 0, smoothResetHeightRoutineID = 0;

  float compensationTop = 0, compensationRight = 0, compensationBottom = 0, compensationLeft = 0;
};

}  // namespace Wenmoor::CameraInput
