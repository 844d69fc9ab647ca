/*
 * Runs the registration of each part of the app shell in one call; a new screen needs its own line
 * in Register.
 */
#include "content/shell/ShellContent.h"

#include "content/shell/Catalogue.h"
#include "content/shell/home/Home.h"
#include "content/shell/launch/Launch.h"
#include "content/shell/parents/Parents.h"

namespace Content::Shell {

void Register() {
  RegisterFirstScenes();
  RegisterLoadingScene();
  RegisterDialogs();
  Catalogue::Register();
  Home::Register();
  Home::RegisterAgeGate();
  Parents::Register();
  Parents::RegisterVideoView();
}

}  // namespace Content::Shell
