#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "engine/render/Camera.h"
#include "input/touch/Touchables.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::AroundTheHouse {

class MagicXylophoneAbstractDraggableParticleSpawner;

// A blob of mud or a suds bubble that a finger pulls out of its pile and drags about. Let go, it bursts and goes back
// to the pile a moment later.
class MagicXylophoneAbstractDraggableParticle : public AbstractDraggable3D {
 public:
  static constexpr float disappearTrigger = 1.6f;  // seconds from letting go to being back in the pile

  std::vector<Ref<ParticleSystem>> dragParticles;  // while dragged
  Ref<ParticleSystem> disappearParticle;           // when let go

  bool IsActive() const { return isActive; }
  Ref<MagicXylophoneAbstractDraggableParticleSpawner> Spawner() const { return spawner; }

  virtual void Init(Ref<MagicXylophoneAbstractDraggableParticleSpawner> pile);
  // Takes over the finger that touched the pile.
  virtual void Spawn(PointerEvent pointer);
  // Bursts, and goes back to the pile.
  virtual void Recycle();

  void HandleTap(PointerEvent) override {}
  void HandleDragBegin(PointerEvent) override {}
  void HandleDragUpdate(PointerEvent) override {}
  void HandleDragEnd(PointerEvent) override { Recycle(); }
  void HandleDragLateUpdate(PointerEvent pointer) override;

 protected:
  void OnCreate() override;

 private:
  Routine PlayDragParticlesNextFrame();
  Routine ReturnToPile();
  void StopDragParticles();
  void TakeTouches(bool value);

  Ref<MagicXylophoneAbstractDraggableParticleSpawner> spawner;
  Ref<TouchInput> touchInput;
  RoutineHandle recycleCoroutine, delayCoroutine;
  bool isActive = false;
};

class MagicXylophoneDraggableParticleMud : public MagicXylophoneAbstractDraggableParticle {
 public:
  Ref<Node> mudBlob;
  std::vector<Ref<ParticleSystem>> stationaryParticleSystems;  // shown only while it is out of the pile

  void Spawn(PointerEvent pointer) override;
  void Recycle() override;
};

// Leaves suds on what it is dragged over.
class MagicXylophoneDraggableParticleSudsBubble : public MagicXylophoneAbstractDraggableParticle {
 public:
  static constexpr float SudsRayLength = 100;

  LayerMask layerMask = 0;

  void HandleDragLateUpdate(PointerEvent pointer) override;

 private:
  void SpawnSudBubbles();
};

// A pile that hands out particles from a small pool, making more when all are out.
class MagicXylophoneAbstractDraggableParticleSpawner : public Component {
 public:
  static constexpr int StartingParticles = 5;
  static constexpr float RestingHeight = 0.65f;

  Event<Ref<Node>> OnSpawned, OnRecycled;  // with the particle's node
  Template<MagicXylophoneAbstractDraggableParticle> particleTemplate;

  const std::vector<Ref<MagicXylophoneAbstractDraggableParticle>>& Pool() const { return particalePool; }
  // Every particle made, in the pile or out.
  const std::vector<Ref<MagicXylophoneAbstractDraggableParticle>>& Particles() const { return particles; }

  void Spawn(PointerEvent pointer);
  void Recycle(Ref<MagicXylophoneAbstractDraggableParticle> particle);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Ref<MagicXylophoneAbstractDraggableParticle> CreateParticle();
  // Each new particle, so that every one of them, however late it was made, is heard.
  virtual void ListenTo(Ref<MagicXylophoneAbstractDraggableParticle> particle) = 0;
  void HandleDragBegin(PointerEvent pointer) { Spawn(pointer); }

 private:
  void Rest(Ref<MagicXylophoneAbstractDraggableParticle> particle);

  std::vector<Ref<MagicXylophoneAbstractDraggableParticle>> particalePool, particles;
  Ref<TouchInput> touchInput;
};

// What the piles share: the targets they act on, and a figure that runs from what is dragged at it.
class MagicXylophoneDraggableParticleTargets {
 public:
  // A fraction of the screen's smaller side; at start it becomes squared pixels.
  float fleeDistance = 0.12f;

 protected:
  void ConvertDistances(std::initializer_list<float*> distances) const;
  Ref<Camera> ScreenCamera() const;
  // The figure runs from the point under the finger, and laughs when it gets away.
  static void RunAway(Ref<MagicXylophoneTokkel> figure, PointerEvent pointer);

  MainCameraRef mainCam;
};

class MagicXylophoneDraggableParticleSpawnerMud : public MagicXylophoneAbstractDraggableParticleSpawner,
                                                  public MagicXylophoneDraggableParticleTargets {
 public:
  static constexpr float mudCooldown = 1.25f;
  static constexpr float minDragVelocity = 0.5f;

  struct Targets {
    Ref<Node> Target;
    Ref<Component> MuddableComponent;

    Ref<IMuddable> Muddable() const { return MuddableComponent.As<IMuddable>(); }
    Ref<IFleeable> Fleeable() const { return MuddableComponent.As<IFleeable>(); }
  };

  std::vector<Targets> targets;
  float makeMuddyDistance = 0.24f;  // for smearing on letting go, like fleeDistance

  bool IsMudAvailable() const { return isMudAvailable; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void ListenTo(Ref<MagicXylophoneAbstractDraggableParticle> particle) override;

 private:
  void HandleDragUpdate(Ref<IDraggable> blob, PointerEvent pointer);
  void HandleDragEnd(Ref<IDraggable> blob, PointerEvent pointer);
  const Targets* NearestTarget(Vec3 blobPosition, float limit) const;
  Routine MudCooldownRoutine();

  std::vector<Ref<Node>> targetPositions;
  bool isMudAvailable = true;
  RoutineHandle mudCooldownCoroutine;
  std::optional<std::size_t> previousActiveTarget;
};

class MagicXylophoneDraggableParticleSpawnerSudsBubble : public MagicXylophoneAbstractDraggableParticleSpawner,
                                                         public MagicXylophoneDraggableParticleTargets {
 public:
  struct Targets {
    Ref<Node> Target;
    Ref<Component> FleeableComponent;

    Ref<IFleeable> Fleeable() const { return FleeableComponent.As<IFleeable>(); }
  };

  std::vector<Targets> targets;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void ListenTo(Ref<MagicXylophoneAbstractDraggableParticle> particle) override;

 private:
  void HandleDragUpdate(Ref<IDraggable> bubble, PointerEvent pointer);

  std::vector<Ref<Node>> targetPositions;
};

}  // namespace KanvoVesko::AroundTheHouse
