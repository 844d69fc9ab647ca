/*
 * Runs one repeating routine that wakes at each period's end and tells the registered handlers.
 * Restarting always stops the old routine first, so no two run at once.
 */
#include "foundation/timing/TimeOutManager.h"

#include "foundation/extensions/TimeExtensions.h"

namespace KanvoVesko::Utilities {
namespace {

// Aims at whole periods from the start, so that the rounding to frames does not add up.
Routine IntervalRoutine(float period, std::function<void()> tick) {
  for (double due = Time::PreciseNow() + period;; due += period) {
    // Waking late shortens the next wait: with a period of 5, a tick at 5.02 is followed by a wait
    // of 4.98.
    co_await WaitForSeconds(static_cast<float>(due - Time::PreciseNow()));
    Guarded(tick);
  }
}

}  // namespace

void TimeOutManager::ResetTimer(float timeOutPeriod) {
  Stop();
  const float period = TimeExtensions::ToSeconds(timeOutPeriod).count();
  timer = StartDetachedRoutine(Unowned, IntervalRoutine(period, [this] { TellHandlers(); }));
}

void TimeOutManager::Register(Ref<ITimeOutHandler> timeOutElement) {
  if (!Contains(timeOutHandlers, timeOutElement)) timeOutHandlers.push_back(timeOutElement);
}

void TimeOutManager::Unregister(Ref<ITimeOutHandler> timeOutElement) { RemoveFirst(timeOutHandlers, timeOutElement); }

void TimeOutManager::Clear() {
  Stop();
  timeOutHandlers.clear();
}

void TimeOutManager::TellHandlers() const {
  // Walks a copy, so a handler may register or unregister while it is being told.
  for (const Ref<ITimeOutHandler> handler : Snapshot(timeOutHandlers)) {
    if (handler) handler->HandleTimeOut();
  }
}

}  // namespace KanvoVesko::Utilities
