/*
 * Holds the state that the road scene shares: the game state, the stop now on the road, the car,
 * the figures, the traffic and the count of collectables. The stops fetch the one instance through
 * Instance() and read it through the small accessors, while taps, drags and brick connections come
 * in through the private handlers. Props at a stop test GameState() before they act, so the moment
 * it changes decides what a finger can set off. Work that takes time is split into routines, and
 * the handles of four of them are members, so they outlive the call that starts them.
 */
#pragma once

#include "Playpacks/GoForADrive/DriveTime/DriveTimeCounterUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeStops.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTraffic.h"
#include "activity/carousel/AbstractSceneController.h"
#include "activity/scenery/ScrollingBackground.h"
#include "activity/ui/ScreenEffects.h"
#include "engine/render/Camera.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/paths/PathFollower.h"

namespace KanvoVesko::GoForADrive {

// Names are enough here because the members hold these types through Ref. A source file that calls
// into the car, a figure or an activity includes that header itself, as DriveTimeStops.cpp does.
class DriveTimeCar;
class DriveTimeChargingUI;
class DriveTimeTokkel;
class DriveTimeIdleActivity;
class DriveTimeCarActivity;

// The road activity: the car drives past waves of slow traffic, and between waves pulls in at a stop where the
// family gets out. Everything of the activity reaches the rest through it.
class DriveTimeSceneController : public AbstractSceneController<DriveTimeSceneController> {
 public:
  // Stopped is the one state in which DriveTimeCarStopTappableTrigger lets a prop send a figure
  // off; a tap during Driving or Stopping is dropped there.
  enum class GameStates { None, Driving, Stopping, Stopped };
  using StoppingTypes = AbstractDriveTimeOneShotBackground::StoppingTypes;
  using Vehicle = Ref<DriveTimeParallaxingNPCVehicle>;

  static constexpr float baseSpeedMultiplier = 1;
  static constexpr const char* enginePitchBus = "FennickCarEngine";
  static constexpr float minPitch = 0.6f, maxPitch = 1;
  static constexpr const char* startDriveTimeMusic = "playDriveTimeMusic";
  static constexpr const char* stopDriveTimeMusic = "stopDriveTimeMusic";
  static constexpr const char* startDriveTimeLaybyMusic = "startDriveTimeLaybyMusic";
  static constexpr const char* stopDriveTimeLaybyMusic = "stopDriveTimeLaybyMusic";
  static constexpr int maxGreyNomads = 8;
  static constexpr int collectableAmount = 18;
  static constexpr float sameLaneSafeDistance = 6, diffrentLaneSafeDistance = 13.5f;
  static constexpr float collectedSoundDelay = 0.65f;
  // Above its feet: what of a figure must be in view for a finger to find it.
  static constexpr float figureMiddle = 0.8f;

  Ref<Effects::ScrollingBackgroundController> scrollingBackgroundController;
  Ref<Paths::PathFollowerController> pathFollowerController;
  Ref<Node> cameraRef;
  Ref<DriveTimeCounterUIController> counterUIController;
  Ref<Effects::PanelTransition> panelTransition;
  float maxBackgroundSpeed = 2;
  float minBackgroundSpeed = 0.3f;
  // The default range is not a whole number of these steps: from 0.3, five steps give 1.8 and a
  // sixth gives 2.1, past the maximum of 2. Code that adds steps has to clamp to
  // maxBackgroundSpeed.
  float backgroundSpeedIncrement = 0.3f;
  float minMovementIntention = 1.5f;
  float overallSpeedTime = 2;
  // Its type is also the test for a free figure: a prop at a stop compares CurrentActivity() with
  // DriveTimeIdleActivity before it gives the figure something else to do.
  Ref<DriveTimeIdleActivity> idleActivity;
  Ref<DriveTimeCarActivity> carActivity;
  std::vector<Ref<DriveTimeTokkel>> tokkels;
  Ref<DriveTimeCar> car;
  Ref<DriveTimeChargingUI> chargingUI;
  Template<DriveTimeGreyNomad> greyNomadTemplate;
  std::vector<Template<DriveTimeParallaxingNPCVehicle>> additionalVehicles;
  std::vector<Ref<DriveTimeLane>> lanes;
  Ref<Node> stoppingAreaTarget;
  std::vector<StoppingTypes> stoppingOrder;
  // Six entries that never fall from one to the next. The last, 18, equals collectableAmount, so
  // look at both when changing either.
  std::vector<int> difficultyScale{2, 4, 6, 6, 12, 18};
  // The outer list holds presets and each inner list is one preset. By default there is a single
  // preset of five entries, and OvertakingRoutine takes one inner list at a time.
  std::vector<std::vector<int>> overtakingLanesPresets{{1, 1, 0, 0, 1}};

  // Reads Driving, not None, on a controller that has not changed state yet, because the field
  // starts that way.
  GameStates GameState() const { return gameState; }
  // None once the road has scrolled it away.
  Ref<AbstractDriveTimeOneShotBackground> ActiveStoppingBackground() const { return activeStoppingBackground; }
  Ref<DriveTimeCar> Car() const { return car; }
  // Hands out the live list, not a copy. The stops loop over it directly, so nothing called from
  // such a loop may add or remove figures.
  const std::vector<Ref<DriveTimeTokkel>>& Tokkels() const { return tokkels; }
  // May be null, as may Koshel(); the stops test both before they store them in lists of their
  // own.
  Ref<DriveTimeTokkel> Zorbin() const { return FirstOf(Tokkels::Character::Zorbin); }
  Ref<DriveTimeTokkel> Koshel() const { return FirstOf(Tokkels::Character::Koshel); }
  float CurrentMinBackgroundSpeed() const { return minBackgroundSpeed; }
  float CurrentMaxBackgroundSpeed() const { return maxBackgroundSpeed; }
  // Whether a finger will find what stands there: in view now and, at a stop, also once the camera has come to rest on
  // the stop's framing, which it glides into for a while after the family has got out.
  bool IsInView(Vec3 point) const;
  int CollectableCount() const { return collectableCount; }
  // Both vehicle lists are returned by reference and change as traffic comes and goes. Copy one
  // before looping if the loop body can lead to RecycleNPCVehicle or TryGetVehicle.
  const std::vector<Vehicle>& ActiveNPCVehicles() const { return activeNPCVehicles; }
  const std::vector<Vehicle>& NPCVehiclePool() const { return npcVehiclePool; }

