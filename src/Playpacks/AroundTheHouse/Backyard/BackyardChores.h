#pragma once

#include "Playpacks/AroundTheHouse/Backyard/WateringTargetActivity.h"

namespace KanvoVesko::Effects {
class SudsBubbleSpawner;
}

namespace KanvoVesko::AroundTheHouse {

// Scrubbing the car with the brush: suds appear where it scrubs.
class CarBubblesActivity : public WateringTargetActivity {
 public:
  static constexpr float BrushSeconds = 2.5f;
  static constexpr float bubbleSpawnRadius = 1;
  static constexpr float BubbleInterval = 0.1f;

  Ref<Effects::SudsBubbleSpawner> sudsBubbleSpawner;  // on the car

  void HandleWateringTargetTapped(PointerEvent pointer, const WateringTargets* target) override;
  void StartWatering(Ref<Tokkel> figure) override;
  void StopWatering(Ref<Tokkel> figure) override;
  virtual void BrushActionEnded(Ref<Tokkel> figure) { StopWatering(figure); }

 private:
  Routine SpawnBubbles(Ref<Tokkel> figure);

  RoutineHandle spawnParticle;
};

// Spraying the car with the hose.
class CarWashingActivity : public WateringTargetActivity {
 public:
  static constexpr float HoseSeconds = 3.5f;

  void HandleWateringTargetTapped(PointerEvent pointer, const WateringTargets* target) override;
  void StartWatering(Ref<Tokkel> figure) override;
  void StopWatering(Ref<Tokkel> figure) override;
  virtual void HoseActionEnded(Ref<Tokkel> figure) { StopWatering(figure); }
};

// Watering the flowers with the can.
class WateringFlowersActivity : public WateringTargetActivity {
 public:
  static constexpr float WaterSeconds = 4.5f;

  void StartWatering(Ref<Tokkel> figure) override;
  void StopWatering(Ref<Tokkel> figure) override;
  virtual void WaterActionEnded(Ref<Tokkel> figure) { StopWatering(figure); }
};

// What the backyard's three chores share: frozen figures are left alone, a working figure goes on from target to
// target, and one that cannot join is found another chore.
template <class Chore>
class BackyardChore : public Chore, public IDestinationActivity {
 public:
  Ref<Node> activityTargetPosition;

  Ref<Node> ActivityTargetPosition() const override { return activityTargetPosition; }

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void GoToTargetDestination(Ref<Tokkel> figure, Vec3 targetPosition, Vec3 lookPosition) override;
  void TurnToWateringTarget(Ref<Tokkel> figure, Vec3 targetPosition) override;
  void GoToProp(Ref<Tokkel> figure) override;
  void PickUpProp(Ref<Tokkel> figure) override;
  void UnableToEnterActivity(Ref<Tokkel> figure) override;

 protected:
  // The action-ended handler of the backyard: on to another target.
  void KeepWorking(Ref<Tokkel> figure);
  // Car washing and watering: a frozen figure's tool pours at the child's tap.
  void PourForFrozenHolder(Ref<ITappable> tappable, PointerEvent pointer);
  // Car washing and watering: the figure stops where it is, not turning to the camera.
  void StopInPlace(Ref<Tokkel> figure);
};

class MagicXylophoneCarBubblesActivity : public BackyardChore<CarBubblesActivity> {
 public:
  void BrushActionEnded(Ref<Tokkel> figure) override;
};

class MagicXylophoneCarWashingActivity : public BackyardChore<CarWashingActivity> {
 public:
  // The hose rests while the child scrubs with these.
  Ref<TouchInput> brush, bubbleSpawner;

  void HandlePropTapped(Ref<ITappable> tappable, PointerEvent pointer) override {
    PourForFrozenHolder(tappable, pointer);
  }
  void StartWatering(Ref<Tokkel> figure) override;
  void StopWatering(Ref<Tokkel> figure) override { StopInPlace(figure); }
  void HoseActionEnded(Ref<Tokkel> figure) override;
};

class MagicXylophoneWateringFlowersActivity : public BackyardChore<WateringFlowersActivity> {
 public:
  void HandlePropTapped(Ref<ITappable> tappable, PointerEvent pointer) override {
    PourForFrozenHolder(tappable, pointer);
  }
  void StopWatering(Ref<Tokkel> figure) override { StopInPlace(figure); }
  void WaterActionEnded(Ref<Tokkel> figure) override;
};

}  // namespace KanvoVesko::AroundTheHouse
