#pragma once

#include "activity/sound/AudioPlayer.h"
#include "engine/animation/Animator.h"
#include "figures/activities/AbstractActivityController.h"
#include "input/touch/Touchables.h"

// What the family does at a stop. The stop names an activity for each figure as it lands; those that end by
// themselves send the figure on to their `finishedActivity`.
namespace KanvoVesko::GoForADrive {

class DriveTimeTokkel;
class DriveTimeQueuePosition;

// The base of the stop activities: a figure whose action is cut short stays where it is until the controller or a
// drag moves it on.
class DriveTimeActivity : public Tokkels::AbstractActivityController {
 public:
  void HandleTimeOut() override {}
  void ResetActivity() override {}

 protected:
  static constexpr float closeEnough = 0.3f;

  // Walks there, running while the way is longer than 2 (one let go in the air lands first).
  void WalkTo(Ref<Tokkels::Tokkel> figure, Vec3 point, Callback<> then, float minRunningDistance = 2);
  // The same, to a place on the stop, which may have crept on meanwhile: then it walks there once more.
  void WalkTo(Ref<Tokkels::Tokkel> figure, Ref<Node> place, Callback<> then);
  // Sends it on to `next` at the end of its play here, unless it has been moved on meanwhile: the child may have seated
  // it in the car and the family set off, and the next activity would walk it out of the moving car.
  void MoveOn(Ref<Tokkels::Tokkel> figure, Ref<AbstractActivityController> next);
  static Ref<Node> CameraNode();
  static void FaceCamera(Ref<Tokkels::Tokkel> figure, Callback<> then = {});
  // Each figure waves at the camera: one on a brick at once, the others once they have turned. One up in a jump or a
  // fall is left to land, since a turn would cut the move short and leave it hanging in the air.
  void WaveAtCamera();
};

// A figure seated in the car, which no finger reaches.
class DriveTimeCarActivity : public DriveTimeActivity {
 public:
  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
};

// Stands at its place, facing the camera.
class DriveTimeStandByActivity : public DriveTimeActivity {
 public:
  Ref<Node> activityTargetPosition;

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
};

// By the pump, while the tank fills.
class DriveTimePetrolActivity : public DriveTimeStandByActivity {
 public:
  void GoToFillTarget() {}
};

// At the shop's counter, by the snacks.
class DriveTimeShopActivity : public DriveTimeStandByActivity {};

// To the toilet and back out: the family waits for it.
class DriveTimeToiletActivity : public DriveTimeActivity {
 public:
  static constexpr float startDelay = 0.3f, closeEnough = 0.2f;  // by the door

  Ref<Node> activityTargetPosition;
  Ref<AbstractActivityController> finishedActivity;

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;

 private:
  void Pee(Ref<Tokkels::Tokkel> figure);
};

// Walks off, turns to the camera and stamps its feet, unless it is held or in the air by then.
class DriveTimeFrustratedActivity : public DriveTimeActivity {
 public:
  static constexpr float startDelay = 0.8f, stampDelay = 1.2f, minRunningDistance = 15;

  Ref<Node> activityTargetPosition;
  Ref<AbstractActivityController> finishedActivity;

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
};

// Waves at the camera at the next time-out, and moves on; one up in a jump or a fall, at the one after.
class DriveTimeWaveTimeoutActivity : public DriveTimeActivity {
 public:
  Ref<AbstractActivityController> finishedActivity;

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
  void HandleTimeOut() override;
};

// A figure standing loose at a stop: it answers a tap, and left alone it waves.
class DriveTimeIdleActivity : public DriveTimeActivity {
 public:
  Ref<Node> zorbinTargetPosition, koshelTargetPosition;

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override { WaveAtCamera(); }
  // Walks it to its place beside the car, where it turns to the camera.
  void WalkToItsPlace(Ref<Tokkels::Tokkel> figure);
  // Only where the stop's view, once the camera is there, will not show it: a finger could not find it there.
  void WalkToItsPlaceIfOutOfView(Ref<Tokkels::Tokkel> figure);
};

// The family lines up at the fence to wave at the animals, when one of them is tapped.
class DriveTimeFieldAnimalActivity : public DriveTimeActivity {
 public:
  static constexpr float lookIntoCameraSeconds = 2.5f;

  std::vector<Ref<DriveTimeTokkel>> potentialCrowdTokkels;
  std::vector<Ref<TouchInput>> animalTouchInputs;
  std::vector<Ref<DriveTimeQueuePosition>> queuePositions;

  std::vector<Ref<DriveTimeTokkel>>& PotentialCrowdTokkels() { return potentialCrowdTokkels; }
  void StartQueuingTokkels();
  // Turns to an animal, waves at it and turns to look into the camera; one up in a jump or a fall only waves.
  void WaveAtAnimal(Ref<Tokkels::Tokkel> figure);
  void GoToPosition(Ref<Tokkels::Tokkel> figure, Vec3 position, Callback<> completion);

  void HandleActivityEnter(Ref<Tokkels::Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkels::Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragBegin(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override { WaveAtCamera(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleAnimalTapped();
};

// A cow that moos and shakes its head now and then by itself, and at once when tapped.
class DriveTimeCow : public AbstractTappable {
 public:
  static constexpr const char* TapReactTrigger = "TapReact";
  static constexpr float minWait = 6, maxWait = 12;

  Ref<Animator> animator;
  Ref<Audio::AudioPlayer> audioPlayer;

  void TapReact();

 protected:
  void OnStart() override;
  void HandleTap(PointerEvent) override;

 private:
  void React();
  Routine WaitRoutine();

  RoutineHandle waiting;
};

}  // namespace KanvoVesko::GoForADrive