  // These stay silent unless a carousel shows this activity.
  void PlaySound(const std::string& id, Ref<Node> parent);
  void StopSound(const std::string& id, Ref<Node> parent);
  void TriggerCustomEvent(const std::string& id, Ref<Node> parent);
  bool IsPlayingSound(const std::string& id) const;
  void TokkelsCheer();

  void ResetTimeout() override;
  void HandleTimeOut() override;
  void HandleTransitionIn() override;
  void HandleTransitionInComplete() override;
  void HandleTransitionAway() override;

  void GoToJumpIntoCar(Ref<DriveTimeTokkel> figure, Callback<> callback);
  void JumpOutOfCar(Ref<DriveTimeTokkel> figure, Callback<> callback);

  // ---- Traffic
  bool TryGetVehicle(Vehicle& vehicle);
  void RecycleNPCVehicle(Vehicle vehicle);
  bool IsNPCVehicleBlocking() const;
  // Start and stop take the same pair of vehicle and slot, so a caller has to keep the slot it
  // started with in order to name the same sound again.
  void StartSoundVehicleSFX(Vehicle vehicle, int slot);
  void StopSoundVehicleSFX(Vehicle vehicle, int slot);
  void GreyNomadHasBeenPassed(Ref<Node> spawnWorldPosition);
  void GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity();
  int GetAudioIndex(Vehicle vehicle) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Backs both Zorbin() and Koshel(). Their callers treat an empty Ref as "not in this scene", so
  // a search without a match has to end in null and not in a failure.
  Ref<DriveTimeTokkel> FirstOf(Tokkels::Character character) const;
  bool CarIsInteractive() const;
  bool EngineIsRunning() const;
  void ChangePitch(float pitch, float duration);
  bool StopIsComplete() const;
  // Where the stop's framing stands once the stop has come to rest at `stoppingAreaTarget`.
  Vec3 StopFramingAtRest() const;
  bool EveryTokkelIsInCar() const;
  void PromptStop();

  // The stop cycle
  void StartStoppingAreaCountdown();
  void SpawnStoppingBackground();
  void HandleBackgroundFinished(Ref<Effects::AbstractScrollingBackground> piece);
  void EnterStoppingArea();
  void HandleStoppingAreaEntered();
  void TriggerLeavingStoppingArea();
  void LeaveStoppingArea();
  void MoveCameraToTarget(Ref<Node> target, float duration);
  void GrowCounterForNextWave();
  // Slots 0 to size - 1 that are off pop in.
  void GrowCounter(int size);
  void HandleCarTapped();
  void HandleLaneTapped();
  void HandleCarBoost();
  void HandleTokkelTapped(Ref<ITappable> tapped, PointerEvent);
  void HandleTokkelConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>);
  void HandleTokkelOnConnectedDragReleased(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>);
  // Empty on purpose as far as behaviour goes: the start of a drag changes nothing in the
  // controller, and only its end is handled.
  void HandleTokkelDragBegin() {}
  void HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent);
  Routine RoadSpeedRoutine();
  Routine SlowdownRoutine();
  Routine NextStopRoutine();
  Routine PathRoutine(Ref<Paths::WayPath> path);
  Routine LockRoutine(Ref<Paths::WayPath> path);
  Routine LeaveRoute(Ref<Node> target, Callback<> completion);
  Routine CameraRoutine(Ref<Node> target, float duration);

  // Traffic
  void FillVehiclePool();
  void StartBlockingVehicles();
  void StartOvertakingVehicles();
  void RemoveAllCounters();
  void EmptySlot(int slot);
  int NearestLaneToCar() const;
  Routine BlockingWaveRoutine(Callback<> completion);
  // The preset comes by value, so the routine keeps its own copy while it is suspended and does
  // not depend on overtakingLanesPresets staying unchanged.
  Routine OvertakingRoutine(std::vector<int> preset);

  GameStates gameState = GameStates::Driving;
  // Shared with callers through ActiveStoppingBackground(), which copies the Ref. Test it on each
  // use, since it is empty whenever no stop is on the road.
  Ref<AbstractDriveTimeOneShotBackground> activeStoppingBackground;
  MainCameraRef mainCam;
  Ref<Node> originalCameraRef;
  // Starts at 0, below minBackgroundSpeed, so the road stands still until something sets a speed.
  float backgroundScrollingSpeed = 0;
  int stopCount = 0;
  bool normalPitch = false;
  int cheerCount = 0;
  bool isFirstPlay = true;
  bool hasEnteredStoppingArea = false;
  RoutineHandle roadSpeedRoutine, nextStopRoutine, trafficRoutine, cameraRoutine;

  // The elements are Refs, so moving an entry between the two lists moves a handle and leaves the
  // vehicle itself where it is.
  std::vector<Vehicle> npcVehiclePool, activeNPCVehicles;
  bool isSpawningVehicles = false;
  bool isFirstWave = true;
  int difficultyCount = 0;
  int collectableCount = 0;
};

}  // namespace KanvoVesko::GoForADrive
