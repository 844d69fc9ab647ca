#include "content/shell/ShellContent.h"

#include "content/shell/launch/Launch.h"

namespace Content::Shell {

void Register() {
  RegisterFirstScenes();
  RegisterLoadingScene();
  RegisterDialogs();
}

}  // namespace Content::Shell
