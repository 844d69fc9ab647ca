#include "shell/navigation/PopUpNavigation.h"

#include "shell/navigation/NavigationService.h"

namespace KanvoVesko {

void PopUpNavigation::OnEnable() {
  wayBack = std::make_shared<ScreenNavigationCommand>(Callback<>{this, &PopUpNavigation::Close});
  NavigationService::Instance()->PushNavigationCommand(wayBack);
}

void PopUpNavigation::OnDisable() {
  const auto closed = std::exchange(wayBack, nullptr);
  if (closed && NavigationService::Instance()->IsOnTop(closed)) NavigationService::Instance()->PopNavigationCommand();
}

// By the back key. When the pop-up closed itself, its way back has gone already.
void PopUpNavigation::Close() {
  if (std::exchange(wayBack, nullptr)) GetNode()->SetActive(false);
}

}  // namespace KanvoVesko
