#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::GameUtils::Utils {

// A worker thread that a routine can wait for: `co_await Utils::ThreadWrapper::CreateThread([result] { ... });`
//
// It carries no result and cannot be stopped. The routine may end before the thread does, so the function must own
// what it writes to (capture a shared_ptr), and must not touch any Object, Ref or Callback.
class ThreadWrapper : public AsyncOperation {
 public:
  static std::shared_ptr<ThreadWrapper> CreateThread(std::function<void()> function) {
    const std::shared_ptr<ThreadWrapper> wrapper(new ThreadWrapper);
    Background::Run(std::move(function), {wrapper, &ThreadWrapper::Succeed});
    return wrapper;
  }

 private:
  ThreadWrapper() = default;
};

}  // namespace Wenmoor::GameUtils::Utils
