#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTraffic.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

constexpr const char* PitchBus = "FennickCarEngine";
constexpr float FastPitch = 1.8f;
const AnimatorId Lean("Lean"), BoostTrigger("Boost"), TimeoutTrigger("Timeout"), SmallWobbleTrigger("SmallWobble"),
    LargeWobbleTrigger("LargeWobble");

}  // namespace

void DriveTimeCar::OnCreate() {
  BaseDraggable3DVehicle::OnCreate();
  isBoostAvailable = true;
  drivingState = DrivingStates::Idle;
  navAgent->turnsNode = false;
  if (trigger) {
    trigger->triggerStayEvent.Add(this, &DriveTimeCar::HandleTriggerStay);
    trigger->triggerExitEvent.Add(this, &DriveTimeCar::HandleTriggerExit);
  }
}

void DriveTimeCar::OnStart() {
  SetColliders(true);
  currentPitch = 1;
  Audio::SoundPlayer::Instance()->PitchShift(PitchBus, 1);
  EnableMovement();
}

bool DriveTimeCar::IsFilled() const { return chargingUI && chargingUI->IsFilled(); }

void DriveTimeCar::SetColliders(bool driving) {
  if (drivingColliderGroup) drivingColliderGroup->SetActive(driving);
  if (stoppingColliderGroup) stoppingColliderGroup->SetActive(!driving);
}

// ---- The stop cycle

void DriveTimeCar::EnableMovement() {
  SetTappable(true);
  SetDraggable(true);
  navAgent->SetEnabled(true);
  drivingState = DrivingStates::Idle;
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->StartFreeSpinning();
}

void DriveTimeCar::CancelMovement() {
  GetTouchInput()->CancelTouch(true);
  SetTappable(false);
  SetDraggable(false);
  navAgent->SetEnabled(false);
  movementIntention = 0;
  drivingState = DrivingStates::Override;
  dragVelocity = Zero;
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->FollowTargetVelocity(GetNode());
  ResetLeanAnimation();
}

void DriveTimeCar::ArriveAtStoppingArea() {
  if (chargingUI) chargingUI->SetFillAmount(0);
  drivingState = DrivingStates::Stopped;
  SetColliders(false);
}

void DriveTimeCar::LeaveStoppingArea() { SetColliders(true); }

void DriveTimeCar::OvertakingGreyNomad() {
  isBoostAvailable = true;
  Boost();
}

void DriveTimeCar::HandleTimeout() {
  if (IsInteractive()) return;
  if (animator) animator->SetTrigger(TimeoutTrigger);
}

void DriveTimeCar::SmallWobble() {
  if (animator) animator->SetTrigger(SmallWobbleTrigger);
}

void DriveTimeCar::LargeWobble() {
  if (const auto scene = DriveTimeSceneController::Instance()) {
    scene->PlaySound(GoForADrive_AudioID::SFX::gfd_drivetime_car_shakes, GetNode());
  }
  if (animator) animator->SetTrigger(LargeWobbleTrigger);
}

// ---- The engine's pitch

void DriveTimeCar::ChangePitch(const std::string& busName, float targetPitch, float duration, Callback<> completion) {
  pitchRoutine.Stop();
  pitchRoutine = StartRoutine(PitchRoutine(busName, targetPitch, duration, completion));
}

Routine DriveTimeCar::PitchRoutine(std::string busName, float targetPitch, float duration, Callback<> completion) {
  const float start = currentPitch;
  for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
    currentPitch = start + Clamp01(duration > 0 ? elapsed / duration : 1) * (targetPitch - start);
    Audio::SoundPlayer::Instance()->PitchShift(busName, currentPitch);
    co_await NextFrame();
  }
  completion();
}

void DriveTimeCar::Boost() {
  if (isCursed || !isBoostAvailable) return;
  isBoostAvailable = false;
  if (animator) animator->SetTrigger(BoostTrigger);
  boostCooldownRoutine.Stop();
  boostCooldownRoutine = StartRoutine(Utils::DoAfter(boostCooldown, {this, [this] { isBoostAvailable = true; }}));
  ChangePitch(PitchBus, FastPitch, 2, {this, [this] { ChangePitch(PitchBus, 1, 2.2f); }});
  if (const auto scene = DriveTimeSceneController::Instance();
      scene && !scene->IsPlayingSound(GoForADrive_AudioID::VO::emb_koshel_triumph)) {
    scene->PlaySound(GoForADrive_AudioID::VO::emb_koshel_driving, GetNode());
  }
  OnBoost.Invoke();
}

// ---- Leaning

