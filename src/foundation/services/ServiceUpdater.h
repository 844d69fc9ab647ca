#pragma once

#include "foundation/services/IUpdatable.h"
#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {

// Gives plain objects their call every frame, in the order they were added, and keeps them alive.
class ServiceUpdater : public Singleton<ServiceUpdater> {
 public:
  void Add(std::shared_ptr<IUpdatable> updatable) { updatables.push_back(std::move(updatable)); }
  void Remove(const std::shared_ptr<IUpdatable>& updatable) { RemoveFirst(updatables, updatable); }

 protected:
  // By index, over the live list: what an update adds runs in the same frame.
  void OnTick() override {
    for (std::size_t i = 0; i < updatables.size(); ++i) {
      const auto updatable = updatables[i];  // it may remove itself
      updatable->Update();
    }
  }

 private:
  std::vector<std::shared_ptr<IUpdatable>> updatables;
};

}  // namespace Wenmoor::Core
