#pragma once

namespace KanvoVesko::BeachDay {

// What the hunt's steering finger taps instead of steering when it lands on it: the crab and the pippies.
class ITreasureHuntTappableUnderInterceptor {
 public:
  virtual ~ITreasureHuntTappableUnderInterceptor() = default;
  virtual void HandleTapped() = 0;
};

}  // namespace KanvoVesko::BeachDay
