#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Drive {

// A play that takes its time, written as it happens: each `co_yield NextStep` lets one step of the app pass, and a
// play inside another goes on with `for (Moves part = Part(); part.Next();) co_yield NextStep;`. What the body throws
// comes out of Next.
class Moves {
 public:
  struct Pause {};
  struct promise_type {
    Moves get_return_object() { return Moves(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Pause) noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
    std::exception_ptr fault;
  };

  Moves() = default;
  Moves(Moves&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Moves& operator=(Moves&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Moves() {
    if (handle) handle.destroy();
  }

  // Plays on until the next step; false once the play is over, and then no step need pass.
  bool Next() {
    if (!handle || handle.done()) return false;
    handle.resume();
    if (const auto fault = std::exchange(handle.promise().fault, nullptr)) std::rethrow_exception(fault);
    return !handle.done();
  }

 private:
  explicit Moves(std::coroutine_handle<promise_type> handle) : handle(handle) {}
  std::coroutine_handle<promise_type> handle;
};

inline constexpr Moves::Pause NextStep;

}  // namespace Drive
