#pragma once

#include "engine/physics/Contacts.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Effects {

class PoppingBubbleController;

// A soap bubble with a trigger collider. It slows down and hangs in the air until it is tapped, touches something or
// sinks too low; left alone, it just vanishes.
class PoppingBubble : public AbstractTappable, public ITriggerListener {
 public:
  Vec2 lifetimeRange{4, 7.5f};  // seconds
  Vec2 scaleMultiplier{0.4f, 1};
  float groundPopHeight = 0.6f;

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }

  // Puts it in that controller's pool.
  virtual void Initialize(Ref<PoppingBubbleController> controller);
  virtual void Spawn(Vec3 position);
  virtual void Pop();

  void HandleTap(PointerEvent) override { Pop(); }
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  // For this long nothing that it touches pops it, so that it gets clear of the nozzle.
  static constexpr float spawningTime = 1.2f;

  Routine MovementRoutine();
  Routine WobbleRoutine();
  void ReturnToPool();

  Ref<PoppingBubbleController> bubbleController;
  Vec3 velocity;
  bool isSpawning = false;
};

// Blows a fixed pool of bubbles out of a nozzle. While all of them are in the air, it waits.
class PoppingBubbleController : public Component {
 public:
  Ref<Node> emitterDirection;  // the nozzle, which blows along its forward axis
  float spawnInterval = 0.04f;
  Vec2 spawnVelocity{4, 8};
  Vec2 spawnVelocityRotationOffsest{-25, 25};  // degrees that the nozzle nods for each bubble
  std::vector<Ref<PoppingBubble>> bubbles;
  Template<Node> burstPSystem;  // must destroy itself

  // With the bubble's node, before its burst.
  Event<Ref<Node>> onPop;

  const std::vector<Ref<PoppingBubble>>& Bubbles() const { return bubbles; }
  bool IsEmitting() const { return isEmitting; }

  // Each of these takes over from any other.
  virtual void SpawnBubblesForDuration(float duration);
  virtual void SpawnBubblesContinuously();
  virtual void SpawnBubblesAmount(int amount);
  void StopSpawning();
  void StopContinuouslySpawning();

  // Leaves a burst, and pushes the other bubbles away.
  virtual void Pop(Ref<Node> bubble, Vec3 position, Vec3 size);

 protected:
  void OnStart() override;
  void SetEmitting(bool value) { isEmitting = value; }

 private:
  void BeginSpawning();
  // One step of blowing; true when a bubble left.
  bool SpawnStep();
  void Blow(Ref<PoppingBubble> bubble);
  Routine ContinuousRoutine();
  Routine AmountRoutine(int amount);

  RoutineHandle limitedSpawning, continuousSpawning;
  Vec3 baseEmitterRotation;
  float intervalTimer = 0;
  bool isEmitting = false;
};

}  // namespace KanvoVesko::Effects
