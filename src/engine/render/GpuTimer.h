#pragma once

#include <functional>

namespace Engine::GpuTimer {

// Runs `draw`, and gives the milliseconds that the GPU spent on the latest timed drawing that it has finished. It never
// waits for the GPU, so the figure is a picture or two old. 0 until there is one, and on a device that has no timer.
float Measure(const std::function<void()>& draw);

}  // namespace Engine::GpuTimer
