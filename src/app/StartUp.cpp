#include "app/StartUp.h"

#include "content/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"

namespace App {

using namespace KanvoVesko;

std::string SceneToOpen(const Options& options) { return options.scene.empty() ? FirstScene : options.scene; }

void Prepare(const Options& options) {
  for (const std::string& assignment : options.overrides) {
    if (!LaunchOverrides::Parse(assignment))
      throw LaunchError(fmt::format("--set takes KEY=VALUE, not \"{}\"", assignment));
  }
  if (!options.data.empty() && !DataFolder::Use(options.data)) {
    throw LaunchError(fmt::format("cannot write to the data folder {}", options.data.string()));
  }
  if (options.time) Clock::Set(*options.time);
  Random::Seed(options.seed);
  Screen::SetSize(options.size.x, options.size.y);
  Links::SetLaunchLink(options.link);

  Content::RegisterAll();
  if (!Scenes::IsRegistered(SceneToOpen(options))) {
    throw LaunchError(fmt::format("there is no scene \"{}\"; the scenes are: {}", SceneToOpen(options),
                                  fmt::join(Scenes::RegisteredAddresses(), ", ")));
  }
}

// The shell joins in here: its start-up before the load, and its own way of opening a chosen scene.
void Launch(const Options& options) { Scenes::Load(SceneToOpen(options)); }

}  // namespace App
