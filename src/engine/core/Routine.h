#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Callback.h"

namespace Engine {

class AsyncOperation;
class Routine;

namespace Internal {
struct RoutineState;
}

// A started routine. An empty handle, like that of an ended routine, is not running and can be stopped harmlessly.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(const std::shared_ptr<Internal::RoutineState>& state) : state(state) {}

  bool IsRunning() const;
  // A routine that stops itself still runs up to its next wait.
  void Stop() const;

 private:
  friend struct Internal::RoutineState;
  std::weak_ptr<Internal::RoutineState> state;
};

// What a routine can co_await, besides another Routine (which runs nested, at once), a RoutineHandle and a
// shared_ptr<AsyncOperation>.
struct Wait {
  enum class Kind { Frame, PhysicsStep, EndOfFrame, Seconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

// None of these three resumes in the frame in which it began.
inline Wait NextFrame() { return {}; }
inline Wait WaitForSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitForRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait WaitForPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait WaitForEndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Tested at once, then once a frame.
inline Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait WaitWhile(std::function<bool()> condition);

namespace Internal {

class RoutinePromise {
 public:
  struct Suspension {
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const {
      if (promise->nestedFailure) std::rethrow_exception(std::exchange(promise->nestedFailure, nullptr));
    }

    RoutinePromise* promise;
    bool ready;
  };

  RoutinePromise() = default;
  // A method's object, or a first parameter that is one.
  template <std::derived_from<Object> Self, class... Rest>
  explicit RoutinePromise(const Self& self, const Rest&...) : self(static_cast<const Object*>(&self)) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;

  Suspension await_transform(Wait wait);
  Suspension await_transform(Routine&& nested);
  Suspension await_transform(const RoutineHandle& other);
  Suspension await_transform(std::shared_ptr<AsyncOperation> operation);

 private:
  friend struct RoutineState;

  Owner self;
  RoutineState* state = nullptr;
  std::exception_ptr failure;
  std::exception_ptr nestedFailure;
};

template <class T>
concept SafeRoutineParameter = !std::is_reference_v<T>;

template <class T>
concept RoutineReceiver =
    std::derived_from<std::remove_cvref_t<T>, Object> || requires { &std::remove_cvref_t<T>::operator(); };

}  // namespace Internal

// A coroutine that a component hosts (Component::StartRoutine). Calling the function only makes it; its first step
// runs inside the starting call.
//
// It ends with its host's deactivation or destruction, and when the object it is a method of is destroyed; a
// SharedObject it keeps alive. An exception passes to the routine that awaits it, and from the outermost to the log.
class [[nodiscard]] Routine {
 public:
  using Coroutine = std::coroutine_handle<Internal::RoutinePromise>;

  // Does nothing and finishes at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
  }
  ~Routine();

  // Runs a coroutine lambda, keeping its captures alive for as long as it runs.
  static Routine From(std::function<Routine()> closure);

 private:
  friend class Internal::RoutinePromise;
  friend struct Internal::RoutineState;
  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

// Starts a routine that no component hosts: it runs until it ends or is stopped, or its owner is gone.
RoutineHandle StartDetachedRoutine(Owner owner, Routine routine);
int RunningRoutineCount();

}  // namespace Engine

template <>
struct std::coroutine_traits<Engine::Routine> {
  using promise_type = Engine::Internal::RoutinePromise;
};

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
  static_assert(Engine::Internal::SafeRoutineParameter<First> || Engine::Internal::RoutineReceiver<First>,
                "A routine takes its parameters by value, and is a method only of a Component or SharedObject");
  static_assert((Engine::Internal::SafeRoutineParameter<Rest> && ...), "A routine takes its parameters by value");
  using promise_type = Engine::Internal::RoutinePromise;
};
