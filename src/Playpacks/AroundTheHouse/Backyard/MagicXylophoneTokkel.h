#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneFootprints.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneMuddyComponent.h"
#include "figures/KanvoZorbinTokkel.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko {
namespace Effects {
class CustomSudsParticleSpawner;
class PouringTargetCollision;
}  // namespace Effects
namespace Tokkels {
class EyeBlinks;
}
}  // namespace KanvoVesko

namespace KanvoVesko::AroundTheHouse {

// The backyard's animator parameters that only its figures use.
namespace BackyardAnimationId {
inline const AnimatorId IsFrozen{"IsFrozen"}, FrozenTime{"FrozenTime"};
}

// A figure of the backyard. It goes to its chores by itself, startles at water, laughs at suds and shakes them off,
// gets muddy and leaves footprints after a puddle. The magic xylophone freezes it: it stops where it is, sparkles and
// wobbles, and the child may pick it up and pose it; when time runs again it tumbles or takes fright, and goes back to
// work.
class MagicXylophoneTokkel : public Tokkels::KanvoZorbinTokkel, public IFreezable, public IMuddable, public IFleeable {
 public:
  static constexpr float freakoutCooldown = 2.1f;
  static constexpr int maxMudAmount = 3;
  static constexpr float laughingCooldown = 3.6f;
  static constexpr float muddyClearTrigger = 2.6f;
  static constexpr float ShakeOffDelay = 4;  // after the last suds bubble
  static constexpr float MudFadeDelay = 12;  // after the last mud
  static constexpr float UnfrozenFallChance = 0.75f;

  Event<Ref<MagicXylophoneTokkel>> OnFrozen;
  Ref<AbstractActivityController> genericActivity;  // its favourite chore
  Ref<Effects::PouringTargetCollision> pouringCollision;
  Ref<ParticleSystem> shakeOffBubbleParticleSystem;
  std::vector<Ref<Peg>> holdingPegs;  // off while it reacts to water
  std::vector<Ref<Effects::CustomSudsParticleSpawner>> particleSpawners;
  std::vector<Ref<MagicXylophoneMuddyComponent>> muddyComponents;
  Ref<ParticleSystem> spartickles;  // while frozen
  Ref<MagicXylophoneFootSplashCollider> footstepSplash;
  Ref<MagicXylophoneFootstepTrail> footstepTrail;
  // What it asks for work when it has nothing to do.
  Ref<IBackyardWork> backyard;

  Ref<AbstractActivityController> GenericActivity() const { return genericActivity; }
  bool IsWaterReactionAvailable() const { return isWaterReactionAvailable; }
  bool IsLaughingAvailable() const { return isLaughingAvailable; }
  int MudAmount() const { return mudAmount; }
  Quat UnfrozenRotation() const { return unfrozenRotation; }

  // Walks to an activity and joins it; one that is no IDestinationActivity is not joined. With none, it waves.
  void GoToActivity(Ref<AbstractActivityController> activity, bool shouldDropItems);
  // Back to work after a reaction, a drag, a fright or a cheer.
  void GoToActivity();
  void DropHeldItems(bool triggerEvents);

  // ---- IFreezable, IMuddable, IFleeable
  Ref<Node> transform() const override { return GetNode(); }
  bool IsFrozen() const override { return isFrozenNow; }
  void Freeze(bool isFrozen) override;
  // Unlike increasing, it forgets the level the parts refuse.
  void SetMuddyLevel(int amount) override;
  // The figure's own count wraps, while its parts stay at their highest level.
  void IncreaseMuddyLevel() override;
  void DecreaseMuddyLevel() override;
  void Flee(Vec3 fleePosition, float minRunningDistance, Callback<> callback) override;

  // ---- Tokkel
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;
  void HandleDragLateUpdate(PointerEvent pointer) override;
  // Frozen, it lets nothing interrupt what it was doing, and falling, nothing but a finger.
  void InterruptCurrentAction() override;
  // Frozen, only in the air: the action is dropped without its callback. One asked for while it falls waits for the
  // landing, and only the latest of them.
  void PerformAction(std::shared_ptr<Tokkels::ITokkelAction> action, Callback<> callback = {}) override;
  // Also while frozen on the ground, where another action is dropped.
  void FallToPosition(Vec3 position, Callback<> callback = {}) override;
  void WaveAt(Ref<Node> target, Callback<> callback = {}) override;

 protected:
  void OnStart() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  void HandleHitByWater(Ref<Node> water);
  void HandleBubbleSpawned();
  void HandleFootLeftPuddle();
  void ShakeOffBubbles();
  void ReactToUnfreezing();
  void FadeAllMud(float amount);
  void RestartMudFade();
  float MinDragHeight() const;

  Routine HopRoutine(Callback<> callback);
  void StopHop();
  Routine WobbleRoutine();
  Routine WaterCooldownRoutine();
  Routine LaughCooldownRoutine();
  Routine AfterSeconds(float seconds, Callback<> callback);
  Routine AfterTheFall(std::shared_ptr<Tokkels::ITokkelAction> action, Callback<> callback);
  bool IsFallingToPosition() const;

  Ref<Tokkels::EyeBlinks> eyeBlinking;
  bool isFrozenNow = false;
  bool isWaterReactionAvailable = true;
  bool isLaughingAvailable = true;
  int mudAmount = 0;
  RoutineHandle fadeMudCoroutine, shakeOffCoroutine, wobbleCoroutine, hopCoroutine, muddyClearedCoroutine;
  RoutineHandle waterCooldown, laughCooldown;
  Quat unfrozenRotation = Identity;
  Vec3 hopBase;
  // The fall under way, by its action's token; and which of the actions asked for meanwhile is the latest.
  std::optional<int> fallToken;
  int actionsAwaitingLanding = 0;

  friend class MagicXylophoneFallToPositionAction;
};

// Its looking controller: still while the figure is frozen.
class MagicXylophoneLookingController : public Tokkels::LookingController {
 public:
  Ref<MagicXylophoneTokkel> tokkel;

  // Turns the head further to the side, by `extra` (degrees / 90).
  void AdditionalHorizontalLookDirection(float extra);

 protected:
  void OnCreate() override;
  void OnLateTick() override;
};

// Falls straight to a point, and ends standing there as an agent. A frozen figure falls without showing it.
class MagicXylophoneFallToPositionAction : public Tokkels::AbstractAction {
 public:
  static constexpr float Gravity = 40;

  explicit MagicXylophoneFallToPositionAction(Vec3 targetFallPosition) : targetFallPosition(targetFallPosition) {}
  void Perform(Ref<Tokkels::Tokkel> figure, Callback<> onComplete) override;

  const Vec3 targetFallPosition;

 private:
  Routine FallRoutine(Ref<MagicXylophoneTokkel> figure, Callback<> onComplete);
};

}  // namespace KanvoVesko::AroundTheHouse
