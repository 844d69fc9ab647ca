/*
 * Backyard props that react to taps, colliders, running water or the screen's shape. The puddle's
 * splash is reached directly by a tap, but a figure's step first passes a list of occupants and a
 * cooldown, with mud on a second cooldown. The jet polls its stream and runs a routine that
 * reshapes the line's width, while the bucket hides active suds when tapped.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneYardProps.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/carousel/IActiveSceneCheck.h"
#include "activity/foam/FoamBubbles.h"
#include "activity/props/ColliderEvents.h"
#include "activity/sound/AudioPlayer.h"
#include "activity/water/WaterStream.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/extensions/HierarchyExtensions.h"

namespace KanvoVesko::AroundTheHouse {

// A scene that is not among the loaded ones leaves the active scene as it was.
void MakeOwnSceneActive(Ref<Node> node) {
  if (const Ref<Scene> scene = node->GetScene(); Contains(Scenes::Loaded(), scene)) Scenes::SetActive(scene);
}

// ---- The puddle

void MagicXylophoneMuddyPuddle::OnCreate() {
  touchInput = Get<TouchInput>();
  if (touchInput) touchInput->onTap.Add(this, &MagicXylophoneMuddyPuddle::HandleTap);
  for (Ref<ColliderEvents> volume : colliderEvents) {
    volume->triggerEnterEvent.Add(this, &MagicXylophoneMuddyPuddle::HandleTriggerEnter);
    volume->triggerExitEvent.Add(this, &MagicXylophoneMuddyPuddle::HandleTriggerExit);
  }
  isSpawningAvailable = true;
  mudApplicationAvilable = true;
}

void MagicXylophoneMuddyPuddle::OnDestroy() {
  if (touchInput) touchInput->onTap.Remove(this, &MagicXylophoneMuddyPuddle::HandleTap);
}

void MagicXylophoneMuddyPuddle::HandleTap(PointerEvent pointer) { SpawnSplash(pointer->hit.worldPosition); }

void MagicXylophoneMuddyPuddle::SpawnSplash(Vec3 position) {
  if (!muddyTapParticle) return;
  const Ref<Node> splash = muddyTapParticle.Instantiate(GetNode());
  splash->SetPosition(position);
  splash->SetActive(true);
  // A splash made while the player is still sounding is silent, so quick taps don't restart the
  // sound.
  if (audioPlayer && !audioPlayer->IsPlaying3D()) audioPlayer->PlayAudio3DWith(splash, {});
  DestroyAfter(splash, SplashSeconds);
}

void MagicXylophoneMuddyPuddle::HandleTriggerEnter(Ref<Collider> other) {
  Ref<Tokkel> figure;
  // A figure already listed, as when a second collider of its body enters, gets no further splash
  // or mud until an exit removes it.
  if (!HierarchyExtensions::TryGetComponentInParent(other->GetNode(), figure) || Contains(tokkelsInPuddle, figure)) {
    return;
  }
  tokkelsInPuddle.push_back(figure);
  if (isSpawningAvailable) {
    StartRoutine(SpawnCooldown());
    SpawnSplash(figure->Position());
  }
  const auto muddable = figure.As<IMuddable>();
  // The cooldown is shared by all figures: one that steps in 1 second after another was muddied is
  // listed but gets no mud, and has to leave and enter again once the 1.85 seconds are over.
  if (mudApplicationAvilable && muddable && (!backyard || backyard->IsActiveScene())) {
    muddable->IncreaseMuddyLevel();
    StartRoutine(MudCooldown());
  }
}

void MagicXylophoneMuddyPuddle::HandleTriggerExit(Ref<Collider> other) {
  if (const auto figure = other->GetNode()->GetInParent<Tokkel>()) std::erase(tokkelsInPuddle, figure);
}

Routine MagicXylophoneMuddyPuddle::SpawnCooldown() {
  isSpawningAvailable = false;
  co_await WaitForSeconds(spawnCooldown);
  isSpawningAvailable = true;
}

Routine MagicXylophoneMuddyPuddle::MudCooldown() {
  mudApplicationAvilable = false;
  co_await WaitForSeconds(mudApplicationCooldown);
  mudApplicationAvilable = true;
}

void MagicXylophonePuddleCollider::OnCreate() { tokkel = GetInParent<MagicXylophoneTokkel>(); }

// ---- The ripple of a jet

void MagicXylophoneWaterStreamWobble::OnCreate() {
  waterStream = Get<WaterStream>();
  lineRenderer = Get<LineRenderer>();
}

void MagicXylophoneWaterStreamWobble::OnLateTick() {
  if (!waterStream) return;
  if (waterStream->IsActive() && !isWobbling) {
    // Set before the routine starts, since its loop runs only while this is true.
    isWobbling = true;
    wobbleCoroutine.Stop();
    wobbleCoroutine = StartRoutine(Wobble());
  } else if (!waterStream->IsActive() && isWobbling) {
    wobbleCoroutine.Stop();
    isWobbling = false;
  }
}

// Half and full width by turns, every half of the line, the pattern sliding along it.
Routine MagicXylophoneWaterStreamWobble::Wobble() {
  // The keys span t - 1 to t + 1, which covers the line's 0 to 1 for every t from 0 to 1: at t =
  // 0.25 they sit at -0.75, -0.25, 0.25, 0.75 and 1.25.
  constexpr std::array Widths{0.5f, 1.f, 0.5f, 1.f, 0.5f};
  float t = 0;
  while (isWobbling) {
    while (t > 1) t -= 1;
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < Widths.size(); ++i) keys.push_back({-1 + 0.5f * i + t, Widths[i]});
    if (lineRenderer) lineRenderer->widthCurve = AnimationCurve(std::move(keys));
    // The widths repeat every 1, so taking 1 off t causes no jump.
    t += Time::Delta() * wobbleSpeedMultiplier;
    co_await NextFrame();
  }
}

// ---- The bucket

void MagicXylophoneShakeOffBubbles::OnCreate() {
  if (touchInput) touchInput->onTap.Add(this, &MagicXylophoneShakeOffBubbles::HandleTap);
}

void MagicXylophoneShakeOffBubbles::OnDestroy() {
  if (touchInput) touchInput->onTap.Remove(this, &MagicXylophoneShakeOffBubbles::HandleTap);
}

void MagicXylophoneShakeOffBubbles::HandleTap(PointerEvent) {
  const auto isActive = [](const Ref<CustomSudsParticle>& bubble) { return bubble && bubble->IsActive(); };
  for (Ref<CustomSudsParticleSpawner> spawner : bubbleSpawners) {
    // Tested in a pass of its own, before any bubble is hidden, so it sees the suds as they were
    // when tapped.
    if (shakeOffParticle && std::ranges::any_of(spawner->Particles(), isActive)) shakeOffParticle->Play();
  }
  for (Ref<CustomSudsParticleSpawner> spawner : bubbleSpawners) {
    for (Ref<CustomSudsParticle> bubble : spawner->Particles()) {
      if (isActive(bubble)) bubble->Hide();
    }
  }
}

// ---- Squarer screens

void MagicXylophoneScreenRatioOffset::OnCreate() {
  const Ref<Camera> camera = Camera::Main();
  // Checked once, at creation: 4:3 is about 1.333 and moves the group, 16:9 is about 1.78 and
  // leaves it.
  if (camera && group && offsetPosition && camera->Aspect() <= fourByThreeScreenRatio) {
    group->SetPosition(offsetPosition->Position());
  }
}

}  // namespace KanvoVesko::AroundTheHouse
