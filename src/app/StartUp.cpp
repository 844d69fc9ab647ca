#include "app/StartUp.h"

#include "content/Content.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"
#include "shell/ShellScenes.h"
#include "shell/loading/SceneLoader.h"
#include "shell/navigation/NavigationUtils.h"
#include "shell/startup/GameLoader.h"

namespace App {

using namespace KanvoVesko;

namespace {

constexpr std::array DirectScenes{FirstScene, ShellScenes::Splash, ShellScenes::Disclaimer, SceneLoader::SceneName};

ProductPtr PlaypackOf(const std::string& scene) {
  for (const auto& product : Assets::LoadFolder<IAPProductData>({})) {
    if (product->sceneName == scene) return product;
  }
  return nullptr;
}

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
