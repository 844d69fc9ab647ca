#pragma once

#include "activity/props/ColliderEvents.h"
#include "bricks/behaviours/BaseDraggable3DVehicle.h"
#include "bricks/behaviours/Flicks.h"
#include "engine/animation/Animator.h"

namespace KanvoVesko::GoForADrive {

class DriveTimeLane;
class DriveTimeSpinningWheels;
class DriveTimeChargingUI;

// Tells the car's swipes from its drags, as any draggable's are told: a drag that ends within a moment of its touch,
// having gone far enough. It wakes after the car, so that the car hears a drag end first.
class DriveTimeSwipable : public AdditionalTouch::AdditionalSwipeable {
 public:
  static constexpr float tapAndSwipeDetectionTime = TouchInput::TapAndSwipeDetectionTime;  // seconds
  static constexpr float swipeThreshold = TouchInput::SwipeThreshold;                      // pixels
};

// The family car. A finger drags it along the road, keeping it between the outer lanes, and trailing now and then
// behind the finger; let go, it drifts back. A tap makes it leap ahead with a boost, a swipe up or down takes it into
// the next lane, a swipe right leaps too, and a tap on a lane drives into it. Any vehicle whose zone it stays in
// holds it up: no boosts and no leaps then. At a petrol stop its cap takes the pump's nozzle and fills the gauge.
class DriveTimeCar : public Bricks::BaseDraggable3DVehicle {
 public:
  enum class DrivingStates { Idle, Tapping, Dragging, Override, Stopped };
  static constexpr float boostThreshold = 3.85f;
  static constexpr float boostCooldown = 2;
  static constexpr float leanThreshold = 1.5f, leanSpeed = 2;
  static constexpr float leanLeft = 0, leanCentre = 0.5f, leanRight = 1;
  static constexpr float rotaionTargetOffset = 15;
  static constexpr float fastPitch = 1.8f;
  static constexpr const char* enginePitchBus = "FennickCarEngine";
  static constexpr const char* VehicleTag = "Vehicle";
  static constexpr const char* resumePetrolRefill = "resumePetrolRefill";
  static constexpr const char* pausePetrolRefill = "pausePetrolRefill";

  Ref<Animator> animator;  // triggers "Boost", "Timeout", "SmallWobble", "LargeWobble"; float "Lean"
  Ref<Node> group;         // the body, which the wheels follow in the idle reaction
  float maxSpeed = 1.4f;
  Vec3 baseRotation{0, 90, 0};
  Vec2 verticalRange{-0.5f, 0.5f};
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
  float DragDirection() const { return dragDirection; }
  // Never, as the direction is only ever +1 or -1.
  bool IsVerticalMovement() const { return dragDirection >= verticalRange.x && dragDirection <= verticalRange.y; }
  bool IsFilled() const;
  Ref<BrickConnectivity> PetrolCapBrickConnectivity() const { return petrolCapBrickConnectivity; }
  float PositionOffset() const { return positionOffset; }

  void EnableMovement();
  void CancelMovement();
  void ArriveAtStoppingArea();
  void LeaveStoppingArea();
  void OvertakingGreyNomad();
  void HandleTimeout();
  void ChangePitch(const std::string& busName, float targetPitch, float duration, Callback<> completion = {});
  void ApplyLeanAnimation(Vec3 targetPosition);
  void ResetLeanAnimation();
  void ResetRotation();
  void SmallWobble();
  void LargeWobble();
  // For the car's animations.
  void TimeoutAudio();
  void ChargingUITimeout();
  Vec3 GetClosestPositionOnNavMesh(Vec3 position, float maxDistance) const;

  void HandleTap(PointerEvent pointer) override;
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
  void ForwardTap();
  void TapPlayMovement(Vec3 target);
  void MoveToLane(Vec3 point, Ref<DriveTimeLane> lane);
  int CurrentLane() const;
  Vec3 ClampToLanes(Vec3 position) const;
  void StopMoving();
  void HandleLaneTapped(Ref<ITappable> lane, PointerEvent pointer);
  void HandleLaneDragBegin(Ref<IDraggable> lane, PointerEvent pointer);
  void HandleSwipe(PointerEvent data, float distance, TouchInput::SwipeDirection direction);
  void HandlePetrolHoseConnected(Ref<BrickConnectivity> cap, Ref<BrickConnectivity> other);
  void HandlePetrolHoseDisconnected(Ref<BrickConnectivity> cap, Ref<BrickConnectivity> other);
  void HandleFilledComplete();
  void HandleTriggerStay(Ref<Collider> other);
  void HandleTriggerExit(Ref<Collider> other);
  void SetColliders(bool driving);
  void RotateTo(Quat target, float duration, Callback<> completion);
  Routine MovementRoutine(Vec3 target, Callback<> completion);
  Routine RotationRoutine(Quat target, float duration, Callback<> completion);
  Routine OffsetCycleRoutine();
  Routine OffsetRoutine(float target, float duration);
  Routine PitchRoutine(std::string busName, float targetPitch, float duration, Callback<> completion);
  Routine LeanResetRoutine();

  Ref<DriveTimeSwipable> swippable;
  DrivingStates drivingState = DrivingStates::Idle;
  bool isCursed = false;
  bool isBoostAvailable = true;
  bool isSwippableMovement = false;
  bool hasFoundTheGround = false;
  float movementIntention = 0;
  float dragDirection = 1;
  float positionOffset = 0;
  float pullbackSpeed = 1;
  float currentPitch = 1;
  RoutineHandle pitchRoutine, leanResetRoutine, boostCooldownRoutine, movementRoutine, rotationRoutine, offsetRoutine,
      gaugeRoutine;
};

}  // namespace KanvoVesko::GoForADrive
