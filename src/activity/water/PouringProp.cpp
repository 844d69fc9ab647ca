/*
 * Moves a dragged brick into a pouring pose and tells listeners when it pours. While the brick is
 * dragged and unattached, each late update picks a target, eases the pose towards it and starts
 * pouring; without a target it stops and leaves the brick where the drag put it. Connecting,
 * disconnecting and releasing a brick that is still draggable also stop it. previousPose carries
 * the easing from one step to the next, so whatever moves the brick by other means has to refresh
 * it.
 */
#include "activity/water/PouringProp.h"

#include "engine/render/Camera.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Bricks {
namespace {

constexpr float PourAudioDelay = 0.15f;
constexpr float PouringHeight = 0.5f;
// It stands this far from the target, and as far again for each `BackOffSpan` of the screen that the finger is off it.
constexpr float NearestPouringDistance = 0.4f;
constexpr float BackOffSpan = 0.1f;

// Measuring against the smaller side keeps the reach the same in portrait and landscape.
float SmallerScreenSide() { return std::min(Screen::Size().x, Screen::Size().y); }

}  // namespace

void PouringProp::OnCreate() {
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  brick->onConnectedToOther.Add(this, &PouringProp::HandleConnectedFromOther);
  brick->onConnectedToOtherAndDragReleased.Add(this, &PouringProp::HandleConnectedFromOther);
  brick->onDisconnectedFromOther.Add(this, &PouringProp::HandleDisconnectedFromOther);
}

// The handlers are virtual and are called through member pointers, so an override runs without
// subscribing again.
void PouringProp::OnStart() {
  const Ref<BaseDraggableBrick> baseDraggable = DraggableBrick();
  baseDraggable->onDragEnd.Add(this, &PouringProp::HandleDragEnd);
  baseDraggable->onDragBegin.Add(this, &PouringProp::HandleDragBegin);
  baseDraggable->onDragLateUpdate.Add(this, &PouringProp::HandleDragLateUpdate);
}

void PouringProp::OnTick() {
  // A change restarts the wait: a pour from 10.00 s to 10.10 s never sounds, and the end event
  // resumes after 10.25 s.
  if (Time::PreciseNow() - pouringStateChangeTime <= PourAudioDelay) return;
  (isPouring ? onPourAudioBegin : onPourAudioEnd).Invoke();
}

void PouringProp::StartPouring() { SetPouring(true); }

void PouringProp::StopPouring() {
  // Cleared first, so that listeners to onPouring already find no target.
  currentTarget = nullptr;
  SetPouring(false);
}

void PouringProp::SetPouring(bool value) {
  // Only a real change moves the time; otherwise repeated calls would keep putting off the audio
  // events.
  if (value != isPouring) pouringStateChangeTime = Time::PreciseNow();
  isPouring = value;
  onPouring.Invoke(value);
}

void PouringProp::HandleDisconect(bool triggerEvents) {
  GetBrickConnectivity()->Disconnect(triggerEvents);
  // Called directly, so that stopping does not depend on the disconnect event being triggered.
  StopPouring();
}

void PouringProp::HandleDragBegin(Ref<IDraggable>, PointerEvent) { previousPose = CurrentPose(); }

void PouringProp::HandleDragLateUpdate(Ref<ILateDraggable>, PointerEvent eventData) {
  if (!GetBrickConnectivity()->IsAttached()) return SetPositionAndRotation(UpdateDragPositionAndRotation(eventData));
  if (isPouring) StopPouring();
  // Kept up to date while attached, so that the easing starts from the attached pose once the
  // brick comes loose.
  previousPose = CurrentPose();
  SetPositionAndRotation(previousPose);
}

void PouringProp::HandleDragEnd(Ref<IDraggable> draggable, PointerEvent) {
  if (draggable->IsDraggable()) StopPouring();
}

Pose PouringProp::UpdateDragPositionAndRotation(PointerEvent eventData) {
  // Set before StartPouring, because an override may need CurrentTarget() to start at all.
  currentTarget = GetCurrentTarget(eventData);
  if (!currentTarget) {
    if (isPouring) StopPouring();
    // The next pour eases in from here, not from where the drag began.
    return previousPose = CurrentPose();
  }
  const Pose pose = GetPositionAndRotation(currentTarget, eventData);
  if (!isPouring) StartPouring();
  return pose;
}

Pose PouringProp::GetPositionAndRotation(Ref<Node> target, PointerEvent eventData) {
  const Ref<Camera> camera = InputCamera();
  const Vec2 toTarget =
      XY(CameraExtensions::WorldPositionToScreenPoint(camera, target->Position())) - eventData->position;
  // With a smaller side of 1000 pixels and the finger 100 pixels off, this gives 0.4 * (1 + 100 /
  // 100) = 0.8.
  const float distance = NearestPouringDistance * (1 + Magnitude(toTarget) / (BackOffSpan * SmallerScreenSide()));
  // A target straight up the screen from the finger gives angle 0, so the prop faces along the
  // camera's level heading.
  const Vec3 direction = AngleAxis(-SignedAngle(Vec2{0, 1}, toTarget), Up) * WithY(camera->GetNode()->Forward(), 0);
  return EaseTowards(
      {AddY(target->Position(), PouringHeight) - Normalized(direction) * distance * pouringDistanceMultiplier,
       LookRotation(direction) * AngleAxis(pouringAngle, Right)});
}

void PouringProp::SetPositionAndRotation(Pose pose) { GetNode()->SetPositionAndRotation(pose.position, pose.rotation); }

Ref<Node> PouringProp::GetClosestPouringTarget(PointerEvent eventData) {
  const auto isAvailable = [](Ref<PouringTarget> target) { return target && target->IsAvailable(); };
  // With a smaller side of 1000 pixels the reach is 160, and 25600 is passed as the squared limit.
  const float reach = maxDistance * SmallerScreenSide();
  return NodeOf(DistanceUtils::GetNearestObjectByScreenDistance(
      DraggableBrick()->EvaluateDragPosition(eventData->position), pouringTargets | std::views::filter(isAvailable),
      InputCamera(), reach * reach));
}

Pose PouringProp::EaseTowards(Pose goal) {
  // Each call advances the easing and stores the result, so call it once a step. At 0.2, a
  // remaining turn of 90 degrees shrinks to 72, then 57.6.
  return previousPose = {SmoothDamp(previousPose.position, goal.position, positionVelocity, smoothTime),
                         Slerp(previousPose.rotation, goal.rotation, smoothTime)};
}

Ref<Camera> PouringProp::InputCamera() const { return DraggableBrick()->GetTouchInput()->InputCamera(); }

}  // namespace KanvoVesko::Bricks
