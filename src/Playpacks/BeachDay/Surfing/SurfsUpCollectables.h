#pragma once

#include "activity/ui/CounterUI.h"
#include "foundation/Prelude.h"

namespace Engine {
class Collider;
class ParticleSystem;
class UiSlider;
}  // namespace Engine

namespace KanvoVesko {
namespace Audio {
class AudioPlayer;
}
namespace Effects {
class ColliderEvents;
class PanelTransition;
}  // namespace Effects
}  // namespace KanvoVesko

namespace KanvoVesko::BeachDay {

// Something that floats past on the sea of surfing and that the board picks up by touching it.
class ISurfsUpCollectable {
 public:
  enum class CollectableTypes { Basic = 0, Special = 1, Obstacle = 2 };
  using CollectableEvent = Event<Ref<ISurfsUpCollectable>>;

  virtual ~ISurfsUpCollectable() = default;
  virtual CollectableEvent& OnSpawned() = 0;
  virtual CollectableEvent& OnHidden() = 0;
  virtual CollectableEvent& OnCollected() = 0;
  virtual bool IsActive() const = 0;
  virtual Ref<Node> transform() const = 0;
  virtual CollectableTypes CollectableType() const = 0;
  virtual int Points() const = 0;
  virtual void Spawn(Vec3 position, Quat rotation) = 0;
  virtual void Hide() = 0;
  virtual void Collect() = 0;
};

using CollectableTypes = ISurfsUpCollectable::CollectableTypes;

// A shell or a strand of seaweed that bobs leftwards at `speed` until it passes `maxBounds` or the board takes it.
class SurfsUpMovingCollectable : public Component, public ISurfsUpCollectable {
 public:
  static constexpr const char* vehicleTag = "Vehicle";
  static constexpr Vec3 HiddenPosition{0, -100, 0};
  static constexpr float HideMoveDelay = 0.2f;

  CollectableEvent onSpawned, onHidden, onCollected;
  CollectableTypes collectableType = CollectableTypes::Basic;
  int points = 1;
  Ref<Effects::ColliderEvents> colliderEvents;
  std::vector<Ref<ParticleSystem>> splashParticles, trailParticles;
  Ref<Node> maxBounds;
  Ref<Node> group;
  Ref<Audio::AudioPlayer> audioPlayer;
  float speed = 2;

  CollectableEvent& OnSpawned() override { return onSpawned; }
  CollectableEvent& OnHidden() override { return onHidden; }
  CollectableEvent& OnCollected() override { return onCollected; }
  bool IsActive() const override { return isActive; }
  Ref<Node> transform() const override { return GetNode(); }
  CollectableTypes CollectableType() const override { return collectableType; }
  int Points() const override { return points; }

  void Initialize(Ref<Node> bounds, float newSpeed);
  void Spawn(Vec3 position, Quat rotation) override;
  void Hide() override;
  void Collect() override;

 protected:
  void OnCreate() override;
  virtual Routine LifetimeCoroutine();
  bool IsAlive() const;

 private:
  void HandleTriggerEnter(Ref<Collider> other);

  bool isActive = false;
  RoutineHandle lifetime;
};

// The golden shell: it grows into view and spins where it appeared until it is picked up.
class SurfsUpMovingCollectableSpecial : public SurfsUpMovingCollectable {
 public:
  static constexpr float GrowSeconds = 0.45f, SpinDegreesPerSecond = -36;

  void Spawn(Vec3 position, Quat rotation) override;

 protected:
  Routine LifetimeCoroutine() override;
};

// Seaweed: told apart only by its kind.
class SurfsUpMovingCollectableObstacle : public SurfsUpMovingCollectable {};

// The slider over the counter: its value may run past full, but it shows no more than full.
class SurfsUpCounterUIController : public Effects::CounterUIController {
 public:
  Ref<UiSlider> slider;
  float value = 0;

  void SetSliderValue(float v);
  void IncreaseSliderValue(float amount) { SetSliderValue(value + amount); }
  void DecreaseSliderValue(float amount) { SetSliderValue(value - amount); }
};

// The flying shell, which punches when it lands on the counter.
class SurfsUpTransitionUIElement : public Effects::TransitionUIElement {
 public:
  static constexpr float PunchSeconds = 0.5f;

