#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "tests/support/Testing.h"

namespace Testing {

// Seats the upper brick by the left end of its studs' holes on the right or left end of the lower one's studs.
inline void SeatOnEnd(Ref<BrickConnectivity> upper, Ref<BrickConnectivity> lower, bool right) {
  const auto alongX = [](auto connector) { return connector->Position().x; };
  std::vector<Ref<Hole>> holes;
  std::ranges::copy_if(upper->holes, std::back_inserter(holes), [](Ref<Hole> hole) { return !hole->IsLogical(); });
  const auto& pegs = lower->pegs;
  upper->Connect(right ? std::ranges::max(pegs, {}, alongX) : std::ranges::min(pegs, {}, alongX),
                 std::ranges::min(holes, {}, alongX), true);
}

}  // namespace Testing
