/*
 * Runs a surfing ride from pooled things: shells and seaweed drift in from the right, golden
 * shells appear and spin in place, and the board collects them by touch. The controller fills its
 * pools in OnStart and then reuses the same objects, so nothing is spawned while the pools are
 * empty. A pickup goes from the trigger through onCollected to the controller, which counts it,
 * raises the difficulty or ends the ride, and then passes it to the counter. Hiding reports back
 * through onHidden, which keeps activeCollectables in step with what is afloat.
 */
#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"

#include "activity/props/ColliderEvents.h"
#include "activity/sound/AudioPlayer.h"
#include "activity/ui/ScreenEffects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/UiSlider.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {

// ---- A floating thing

void SurfsUpMovingCollectable::OnCreate() {
  if (colliderEvents) colliderEvents->triggerEnterEvent.Add(this, &SurfsUpMovingCollectable::HandleTriggerEnter);
}

void SurfsUpMovingCollectable::Initialize(Ref<Node> bounds, float newSpeed) {
  maxBounds = bounds;
  speed = newSpeed;
}

bool SurfsUpMovingCollectable::IsAlive() const { return !maxBounds || Position().x >= maxBounds->Position().x; }

void SurfsUpMovingCollectable::Spawn(Vec3 position, Quat rotation) {
  if (isActive) return;
  isActive = true;
  for (const Ref<ParticleSystem>& trail : trailParticles) {
    trail->GetNode()->SetActive(true);
    trail->Play();
  }
  if (group) group->SetActive(true);
  GetNode()->SetPositionAndRotation(position, rotation);
  // The old routine notices a Hide on its next frame at the earliest. If the thing is spawned
  // again before that, isActive is true once more and two routines would move it at double speed.
  lifetime.Stop();
  lifetime = StartRoutine(LifetimeCoroutine());
  onSpawned.Invoke(this);
}

Routine SurfsUpMovingCollectable::LifetimeCoroutine() {
  // The node drifts while the group bobs inside it. t gains 1.2 a second and the sine repeats
  // every 2, so one bob of 0.1 up and down takes about 1.7 seconds.
  for (float t = 0;; t += 1.2f * Time::Delta()) {
    if (!IsAlive() || !isActive) {
      Hide();
      co_return;
    }
    if (group) group->SetLocalPosition({0, 0.1f * std::sin(Pi * t), 0});
    GetNode()->SetPosition(Position() + Left * speed * Time::Delta());
    co_await NextFrame();
  }
}

// A shell that is hidden but not yet moved away is still in the board's reach: it must not count twice.
void SurfsUpMovingCollectable::HandleTriggerEnter(Ref<Collider> other) {
  if (!isActive || !other || other->GetNode()->Tag() != vehicleTag) return;
  // Collect goes first, while the thing is still active for its listeners. If this pickup
  // completes the ride, ClearCollectables has already hidden the thing and the Hide below returns
  // at once.
  Collect();
  Hide();
}

void SurfsUpMovingCollectable::Collect() {
  if (audioPlayer) audioPlayer->PlayAudio3D();
  for (const Ref<ParticleSystem>& splash : splashParticles) splash->Play();
  for (const Ref<ParticleSystem>& trail : trailParticles) trail->GetNode()->SetActive(false);
  onCollected.Invoke(this);
}

// The move out of the way waits for the splash; a thing spawned again meanwhile stays where it now is.
void SurfsUpMovingCollectable::Hide() {
  if (!isActive) return;
  isActive = false;
  const auto putAway = [this] {
    if (!isActive) GetNode()->SetPosition(HiddenPosition);
  };
  StartRoutine(Utils::DoAfter(HideMoveDelay, {this, putAway}));
  if (group) group->SetActive(false);
  onHidden.Invoke(this);
}

void SurfsUpMovingCollectableSpecial::Spawn(Vec3 position, Quat rotation) {
  // The base starts the virtual LifetimeCoroutine, so the spinning version below runs alongside
  // the growth. That version does not move the node, and at -36 degrees a second a full turn takes
  // 10 seconds.
  SurfsUpMovingCollectable::Spawn(position, rotation);
  if (!group) return;
  group->SetLocalScale(One * 0.3f);
  const Ref<Node> grown = group;
  StartRoutine(Utils::DoActionForDuration(
      GrowSeconds, {this, [grown](float t) { grown->SetLocalScale(One * Lerp(0.3f, 1, Easing::Back::Out(t))); }}));
}

