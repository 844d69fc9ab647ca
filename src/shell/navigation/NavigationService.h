#pragma once

#include "foundation/contracts/INavigationService.h"
#include "foundation/services/Singleton.h"
#include "input/services/HardwareButtonService.h"

namespace KanvoVesko {

// Keeps the stack of ways back, and pops one for each press of the back key. It is made at start-up, so it ticks before
// any scene's components see the same press.
class NavigationService : public Singleton<NavigationService>, public INavigationService {
 public:
  void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) override;
  void PopNavigationCommand() override;
  int Depth() const { return CountOf(stack); }
  bool IsOnTop(const std::shared_ptr<NavigationCommand>& command) const {
    return !stack.empty() && stack.back() == command;
  }

 protected:
  void OnTick() override;

 private:
  std::vector<std::shared_ptr<NavigationCommand>> stack;  // the top is last
};

// The back key belongs to the navigation stack, so listeners that register here never hear it.
class NullHardwareButtonService : public Singleton<NullHardwareButtonService>, public Inputs::IHardwareButtonService {
 public:
  void PushListener(Ref<Inputs::IHardwareButtonListener>) override {}
  void PopListener(Ref<Inputs::IHardwareButtonListener>) override {}
  void ClearListeners() override {}
};

}  // namespace KanvoVesko
