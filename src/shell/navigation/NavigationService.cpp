/*
 * Keeps the commands that lead back on a stack and runs the top one when the back key is pressed.
 */
#include "shell/navigation/NavigationService.h"

#include "engine/input/Input.h"

namespace KanvoVesko {

void NavigationService::PushNavigationCommand(std::shared_ptr<NavigationCommand> command) {
  const Ref<NavigationCommand> kind = command;
  // A terminating command empties the stack and is not stored itself.
  if (kind.Is<TerminatingNavigationCommand>()) return stack.clear();
  if (kind.Is<SceneNavigationCommand>()) stack.clear();
  stack.push_back(std::move(command));
}

void NavigationService::PopNavigationCommand() {
  if (stack.empty()) return;
  // Taken off before Back runs, so Back can change the stack itself.
  const auto top = std::move(stack.back());
  stack.pop_back();
  top->Back();
}

void NavigationService::OnTick() {
  if (stack.empty() || !Input::WasBackPressed()) return;
  if (!Ref<NavigationCommand>(stack.back()).Is<NoBackButtonNavigationCommand>()) PopNavigationCommand();
}

}  // namespace KanvoVesko
