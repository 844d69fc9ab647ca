/*
 * Makes the car rock while something is scrubbed over it, and passes mud and water on to its
 * surfaces and suds. Whatever can scrub is kept in bubbleReferences: the brush from the start,
 * bubbles as their spawner reports them out and back. One endless routine reads that list each
 * frame and eases the pivot towards the angles it yields. The mud and suds components below work
 * by events too, and what subscribes in OnCreate or OnStart unsubscribes in OnDestroy.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneCar.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneDraggableParticles.h"
#include "activity/water/PouringProp.h"
#include "activity/water/PouringTarget.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

constexpr float MaxScrubSpeedX = 5, MaxScrubSpeedY = 6;
constexpr float RockX = 3, RockZ = 4;  // degrees at full speed
constexpr float RockEase = 8.5f;       // a second

}  // namespace

// ---- The car

void MagicXylophoneCar::OnCreate() {
  for (Ref<PouringTargetCollision> collision : particleCollisions) {
    collision->onHandleHitByWater.Add(this, &MagicXylophoneCar::HandleHitByWater);
  }
}

void MagicXylophoneCar::OnStart() {
  if (brush) bubbleReferences.push_back(brush->DraggableBrick());
  if (bubbleParticleSpawner) {
    bubbleParticleSpawner->OnSpawned.Add(this, &MagicXylophoneCar::HandleBubbleSpawned);
    bubbleParticleSpawner->OnRecycled.Add(this, &MagicXylophoneCar::HandleBubbleRecycled);
  }
  scrubbingCarWobbleCoroutine = StartRoutine(ScrubbingCarWobble());
}

void MagicXylophoneCar::OnDestroy() {
  for (Ref<PouringTargetCollision> collision : particleCollisions) {
    if (collision) collision->onHandleHitByWater.Remove(this, &MagicXylophoneCar::HandleHitByWater);
  }
  if (bubbleParticleSpawner) {
    bubbleParticleSpawner->OnSpawned.Remove(this, &MagicXylophoneCar::HandleBubbleSpawned);
    bubbleParticleSpawner->OnRecycled.Remove(this, &MagicXylophoneCar::HandleBubbleRecycled);
  }
}

void MagicXylophoneCar::HandleBubbleSpawned(Ref<Node> bubble) {
  const auto draggable = bubble->Get<AbstractDraggable3D>();
  if (draggable && !Contains(bubbleReferences, draggable)) bubbleReferences.push_back(draggable);
}

void MagicXylophoneCar::HandleBubbleRecycled(Ref<Node> bubble) {
  if (const auto draggable = bubble->Get<AbstractDraggable3D>()) std::erase(bubbleReferences, draggable);
}

Vec3 MagicXylophoneCar::ScrubbingAngles() const {
  Ref<AbstractDraggable3D> nearest;
  // Serves as both the reach and the best so far: scrubbers at 1.5 and 1.0 both pass 2.1 and the
  // nearer wins, while one at 2.1 or more is ignored.
  float nearestDistance = scrubbingDistance;
  const Vec2 centre = XY(scrubbingPivot->Position());
  for (const Ref<AbstractDraggable3D>& scrubber : bubbleReferences) {
    if (!scrubber || !scrubber->IsDragging()) continue;
    const float distance = Distance(XY(scrubber->Position()), centre);
    if (distance < nearestDistance) nearestDistance = distance, nearest = scrubber;
  }
  // Zero is the target at rest, so the car eases back once scrubbing stops or the scrubber is held
  // still.
  if (!nearest || nearest->DragVelocity() == Zero) return Zero;
  const Vec3 v = nearest->DragVelocity();
  // Sideways speed tilts about x, vertical speed about z. At v.x = 2.5 the remap gives 0.5 and the
  // tilt is 1.5 degrees; at v.y = -9 the clamp gives -6, the remap -1 and the tilt is -4.
  return {
      Utils::RemapValue(Clamp(v.x, -MaxScrubSpeedX, MaxScrubSpeedX), -MaxScrubSpeedX, MaxScrubSpeedX, -1, 1) * RockX +
          baseRotation.x,
      baseRotation.y,
      Utils::RemapValue(Clamp(v.y, -MaxScrubSpeedY, MaxScrubSpeedY), -MaxScrubSpeedY, MaxScrubSpeedY, -1, 1) * RockZ +
          baseRotation.z};
}

Routine MagicXylophoneCar::ScrubbingCarWobble() {
  while (true) {
    if (pivot && scrubbingPivot) {
      // Closes a share of the gap each frame, about 0.14 of it at 60 frames a second (8.5 / 60),
      // so the rocking lags softly behind the hand.
      pivot->SetLocalRotation(Lerp(pivot->LocalRotation(), Euler(ScrubbingAngles()), Time::Delta() * RockEase));
    }
    // Outside the check, so that the loop still yields when a pivot is unset; it would otherwise
    // spin without end.
    co_await NextFrame();
  }
}

void MagicXylophoneCar::HandleHitByWater(Ref<Node>) {
  if (customSudsParticleSpawner) {
    const auto isActive = [](const Ref<CustomSudsParticle>& bubble) { return bubble && bubble->IsActive(); };
    // One hit pops one bubble at random among those showing, so the suds go bit by bit. There may
    // be none to pick, hence the test before hiding.
    if (const auto bubble = RandomElement(customSudsParticleSpawner->Particles() | std::views::filter(isActive))) {
      bubble->Hide();
    }
  }
  for (Ref<MagicXylophoneMuddyComponent> surface : muddyComponents) surface->FadeAmount(WaterMudFade);
}

void MagicXylophoneCar::SetMuddyLevel(int amount) {
  for (Ref<MagicXylophoneMuddyComponent> surface : muddyComponents) surface->SetMuddyAmount(amount);
  if (amount > 0) OnCarMuddified.Invoke();
}

void MagicXylophoneCar::IncreaseMuddyLevel() {
  for (Ref<MagicXylophoneMuddyComponent> surface : muddyComponents) surface->IncreaseMuddyAmount();
  OnCarMuddified.Invoke();
}

void MagicXylophoneCar::DecreaseMuddyLevel() {
  for (Ref<MagicXylophoneMuddyComponent> surface : muddyComponents) surface->DecreaseMuddyAmount();
}

// ---- Mud that suds wash off

void MagicXylophoneMuddyBubbleObject::OnStart() {
  for (Ref<CustomSudsParticleSpawner> spawner : particleSpawners) {
    spawner->onParticleSpawned.Add(this, &MagicXylophoneMuddyBubbleObject::DecreaseMuddyLevel);
  }
}

void MagicXylophoneMuddyBubbleObject::OnDestroy() {
  for (Ref<CustomSudsParticleSpawner> spawner : particleSpawners) {
    if (spawner) spawner->onParticleSpawned.Remove(this, &MagicXylophoneMuddyBubbleObject::DecreaseMuddyLevel);
  }
}

void MagicXylophoneMuddyBubbleObject::IncreaseMuddyLevel() {
  // A hide still pending from earlier suds would take the fresh mud away: with suds at 0 s and a
  // smear at 0.3 s, the mud would vanish at 0.5 s.
  decreaseMudCoroutine.Stop();
  isDecreaseAvailable = true;
  if (muddySceneObject) muddySceneObject->SetActive(true);
}

void MagicXylophoneMuddyBubbleObject::DecreaseMuddyLevel() {
  // One washing per smear: later suds return here, so they neither restart the delay nor start a
  // second one.
  if (!isDecreaseAvailable) return;
  isDecreaseAvailable = false;
  decreaseMudCoroutine = StartRoutine(HideMudLater());
}

Routine MagicXylophoneMuddyBubbleObject::HideMudLater() {
  co_await WaitForSeconds(CleanDelay);
  if (muddySceneObject) muddySceneObject->SetActive(false);
}

void MagicXylophoneMuddyBubbleObject::SetMuddyLevel(int amount) {
  // There is only mud or no mud here, so 1 and 3 do the same. Zero passes the same gate as suds:
  // it waits out the delay, and does nothing if no smear came since the last washing.
  if (amount != 0) {
    IncreaseMuddyLevel();
  } else {
    DecreaseMuddyLevel();
  }
}

// ---- Suds

void MagicXylophonePouringCollisionParticle::OnCreate() {
  customSudsParticle = Get<CustomSudsParticle>();
  pouringTargetCollision = Get<PouringTargetCollision>();
  if (pouringTargetCollision) {
    pouringTargetCollision->onHandleHitByWater.Add(this, &MagicXylophonePouringCollisionParticle::HandleHitByWater);
  }
}

void MagicXylophonePouringCollisionParticle::OnDestroy() {
  if (pouringTargetCollision) {
    pouringTargetCollision->onHandleHitByWater.Remove(this, &MagicXylophonePouringCollisionParticle::HandleHitByWater);
  }
}

void MagicXylophonePouringCollisionParticle::HandleHitByWater(Ref<Node>) {
  if (customSudsParticle) customSudsParticle->Hide();
}

void MagicXylophoneCustomSudsParticle::Spawn() {
  // Set before the base class spawns, so that this range is in place while it runs.
  minMaxScale = BackyardScale;
  CustomSudsParticle::Spawn();
}

}  // namespace KanvoVesko::AroundTheHouse
