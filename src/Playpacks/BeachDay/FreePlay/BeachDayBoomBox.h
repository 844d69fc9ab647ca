#pragma once

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

namespace KanvoVesko::BeachDay {

// Any tap starts five seconds of music, or stops it. While it plays the free figures near it dance; those sitting or
// standing on something walk over to it first.
class BeachDayBoomBox : public BeachDayHandAccessory {
 public:
  static constexpr float PlayDuration = 5;
  static constexpr float DanceRadius = 8, DancerInterval = 0.2f;
  static constexpr float WalkOverRunningDistance = 5, WalkOverStoppingDistance = 3;
  static inline const AnimatorId IsDancingId{"isDancing"};

  std::vector<Ref<ParticleSystem>> soundWaves;
  RoutineHandle stopRoutine;

  void HandleTap(PointerEvent) override { PerformHeldTapAction(); }
  void PerformHeldTapAction() override;
  void Play();
  // The music plays on to its end.
  void Stop();
  void MakeTokkelsDance();
  void MakeTokkelsStopDancing();
  void SetupDancingFig(Ref<Tokkels::Tokkel> figure);
  void TearDownDancingFig(Ref<Tokkels::Tokkel> figure);
  void HandleItemHeld(Ref<BrickConnectivity> hand, Ref<BrickConnectivity> other);
  void HandleActivityChanged(Ref<Tokkels::Tokkel> figure, Ref<Tokkels::AbstractActivityController> activity);
};

}  // namespace KanvoVesko::BeachDay
