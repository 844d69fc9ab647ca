#pragma once

#include "activity/props/ColliderEvents.h"
#include "activity/scenery/ScrollingBackground.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/animation/Animator.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::GoForADrive {

class DriveTimeSpinningWheels;

// A strip of road that traffic drives along. It only reports touches: the car and the scene listen.
class DriveTimeLane : public AbstractDraggable {
 public:
  static constexpr float screenEdgeOffset = 2.8f;

  float zOverride = 0;
  Ref<Node> startPoint;  // the right end, where traffic comes in
  Ref<Node> endPoint;

  float ZOverride() const { return zOverride; }
  Ref<Node> StartPoint() const { return startPoint; }
  Ref<Node> EndPoint() const { return endPoint; }

  // Puts both ends just past the sides of the main camera's view.
  void SetScreenEdgeOffset();

  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent) override {}
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override {}
};

// Slow traffic. It moves against the road: the faster the road scrolls, the faster the car leaves it behind.
class DriveTimeParallaxingNPCVehicle : public Component {
 public:
  enum class VehicleTypes { Basic, Tractor, Truck, RecyleTruck };
  static constexpr float baseSpeed = 20;
  static constexpr const char* IdleState = "BasicVehicle_Idle";

  VehicleTypes vehicleType = VehicleTypes::Basic;
  Ref<Node> group;  // the body
  Ref<Animator> animator;
  std::vector<Ref<DriveTimeSpinningWheels>> wheels;
  Ref<Effects::ColliderEvents> childCollider;  // the zone that holds the car up
  Ref<Node> collectableCounterSpawnPosition;

  bool IsActive = false;
  bool IsOvertaken = false;
  int Lane() const { return lane; }
  VehicleTypes VehicleType() const { return vehicleType; }
  // While the car is at a stop.
  bool IsPassing() const;

  void Initialize(Ref<Effects::ScrollingBackgroundController> road);
  virtual void Spawn(Vec3 startPosition, Ref<Node> target, int lanePointer, int audioIndex);
  virtual void Remove();
  virtual void HandleVisibilityChanged(Ref<Node> owner, bool isVisible);
  void DrivingDustVFX(bool) {}
  void OvertakingDustVFX(bool) {}

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine MovementRoutine(Vec3 start, Ref<Node> target);
  void CheckCounterUI();

  Ref<Utilities::VisibilityChangeHandler> visibilityChangeHandler;
  Ref<Effects::ScrollingBackgroundController> scrollingBackgroundController;
  RoutineHandle movement;
  int lane = -1;
};

// The traffic that fills the counter. A tap on it honks.
class DriveTimeGreyNomad : public DriveTimeParallaxingNPCVehicle {
 public:
  int audioIndex = 1;

  void Spawn(Vec3 startPosition, Ref<Node> target, int lanePointer, int audioIndex) override;
  void Remove() override;
  void HandleTap(PointerEvent pointer);

 protected:
  void OnCreate() override;

 private:
  Ref<TouchInput> touchInput;
};

// Marks the grey nomads' template.
class DriveTimeGreyNomadController : public Component {};

// Turns a vehicle's wheels, freely or by how far something moves.
class DriveTimeSpinningWheels : public Component {
 public:
  std::vector<Ref<Node>> wheelTransforms;
  float wheelRadius = 0.4585274f;
  float baseSpeed = 3;  // units a second
  Vec3 wheelAxisLocalOrientation = Right;

  void StartFreeSpinning();
  void StopFreeSpinning() { freeSpin.Stop(); }
  void FollowTargetVelocity(Ref<Node> target);
  void StopFollowingTarget() { follow.Stop(); }

 protected:
  void OnStart() override { wheelCircumference = 2 * Pi * wheelRadius; }

 private:
  void Turn(float distance);
  Routine FreeSpinRoutine();
  Routine FollowRoutine(Ref<Node> target);

  float wheelCircumference = 2 * Pi * 0.4585274f;
  RoutineHandle freeSpin, follow;
};

}  // namespace KanvoVesko::GoForADrive
