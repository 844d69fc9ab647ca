#pragma once

#include "content/shell/Catalogue.h"
#include "shell/coverflow/CoverFlowView.h"
#include "tests/shell/ShellApp.h"

namespace Testing {

// The started app on the real home screen, on a summer morning. Every cover is a placeholder but the first two, which
// open a bare scene.
class HomeApp : public Drive::Driver {
 public:
  static constexpr const char* Playpack = "SamplePack";
  static constexpr Clock::LocalTime SummerMorning =
      std::chrono::local_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(10);

  // `prepare` runs once the services are up, before the home screen is built.
  explicit HomeApp(
      const std::function<void()>& prepare = [] {}, App::Options options = {.time = SummerMorning})
      : Driver(BuildBareScene, std::move(options)) {
    Scenes::Register({Playpack, BuildBareScene});
    for (const IAPProductID id : Content::Catalogue::Playpacks) {
      const bool isBuilt = IndexOf(Content::Catalogue::Playpacks, id) < 2;
      Content::Catalogue::Set({.iapProductId = id, .sceneName = isBuilt ? Playpack : "Unbuilt"});
    }
    prepare();
    ShowHomeAgain();
  }

  void ShowHomeAgain() {
    Scenes::Load(ShellScenes::Home);
    StepOnce();
    WaitUntilAlone(ShellScenes::Home);
  }

  // And until its fade is over.
  void WaitUntilAlone(const std::string& scene) {
    WaitUntil([&] { return LoadedScenes() == Strings{scene}; }, Patience, scene + " alone");
    Step(0.3f);
  }

  void TypeYear(int year) {
    for (const char digit : std::to_string(year)) Tap(std::string("Key") + digit);
  }

  static bool Shows(const char* node) { return static_cast<bool>(Scenes::FindNode(node)); }
  static float CurrentCover() { return Scenes::FindFirst<CoverFlowLayout>()->CurrentIndex; }

  static Ref<AbstractCoverFlowCell> Cover(int index) {
    for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
      if (cell->Index == index) return cell;
    }
    return nullptr;
  }
};

}  // namespace Testing
