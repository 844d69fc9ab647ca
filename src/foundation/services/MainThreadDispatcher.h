#pragma once

#include <future>

#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {

// Runs work from any thread on the main one, in arrival order. The queue is static and waits until the main thread
// has asked for the Instance.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
 public:
  static void Enqueue(std::function<void()> action);
  // The routine is made on the main thread, and hosted by the dispatcher.
  static void EnqueueRoutine(std::function<Routine()> routine);
  // Gives true, or what the action threw.
  static std::future<bool> EnqueueAsync(std::function<void()> action);

 protected:
  void OnTick() override;
};

}  // namespace Wenmoor::Core
