#pragma once

#include "tests/support/Testing.h"

namespace Testing {

inline Strings hookLog;

// Writes "name.hook" to the log above, and runs whatever a test has put in `actions` for that hook.
class Probe : public Component {
 public:
  std::map<std::string, std::function<void()>> actions;

  void Note(const std::string& hook) {
    hookLog.push_back(Name() + "." + hook);
    if (const auto action = actions[hook]) action();
  }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnTick() override { Note("tick"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

inline Strings TakeHooks() { return std::exchange(hookLog, {}); }

}  // namespace Testing