  void EndTransition() override;
};

// The ride: what floats past and how fast, the count towards the ride's target, and the end of the ride.
class SurfsUpMovingCollectableController : public Component {
 public:
  static constexpr float baseDelay = 3, delayDecrement = 0.25f, baseSpeed = 1.5f, speedIncrement = 0.75f,
                         maxSpeed = 5.5f;
  static constexpr int mediumDifficultyIndex = 2;
  static constexpr float baseObstacleSpawnChance = 0.18f, obstacleSpawnIncrement = 0.035f;
  static constexpr int ahPickADiffrentPointPlease = 2;
  static constexpr int BasicPoolSize = 12, SpecialPoolSize = 3, ObstaclePoolSize = 12;
  static constexpr float CelebrationDelay = 0.6f;
  static constexpr std::array<int, 10> difficultyScale{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  static constexpr std::array<int, 4> maxCollectableCountScale{30, 50, 75, 100};

  Event<> OnIncreaseDifficulty, OnCelebration, OnCompleted;
  Event<CollectableTypes> OnCollectableEvent;

  float delay = baseDelay;
  float minDelay = 1;
  float speed = baseSpeed;
  Ref<Node> maxBounds;
  std::vector<Template<Component>> collectables;
  std::vector<Ref<Node>> spawnPoints, spawnSpecialPoints;
  Ref<SurfsUpCounterUIController> counterUIController;
  Ref<Effects::PanelTransition> panelTransition;

  bool IsCompleted() const { return isCompleted; }
  int CollectedCount() const { return collectedCount; }
  int DifficultyIndex() const { return difficultyIndex; }
  float ObstacleSpawnChance() const { return obstacleSpawnChance; }
  // This ride's target.
  int Target() const { return maxCollectableCountScale.at(maxCollectableCount); }
  const std::vector<Ref<ISurfsUpCollectable>>& ActiveCollectables() const { return activeCollectables; }
  const std::vector<Ref<ISurfsUpCollectable>>& BasicCollectables() const { return basicCollectables; }
  const std::vector<Ref<ISurfsUpCollectable>>& SpecialCollectables() const { return specialCollectables; }
  const std::vector<Ref<ISurfsUpCollectable>>& ObstacleCollectables() const { return obstacleCollectables; }

  void StartSpawning();
  void StopSpawning();
  void ClearCollectables();
  void ResetCounter();
  void MoveSpawnPointsToEdge();
  void Completed();
  void Celebration() { OnCelebration.Invoke(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void SpawnCollectable();
  virtual void SpawnSpecialCollectable();

 private:
  void FillPool(CollectableTypes type, int count, std::vector<Ref<ISurfsUpCollectable>>& pool);
  void HandleCollectableHidden(Ref<ISurfsUpCollectable> thing);
  void HandleCollectableCollected(Ref<ISurfsUpCollectable> thing);
  void Count(int points);
  void StartSpecialTimer();
  Routine SpawningRoutine();
  Routine SpecialRoutine(int seconds);

  bool isCompleted = false;
  int collectedCount = 0, maxCollectableCount = 0, difficultyIndex = 0;
  float sliderIncrementValue = 0;
  std::vector<Ref<ISurfsUpCollectable>> activeCollectables, basicCollectables, specialCollectables,
      obstacleCollectables;
  Ref<Node> uiCollectableSpawnPosition;
  RoutineHandle spawningCoroutine, spawningSpecialCoroutine, celebrationDelayCoroutine;
  bool shouldSpawn = false, startSpawningSpecialCollectable = false;
  float obstacleSpawnChance = baseObstacleSpawnChance;
  Ref<Node> previousSpawnSpecialPoint;
  int howManyTimesAreYouRandomlyPickingTheSamePoint = 0;
  // Which template each pooled thing is built from: a sequence of the pools' own, so that loading the beach leaves
  // the simulation's sequence as it found it for whatever else the scene draws at its start.
  RandomGenerator poolPicks{11};
};

}  // namespace KanvoVesko::BeachDay
