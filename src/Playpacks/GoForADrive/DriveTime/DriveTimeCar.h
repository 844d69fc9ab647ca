#pragma once

#include "activity/props/ColliderEvents.h"
#include "bricks/behaviours/BaseDraggable3DVehicle.h"
#include "engine/animation/Animator.h"

namespace KanvoVesko::GoForADrive {

class DriveTimeLane;
class DriveTimeSpinningWheels;
class DriveTimeChargingUI;

// The family car. A finger drags it along the road, keeping it between the outer lanes; let go, it drifts back. Any
// vehicle whose zone it stays in holds it up.
//
// So far it only drives by drag: the tap and swipe moves, the boost's forward jump, the drag's trailing offset, the
// refuelling and the idle reaction are still to come.
class DriveTimeCar : public Bricks::BaseDraggable3DVehicle {
 public:
  enum class DrivingStates { Idle, Tapping, Dragging, Override, Stopped };
  static constexpr float boostThreshold = 3.85f;
  static constexpr float boostCooldown = 2;
  static constexpr float leanThreshold = 1.5f, leanSpeed = 2;
  static constexpr const char* VehicleTag = "Vehicle";

  Ref<Animator> animator;  // triggers "Boost", "Timeout", "SmallWobble", "LargeWobble"; float "Lean"
  Ref<Node> group;
  float maxSpeed = 1.4f;
  Vec3 baseRotation{0, 90, 0};
  std::vector<Ref<DriveTimeSpinningWheels>> wheels;
  std::vector<Ref<DriveTimeLane>> lanes;  // the first has the largest zOverride
  Ref<Node> drivingColliderGroup, stoppingColliderGroup;
  Ref<Effects::ColliderEvents> trigger;  // where other vehicles hold it up
  Ref<BrickConnectivity> petrolCapBrickConnectivity;
  Ref<DriveTimeChargingUI> chargingUI;

  Event<> OnBoost;

  DrivingStates DrivingState() const { return drivingState; }
  bool IsInteractive() const { return drivingState <= DrivingStates::Dragging; }
  bool IsCursed() const { return isCursed; }
  float MovementIntention() const { return movementIntention; }
  bool IsVerticalMovement() const { return false; }
  bool IsFilled() const;
  Ref<BrickConnectivity> PetrolCapBrickConnectivity() const { return petrolCapBrickConnectivity; }

  void EnableMovement();
  void CancelMovement();
  void ArriveAtStoppingArea();
  void LeaveStoppingArea();
  void OvertakingGreyNomad();
  void HandleTimeout();
  void ChangePitch(const std::string& busName, float targetPitch, float duration, Callback<> completion = {});
  void ApplyLeanAnimation(Vec3 targetPosition);
  void ResetLeanAnimation();
  void SmallWobble();
  void LargeWobble();
  Vec3 GetClosestPositionOnNavMesh(Vec3 position, float maxDistance) const;

  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateTick() override;
  void SetPositionAndRotation(Vec3 dragPosition, Quat rotation) override;

 private:
  void Boost();
  Vec3 ClampToLanes(Vec3 position) const;
  void HandleTriggerStay(Ref<Collider> other);
  void HandleTriggerExit(Ref<Collider> other);
  void SetColliders(bool driving);
  Routine PitchRoutine(std::string busName, float targetPitch, float duration, Callback<> completion);
  Routine LeanResetRoutine();

  DrivingStates drivingState = DrivingStates::Idle;
  bool isCursed = false;
  bool isBoostAvailable = true;
  float movementIntention = 0;
  float pullbackSpeed = 1;
  float currentPitch = 1;
  RoutineHandle pitchRoutine, leanResetRoutine, boostCooldownRoutine;
};

}  // namespace KanvoVesko::GoForADrive
