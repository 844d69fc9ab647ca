#pragma once

#include "Playpacks/AroundTheHouse/Backyard/BackyardInterfaces.h"
#include "figures/accessories/HandAccessoryItem.h"

namespace Engine {
class ParticleSystem;
}

namespace KanvoVesko::Effects {
class AbstractInteraction;
}

namespace KanvoVesko::AroundTheHouse {

// The toy that stops time. Each tap freezes every figure but the one that holds it, or lets time run again; lying free
// it hops, and every twelve seconds left alone it plays its idle prompt. A figure can hold it like any toy.
class MagicXylophone : public Tokkels::HandAccessoryItem {
 public:
  static constexpr float HopDuration = 0.55f;
  static constexpr float IdleTimeout = 12;

  Event<bool> OnFreezeStateChanged;  // after every change, with the new state
  Ref<Node> group;                   // the visible model
  std::vector<Ref<ParticleSystem>> soundParticles;
  Ref<ParticleSystem> spartikle;
  std::vector<Ref<Effects::AbstractInteraction>> timeoutInteractions;
  std::vector<Ref<Component>> freezableElements;  // each with an IFreezable

  bool IsFrozen() const { return isFrozen; }
  const std::vector<Ref<IFreezable>>& Freezables() const { return freezables; }

  // Stops time, or lets it run again.
  void Freeze();
  // The idle prompt: the toy's interactions, from its rest pose.
  void HandleTimeout();
  void ResetInternalTimeout();

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<MagicXylophoneTokkel> Holder() const;
  void Hop();
  void PlayPrompt();
  void RestGroup();
  Routine IdleRoutine();

  std::vector<Ref<IFreezable>> freezables;
  bool isFrozen = false;
  RoutineHandle animateCoroutine, internalTimeoutCoroutine;
  Vec3 basePosition, baseRotation;
};

}  // namespace KanvoVesko::AroundTheHouse
