#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Core {
class NavigationCommand;
}

namespace KanvoVesko {

// Lets the back key close a pop-up, as it closes a dialog, instead of leaving the screen beneath. The pop-up may also
// close itself; its way back then goes too, unless something has been opened over it since.
class PopUpNavigation : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();

  std::shared_ptr<Wenmoor::Core::NavigationCommand> wayBack;
};

}  // namespace KanvoVesko
