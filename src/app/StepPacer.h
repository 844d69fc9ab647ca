#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace App {

// Turns real time into fixed steps. A slow display gets several steps a picture, up to a cap; beyond that the game
// slows down rather than falling ever further behind.
class StepPacer {
 public:
  static constexpr int MaxStepsPerPicture = 6;

  int StepsFor(double seconds) {
    double steps = seconds / Engine::Time::StepSeconds;
    if (std::abs(steps - 1) < Jitter) steps = 1;
    owed = std::min(owed + steps, double{MaxStepsPerPicture});
    const int whole = static_cast<int>(owed);
    owed -= whole;
    return whole;
  }

 private:
  // On a 60 Hz display every picture gets exactly one step, not now and then none and then two.
  static constexpr double Jitter = 0.1;

  double owed = 0;
};

}  // namespace App
