#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// Work that ends in a later step: a scene load, a download. A routine can co_await a shared_ptr to one.
class AsyncOperation : public SharedObject {
 public:
  enum class Status { Running, Succeeded, Failed };

  Status GetStatus() const { return status; }
  bool IsDone() const { return status != Status::Running; }
  bool Succeeded() const { return status == Status::Succeeded; }
  // 0..1.
  float Progress() const { return progress; }
  const std::string& FailureReason() const { return failureReason; }
  // Calls at once when it is done already.
  void WhenDone(Callback<> callback);

  // For whoever does the work. Only the first outcome counts.
  void SetProgress(float value) { progress = value; }
  void Succeed();
  void Fail(std::string reason);

 private:
  void Finish(Status outcome);

  Status status = Status::Running;
  float progress = 0;
  std::string failureReason;
  Event<> onDone;
};

// Other threads report back only at the start of a step, in the order in which their work was begun.
namespace Background {

enum class Ticket : std::uint64_t {};

// Announces work that another thread will finish; `done` then runs on the main thread.
Ticket Begin(Callback<> done);
// Any thread.
void Finish(Ticket ticket);

// Runs `work` on a thread of its own. It must not touch any Object, Ref or Callback. What it throws is logged.
void Run(std::function<void()> work, Callback<> done = {});

// Any thread: runs `action` on the main thread at the start of the next step.
void Post(std::function<void()> action);

// Blocks until all announced work has finished; false when the limit ran out first.
bool WaitUntilIdle(std::chrono::milliseconds limit);

bool IsMainThread();

}  // namespace Background
}  // namespace Engine
