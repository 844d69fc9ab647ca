#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

// The soap foam that a brush or a sponge leaves on a surface.
namespace KanvoVesko::Effects {

// One blob of foam: it pops into view, breathes slowly, and shrinks away when it is washed off.
class CustomSudsParticle : public Component {
 public:
  enum class LifetimeState { Hidden, Active, Hiding };

  Ref<Node> group;  // the visible part, which is scaled
  Vec2 minMaxScale{1, 1.8f};

  // Each as its animation starts.
  Event<Ref<CustomSudsParticle>> onSpawn, onHide;

  LifetimeState State() const { return lifetimeState; }
  // Also while it is hiding.
  bool IsActive() const { return lifetimeState != LifetimeState::Hidden; }
  // Grows from nothing, where it has been put.
  virtual void Spawn();
  // Shrinks to unit scale, not to nothing, and then goes back to its parent's origin.
  virtual void Hide();

 protected:
  virtual Routine WobbleRoutine();

 private:
  Routine ScaleTo(Vec3 from, Vec3 to, float seconds, float (*ease)(float), Callback<> done);
  void StartWobbling();
  void ResetParticle();

  LifetimeState lifetimeState = LifetimeState::Hidden;
  RoutineHandle scaling, wobbling;
};

// A pool of blobs, made once as children of its node and handed out in turn, in use or not.
class CustomSudsParticleSpawner : public Component {
 public:
  Template<CustomSudsParticle> sudsParticleTemplate;
  int particleCount = 100;
  Event<> onParticleSpawned;

  const std::vector<Ref<CustomSudsParticle>>& Particles() const { return particles; }
  // Places nothing on a spot that a blob has already; hidden blobs have the node's own origin.
  void SpawnParticle(Vec3 position, Quat rotation);
  // Hides an active blob. The turn steps back for this, and again because the blob hides.
  void RecycleParticle(Ref<CustomSudsParticle> particle);

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<CustomSudsParticle>> particles;
  int count = 0;  // whose turn it last was
};

// Puts foam on the collider of its node, facing the camera and not too thickly.
class SudsBubbleSpawner : public Component {
 public:
  LayerMask layerMask = 0;
  Ref<CustomSudsParticleSpawner> customSudsParticleSpawner;
  float minimumBubbleDistance = 0.165f;  // from the one before
  Vec2 tiltRange{-15, 15};               // degrees
  float offset = 0.1f;                   // off the surface, towards the camera

  // Where the main camera sees this surface behind the point, if it does.
  void SpawnBubbleAt(Vec3 targetPosition);
  void SpawnBubbleParticle(Vec3 position, Quat rotation);

 protected:
  void OnCreate() override;

 private:
  MainCameraRef mainCam;
  Vec3 lastParticlePosition;
};

}  // namespace KanvoVesko::Effects
