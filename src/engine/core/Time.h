#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

// The simulation's time, in seconds. It advances by one fixed step a frame, whatever the display does.
namespace Time {

inline constexpr float StepSeconds = 1.f / 60;

// 0 while the scale is 0. During OnFixedTick it is StepSeconds.
float Delta();
inline float UnscaledDelta() { return StepSeconds; }
float Now();
float UnscaledNow();
// For long waits and differences, which a float would round.
double PreciseNow();
double PreciseUnscaledNow();
int FrameCount();

// A new scale applies from the next step.
float Scale();
void SetScale(float scale);

// How long the last picture took in real time. Only for quality control and statistics.
float PictureSeconds();
void SetPictureSeconds(float seconds);

}  // namespace Time

// The calendar. Game code reads no other clock.
namespace Clock {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

UtcTime UtcNow();
LocalTime LocalNow();

// Leaves the system's clock: it is now `local`, and time runs on with the simulation's unscaled time.
void Set(LocalTime local, std::chrono::minutes aheadOfUtc = {});

}  // namespace Clock
}  // namespace Engine
