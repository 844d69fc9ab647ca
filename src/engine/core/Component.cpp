/*
 * Runs the delayed calls of all components from one shared list, and starts and stops each
 * component's routines. Scheduling appends an entry with its due time, RunDelayedCalls makes the
 * calls that are due, and cancelling only empties an entry, which a later run erases.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

struct DelayedCall {
  Callback<> call;  // empty once done or cancelled
  double due;
  float interval;  // 0 for a single call
};

std::vector<DelayedCall>& DelayedCalls() { return Internal::Immortal<std::vector<DelayedCall>>(); }

// An empty method matches any keyed call of the component. Lambdas have an empty key, so they
// never match.
bool IsCallOf(const DelayedCall& delayed, ObjectId component, FunctionKey method) {
  return delayed.call && delayed.call.GetOwner().Id() == component && delayed.call.Key() != FunctionKey{} &&
         (method == FunctionKey{} || delayed.call.Key() == method);
}

}  // namespace

void Internal::AddDelayedCall(float delay, float interval, Callback<> call) {
  DelayedCalls().push_back({std::move(call), Time::PreciseNow() + delay, interval});
}

void Internal::RunDelayedCalls() {
  auto& calls = DelayedCalls();
  // Walks by index up to the old size: a call may append, which can move the entries, and new ones
  // wait for the next run.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    if (calls[i].due > Time::PreciseNow() + TimeTolerance) continue;
    const Callback<> call = calls[i].call;
    // Counts from the due time, not from now, so lateness does not add up. Due at 1.0 with
    // interval 0.5 and run at 1.7, it is next due at 1.5 and goes again in the next run.
    calls[i].due += calls[i].interval;
    // Cleared before the call, so the method no longer finds itself pending.
    if (calls[i].interval <= 0) calls[i].call = nullptr;
    Guarded(call);
  }
  std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });
}

const std::string& Component::Name() const { return node->Name(); }

Vec3 Component::Position() const { return node->Position(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  Internal::Lifecycle::RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroying) return {};
  if (!node->IsActive()) {
    Log::Warning("{} cannot start a routine while \"{}\" is inactive", TypeName(typeid(*this)), node->Path());
    return {};
  }
  // Listed before its first step, which may already deactivate the node or stop every routine.
  const RoutineHandle handle = Internal::PrepareRoutine(this, std::move(routine));
  // Drops ended routines here, so the list does not grow with every start.
  std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  routines.push_back(handle);
  Internal::RunFirstStep(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::Schedule(float delay, float interval, Callback<> call) {
  Internal::AddDelayedCall(delay, interval, std::move(call));
}

void Component::CancelCalls(FunctionKey method) {
  for (DelayedCall& delayed : DelayedCalls()) {
    // Not erased, since a running delayed call may cancel and the walk relies on its indices.
    if (IsCallOf(delayed, Id(), method)) delayed.call = nullptr;
  }
}

bool Component::HasPendingCall(FunctionKey method) const {
  return std::ranges::any_of(DelayedCalls(),
                             [&](const DelayedCall& delayed) { return IsCallOf(delayed, Id(), method); });
}

}  // namespace Engine
