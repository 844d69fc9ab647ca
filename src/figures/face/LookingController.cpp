/*
 * Steers the head towards lookAtPosition. The look routines only choose that point and the
 * smoothing; the late tick turns it into two limited, smoothed angles and passes them to the
 * animator. At most one look routine is kept in lookRoutine, and StartLooking replaces it.
 * Disabling the component stops the look and centres the head.
 */
#include "figures/face/LookingController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "figures/AnimationId.h"

namespace KanvoVesko::Tokkels {
namespace {

constexpr float LookingAroundSmoothing = 0.55f, LookingAtTargetSmoothing = 0.15f;
constexpr float LookAroundIntervalMin = 2.5f, LookAroundIntervalMax = 4.5f;
constexpr int GlancesPerCameraGlance = 5;
constexpr Vec2 WidestGlance{20, 45};
constexpr float GazeDistance = 10;
constexpr float DegreesPerUnit = 90;

}  // namespace

void LookingController::OnCreate() {
  mainCam = Camera::Main();
  if (!neckJointTransform) return;
  // A sibling of the neck joint with its initial local pose: it follows the body but not the
  // head's own turning, which would otherwise feed back into the measured angles.
  helperTransform = neckJointTransform->Parent()->AddChild("NeckHelper", neckJointTransform->LocalPosition(),
                                                           neckJointTransform->LocalRotation());
}

void LookingController::OnEnable() {
  // Without an animator or a neck the component switches itself off again, which StartLooking
  // checks for.
  if (!animator || !neckJointTransform) return SetEnabled(false);
  objectOfInterest ? SetObjectOfInterestIndefinitely(objectOfInterest) : LookAround();
}

void LookingController::OnDisable() {
  lookRoutine.Stop();
  ResetNeckRotation();
}

void LookingController::OnLateTick() {
  const Vec3 up = helperTransform->Up(), neck = neckJointTransform->Position();
  // The target is projected onto the level plane of the rest frame, which separates the sideways
  // angle from the nodding angle.
  const Vec3 level = Plane(up, helperTransform->Position()).ClosestPoint(lookAtPosition) - neck;
  const float horizontal = SignedAngle(helperTransform->Forward(), level, up);
  // The nodding axis turns along with the horizontal angle, so that the vertical angle is measured
  // in the upright plane that contains the target.
  const Vec3 noddingAxis = AngleAxis(horizontal, up) * -helperTransform->Right();
  const float vertical = SignedAngle(level, lookAtPosition - neck, noddingAxis);

  // With the default limits, a target 20 degrees up and 60 to the side gives 5 and 45.
  const Vec2 targetLookAngles = glm::clamp(Vec2{vertical, horizontal}, -maxLookAngles, maxLookAngles);
  smoothedLookAngles = SmoothDamp(smoothedLookAngles, targetLookAngles, velocity, smoothing * twitchMultiplier);
  ApplyAngles();
}

void LookingController::ApplyAngles() const {
  // The animator takes fractions of 90 degrees, so 45 becomes 0.5.
  animator->SetFloat(AnimationId::HeadRotation_Horizontal, smoothedLookAngles.y / DegreesPerUnit);
  animator->SetFloat(AnimationId::HeadRotation_Vertical, smoothedLookAngles.x / DegreesPerUnit);
}

void LookingController::ResetNeckRotation() {
  // The velocity is cleared too, or the next smoothing would start with leftover motion.
  smoothedLookAngles = velocity = {};
  if (animator) ApplyAngles();
}

void LookingController::StartLooking(Routine look) {
  // Enabling can run OnEnable, which starts a look of its own. Stopping has to come after it, so
  // that only the requested look remains.
  SetEnabled(true);
  lookRoutine.Stop();
  if (!IsEnabled()) return;
  // A look that ends in its first step has started the next one by now.
  const RoutineHandle started = StartRoutine(std::move(look));
  if (started.IsRunning()) lookRoutine = started;
}

void LookingController::LookAround() { StartLooking(LookAroundRoutine()); }

void LookingController::SetTemporaryObjectOfInterest(Ref<Node> target, float duration) {
  StartLooking(FollowRoutine(target, duration));
}

void LookingController::SetTemporaryPointOfInterest(Vec3 point, float duration) {
  StartLooking(LookAtPointRoutine(point, duration));
}

void LookingController::SetPointOfInterestIndefinitely(Vec3 point) {
  SetEnabled(true);
  lookRoutine.Stop();
  // No routine runs, so the point stays until another look is started. It is not kept for
  // OnEnable, which picks the object of interest or looks around.
  lookAtPosition = point;
}

void LookingController::LookIntoCamera(Ref<Camera> camera, float duration) {
  if (!camera->orthographic) return SetTemporaryObjectOfInterest(camera->GetNode(), duration);
  // An orthographic camera views everything along one direction, so the figure looks against that
  // direction instead of at the camera's position. The point is worked out once, at the call.
  SetTemporaryPointOfInterest(neckJointTransform->Position() - camera->GetNode()->Forward() * GazeDistance, duration);
}

Routine LookingController::LookAroundRoutine() {
  objectOfInterest = nullptr;
  smoothing = LookingAroundSmoothing;
  for (bool atCamera = false;;) {
    // The old value of atCamera is still read here, which keeps two camera glances from following
    // each other.
    atCamera = lookAtCameraOccasionally && Random::RangeInt(0, GlancesPerCameraGlance) == 0 && !atCamera &&
               CanLookIntoCamera();
    lookAtPosition = atCamera ? mainCam->Position() : RandomGlance();
    co_await WaitForSeconds(Random::Range(LookAroundIntervalMin, LookAroundIntervalMax) * twitchMultiplier);
  }
}

Routine LookingController::FollowRoutine(Ref<Node> target, float duration) {
  objectOfInterest = target;
  smoothing = LookingAtTargetSmoothing;
  // An infinite duration leaves the target's disappearance as the only end of the loop.
  for (const float start = Time::Now(); Time::Now() - start < duration && target;) {
    lookAtPosition = target->Position();
    co_await NextFrame();
  }
  LookAround();
}

Routine LookingController::LookAtPointRoutine(Vec3 point, float duration) {
  lookAtPosition = point;
  smoothing = LookingAtTargetSmoothing;
  co_await WaitForSeconds(duration);
  LookAround();
}

bool LookingController::CanLookIntoCamera() const {
  if (!mainCam) return false;
  const Vec3 view = mainCam->GetNode()->Forward();
  // The figure must face against the camera's view and must not be behind the camera.
  return Dot(view, GetNode()->Forward()) <= 0 && Dot(view, mainCam->Position() - Position()) <= 0;
}

Vec3 LookingController::RandomGlance() const {
  // Limits of 5 and 45 stay as they are, while 30 and 60 would be cut to 20 and 45.
  const Vec2 range = glm::clamp(maxLookAngles, Vec2{}, WidestGlance);
  const float pitch = Random::Range(-range.x, range.x), yaw = Random::Range(-range.y, range.y);
  return neckJointTransform->Position() +
         GetNode()->Rotation() * AngleAxis(pitch, Right) * AngleAxis(yaw, Up) * (Forward * GazeDistance);
}

}  // namespace KanvoVesko::Tokkels
