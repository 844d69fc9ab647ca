/*
 * Passes permission requests to the phone and routes each answer through a queue that is emptied
 * on a tick, so the caller's callback runs from there and not inside the system's answer.
 */
#include "services/platform/AndroidPermissionManager.h"

#include "engine/platform/Phone.h"

namespace Wenmoor::PermissionManager {
namespace {

Routine AnswerRoutine(Callback<> callback) {
  callback();
  co_await NextFrame();
}

}  // namespace

void MainThreadQueue::OnTick() {
  while (!queue.empty()) {
    // The routine leaves the queue before it starts, because it may add others while it runs.
    Routine next = std::move(queue.front());
    queue.pop_front();
    StartRoutine(std::move(next));
  }
}

bool AndroidPermissionManager::IsPermissionGranted(const std::string& permission) {
  return Phone().permissions && Phone().permissions->IsGranted(permission);
}

void AndroidPermissionManager::RequestPermission(const std::string& permission, Callback<> onGranted,
                                                 Callback<> onDenied) {
  const Ref<MainThreadQueue> queue = MainThreadQueue::Instance();
  if (!Phone().permissions) return;
  // The lambda copies both callbacks, since the answer may come after this call has returned.
  const auto answer = [=](bool granted) { queue->Enqueue(AnswerRoutine(granted ? onGranted : onDenied)); };
  Phone().permissions->Request(permission, {queue, answer});
}

}  // namespace Wenmoor::PermissionManager
