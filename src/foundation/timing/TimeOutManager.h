#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Utilities {

// Hears that the child has done nothing for a while.
class ITimeOutHandler {
 public:
  virtual ~ITimeOutHandler() = default;
  virtual void HandleTimeOut() = 0;
};

// The owner of an idle timer, through which others restart or stop it.
class ITimeOutController : public ITimeOutHandler {
 public:
  virtual void ResetTimeout() = 0;
  virtual void CancelTimeout() = 0;
};

// The timer behind idle prompts: tells its handlers each time a period of scaled time runs out. Its owner holds it as a
// field, restarts it when the child does something and stops it while the child is busy. It runs on through the
// owner's deactivation, and ends with it.
class TimeOutManager {
 public:
  TimeOutManager() = default;
  TimeOutManager(const TimeOutManager&) = delete;
  TimeOutManager& operator=(const TimeOutManager&) = delete;
  ~TimeOutManager() { Stop(); }

  // Counts from zero again.
  void ResetTimer(float timeOutPeriod);
  // The handlers stay.
  void Stop() { timer.Stop(); }
  // Each is told once, however often it registers.
  void Register(Ref<ITimeOutHandler> timeOutElement);
  void Unregister(Ref<ITimeOutHandler> timeOutElement);
  // Stops, and forgets the handlers.
  void Clear();

 private:
  void TellHandlers() const;

  std::vector<Ref<ITimeOutHandler>> timeOutHandlers;
  RoutineHandle timer;
};

}  // namespace KanvoVesko::Utilities
