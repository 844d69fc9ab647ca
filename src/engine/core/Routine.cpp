/*
 * Runs coroutines in steps on behalf of an owner. PrepareRoutine wraps one in a RoutineState and
 * lists it with the scheduler, RunFirstStep takes it to its first wait, and each ResumeRoutines
 * pass polls the list and resumes what is due. A state keeps its nested coroutines on a stack and
 * resumes only the innermost. The scheduler holds the states by shared_ptr, handles only weakly,
 * so a handle goes empty once its state is dropped.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"
#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace Internal {

// A started routine with the routines nested in it. Whoever calls into one holds a shared_ptr to it.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  static std::shared_ptr<RoutineState> Of(const RoutineHandle& handle) { return handle.state.lock(); }

  bool Push(Routine routine);
  void BeginWait(Wait next);
  void Poll(RoutinePass pass);
  void Resume();
  void Stop();

  Owner owner;
  bool ended = false;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // they resume as soon as this one finishes

 private:
  bool OwnersAreAlive() const;
  bool IsDue(RoutinePass pass) const;
  void PopFinished();
  void Unwind();

  std::vector<Routine> stack;  // innermost last
  Wait wait;
  int waitingSince = 0;  // a frame
  double deadline = 0;
  // Set while a frame or a condition of this routine runs. Stop then only marks the end, since
  // destroying code that is still running would be undefined behaviour.
  bool executing = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
};

}  // namespace

bool RoutineState::Push(Routine routine) {
  if (!routine.coroutine) return false;
  routine.coroutine.promise().state = this;
  stack.push_back(std::move(routine));
  return true;
}

void RoutineState::BeginWait(Wait next) {
  wait = std::move(next);
  waitingSince = Time::FrameCount();
  const double now = wait.kind == Wait::Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow();
  // With `now` at 10, a wait of 2 seconds is due from 12 less the tolerance. Scaled or unscaled
  // time must match what IsDue compares with.
  deadline = now + wait.seconds - TimeTolerance;
}

bool RoutineState::OwnersAreAlive() const {
  // Nested coroutines count as well: if the object of any one of them is gone, the whole routine
  // ends.
  return owner.IsAlive() &&
         std::ranges::all_of(stack, [](const Routine& routine) { return routine.coroutine.promise().self.IsAlive(); });
}

bool RoutineState::IsDue(RoutinePass pass) const {
  const bool inLaterFrame = pass == RoutinePass::Frame && Time::FrameCount() > waitingSince;
  switch (wait.kind) {
    case Wait::Kind::Frame: return inLaterFrame;
    case Wait::Kind::PhysicsStep: return pass == RoutinePass::PhysicsStep;
    case Wait::Kind::EndOfFrame: return pass == RoutinePass::EndOfFrame;
    case Wait::Kind::Seconds: return inLaterFrame && Time::PreciseNow() >= deadline;
    case Wait::Kind::RealSeconds: return inLaterFrame && Time::PreciseUnscaledNow() >= deadline;
    case Wait::Kind::Condition: return inLaterFrame && wait.condition();
  }
  return false;
}

void RoutineState::Poll(RoutinePass pass) {
  if (ended || executing) return;
  if (!OwnersAreAlive()) return Stop();
  bool due = false;
  executing = true;  // a condition may stop the routine whose frame it reads
  try {
    due = IsDue(pass);
  } catch (...) {
    LogCurrentException();
    ended = true;
  }
  executing = false;
  // An ended routine goes through Resume too, which skips its loop, unwinds what Stop had to leave
  // and wakes the waiters.
  if (due || ended) Resume();
}

void RoutineState::Resume() {
  executing = true;
  while (!ended && !stack.empty() && OwnersAreAlive()) {
    const std::size_t depth = stack.size();
    // A copy of the handle, because the resumed code may push a nested routine and so reallocate
    // the stack.
    const Routine::Coroutine innermost = stack.back().coroutine;
    innermost.resume();
    if (innermost.done()) {
      PopFinished();
    } else if (stack.size() == depth && !ended) {
      executing = false;
      return;
    }
  }
  executing = false;
  Stop();

  for (const auto& weak : std::exchange(waiters, {})) {
    const auto waiter = weak.lock();
    // Resumes without testing the waiter's condition, which holds by now. One that is executing
    // must not be resumed again from within.
    if (waiter && !waiter->ended && !waiter->executing) waiter->Resume();
  }
}

void RoutineState::PopFinished() {
  const std::exception_ptr failure = stack.back().coroutine.promise().failure;
  stack.pop_back();
  if (!failure) return;
  // With no awaiting coroutine left to take the failure, it is rethrown under Guarded; otherwise
  // await_resume throws it inside the outer one.
  if (stack.empty() || ended || !OwnersAreAlive()) return Guarded([&] { std::rethrow_exception(failure); });
  stack.back().coroutine.promise().nestedFailure = failure;
}

void RoutineState::Stop() {
  ended = true;
  // When called from outside, this unwinds at once but leaves the waiters to find out by their own
  // condition in a later frame.
  if (!executing) Unwind();
}

// Destructors in the frames may call Stop again.
void RoutineState::Unwind() {
  wait = {};
  // Moved out first, so that a nested Stop finds an empty stack. The frames go innermost first,
  // and the owner is released only after them, as they may still use it.
  for (auto frames = std::exchange(stack, {}); !frames.empty();) frames.pop_back();
  const Owner released = std::exchange(owner, {});
}

Routine RoutinePromise::get_return_object() { return Routine(Routine::Coroutine::from_promise(*this)); }

void RoutinePromise::unhandled_exception() noexcept { failure = std::current_exception(); }

RoutinePromise::Suspension RoutinePromise::await_transform(Wait wait) {
  // An exception from this first test surfaces in the awaiting coroutine, which can catch it; one
  // from a later test in Poll ends the routine.
  if (wait.kind == Wait::Kind::Condition && wait.condition()) return {this, true};
  state->BeginWait(std::move(wait));
  return {this, false};
}

RoutinePromise::Suspension RoutinePromise::await_transform(Routine&& nested) {
  return {this, !state->Push(std::move(nested))};
}

RoutinePromise::Suspension RoutinePromise::await_transform(const RoutineHandle& other) {
  // The waiter list gives a prompt resume when the other finishes; the condition below covers one
  // that is stopped or has already ended.
  if (other.IsRunning()) RoutineState::Of(other)->waiters.push_back(state->weak_from_this());
  return await_transform(WaitUntil([other] { return !other.IsRunning(); }));
}

RoutinePromise::Suspension RoutinePromise::await_transform(std::shared_ptr<AsyncOperation> operation) {
  return await_transform(WaitUntil([operation] { return !operation || operation->IsDone(); }));
}

RoutineHandle PrepareRoutine(Owner owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>();
  state->owner = std::move(owner);
  state->Push(std::move(routine));
  Immortal<Scheduler>().routines.push_back(state);
  return RoutineHandle(state);
}

void RunFirstStep(const RoutineHandle& prepared) { RoutineState::Of(prepared)->Resume(); }

void ResumeRoutines(RoutinePass pass) {
  auto& routines = Immortal<Scheduler>().routines;
  // Polling may start routines. The fixed count leaves those for the next pass, and indexing
  // survives a reallocation.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll(pass);
  std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

}  // namespace Internal

bool RoutineHandle::IsRunning() const {
  const auto routine = state.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
  if (const auto routine = state.lock()) routine->Stop();
}

Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

// The closure is a by-value parameter, so it lives in this coroutine's frame and outlasts the
// inner one that reads its captures.
Routine Routine::From(std::function<Routine()> closure) { co_await closure(); }

RoutineHandle StartDetachedRoutine(Owner owner, Routine routine) {
  const RoutineHandle handle = Internal::PrepareRoutine(std::move(owner), std::move(routine));
  Internal::RunFirstStep(handle);
  return handle;
}

int RunningRoutineCount() {
  const auto& routines = Internal::Immortal<Internal::Scheduler>().routines;
  // Ended routines stay listed until the next pass erases them, hence the filter.
  return static_cast<int>(std::ranges::count_if(routines, [](const auto& routine) { return !routine->ended; }));
}

}  // namespace Engine