Routine SurfsUpMovingCollectableSpecial::LifetimeCoroutine() {
  const Vec3 base = group ? group->LocalPosition() : Zero;
  for (float t = 0;; t += 1.2f * Time::Delta()) {
    if (!IsAlive() || !IsActive()) {
      Hide();
      co_return;
    }
    if (group) {
      group->SetLocalPosition(base + Vec3(0, 0.1f * std::sin(Pi * t), 0));
      group->SetLocalRotation(group->LocalRotation() * AngleAxis(SpinDegreesPerSecond * Time::Delta(), Up));
    }
    co_await NextFrame();
  }
}

// ---- The counter

void SurfsUpCounterUIController::SetSliderValue(float v) {
  value = v;
  if (slider) slider->SetValue(Clamp01(value));
}

void SurfsUpTransitionUIElement::EndTransition() {
  const Ref<Node> pivot = collectableCounterPivot->GetNode();
  // Shells can land faster than the half-second punch plays. Killing the running tween and
  // restoring the scale keeps a new punch from starting at a swollen size.
  Tweens::Kill(pivot);
  pivot->SetLocalScale(targetEndScale);
  Tweens::PunchScale(pivot, targetEndScale * 1.1f, PunchSeconds, {.vibrato = 0, .elasticity = 0})
      .OnComplete({this, [this] { TransitionUIElement::EndTransition(); }});
}

// ---- The ride

void SurfsUpMovingCollectableController::OnCreate() {
  if (panelTransition) panelTransition->HideUIImmediately();
  if (counterUIController) counterUIController->SetSliderValue(0);
  obstacleSpawnChance = baseObstacleSpawnChance;
  uiCollectableSpawnPosition = GetNode()->AddChild("UI Collectable Spawn Position");
}

// The pools are filled once the scene is awake, since each thing is a scene of its own under the controller.
void SurfsUpMovingCollectableController::OnStart() {
  FillPool(CollectableTypes::Basic, BasicPoolSize, basicCollectables);
  FillPool(CollectableTypes::Special, SpecialPoolSize, specialCollectables);
  FillPool(CollectableTypes::Obstacle, ObstaclePoolSize, obstacleCollectables);
  ResetCounter();
}

void SurfsUpMovingCollectableController::FillPool(CollectableTypes type, int count,
                                                  std::vector<Ref<ISurfsUpCollectable>>& pool) {
  std::vector<Template<Component>> kind;
  for (const Template<Component>& each : collectables) {
    const auto prototype = each.Prototype()->GetNode()->Get<ISurfsUpCollectable>();
    // A template without ISurfsUpCollectable is kept for whichever kind is being filled; if it is
    // picked, the check below logs it and ends the filling of this pool.
    if (!prototype || prototype->CollectableType() == type) kind.push_back(each);
  }
  for (int i = 0; i < count && !kind.empty(); ++i) {
    const Template<Component>& chosen = kind.at(poolPicks.RangeInt(0, CountOf(kind)));
    const Ref<Node> copy = chosen.Instantiate({0, 100, 0}, Identity, GetNode())->GetNode();
    const auto thing = copy->Get<ISurfsUpCollectable>();
    if (!thing) {
      Log::Error("Why is my collectable null?");
      return;
    }
    // Subscribed once per copy, at creation: the copies are reused from ride to ride, so
    // subscribing at each spawn would count one pickup several times.
    thing->OnHidden().Add(this, &SurfsUpMovingCollectableController::HandleCollectableHidden);
    thing->OnCollected().Add(this, &SurfsUpMovingCollectableController::HandleCollectableCollected);
    pool.push_back(thing);
  }
}

// The place in maxCollectableCountScale is left alone, so a reset does not lower the target
// already reached.
void SurfsUpMovingCollectableController::ResetCounter() {
  collectedCount = 0;
  difficultyIndex = 0;
  delay = baseDelay;
  speed = baseSpeed;
  if (!counterUIController) return;
  counterUIController->ResetCounters();
  counterUIController->SetSliderValue(0);
}

void SurfsUpMovingCollectableController::MoveSpawnPointsToEdge() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<Node>& point : spawnPoints) point->SetPosition(Utils::ScreenRightPosition(camera, point) + Right);
}

void SurfsUpMovingCollectableController::StartSpawning() {
  if (panelTransition) panelTransition->ShowUI();
  // An unfinished ride resumes with its count, delay and speed, while a completed one starts over.
  // Resuming at 12 of 30 sets the slider to 0.4, and a basic shell then adds 1/30.
  if (isCompleted) ResetCounter();
  isCompleted = false;
  sliderIncrementValue = 1.f / Target();
  if (counterUIController) counterUIController->SetSliderValue(static_cast<float>(collectedCount) / Target());
  shouldSpawn = true;
  startSpawningSpecialCollectable = true;
  spawningCoroutine.Stop();
  spawningCoroutine = StartRoutine(SpawningRoutine());
}

