/*
 * Turns parsed options into a first scene, in two phases. Prepare checks the launch, sets
 * process-wide state such as the clock, the random seed and the screen size, and registers the
 * content; a check that fails leaves it as a LaunchError. Launch then starts the game loader and
 * asks for the scene, either by name alone or with the arguments that the home screen would pass.
 * Prepare has to come first, since Launch does not check the scene's name again.
 */
#include "app/StartUp.h"

#include "content/Content.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"
#include "engine/platform/Preferences.h"
#include "shell/ShellScenes.h"
#include "shell/loading/SceneLoader.h"
#include "shell/navigation/NavigationUtils.h"
#include "shell/startup/GameLoader.h"

namespace App {

using namespace KanvoVesko;

namespace {

// Loaded by name alone, even when skipsLoadingScene is off. An empty options.scene becomes
// FirstScene and so takes this way too.
constexpr std::array DirectScenes{FirstScene, ShellScenes::Splash, ShellScenes::Disclaimer, SceneLoader::SceneName};

// Null when no product names the scene; the caller then treats the scene as not remote.
ProductPtr PlaypackOf(const std::string& scene) {
  for (const auto& product : Assets::LoadFolder<IAPProductData>({})) {
    if (product->sceneName == scene) return product;
  }
  return nullptr;
}

// A full or read-only disk must not keep a child from playing. But a folder that was named by hand, and in which the
// app has never saved, is more likely a mistake.
void UseDataFolder(const std::filesystem::path& folder) {
  if (DataFolder::Use(folder)) return;
  if (folder != DataFolder::UserDefault() && Preferences::Keys().empty())
    throw LaunchError(fmt::format("cannot write to the data folder {}", folder.string()));
  Log::Warning("Cannot write to the data folder {}, so nothing new will be remembered.", folder.string());
}

// Without them the app would open to a blank and silent screen, and complain of every file in turn.
void RequireShippedFiles() {
  const std::filesystem::path folder = Assets::Folder();
  if (std::filesystem::is_directory(folder)) return;
  throw LaunchError(fmt::format("the shipped files are missing: there is no folder {}", folder.string()));
}

// A scene of a remote playpack is opened with (scene, true, true, Home, product), one without a
// product with (scene, true, false, Home, null).
void OpenAsTheHomeScreenWould(const std::string& scene) {
  const bool isHome = scene == ShellScenes::Home;
  const bool isForPlay = !isHome && scene != ShellScenes::Parents;
  const ProductPtr product = PlaypackOf(scene);
  NavigationUtils::LoadScene(scene, isForPlay, product && product->isRemoteContent, isHome ? "" : ShellScenes::Home,
                             product);
}

}  // namespace

std::string SceneToOpen(const Options& options) { return options.scene.empty() ? FirstScene : options.scene; }

void Prepare(const Options& options) {
  RequireShippedFiles();
  for (const std::string& assignment : options.overrides) {
    if (!LaunchOverrides::Parse(assignment))
      throw LaunchError(fmt::format("--set takes KEY=VALUE, not \"{}\"", assignment));
  }
  if (!options.data.empty()) UseDataFolder(options.data);
  if (options.time) Clock::Set(*options.time);
  Random::Seed(options.seed);
  Screen::SetSize(options.size.x, options.size.y);
  Links::SetLaunchLink(options.link);

  Content::RegisterAll();
  // The name can be checked only after RegisterAll: against a registry not yet filled, a right
  // name would be refused as well.
  if (!Scenes::IsRegistered(SceneToOpen(options))) {
    throw LaunchError(fmt::format("there is no scene \"{}\"; the scenes are: {}", SceneToOpen(options),
                                  fmt::join(Scenes::RegisteredAddresses(), ", ")));
  }
}

void Launch(const Options& options) {
  GameLoader::InitializeGameLoader();
  const std::string scene = SceneToOpen(options);
  if (options.skipsLoadingScene || Contains(DirectScenes, scene)) {
    Scenes::Load(scene);
  } else {
    OpenAsTheHomeScreenWould(scene);
  }
}

}  // namespace App
