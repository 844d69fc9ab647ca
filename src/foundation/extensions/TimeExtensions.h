#pragma once

#include <chrono>
#include <cmath>

namespace Wenmoor::GameUtils::TimeExtensions {

// Rounded to whole milliseconds. Its count() is in seconds.
inline std::chrono::duration<float> ToSeconds(float seconds) {
  return std::chrono::duration<float>(std::round(seconds * 1000.0) / 1000);
}

}  // namespace Wenmoor::GameUtils::TimeExtensions
