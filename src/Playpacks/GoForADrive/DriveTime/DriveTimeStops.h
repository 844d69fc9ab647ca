#pragma once

#include "activity/props/Interactions.h"
#include "activity/scenery/ScrollingBackground.h"
#include "activity/water/Hose.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/paths/WayPath.h"

namespace KanvoVesko::GoForADrive {

class DriveTimeCar;
class DriveTimeTokkel;
class DriveTimeConsumableSpawner;
class IConsumable;
class DriveTimeFieldAnimalActivity;

// A stop along the road: a one-shot piece that carries the lay-by, where the camera looks, and where each figure
// gets out and what it does there.
class AbstractDriveTimeOneShotBackground : public Effects::BaseScrollingBackground {
 public:
  enum class StoppingTypes { None, Toilet, Petrol, Roadworks };

  struct BackgroundTargets {
    Ref<Node> JumpOutTarget;
    Ref<AbstractActivityController> Activity;
  };

  StoppingTypes stoppingType = StoppingTypes::None;
  Ref<Node> cameraTarget;
  Ref<Paths::WayPath> wayPath;  // from the road to where the car parks
  BackgroundTargets koshelTargets, zorbinTargets;

  bool IsComplete = false;  // the family may leave
  StoppingTypes StoppingType() const { return stoppingType; }
  Ref<Node> CameraTarget() const { return cameraTarget; }
  Ref<Paths::WayPath> WayPath() const { return wayPath; }

  // The car has parked; it leaves; the child is idle, or asked to leave too soon.
  virtual void Entering() = 0;
  virtual void Exiting() = 0;
  virtual void HandleTimeout() = 0;

  Vec3 GetTokkelJumpOutTarget(Ref<Tokkels::KanvoZorbinTokkel> figure) const;
  Ref<AbstractActivityController> GetTokkelActivity(Ref<Tokkels::KanvoZorbinTokkel> figure) const;

 private:
  const BackgroundTargets& TargetsOf(Ref<Tokkels::KanvoZorbinTokkel> figure) const;
};

class DriveTimeOneShotBackgroundToilet : public AbstractDriveTimeOneShotBackground {
 public:
  void Entering() override {}
  void Exiting() override {}
  void HandleTimeout() override {}

 protected:
  void OnStart() override { IsComplete = true; }
};

// A red light that turns green and hops.
class DriveTimeTrafficLight : public Component {
 public:
  static constexpr const char* HopTrigger = "Hop";

  Ref<Animator> animator;
  Ref<Node> trafficLightMesh;  // has the KanvoBrickMaterial
  TexturePtr redLight, greenLight;

  bool IsStopped() const { return isStopped; }
  void Toggle();
  void Hop();

 protected:
  void OnStart() override;

 private:
  Ref<KanvoBrickMaterial> brickMaterial;
  bool isStopped = true;
};

class DriveTimeOneShotBackgroundRoadworks : public AbstractDriveTimeOneShotBackground {
 public:
  static constexpr float firstHopDelay = 5;

  Ref<DriveTimeTrafficLight> trafficLight;
  Ref<DriveTimeFieldAnimalActivity> fieldAnimalActivity;

  void Entering() override;
  void Exiting() override {}
  void HandleTimeout() override {}

 protected:
  void OnStart() override;
};

class DriveTimeOneShotBackgroundPetrolStation : public AbstractDriveTimeOneShotBackground {
 public:
  static constexpr float wobbleCooldown = 0.6f;

  Ref<HoseHandle> hoseHandle;
  Ref<HoseStation> hoseStation;
  // The shop's: each puts out its first snack as the stop comes, and the family may fetch what they put out.
  std::vector<Ref<DriveTimeConsumableSpawner>> consumableSpawners;

  void Entering() override;
  void Exiting() override;
  void HandleTimeout() override;

 protected:
  void OnStart() override;

 private:
  void HoseAttached();
  void HoseDettached(Ref<BrickConnectivity> nozzle, Ref<BrickConnectivity> other);
  bool IsOnPump() const;
  // Koshel no longer takes the nozzle to the car on a tap.
  void EndTapNavigation();
  void HandleConsumableSpawned(Ref<IConsumable> consumable);

  Ref<DriveTimeCar> car;
  bool isWobbleAvailable = false;
  bool isFirstAttachment = true;
  Ref<IConsumable> activeConsumable;
};

// A prop that sends a figure standing idle at the stop into an activity.
class DriveTimeCarStopTappableTrigger : public Component {
 public:
  std::vector<Ref<TouchInput>> touchInputs;
  Ref<AbstractActivityController> targetActivity;
  Tokkels::Character targetCharacter = Tokkels::Character::None;

 protected:
  void OnStart() override;

 private:
  void HandleTap();

  Ref<DriveTimeTokkel> currentTokkel;
};

// A place in a queue, which a drag of its customer frees.
class DriveTimeQueuePosition : public Component {
 public:
  Ref<Node> Customer() const { return customer; }
  bool IsOccupied() const { return static_cast<bool>(customer); }
  void SetCustomer(Ref<Node> value);

 private:
  void HandleCustomerDragged();

  Ref<Node> customer;
  Ref<TouchInput> listenedTo;
};

// Tap one piece, and all of them shake.
class DriveTimeRubbleInteraction : public Component {
 public:
  std::vector<Ref<TouchInput>> rubble;  // each with a HopInteraction and a PunchRotationInteraction at or below it
  static constexpr float maxDelay = 0.15f;

 protected:
  void OnCreate() override;

 private:
  void HandleTapped();
};

// Hidden while its brick holds something.
class DriveTimeHideOnAttached : public Component {
 public:
  Ref<BrickConnectivity> brickConnectivity;

 protected:
  void OnCreate() override;
};

}  // namespace KanvoVesko::GoForADrive