void SurfsUpMovingCollectableController::StopSpawning() {
  if (panelTransition) panelTransition->HideUI();
  shouldSpawn = false;
  startSpawningSpecialCollectable = false;
  spawningCoroutine.Stop();
  spawningSpecialCoroutine.Stop();
  // Stopping within CelebrationDelay of the last pickup also cancels the celebration. Things still
  // afloat are left to ClearCollectables.
  celebrationDelayCoroutine.Stop();
}

void SurfsUpMovingCollectableController::ClearCollectables() {
  // Hide raises onHidden, whose handler erases from activeCollectables, so the loop has to walk a
  // copy.
  const std::vector<Ref<ISurfsUpCollectable>> afloat = activeCollectables;
  for (auto it = afloat.rbegin(); it != afloat.rend(); ++it) {
    if (*it) (*it)->Hide();
  }
  activeCollectables.clear();
}

Routine SurfsUpMovingCollectableController::SpawningRoutine() {
  while (shouldSpawn && !isCompleted) {
    SpawnCollectable();
    // The delay is read afresh for each wait, so a rise in difficulty shows from the next wait on:
    // 3 to 3.3 seconds at first, 1 to 1.3 at the default minimum.
    co_await WaitForSeconds(delay + Random::Range(0, 0.3f));
  }
}

void SurfsUpMovingCollectableController::SpawnCollectable() {
  if (basicCollectables.empty() || spawnPoints.empty() || isCompleted) return;
  const auto inactive = [](const std::vector<Ref<ISurfsUpCollectable>>& pool) {
    std::vector<Ref<ISurfsUpCollectable>> free;
    for (const auto& thing : pool) {
      if (thing && !thing->IsActive()) free.push_back(thing);
    }
    return free;
  };
  const auto basics = inactive(basicCollectables);
  Ref<ISurfsUpCollectable> candidate = basics.empty() ? nullptr : basics.front();
  if (difficultyIndex >= mediumDifficultyIndex) {
    // The chance climbs 0.18, 0.215, 0.25 until seaweed is drawn. The increment below also follows
    // the reset, so the roll after a hit is at 0.215. If a hit finds no free seaweed, the
    // candidate becomes null and this turn spawns nothing.
    if (Random::Value() <= obstacleSpawnChance) {
      const auto seaweed = inactive(obstacleCollectables);
      candidate = seaweed.empty() ? nullptr : seaweed.at(Random::RangeInt(0, CountOf(seaweed)));
      obstacleSpawnChance = baseObstacleSpawnChance;
    }
    obstacleSpawnChance += obstacleSpawnIncrement;
  }
  if (!candidate) return;
  const Ref<Node> point = spawnPoints.at(Random::RangeInt(0, CountOf(spawnPoints)));
  candidate->transform()->SetPosition(point->Position());
  if (!Contains(activeCollectables, candidate)) activeCollectables.push_back(candidate);
  // Bounds and speed must be set before Spawn starts the lifetime. Things already afloat keep the
  // speed they were given.
  if (const auto moving = candidate.As<SurfsUpMovingCollectable>()) moving->Initialize(maxBounds, speed);
  candidate->Spawn(point->Position(), point->Rotation());
}

void SurfsUpMovingCollectableController::SpawnSpecialCollectable() {
  if (specialCollectables.empty() || spawnSpecialPoints.empty() || isCompleted) return;
  Ref<ISurfsUpCollectable> candidate;
  for (const auto& thing : specialCollectables) {
    if (thing && !thing->IsActive()) {
      candidate = thing;
      break;
    }
  }
  if (!candidate) return;
  const int count = CountOf(spawnSpecialPoints);
  Ref<Node> point = spawnSpecialPoints.at(Random::RangeInt(0, count));
  if (count > 1 && point == previousSpawnSpecialPoint) {
    // The first repeat of the last point is let through and the second is replaced. A different
    // pick does not clear the tally, so with points A and B the draws A, A, B, B turn the last one
    // into A.
    if (++howManyTimesAreYouRandomlyPickingTheSamePoint >= ahPickADiffrentPointPlease) {
      std::vector<Ref<Node>> others;
      for (const Ref<Node>& each : spawnSpecialPoints) {
        if (each != previousSpawnSpecialPoint) others.push_back(each);
      }
      point = others.at(Random::RangeInt(0, CountOf(others)));
      howManyTimesAreYouRandomlyPickingTheSamePoint = 0;
    }
  }
  previousSpawnSpecialPoint = point;
  if (!Contains(activeCollectables, candidate)) activeCollectables.push_back(candidate);
  if (const auto moving = candidate.As<SurfsUpMovingCollectable>()) moving->Initialize(maxBounds, 0);
  candidate->Spawn(point->Position(), point->Rotation());
}

