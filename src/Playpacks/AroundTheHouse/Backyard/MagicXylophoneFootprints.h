#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::Tokkels {
class KanvoZorbinTokkel;
}

namespace KanvoVesko::AroundTheHouse {

// On a figure's foot: splashes as the foot steps into a puddle, and tells when it steps out.
class MagicXylophoneFootSplashCollider : public Component, public ITriggerListener {
 public:
  static constexpr float SplashSeconds = 5;

  Event<> OnColliderExit;
  std::vector<Ref<Collider>> splashColliders;  // the puddles' volumes
  Template<Node> splashParticle;

  // From the step after it starts.
  bool IsActive() const { return isActive; }

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 protected:
  void OnStart() override;

 private:
  Routine ActivateNextFrame();

  bool isActive = false;
};

// The muddy footprints that follow a figure while it is on and walks on the ground.
class MagicXylophoneFootstepTrail : public Component {
 public:
  std::vector<Ref<ParticleSystem>> footstepParticleSystems;
  Ref<Tokkels::KanvoZorbinTokkel> tokkel;

  bool IsActive() const { return isActive; }
  void SetIsActive(bool value) { isActive = value; }

 protected:
  void OnLateTick() override;

 private:
  bool isActive = false;
};

}  // namespace KanvoVesko::AroundTheHouse
