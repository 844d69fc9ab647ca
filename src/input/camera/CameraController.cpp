/*
 * Moves two things separately: the rig, which is this component's own node, and the main camera's
 * local pose. Touch events pan the rig, and on release it glides on or returns into its bounds
 * while its height settles; dragged items scroll it at the screen's edges. Overrides, zooms and
 * resets blend the camera between its base pose and a target. The camera state decides who is in
 * charge: during an override, touches and obstruction shifts are ignored. Rig routines are
 * superseded through counters, camera moves through stored handles.
 */
#include "input/camera/CameraController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/CameraExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/MultiTouchInput.h"
#include "input/touch/TouchInterfaces.h"

namespace Wenmoor::CameraInput {
namespace {

constexpr float BoundsRayLength = 100;
// The share of the overshoot that is taken back: a pan 3 units outside shows as about 2.
constexpr float RubberBand = 0.333f;
// A return over 5 units takes half a second.
constexpr float SnapBackSecondsPerUnit = 0.1f;
constexpr float VelocitySampleSeconds = 0.05f;
constexpr float MinFlickSpeed = 0.1f;
constexpr float TouchResetSeconds = 0.5f;
constexpr float HeightSmoothTime = 0.5f, ScriptedSmoothTime = 0.2f;
constexpr float ArrivalDistance = 0.001f;
constexpr float EdgeScrollSpeed = 3;
// Fractions of the screen.
constexpr float ScrollBand = 0.15f, ArmingBand = 0.2f, MaxCompensation = 0.5f;
constexpr float MaxCompensationAngle = 3, MaxCompensationShift = 2.5f;

const Plane Ground(Up, Zero);

Vec3 Intersect(const Plane& plane, const Ray& ray) { return Utils::GetPlaneAndRayIntersectionPoint(plane, ray, true); }

// -2 at the screen's near edge and 2 at its far one, from ±1 where the bands begin; 0 between them.
float EdgePull(float position, float size) {
  // On a size of 1000 the bands end at 150 and begin at 850: position 75 gives -1.5 and 925 gives
  // 1.5.
  if (position < ScrollBand * size) return -Utils::RemapValue(position, 0, ScrollBand * size, 2, 1);
  if (position > (1 - ScrollBand) * size) return Utils::RemapValue(position, (1 - ScrollBand) * size, size, 1, 2);
  return 0;
}

float Compensation(float difference, float atMost) {
  // A difference of 0.25 gives half of `atMost`, and one beyond 0.5 gives no more than the whole.
  return Utils::RemapValue(Clamp(difference, -MaxCompensation, MaxCompensation), 0, MaxCompensation, 0, atMost);
}

}  // namespace

void CameraController::OnCreate() {
  instance = this;
  multiTouchInput = Get<MultiTouchInput>();
  mainCam = Camera::Main();
  // Puts the camera on the rig, drawn back along its line of sight on squarer screens. This must
  // come before OnStart, which records the result as the base pose.
  CameraNode()->SetPosition(Position() - CameraNode()->Forward() * GetSquareScreenOffset());
  defaultYPos = Position().y;
  defaultOrientation = GetNode()->Rotation();
}

void CameraController::OnStart() {
  // Zooms and resets measure from this pose, so nothing may move the camera between OnCreate and
  // here without becoming part of it.
  mainCamBaseLocalPosition = CameraNode()->LocalPosition();
  mainCamBaseLocalRotation = CameraNode()->LocalRotation();
}

void CameraController::OnEnable() {
  multiTouchInput->onTouchBegin.Add(this, &CameraController::HandleTouchBegin);
  multiTouchInput->onDragUpdate.Add(this, &CameraController::HandleDragUpdate);
  multiTouchInput->onDragBegin.Add(this, &CameraController::HandleDragBegin);
  multiTouchInput->onDragEnd.Add(this, &CameraController::HandleDragEnd);
  multiTouchInput->onTap.Add(this, &CameraController::HandleTap);
  if (const auto animator = Get<Animator>()) animator->SetEnabled(false);
}

void CameraController::OnDisable() {
  if (multiTouchInput) {
    multiTouchInput->onTouchBegin.RemoveAllOf(this);
    multiTouchInput->onDragUpdate.RemoveAllOf(this);
    multiTouchInput->onDragBegin.RemoveAllOf(this);
    multiTouchInput->onDragEnd.RemoveAllOf(this);
    multiTouchInput->onTap.RemoveAllOf(this);
  }
  anchoredPointers.clear();  // others may move the rig meanwhile
  StopScriptedRigMoves();
  overrideRoutine.Stop();
  // The override was stopped midway. While the node is still active, this leads the camera home
  // and ends the state that blocks panning.
  if (cameraState == CameraState::Override && mainCam) ResetMainCameraPosition(TouchResetSeconds);
}

void CameraController::OnDestroy() {
  // A newer controller may have taken the place already, and it must stay.
  if (instance == this) instance = nullptr;
}

Ref<Node> CameraController::CameraNode() const { return mainCam->GetNode(); }

float CameraController::GetSquareScreenOffset() const {
  // Rises from nothing at WideAspect to the full offset at SquareAspect, and is held at those
  // values beyond them.
  return squareScreenOffset * Clamp01(Utils::RemapValue(mainCam->Aspect(), WideAspect, SquareAspect, 0, 1));
}

// ---- Panning

void CameraController::HandleTouchBegin() {
  if (cameraState == CameraState::Override) return;
  // One more finger changes the average, so all of them are anchored afresh at the rig's present
  // position; otherwise the rig would jump.
  ResetInputs();
  // Also ends a running flick, whose loop watches this speed.
  camVelocity = {};
  ResetMainCameraPosition(TouchResetSeconds);
}

void CameraController::HandleDragBegin() {
  // A second finger must not restart the velocity measurement of a pan under way.
  if (cameraState == CameraState::Override || multiTouchInput->TouchEvents().size() != 1) return;
  velocityCheckTimer = 0;
  camVelocity = {};
  prevVelocityCheckPos = Position();
  ResetMainCameraPosition(TouchResetSeconds);
}

void CameraController::HandleDragUpdate(const std::vector<PointerEvent>& pointers) {
  if (cameraState == CameraState::Override) return;
  // A finger may have come during an override, or gone without a drag end.
  if (pointers != anchoredPointers) ResetInputs();
  if (anchoredPointers.empty()) return;

  Vec3 sum;
  for (int i = 0; i < CountOf(anchoredPointers); ++i) {
    const PointerEvent pointer = anchoredPointers[i];
    // Without the z axis the finger's height is held at its starting value, so only sideways
    // movement pans.
    if (!zAxis) pointer->position.y = pointerInitScreenPositions[i].y;
    // Both points are picked through the camera as it stands now. The rig's own movement along the
    // plane since the anchoring therefore cancels out and does not feed back into the pan.
    sum += PickPoint(pointerInitPlanes[i], pointer->position) -
           PickPoint(pointerInitPlanes[i], pointerInitScreenPositions[i]);
  }
  // The rig goes against the fingers, so that the ground stays under them, by their average: drags
  // of 2 and 4 units move it by 3.
  Vec3 newPos = initPos - sum / CountOf(anchoredPointers);
  isPannedOutside = !IsInBounds(newPos);
  // Worked out from the anchor on each update, so the pull does not build up while the finger
  // rests.
  if (isPannedOutside) newPos += RubberBand * WayBackIntoBounds(newPos);
  GetNode()->SetPosition(newPos);
  SampleVelocity();
}

void CameraController::HandleDragEnd() {
  if (cameraState == CameraState::Override) return;
  ResetInputs();
  // With fingers still down the pan goes on from their new anchors; only the last one to leave
  // releases the rig.
  if (!anchoredPointers.empty()) return;
  StartRoutine(IsInBounds(Position()) ? FlickRoutine() : SnapBackRoutine());
  // Ends a scripted move of the rig that would otherwise compete with the flick or the return.
  ++animateCameraPositionRoutineID;
  StartRoutine(SmoothResetHeightRoutine());
}

// The finger broke off a snap-back, or outstayed the one that panned.
void CameraController::HandleTap() {
  // The flag is set by panning alone and cleared by scripted moves, so a rig that a script placed
  // outside is not pulled back by a tap.
  if (isPannedOutside && !IsInBounds(Position())) HandleDragEnd();
}

// Each finger takes hold of the ground or of the screen plane, whichever is nearer under it.
void CameraController::ResetInputs() {
  const Ref<Node> screen = screenPlaneCollider->GetNode();
  const Plane screenPlane(-screen->Forward(), screen->Position());
  anchoredPointers = multiTouchInput->TouchEvents();
  pointerInitScreenPositions.clear();
  pointerInitPlanes.clear();
  for (PointerEvent pointer : anchoredPointers) {
    const auto reach = [&](const Plane& plane) {
      return Distance(PickPoint(plane, pointer->position), mainCam->Position());
    };
    pointerInitScreenPositions.push_back(pointer->position);
    // The choice is kept until the next anchoring; changing planes in mid-drag would make the
    // picked points leap.
    pointerInitPlanes.push_back(reach(Ground) < reach(screenPlane) ? Ground : screenPlane);
  }
  initPos = Position();
}

Vec3 CameraController::PickPoint(const Plane& plane, Vec2 screenPosition) const {
  return Intersect(plane, CameraExtensions::ScreenPointToRay2D(mainCam, screenPosition));
}

void CameraController::SampleVelocity() {
  // Averages over a little more than 0.05 seconds, since single frames are too uneven to flick by:
  // 0.3 units in 0.06 seconds is a speed of 5.
  if (velocityCheckTimer > VelocitySampleSeconds) {
    camVelocity = (Position() - prevVelocityCheckPos) / velocityCheckTimer;
    prevVelocityCheckPos = Position();
    velocityCheckTimer = 0;
  }
  velocityCheckTimer += Time::Delta();
}

// ---- Bounds

Ray CameraController::BoundsRay(Vec3 rigPosition) const { return {rigPosition, panBoundsRaycasterRef->Forward()}; }

bool CameraController::IsInBounds(Vec3 rigPosition) const {
  // The rig counts as inside when the line from it along the raycaster's forward meets the bounds
  // within BoundsRayLength, so the test concerns what it looks at, not where it stands.
  return panBoundsCollider->Raycast(BoundsRay(rigPosition), BoundsRayLength).has_value();
}

Vec3 CameraController::WayBackIntoBounds(Vec3 rigPosition) const {
  const Vec3 lookedAt = Intersect(Ground, BoundsRay(rigPosition));
  // Both ends lie on the ground, so the way back is level and can be added to the rig's position
  // without changing its height.
  return Ground.ClosestPoint(panBoundsCollider->ClosestPoint(lookedAt)) - lookedAt;
}

bool CameraController::TryMoveRig(Vec3 offset) {
  // All or nothing: a step that would end outside is refused whole, not shortened to the edge. The
  // flick takes the refusal as its end.
  if (!IsInBounds(Position() + offset)) return false;
  GetNode()->Translate(offset);
  return true;
}

// ---- Moves of the rig

// The speed falls by the frame, not by the second.
Routine CameraController::FlickRoutine() {
  while (Magnitude(camVelocity) > MinFlickSpeed) {
    // Each frame takes off between 0.25 and 0.5 for speeds from 0 to 10: a speed of 4 loses 0.35.
    camVelocity = MoveTowards(camVelocity, Zero, Utils::RemapValue(Magnitude(camVelocity), 0, 10, 0.25f, 0.5f));
    if (!TryMoveRig(camVelocity * Time::Delta())) break;
    co_await NextFrame();
  }
}

Routine CameraController::SnapBackRoutine() {
  const Vec3 start = Position();
  const Vec3 target = start + WayBackIntoBounds(start);
  const float duration = Distance(start, target) * SnapBackSecondsPerUnit;
  // A new touch ends the return at once and leaves the rig to the finger.
  for (float time = 0; time < duration && multiTouchInput->TouchEvents().empty();) {
    // Counted before the move, so the last pass reaches a share of 1 and lands on the target.
    time += Time::Delta();
    GetNode()->SetPosition(Lerp(start, target, Easing::Quadratic::Out(Clamp01(time / duration))));
    co_await NextFrame();
  }
}

// It slides along the line of sight, so the view keeps its middle.
Routine CameraController::SmoothResetHeightRoutine() {
  // Taking a new number retires any earlier run, which sees the mismatch when it next wakes; two
  // would fight over the height.
  const int id = ++smoothResetHeightRoutineID;
  const Plane level(Up, Up * defaultYPos);
  Vec3 velocity;
  while (std::abs(Position().y - defaultYPos) > ArrivalDistance && id == smoothResetHeightRoutineID) {
    // Found anew each frame, because a flick or a return may be moving the rig sideways at the
    // same time.
    const Vec3 target = Intersect(level, {mainCam->Position(), CameraNode()->Forward()});
    GetNode()->SetPosition(SmoothDamp(Position(), target, velocity, HeightSmoothTime));
    co_await NextFrame();
  }
}

void CameraController::HandleItemStartDrag(Ref<IDraggable> draggable) {
  if (draggable->IsDraggable()) StartRoutine(ItemDragRoutine(draggable));
}

// An item picked up at an edge scrolls nothing until it has been to the middle.
Routine CameraController::ItemDragRoutine(Ref<IDraggable> draggable) {
  bool armed = false;
  // The wait sits in the loop's step, so each `continue` below also lets a frame pass instead of
  // spinning.
  for (; draggable && draggable->IsDragging(); co_await NextFrame()) {
    const Ref<TouchInput> input = draggable->GetTouchInput();
    const Ref<Camera> camera = input->InputCamera();
    // Items seen by another camera, such as one for the interface, must not scroll the world.
    if (!camera || camera->GetNode()->Tag() != Camera::MainTag || !input->TouchData()) continue;

    const Vec2 finger = input->TouchData()->position, screen = Screen::Size();
    if (!armed) {
      // On a width of 1000 this needs a finger between 200 and 800. The arming margin is wider
      // than the scroll band, so arming never falls inside a band.
      armed = finger.x > ArmingBand * screen.x && finger.x < (1 - ArmingBand) * screen.x;
      continue;
    }
    // With the pull of 1 to 2 this makes 3 to 6 units a second, whatever the frame rate, for a rig
    // axis of length 1.
    const float stride = EdgeScrollSpeed * Time::Delta();
    TryMoveRig(GetNode()->Right() * EdgePull(finger.x, screen.x) * stride);
    // Tried apart from the sideways step, so that a bound met on one axis still lets the rig slide
    // along the other.
    if (zAxis) TryMoveRig(GetNode()->Forward() * EdgePull(finger.y, screen.y) * stride);
  }
}

void CameraController::AnimateCameraPosition(Vec3 startPos, Vec3 endPosition, float maxSpeed, Callback<> callback) {
  // Must come before the routine starts: the routine reads the counter raised here, and its
  // predecessor finds its own number outdated.
  StopScriptedRigMoves();
  StartRoutine(AnimateCameraPositionRoutine(startPos, endPosition, maxSpeed, callback));
}

Routine CameraController::AnimateCameraPositionRoutine(Vec3 startPos, Vec3 endPosition, float maxSpeed,
                                                       Callback<> callback) {
  const int id = animateCameraPositionRoutineID;
  Vec3 velocity;
  GetNode()->SetPosition(startPos);
  while (Distance(Position(), endPosition) > ArrivalDistance) {
    GetNode()->SetPosition(SmoothDamp(Position(), endPosition, velocity, ScriptedSmoothTime, maxSpeed));
    co_await NextFrame();
    // Checked right after the wait, before another position is written. A superseded move ends
    // without its callback.
    if (id != animateCameraPositionRoutineID) co_return;
  }
  // Damping only comes near the end, so the last 0.001 is closed here before the callback.
  GetNode()->SetPosition(endPosition);
  callback();
}

void CameraController::StopScriptedRigMoves() {
  isPannedOutside = false;
  // Routines holding an older number stop when they next wake, not inside this call.
  ++animateCameraPositionRoutineID;
  ++smoothResetHeightRoutineID;
}

void CameraController::ResetHeightAndOrientation() {
  GetNode()->SetPositionAndRotation({Position().x, defaultYPos, Position().z}, defaultOrientation);
}

// ---- Moves of the main camera

void CameraController::OverrideMainCameraPosition(Vec3 targetPosition, Quat targetRotation, float duration,
                                                  Callback<> callback) {
  StopScriptedRigMoves();
  StopMainCameraMoves();
  // From here until a reset has finished, touches and the late tick leave the camera alone.
  SetState(CameraState::Override);
  anchoredPointers.clear();  // fingers that stay down will have moved by the time it ends
  const Ref<Node> parent = CameraNode()->Parent();
  // Draws back by the same distance as OnCreate, so the caller's pose holds for wide screens and
  // squarer ones still fit the scene.
  const Vec3 position = targetPosition - targetRotation * Forward * GetSquareScreenOffset();
  // The blend works on local values, so the world pose is converted into the parent's space at
  // this moment.
  const Pose target{parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * targetRotation};
  StartMainCameraMove(overrideRoutine, target, duration, callback);
}

void CameraController::ZoomMainCamera(float amount, float duration, Callback<> callback) {
  StopMainCameraMoves();
  SetState(CameraState::Zooming);
  const Quat rotation = CameraNode()->LocalRotation();
  // Measured from the base position, not the present one, so repeated zooms do not add up. A
  // negative amount draws back.
  StartMainCameraMove(zoomRoutine, {mainCamBaseLocalPosition + rotation * Forward * amount, rotation}, duration,
                      callback);
}

void CameraController::ZoomMainCameraTarget(Vec3 target, float offset, float duration, Callback<> callback) {
  StopMainCameraMoves();
  SetState(CameraState::Zooming);
  const Vec3 localTarget = CameraNode()->Parent()->InverseTransformPoint(target);
  const Vec3 direction = Normalized(localTarget - CameraNode()->LocalPosition());
  // Stops `offset` short of the target on the line towards it: from 10 units away with an offset
  // of 4 the camera advances 6.
  StartMainCameraMove(zoomRoutine, {localTarget - direction * offset, LookRotation(direction)}, duration, callback);
}

void CameraController::SetState(CameraState state) {
  cameraState = state;
  // The plane must not take hold of touches during an override; leaving that state brings it back.
  if (screenPlaneCollider) screenPlaneCollider->GetNode()->SetActive(state != CameraState::Override);
}

void CameraController::ResetMainCameraPosition(float duration, Callback<> callback) {
  if (!GetNode()->IsActive()) return;
  StopMainCameraMoves();
  // The state changes only once the camera is home, so after an override touches stay blocked for
  // the whole way back.
  const auto finish = [this, callback] {
    SetState(CameraState::None);
    callback();
  };
  // Shares the override's handle, so a later override, zoom or disabling also stops an unfinished
  // reset.
  StartMainCameraMove(overrideRoutine, {mainCamBaseLocalPosition, mainCamBaseLocalRotation}, duration, {this, finish});
}

void CameraController::StopMainCameraMoves() {
  // Both handles are stopped, since either move would write the same local pose.
  zoomRoutine.Stop();
  overrideRoutine.Stop();
}

// A move of no duration calls back inside the start, and what the callback starts must keep its handle.
void CameraController::StartMainCameraMove(RoutineHandle& handle, Pose localTarget, float duration,
                                           Callback<> callback) {
  const Ref<Node> camera = CameraNode();
  // The starting pose is captured now, so a move that interrupts another goes on from where the
  // camera stands, without a jump.
  const auto blend = [camera, localTarget, start = Pose{camera->LocalPosition(), camera->LocalRotation()}](float t) {
    camera->SetLocalPosition(Lerp(start.position, localTarget.position, t));
    camera->SetLocalRotation(Lerp(start.rotation, localTarget.rotation, t));
  };
  const RoutineHandle started = StartRoutine(Utils::DoActionForDuration(duration, {camera, blend}, callback));
  if (started.IsRunning()) handle = started;
}

void CameraController::CompensateForViewportObstruction(CardinalDirections screenEdge, float normalizedAmount) {
  float& compensation = screenEdge == CardinalDirections::North   ? compensationTop
                        : screenEdge == CardinalDirections::East  ? compensationRight
                        : screenEdge == CardinalDirections::South ? compensationBottom
                                                                  : compensationLeft;
  // The largest report for an edge counts, so overlapping panels do not add up. The late tick
  // clears it, so a lasting obstruction must be reported every frame.
  compensation = std::max(compensation, normalizedAmount);
}

void CameraController::OnLateTick() {
  if (cameraState == CameraState::Override) return;
  // 0.3 at the bottom and nothing at the top gives 0.3 / 0.5 * 3 = 1.8 degrees; equal amounts on
  // both sides cancel out.
  const float verticalCompensationAngle = Compensation(compensationBottom - compensationTop, MaxCompensationAngle);
  const float horizontalCompensationShift = Compensation(compensationLeft - compensationRight, MaxCompensationShift);
  const Vec3 local = CameraNode()->LocalPosition();
  // Set outright rather than added, so the shift does not build up from frame to frame.
  CameraNode()->SetLocalPosition({horizontalCompensationShift, local.y, local.z});
  CameraNode()->SetLocalRotation(mainCamBaseLocalRotation * AngleAxis(verticalCompensationAngle, Right));
  compensationTop = compensationRight = compensationBottom = compensationLeft = 0;
}

}  // namespace Wenmoor::CameraInput