void SurfsUpMovingCollectableController::HandleCollectableHidden(Ref<ISurfsUpCollectable> thing) {
  std::erase(activeCollectables, thing);
}

// Past the last step of difficulty the sea stays as it is.
void SurfsUpMovingCollectableController::Count(int points) {
  if (points <= 0) return;
  collectedCount += points;
  // One call climbs at most one step, even if its points pass two marks. At 10 collected, the
  // delay goes from 3 to 2.75 and the speed from 1.5 to 2.25. Listeners are told before the index
  // moves, so DifficultyIndex still gives them the old value.
  if (difficultyIndex < CountOf(difficultyScale) && collectedCount >= difficultyScale.at(difficultyIndex)) {
    delay = std::clamp(delay - delayDecrement, minDelay, baseDelay);
    speed = std::clamp(speed + speedIncrement, 0.f, maxSpeed);
    OnIncreaseDifficulty.Invoke();
    ++difficultyIndex;
  }
  if (collectedCount >= Target()) Completed();
}

void SurfsUpMovingCollectableController::HandleCollectableCollected(Ref<ISurfsUpCollectable> thing) {
  // Counting comes first so that isCompleted is settled before the special timer is considered
  // below. A completing pickup hides the thing here, yet its position stays usable because the
  // move away waits for HideMoveDelay.
  Count(thing->Points());
  if (counterUIController) {
    const auto fill = Callback<>{this, [this] { counterUIController->IncreaseSliderValue(sliderIncrementValue); }};
    switch (thing->CollectableType()) {
      case CollectableTypes::Obstacle: OnCollectableEvent.Invoke(CollectableTypes::Obstacle); break;
      case CollectableTypes::Special:
        for (int i = 0; i < thing->Points(); ++i) {
          const Vec3 at =
              thing->transform()->Position() + Vec3(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0);
          // A golden shell sends one flying shell per point, and since they start from scattered
          // places they cannot share the single node that basic shells use.
          const Ref<Node> from = GetNode()->AddChild("UI Special Spawn Position");
          from->SetPosition(at);
          DestroyAfter(from, 3);
          counterUIController->SpawnCollectableUI(from, fill);
        }
        break;
      case CollectableTypes::Basic:
        uiCollectableSpawnPosition->SetPosition(thing->transform()->Position());
        counterUIController->SpawnCollectableUI(uiCollectableSpawnPosition, fill);
        break;
    }
  }
  // The first pickup after StartSpawning starts the timer, whatever its kind; after that only a
  // golden shell does, so the next one is not timed while the last still waits to be picked up.
  if (startSpawningSpecialCollectable || thing->CollectableType() == CollectableTypes::Special) {
    startSpawningSpecialCollectable = false;
    StartSpecialTimer();
  }
}

void SurfsUpMovingCollectableController::StartSpecialTimer() {
  spawningSpecialCoroutine.Stop();
  if (isCompleted) return;
  // The upper end is left out, as in the index draws above, so the wait is 8 to 15 whole seconds.
  spawningSpecialCoroutine = StartRoutine(SpecialRoutine(Random::RangeInt(8, 16)));
}

Routine SurfsUpMovingCollectableController::SpecialRoutine(int seconds) {
  co_await WaitForSeconds(static_cast<float>(seconds));
  SpawnSpecialCollectable();
}

void SurfsUpMovingCollectableController::Completed() {
  isCompleted = true;
  // The target moves up at once, from 30 to 50 after the first ride, and stays at 100 in the end.
  // sliderIncrementValue keeps the finished ride's share until StartSpawning, so shells still in
  // flight add the right amount.
  maxCollectableCount = ClampInt(maxCollectableCount + 1, 0, CountOf(maxCollectableCountScale) - 1);
  celebrationDelayCoroutine.Stop();
  celebrationDelayCoroutine =
      StartRoutine(Utils::DoAfter(CelebrationDelay, {this, &SurfsUpMovingCollectableController::Celebration}));
  ClearCollectables();
  OnCompleted.Invoke();
}

}  // namespace KanvoVesko::BeachDay
