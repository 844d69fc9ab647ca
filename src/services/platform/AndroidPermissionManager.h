#pragma once

#include <deque>

#include "foundation/services/Singleton.h"

namespace Wenmoor::PermissionManager {

// Starts queued routines in the next tick, in the order they came, and with them any that they queue.
class MainThreadQueue : public Singleton<MainThreadQueue> {
 public:
  void Enqueue(Routine routine) { queue.push_back(std::move(routine)); }

 protected:
  void OnTick() override;

 private:
  std::deque<Routine> queue;
};

// The system's run-time permissions. Where it has none, nothing is granted and no request is answered.
namespace AndroidPermissionManager {

bool IsPermissionGranted(const std::string& permission);
// Calls one of the two, in a later step. Either may be empty.
void RequestPermission(const std::string& permission, Callback<> onGranted, Callback<> onDenied);

}  // namespace AndroidPermissionManager
}  // namespace Wenmoor::PermissionManager