void DriveTimeCar::ApplyLeanAnimation(Vec3 targetPosition) {
  leanResetRoutine.Stop();
  if (!animator) return;
  const float d = targetPosition.z - Position().z;
  const float target = std::abs(d) < leanThreshold ? 0.5f : d > 0 ? 1.0f : 0.0f;
  const float lean = animator->GetFloat(Lean);
  animator->SetFloat(Lean, lean + (target - lean) * Clamp01(Time::Delta() * leanSpeed));
}

void DriveTimeCar::ResetLeanAnimation() {
  leanResetRoutine.Stop();
  leanResetRoutine = StartRoutine(LeanResetRoutine());
}

Routine DriveTimeCar::LeanResetRoutine() {
  if (!animator) co_return;
  const float from = animator->GetFloat(Lean);
  co_await Utils::DoActionForDuration(
      1.2f, {this, [this, from](float t) { animator->SetFloat(Lean, from + (0.5f - from) * Clamp01(t)); }});
}

// ---- Driving

Vec3 DriveTimeCar::GetClosestPositionOnNavMesh(Vec3 position, float maxDistance) const {
  return NavMesh::NearestPoint(position, maxDistance, areaMask.AreaMask()).value_or(position);
}

Vec3 DriveTimeCar::ClampToLanes(Vec3 position) const {
  if (lanes.empty()) return position;
  return WithZ(position, std::clamp(position.z, lanes.back()->ZOverride(), lanes.front()->ZOverride()));
}

void DriveTimeCar::HandleDragBegin(PointerEvent pointer) {
  if (!IsInteractive()) return;
  BaseDraggable3DVehicle::HandleDragBegin(pointer);
  drivingState = DrivingStates::Dragging;
  isBoostAvailable = true;
  leanResetRoutine.Stop();
}

void DriveTimeCar::HandleDragUpdate(PointerEvent pointer) {
  if (!IsInteractive()) return;
  const Vec3 finger = GeometryClasses::GetPlaneAndRayIntersectionPoint(GetDragSettings()->DraggingPlane(),
                                                                       mainCam->ScreenRay(pointer->position));
  movementIntention = Distance(Position(), finger);
  if (!isCursed && movementIntention >= boostThreshold && isBoostAvailable) Boost();
  ApplyLeanAnimation(finger);
}

void DriveTimeCar::SetPositionAndRotation(Vec3 dragPosition, Quat) {
  if (!IsInteractive() || !navAgent->IsEnabled()) return;
  const float speed = Dot(GetNode()->Forward(), DragVelocity()) < 0 ? 0.65f * maxSpeed : maxSpeed;
  const Vec3 target = ClampToLanes(WithY(GetClosestPositionOnNavMesh(dragPosition, Infinity), Position().y));
  const Vec3 position = Lerp(Position(), target, Clamp01(speed * Time::Delta()));
  const Quat facing = LookRotation(dragPosition + Right * 15 - Position());
  const Quat rotation = Lerp(GetNode()->Rotation(), facing, Time::Delta() * 2);
  navAgent->Warp(position);
  GetNode()->SetPositionAndRotation(position, rotation);
  previousPosition = position;
}

void DriveTimeCar::HandleDragEnd(PointerEvent pointer) {
  BaseDraggable3DVehicle::HandleDragEnd(pointer);
  if (!IsInteractive()) return;
  drivingState = DrivingStates::Idle;
  pullbackSpeed = 0;
  isBoostAvailable = true;
  ResetLeanAnimation();
}

void DriveTimeCar::OnLateTick() {
  if (drivingState != DrivingStates::Idle || !navAgent->IsEnabled()) return;
  const float dt = Time::Delta();
  const Vec3 back = ClampToLanes(GetClosestPositionOnNavMesh(Position() + Left * pullbackSpeed * dt, Infinity));
  navAgent->Warp(WithY(back, Position().y));
  GetNode()->SetPositionAndRotation(WithY(back, Position().y),
                                    Lerp(GetNode()->Rotation(), Euler(baseRotation), Clamp01(dt * 2)));
  pullbackSpeed = std::clamp(pullbackSpeed + 0.5f * dt, 0.0f, 2.0f);
  movementIntention += (0 - movementIntention) * Clamp01(dt * pullbackSpeed);
}

// ---- Being held up

void DriveTimeCar::HandleTriggerStay(Ref<Collider> other) {
  if (other && other->GetNode()->Tag() == VehicleTag && !IsVerticalMovement()) isCursed = true;
}

void DriveTimeCar::HandleTriggerExit(Ref<Collider> other) {
  if (other && other->GetNode()->Tag() == VehicleTag) isCursed = false;
}

}  // namespace KanvoVesko::GoForADrive
