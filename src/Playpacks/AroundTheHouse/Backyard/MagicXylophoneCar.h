#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneMuddyComponent.h"
#include "activity/foam/FoamBubbles.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko {
namespace Bricks {
class PouringProp;
}
namespace Effects {
class PouringTargetCollision;
}
}  // namespace KanvoVesko

namespace KanvoVesko::AroundTheHouse {

class MagicXylophoneAbstractDraggableParticleSpawner;

// The family car: it gets muddy, rocks gently while it is scrubbed, and loses its suds and mud under the hose.
class MagicXylophoneCar : public Component, public IMuddable {
 public:
  static constexpr float scrubbingDistance = 2.1f;  // in the world's x and y
  static constexpr float WaterMudFade = 0.34f;

  Event<> OnCarMuddified;
  Ref<Node> pivot;           // the body that rocks
  Ref<Node> scrubbingPivot;  // what scrubbing is measured from
  Ref<Bricks::PouringProp> brush;
  std::vector<Ref<PouringTargetCollision>> particleCollisions;
  std::vector<Ref<MagicXylophoneMuddyComponent>> muddyComponents;
  Ref<CustomSudsParticleSpawner> customSudsParticleSpawner;
  Ref<MagicXylophoneAbstractDraggableParticleSpawner> bubbleParticleSpawner;

  Vec3 BaseRotation() const { return baseRotation; }
  const std::vector<Ref<AbstractDraggable3D>>& BubbleReferences() const { return bubbleReferences; }

  // ---- IMuddable
  Ref<Node> transform() const override { return GetNode(); }
  void SetMuddyLevel(int amount) override;
  // Says so even when it is as muddy as it gets.
  void IncreaseMuddyLevel() override;
  void DecreaseMuddyLevel() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleHitByWater(Ref<Node> water);
  void HandleBubbleSpawned(Ref<Node> bubble);
  void HandleBubbleRecycled(Ref<Node> bubble);
  Routine ScrubbingCarWobble();
  Vec3 ScrubbingAngles() const;

  const Vec3 baseRotation = Zero;
  std::vector<Ref<AbstractDraggable3D>> bubbleReferences;
  RoutineHandle scrubbingCarWobbleCoroutine;
};

// Mud on something that the first suds after each smear wash off.
class MagicXylophoneMuddyBubbleObject : public Component, public IMuddable {
 public:
  static constexpr float CleanDelay = 0.5f;

  Ref<Node> muddySceneObject;  // the mud shown
  std::vector<Ref<MagicXylophoneMuddyComponent>> muddyComponents;
  std::vector<Ref<CustomSudsParticleSpawner>> particleSpawners;

  bool IsDecreaseAvailable() const { return isDecreaseAvailable; }

  Ref<Node> transform() const override { return GetNode(); }
  void SetMuddyLevel(int amount) override;
  void IncreaseMuddyLevel() override;
  void DecreaseMuddyLevel() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine HideMudLater();

  RoutineHandle decreaseMudCoroutine;
  bool isDecreaseAvailable = false;
};

// A suds bubble that water pops.
class MagicXylophonePouringCollisionParticle : public Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleHitByWater(Ref<Node>);

  Ref<CustomSudsParticle> customSudsParticle;
  Ref<PouringTargetCollision> pouringTargetCollision;
};

// The backyard's suds: a little smaller and more evenly sized than a brush's foam.
class MagicXylophoneCustomSudsParticle : public CustomSudsParticle {
 public:
  static constexpr Vec2 BackyardScale{0.8f, 1};

  void Spawn() override;
};

// Tilts its suds further than a brush's foam.
class MagicXylophoneSudsBubbleSpawner : public SudsBubbleSpawner {
 public:
  static constexpr Vec2 BackyardTilt{-55, 55};

 protected:
  void OnStart() override { tiltRange = BackyardTilt; }
};

}  // namespace KanvoVesko::AroundTheHouse
