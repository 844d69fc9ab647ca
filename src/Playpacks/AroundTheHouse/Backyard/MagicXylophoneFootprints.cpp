/*
 * Makes splashes where chosen colliders enter a trigger, and footprints under a walking figure.
 * The splash waits a frame before it reacts; the trail follows its figure in every late tick and
 * prints only while it is switched on and the figure is on the ground.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneFootprints.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneYardProps.h"
#include "engine/particles/ParticleSystem.h"
#include "figures/KanvoZorbinTokkel.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {

void MagicXylophoneFootSplashCollider::OnStart() { StartRoutine(ActivateNextFrame()); }

Routine MagicXylophoneFootSplashCollider::ActivateNextFrame() {
  // Colliders reported as entering before the next frame, such as those already inside at the
  // start, make no splash.
  co_await NextFrame();
  isActive = true;
}

void MagicXylophoneFootSplashCollider::OnTriggerEnter(Ref<Collider> other) {
  if (!isActive || !Contains(splashColliders, other) || !splashParticle) return;
  MakeOwnSceneActive(GetNode());
  const Ref<Node> splash = splashParticle.Instantiate(Position(), Identity, GetNode());
  splash->SetPosition(Position());
  splash->SetActive(true);
  DestroyAfter(splash, SplashSeconds);
}

void MagicXylophoneFootSplashCollider::OnTriggerExit(Ref<Collider> other) {
  if (Contains(splashColliders, other)) OnColliderExit.Invoke();
}

void MagicXylophoneFootstepTrail::OnLateTick() {
  if (!tokkel) return;
  const bool printing = isActive && !tokkel->IsInAir();
  for (Ref<ParticleSystem> prints : footstepParticleSystems) {
    // Started and stopped only on a change, so effects already playing are not started over each
    // tick.
    if (printing && !prints->IsPlaying()) prints->Play();
    if (!printing && prints->IsPlaying()) prints->Stop();
  }
  // Follows even while nothing is printed, so that prints resume in the right place. The fixed
  // height keeps the trail down when the figure is lifted.
  GetNode()->SetPositionAndRotation(WithY(tokkel->Position(), tokkel->GetDragSettings()->minDragHeight),
                                    LookRotation(tokkel->GetNode()->Forward(), Up));
}

}  // namespace KanvoVesko::AroundTheHouse
