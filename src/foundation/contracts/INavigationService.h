#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Core {

// The way back from something that was opened. The service tells the kinds apart by their classes.
class NavigationCommand : public SharedObject {
 public:
  virtual void Back() = 0;
};

// Goes back by running an action.
class BaseNavigationCommand : public NavigationCommand {
 public:
  explicit BaseNavigationCommand(Callback<> backAction = {}) : backAction(std::move(backAction)) {}
  void Back() override { backAction(); }

 private:
  Callback<> backAction;
};

// Out of a scene. Pushing one starts a fresh history.
class SceneNavigationCommand : public BaseNavigationCommand {
  using BaseNavigationCommand::BaseNavigationCommand;
};

// From a screen shown over another in the same scene.
class ScreenNavigationCommand : public BaseNavigationCommand {
  using BaseNavigationCommand::BaseNavigationCommand;
};

// Closes a dialog or an overlay.
class DialogNavigationCommand : public BaseNavigationCommand {
  using BaseNavigationCommand::BaseNavigationCommand;
};

// While it is on top, the back key does nothing.
class NoBackButtonNavigationCommand : public BaseNavigationCommand {
  using BaseNavigationCommand::BaseNavigationCommand;
};

// Pushing it drops the history; it is never stored.
class TerminatingNavigationCommand : public NavigationCommand {
 public:
  void Back() override {}
};

// The app-wide stack of ways back, which the back key and the home buttons pop.
class INavigationService {
 public:
  virtual ~INavigationService() = default;

  virtual void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) = 0;
  // Takes off the top command, if there is one, and runs its Back.
  virtual void PopNavigationCommand() = 0;

  // navigation->Push<DialogNavigationCommand>({this, &Dialog::Close});
  template <std::derived_from<BaseNavigationCommand> Command>
  void Push(Callback<> backAction) {
    PushNavigationCommand(std::make_shared<Command>(std::move(backAction)));
  }
};

}  // namespace Wenmoor::Core
