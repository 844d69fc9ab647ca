#pragma once

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

namespace KanvoVesko::BeachDay {

// A bucket of sea water. Used in a paw it squirts, once a second at most, and the figures around its holder laugh.
class SandCastleBucket final : public BeachDayHandAccessory {
 public:
  static constexpr float UseSeconds = 1, LaughRadius = 6;

  Ref<ParticleSystem> squirtParticleSystem;

  void PerformHeldTapAction() override;
};

}  // namespace KanvoVesko::BeachDay
