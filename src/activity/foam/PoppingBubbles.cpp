/*
 * Blows bubbles from a fixed pool and lets them drift, wobble and pop. The spawning modes share
 * one step, which waits for the interval and for an inactive bubble, then aims the nozzle, sets
 * the velocity and spawns. A bubble reports its pop to the controller, which leaves a burst and
 * pushes the others, and then the bubble switches itself off. Being inactive is what marks it as
 * free for the next step.
 */
#include "activity/foam/PoppingBubbles.h"

#include "engine/physics/Physics.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float AirDrag = 2.5f;
constexpr float PushStrength = 0.5f;

float RandomIn(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void PoppingBubble::Initialize(Ref<PoppingBubbleController> controller) {
  bubbleController = controller;
  ReturnToPool();
}

void PoppingBubble::Spawn(Vec3 position) {
  const Ref<Node> node = GetNode();
  node->SetActive(true);
  SetTappable(true);
  node->SetPositionAndRotation(position, Identity);
  node->SetLocalScale(One * RandomIn(scaleMultiplier));
  isSpawning = true;

  // Timers left from an earlier life would end this one early. The scale is already set, because
  // WobbleRoutine takes it as its base.
  StopAllRoutines();
  StartRoutine(Utils::DoAfter(spawningTime, {this, [this] { isSpawning = false; }}));
  StartRoutine(Utils::DoAfter(RandomIn(lifetimeRange), {this, &PoppingBubble::ReturnToPool}));
  StartRoutine(WobbleRoutine());
  StartRoutine(MovementRoutine());
}

void PoppingBubble::Pop() {
  // Two things can touch it in one step.
  if (!GetNode()->IsActive()) return;
  // The controller goes first, while the bubble still has its place and size for the burst.
  bubbleController->Pop(GetNode(), Position(), GetNode()->LocalScale());
  ReturnToPool();
}

void PoppingBubble::OnTriggerEnter(Ref<Collider>) {
  if (!isSpawning) Pop();
}

void PoppingBubble::ReturnToPool() {
  GetNode()->SetActive(false);
  SetTappable(false);
}

Routine PoppingBubble::MovementRoutine() {
  while (true) {
    GetNode()->Translate(velocity * Time::Delta());
    // At 60 frames a second this takes about 4% off the speed in each frame (2.5 / 60).
    velocity = Lerp(velocity, Zero, AirDrag * Time::Delta());
    if (Position().y < groundPopHeight) break;
    co_await NextFrame();
  }
  Pop();
}

Routine PoppingBubble::WobbleRoutine() {
  const float speed = Random::Range(0.9f, 2.1f);
  const float amount = Random::Range(0.05f, 0.08f);
  const Vec3 baseScale = GetNode()->LocalScale();
  for (float time = 0;; time += Time::Delta()) {
    GetNode()->SetLocalScale(baseScale + Right * amount * std::sin(speed * time));
    co_await NextFrame();
  }
}

void PoppingBubbleController::OnStart() {
  baseEmitterRotation = emitterDirection->LocalEulerAngles();
  for (Ref<PoppingBubble> bubble : bubbles) {
    for (Ref<PoppingBubble> other : bubbles) {
      // Bubbles pop on whatever enters their trigger, so without this they would burst each other.
      if (other != bubble) Physics::IgnorePair(bubble->Get<Collider>(), other->Get<Collider>());
    }
    bubble->GetNode()->SetActive(true);
    bubble->Initialize(this);
  }
}

void PoppingBubbleController::SpawnBubblesForDuration(float duration) {
  BeginSpawning();
  limitedSpawning = StartRoutine(
      Utils::DoActionForDuration(duration, {this, [this] { SpawnStep(); }}, {this, [this] { isEmitting = false; }}));
}

void PoppingBubbleController::SpawnBubblesContinuously() {
  BeginSpawning();
  continuousSpawning = StartRoutine(ContinuousRoutine());
}

void PoppingBubbleController::SpawnBubblesAmount(int amount) {
  BeginSpawning();
  limitedSpawning = StartRoutine(AmountRoutine(amount));
}

void PoppingBubbleController::BeginSpawning() {
  // Stopping clears `isEmitting`, so the flag has to be set afterwards, or ContinuousRoutine would
  // end at once.
  StopSpawning();
  isEmitting = true;
  intervalTimer = 0;
}

void PoppingBubbleController::StopSpawning() {
  StopContinuouslySpawning();
  limitedSpawning.Stop();
}

void PoppingBubbleController::StopContinuouslySpawning() {
  isEmitting = false;
  continuousSpawning.Stop();
}

Routine PoppingBubbleController::ContinuousRoutine() {
  while (isEmitting) {
    SpawnStep();
    co_await NextFrame();
  }
}

Routine PoppingBubbleController::AmountRoutine(int amount) {
  for (int count = 0; count < amount;) {
    // Only a bubble that really left counts, so a run waits for free bubbles instead of falling
    // short. An amount of 0 ends at once.
    if (SpawnStep()) ++count;
    co_await NextFrame();
  }
  isEmitting = false;
}

bool PoppingBubbleController::SpawnStep() {
  const auto idle =
      std::ranges::find_if(bubbles, [](const auto& bubble) { return !bubble->GetNode()->IsActiveSelf(); });
  // With 0.04 seconds between bubbles and 60 frames a second, one leaves on every third step, when
  // the timer reads 0.05. At most one leaves per step. While none is idle the timer keeps growing,
  // so the next free bubble goes without a further wait.
  const bool spawns = intervalTimer > spawnInterval && idle != bubbles.end();
  if (spawns) {
    intervalTimer = 0;
    Blow(*idle);
  }
  intervalTimer += Time::Delta();
  return spawns;
}

void PoppingBubbleController::Blow(Ref<PoppingBubble> bubble) {
  // Each nod starts from the stored rotation, so that the random angles don't add up.
  emitterDirection->SetLocalEulerAngles(baseEmitterRotation + Right * RandomIn(spawnVelocityRotationOffsest));
  bubble->SetVelocity(emitterDirection->Forward() * RandomIn(spawnVelocity));
  bubble->Spawn(emitterDirection->Position());
}

void PoppingBubbleController::Pop(Ref<Node> bubble, Vec3 position, Vec3 size) {
  onPop.Invoke(bubble);

  const Ref<Node> burst = burstPSystem.InstantiateDormant();
  burst->SetName("Bubble Burst");
  burst->SetPositionAndRotation(position, Identity);
  burst->SetLocalScale(size);
  burst->SetActive(true);
  burst->Wake();

  for (Ref<PoppingBubble> other : bubbles) {
    const Vec3 away = other->Position() - position;
    // A bubble at the very same point has no direction to be pushed in, and its distance of zero
    // would be divided by below.
    if (other->GetNode() == bubble || !other->GetNode()->IsActive() || Approximately(away, Zero)) continue;
    // The push falls with the square of the distance. A popped bubble of scale 0.5 has a size
    // vector of length 0.87, which adds a speed of 0.43 at 1 unit and 0.11 at 2.
    other->SetVelocity(other->Velocity() + Normalized(away) * PushStrength * Magnitude(size) / SqrMagnitude(away));
  }
}

}  // namespace KanvoVesko::Effects
