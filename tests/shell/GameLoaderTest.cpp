/*
 * Starts the shell under different launch options and checks what the start leaves behind.
 * Building a ShellApp performs the start, so anything that should influence it, such as screen
 * density or a registered configuration, is set up beforehand. The tests then look services up in
 * the container and drain the captured logs, which must hold the expected errors.
 */
#include "shell/startup/GameLoader.h"

#include "devtools/console/ConsoleView.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "devtools/server/WebService.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "devtools/window/DebugService.h"
#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Graphics.h"
#include "foundation/contracts/IConfigurationService.h"
#include "foundation/contracts/IRemoteConfig.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/support/FileSystemService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/config/ConfigurationSerializer.h"
#include "services/config/RemoteConfigurationService.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/links/AppStoreHandler.h"
#include "shell/links/DeepLinkSystem.h"
#include "shell/loading/SceneLoadingService.h"
#include "tests/shell/ShellApp.h"

namespace Testing {
namespace {

// The braced list is evaluated from left to right, so the result keeps the order of the template
// arguments.
template <class... Services>
std::vector<Ref<Object>> Providers() {
  return {ServiceContainer::GetService(typeid(Services))...};
}

TEST(GameLoader, StartsEveryServiceInOrderAndOnlyOnce) {
  ShellApp app;
  // This holds the function, not its result, so each call to all() looks the services up afresh.
  // The list is written in the expected order of creation; a service started earlier or later has
  // to move here too.
  const auto all = Providers<IConfigurationService, DebugServer::IWebServiceContainer, IRemoteConfig,
                             AppStore::IAppStoreHandler, IAgeGateService, Linking::IDeepLinkSystem, IDialogService,
                             SettingsService, INavigationService, Logs::IFileSystemService, ISceneLoadingService,
                             Inputs::IHardwareButtonService, AnalyticsService, IRemoteConfigurationService>;
  const auto providers = all();
  EXPECT_THAT(providers, testing::Each(testing::IsTrue()));
  // Equal neighbours also count as sorted, so one object may serve two adjacent contracts.
  EXPECT_TRUE(std::ranges::is_sorted(providers)) << "references order by creation";

  EXPECT_EQ(GameLoader::DebugServerIp(), "Not enabled.");

  // With the loader's node gone, a second initialisation must find the existing services and not
  // replace them.
  DestroyNow(GameLoader::Instance()->GetNode());
  GameLoader::InitializeGameLoader();
  EXPECT_EQ(all(), providers);
}

TEST(GameLoader, ALaunchLinkThatCannotBeReadStopsNothing) {
  ShellApp app({.link = "vesko://showproduct/app?a=1&a=2"});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unrecognized DeepLink format"), HasSubstr("Invalid Deep Link")));
  // This service is the last in the creation order above, so finding it shows that the start ran
  // on past the bad link.
  EXPECT_TRUE(ServiceContainer::GetService<IRemoteConfigurationService>());
}

// The shipped configuration is the build's, so its damage is an error; but the child plays on, and --set still holds.
TEST(GameLoader, ADamagedConfigurationIsReportedNamingTheFileAndTheStartGoesOn) {
  // The text has to be registered before the app is built, because the start reads it. It breaks
  // off inside a tag.
  Assets::RegisterText(ConfigurationSerializer::DefaultReadPath, [] { return R"(<Configuration><Meta Key="a")"; });
  ShellApp app({.overrides = {"App.Version=9.9"}});
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::MatchesRegex(
                  "The configuration .*Data/Config/AppConfig.* is damaged: .+, so the app goes on without it")));
  EXPECT_TRUE(ServiceContainer::GetService<IRemoteConfigurationService>());
  EXPECT_EQ(ServiceContainer::GetService<IConfigurationService>()->Version(), "9.9");
}

// One launch and what it should lead to. The two flags also serve as expected counts: Times()
// receives 0 for false and 1 for true.
struct Launch {
  Strings overrides;
  float dpi;
  bool hasTools, reportsErrors;
  GraphicsQuality quality;
  int dragThreshold;
};

class GameLoaderLaunch : public testing::TestWithParam<Launch> {};

TEST_P(GameLoaderLaunch, SuitsTheBuildAndTheDevice) {
  const Launch& launch = GetParam();
  // The density must be set before the start, which derives the drag threshold from it: 320 gives
  // 40, while 12 and 0 both give 1, so a threshold of zero does not occur here.
  Screen::SetDpi(launch.dpi);
  ShellApp app({.overrides = launch.overrides});
  EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("Should SHOW")).Times(launch.hasTools));
  EXPECT_FALSE(Wenmoor::UI::ConsoleView::Instance()->GetNode()->IsActive());
  EXPECT_EQ(DebugWindow::DebugServiceContainer::IsInitialized(), launch.hasTools);
  EXPECT_EQ(CountOf(Scenes::FindAll<ScreenshotUtility::IScreenshotUtility>()), launch.hasTools);
  EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("outside of the editor")).Times(launch.hasTools));
  // The validator stays away in all launches, even in the one with tools.
  EXPECT_FALSE(Scenes::FindFirst<AssetValidation::IRuntimeSceneValidator>());
  EXPECT_EQ(Graphics::Quality(), launch.quality);
  EXPECT_EQ(EventSystem::DragThreshold(), launch.dragThreshold);

  // The warning must not be reported: where reporting is on, exactly one event is expected for
  // both messages, and the error is logged in either case.
  Log::Warning("only a warning");
  Log::Error("broken");
  EXPECT_THAT(app.TakeJournal().events, testing::Contains("uncaught_exception").Times(launch.reportsErrors));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

using enum GraphicsQuality;
// 1100 and 1099 sit on either side of the memory limit between Medium and Low. Both spellings of
// the staging deployment turn error reports on; the last row, with an empty console setting, has
// no tools but still reports.
const Launch Launches[] = {
    {{"Device.MemoryMb=1100"}, 320, false, false, Medium, 40},
    {{"Device.MemoryMb=1099", "App.Deployment=Staging"}, 12, true, true, Low, 1},
    {{"Device.MemoryMb=4000", "App.Deployment=staging", "App.DebugConsole="}, 0, false, true, Medium, 1},
};
// The empty first argument leaves the instance names without a prefix.
INSTANTIATE_TEST_SUITE_P(, GameLoaderLaunch, testing::ValuesIn(Launches));

}  // namespace
}  // namespace Testing
