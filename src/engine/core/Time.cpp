/*
 * Counts simulation time in fixed steps and derives the calendar from it once Clock::Set has been
 * called. Internal::AdvanceTime is what moves the totals on; the getters read the shared variables
 * above them.
 */
#include "engine/core/Time.h"

#include <ctime>

#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

double scaledNow = 0;
double unscaledNow = 0;
float timeScale = 1;
float stepDelta = Time::StepSeconds;
float pictureSeconds = Time::StepSeconds;
int frameCount = 0;
bool inPhysicsStep = false;

struct SetClock {
  Clock::UtcTime utc;
  std::chrono::minutes aheadOfUtc;
  double setAt;
};
std::optional<SetClock> setClock;

std::chrono::seconds SystemAheadOfUtc(Clock::UtcTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

void Internal::AdvanceTime() {
  ++frameCount;
  // At a scale of 0.5 a step adds 1/120 s to the scaled time and still 1/60 s to the unscaled.
  stepDelta = Time::StepSeconds * timeScale;
  scaledNow += stepDelta;
  unscaledNow += Time::StepSeconds;
}

void Internal::SetInPhysicsStep(bool inside) { inPhysicsStep = inside; }

float Time::Delta() { return inPhysicsStep ? StepSeconds : stepDelta; }
float Time::Now() { return static_cast<float>(scaledNow); }
float Time::UnscaledNow() { return static_cast<float>(unscaledNow); }
double Time::PreciseNow() { return scaledNow; }
double Time::PreciseUnscaledNow() { return unscaledNow; }
int Time::FrameCount() { return frameCount; }
float Time::Scale() { return timeScale; }

void Time::SetScale(float scale) {
  constexpr float MaxScale = 100;
  // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
  if (!(scale >= 0 && scale <= MaxScale)) throw Error("The time scale must lie between 0 and 100");
  timeScale = scale;
}

float Time::PictureSeconds() { return pictureSeconds; }
void Time::SetPictureSeconds(float seconds) { pictureSeconds = seconds; }

Clock::UtcTime Clock::UtcNow() {
  using namespace std::chrono;
  if (!setClock) return floor<milliseconds>(system_clock::now());
  // Set at an unscaled time of 10, the clock reads utc plus 2500 ms when that time is 12.5.
  return setClock->utc + round<milliseconds>(duration<double>(unscaledNow - setClock->setAt));
}

Clock::LocalTime Clock::LocalNow() {
  const UtcTime now = UtcNow();
  return LocalTime(now.time_since_epoch() + (setClock ? setClock->aheadOfUtc : SystemAheadOfUtc(now)));
}

void Clock::Set(LocalTime local, std::chrono::minutes aheadOfUtc) {
  // A local 12:00 that is 120 minutes ahead is stored as 10:00 UTC, and LocalNow adds the 120
  // minutes back.
  setClock = SetClock{UtcTime(local.time_since_epoch() - aheadOfUtc), aheadOfUtc, unscaledNow};
}

}  // namespace Engine
