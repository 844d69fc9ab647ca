#pragma once

#include "Playpacks/BeachDay/TreasureHunt/ITreasureHuntTappableUnderInterceptor.h"
#include "engine/animation/AnimatorId.h"
#include "input/touch/Touchables.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

// The little things by the hunt's stretch of beach that answer taps.
namespace KanvoVesko::BeachDay {

// A shellfish in the sand that spurts water when it is tapped, also under the hunt's steering finger.
class TreasureHuntPippyTap : public AbstractTappable, public ITreasureHuntTappableUnderInterceptor {
 public:
  static inline const AnimatorId OnTapTrigger{"OnTap"};

  Ref<ParticleSystem> particleSystem;
  Ref<Animator> animator;

  void HandleTapped() override;
  void HandleTap(PointerEvent) override { HandleTapped(); }
};

// One that spurts by itself too, `intervalSeconds` after its last spurt.
class TreasureHuntAutomaticPippyTap : public TreasureHuntPippyTap {
 public:
  float intervalSeconds = 8;

  void HandleTapped() override;
  void StartTimer();

 protected:
  void OnCreate() override;
  void OnDestroy() override { timer.Stop(); }

 private:
  Routine Timer();

  RoutineHandle timer;
};

// A flag that spins two or three turns, one way or the other. Like the pippies it answers the hunt's steering finger,
// since it stands where only the hunt's camera sees it.
class TreasureHuntTappableFlag : public AbstractTappable, public ITreasureHuntTappableUnderInterceptor {
 public:
  static constexpr float SpinSeconds = 1.5f;

  Ref<Node> flag;

  void HandleTap(PointerEvent) override;
  void HandleTapped() override { HandleTap({}); }
};

// A tree whose leaves swing, neighbours opposite ways; the hunt's steering finger swings them too.
class TreasureHuntTappableTree : public AbstractTappable, public ITreasureHuntTappableUnderInterceptor {
 public:
  static constexpr float SwingDegrees = 20, SwingSeconds = 2;

  std::vector<Ref<Node>> leaves;

  void HandleTap(PointerEvent) override;
  void HandleTapped() override { HandleTap({}); }
};

// Plays its sound when its animation says.
class TreasureHuntAnimatorSound : public Component {
 public:
  std::string soundEventID;

  void PlaySound();
};

}  // namespace KanvoVesko::BeachDay
