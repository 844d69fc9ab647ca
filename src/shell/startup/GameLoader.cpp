/*
 * Brings the app up in a fixed order: console, run log and configuration first, then the device
 * settings and local services, and last the mobile services. The configuration supplies the
 * deployment target, and that decides on error reports, developer tools and the sandbox for file
 * logs. Services are registered in the ServiceContainer, where other code looks them up by
 * interface. Once start-up is over, the loader stays to log changes of the active scene.
 */
#include "shell/startup/GameLoader.h"

#include "devtools/console/ConsoleView.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "devtools/server/WebService.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "devtools/window/DebugService.h"
#include "engine/assets/Assets.h"
#include "engine/formats/Texts.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/render/Graphics.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/support/FileSystemLog.h"
#include "foundation/support/FileSystemService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/config/ConfigurationSerializer.h"
#include "services/config/ConfigurationService.h"
#include "services/config/RemoteConfigurationService.h"
#include "services/config/S3RemoteConfig.h"
#include "shell/agegate/AgeGateHandler.h"
#include "shell/dialogs/DialogService.h"
#include "shell/links/AppStoreHandler.h"
#include "shell/links/DeepLinkSystem.h"
#include "shell/loading/SceneLoadingService.h"
#include "shell/navigation/NavigationService.h"
#include "shell/settings/VeskoSettingsService.h"

namespace KanvoVesko {
namespace {

using DebugServer::IWebServiceContainer;
using ServiceContainer::AddService;
using Wenmoor::UI::ConsoleView;

constexpr float ReferenceDpi = 160, ReferenceDragPixels = 20;
constexpr int LowMemoryMegabytes = 1099;
constexpr int TargetFrameRate = 60;
constexpr int DebugLogLines = 200, DebugSortOrder = 100;

// Runs outside the guard in OnInitialize and before AppSetup, which already reads the
// configuration.
void ConfigureKonsole() {
  Assets::LoadTemplate(ConsoleView::TemplateAddress).Instantiate();
  Logs::FileSystemLog::Instance()->Initialize();
  ConfigurationService::Instance()->Initialize();
}

// The same distance on the glass, whatever its density.
void SetDragThreshold() {
  // At 160 dpi this gives 20 pixels, at 320 dpi 40.
  const float pixels = Screen::Dpi() / ReferenceDpi * ReferenceDragPixels;
  // A screen that reports 0 dpi, or a value that is not finite, gets 1 pixel. The finite check
  // must come before the cast, which is undefined for such values.
  EventSystem::SetDragThreshold(std::isfinite(pixels) && pixels >= 1 ? static_cast<int>(pixels) : 1);
}

void ReportErrorToAnalytics(const LogEntry& entry) {
  // Warnings and plain messages are not reported.
  if (entry.level != LogLevel::Error && entry.level != LogLevel::Exception) return;
  // AppSetup adds this listener before InitRemoteServices registers analytics, so errors logged in
  // between find no service and are not sent.
  if (const auto analytics = ServiceContainer::GetService<AnalyticsService>()) {
    analytics->LogUncaughtException(entry.message, entry.trace);
  }
}

void SetDeviceQualitySettings() {
  // The limit itself still counts as low, so 1099 gives Low and 1100 gives Medium.
  const bool isLow = Device::MemoryMegabytes() <= LowMemoryMegabytes;
  Graphics::SetQuality(isLow ? GraphicsQuality::Low : GraphicsQuality::Medium);
  Log::Info("The quality setting used by this {} are {}", Device::Model(), isLow ? "Low" : "Medium");
}

void AddWebServiceContainer() {
  // The editor gets a fixed id in place of the configuration's build number.
  const std::string buildId = Device::IsEditor() ? "editor" : ConfigurationService::Instance()->BuildNumber();
  AddService<IWebServiceContainer>(DebugServer::DebugServerUtility::CreateWebServiceContainer(buildId));
}

void AddDeveloperTools() {
  DebugUtility::DebugServiceFactory::Create(DebugLogLines, DebugSortOrder);
  ScreenshotUtility::ScreenshotUtilityFactory::Create();
  const auto validator = AssetValidation::RuntimeSceneValidator::Create();
  DebugWindow::DebugServiceContainer::Instance()->DebugOverlay()->AddObjectInstanceAsTab(validator);
}

void SetConsole() {
  // ConfigureKonsole has already created the console, so it is hidden here whichever branch
  // follows.
  if (const auto console = ConsoleView::Instance()) console->GetNode()->SetActive(false);
  // A missing setting counts as "true", so a staging build has the tools unless its configuration
  // turns them off.
  const std::string setting = ConfigurationService::Instance()->TryGetValue("App.DebugConsole").value_or("true");
  const bool toolsAreAllowed = Texts::EqualsIgnoringCase(setting, "true") || Device::IsEditor();
  // The editor overrides the setting but not the deployment target: outside staging, even the
  // editor gets no tools.
  if (toolsAreAllowed && GameLoader::IsStaging()) {
    Log::Info("GameLoader::SetConsole - Should SHOW the debug console");
    AddDeveloperTools();
  } else {
    Log::Info(
        "GameLoader::SetConsole - NOT staging build OR Debug Console not selected in Jenkins. "
        "Should NOT show the debug console");
  }
}

void CreateFileLogService() {
  const auto service = Logs::FileSystemService::Instance();
  // Depends on the deployment target, so this must run after AppSetup has read it.
  service->SetIsSandbox(GameLoader::IsStaging());
  service->SetBaseUri(Hosts::Address(Hosts::Support));
  AddService<Logs::IFileSystemService>(service);
}

}  // namespace

void GameLoader::InitializeGameLoader() { Instance()->Initialize(); }

// Until AppSetup has read the configuration the target is "production", so an earlier call answers
// false.
bool GameLoader::IsStaging() { return Texts::EqualsIgnoringCase(deploymentTarget, StagingDeployment); }

std::string GameLoader::DebugServerIp() {
  const auto container = ServiceContainer::GetService<IWebServiceContainer>();
  return container ? container->LanAddress() : "Not Enabled";
}

void GameLoader::AddRemoteConfigurationService() {
  AddService<IRemoteConfigurationService>(std::make_shared<MobileServicesRemoteConfigurationService>());
  Log::Info("The key-value remote configuration service is initialised");
}

void GameLoader::OnInitialize() {
  // A loader that is made again leaves here, before it could register the services or the scene
  // listener a second time.
  if (SceneInitialized) return;
  ConfigureKonsole();
  // One guard covers both steps, so a throw in AppSetup also skips the mobile services, analytics
  // among them.
  Guarded([] {
    AppSetup();
    Log::Info("[GameLoader::OnInitialize] Calling InitRemoteServices");
    InitRemoteServices();
  });
  // Reached after a guarded failure too, so a start-up that broke off is not tried again.
  SceneInitialized = true;
  Scenes::OnActiveChanged().Add(this, &GameLoader::ActiveSceneChangedEventHandler);
}

void GameLoader::AppSetup() {
  Log::Info("App Setup...");
  SetDragThreshold();
  Pacing::SetTargetFrameRate(TargetFrameRate);
  AddService<IConfigurationService>(ConfigurationService::Instance());
  // Must come before the IsStaging check below, the remote config, SetConsole and
  // CreateFileLogService, which all depend on the target.
  deploymentTarget = ConfigurationService::Instance()->DeploymentTarget();
  if (IsStaging()) Log::OnMessage().Add(ReportErrorToAnalytics);
  SetDeviceQualitySettings();

  AddWebServiceContainer();
  AddService<IRemoteConfig>(RemoteConfigFactory::Create(deploymentTarget));
  AppStore::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
  AgeGateHandlerFactory::ConstructService("AgeGateHandler");
  Linking::DeepLinkSystemFactory::ConstructService("DeepLinkSystem");
  Linking::DeepLinksFactory::Construct("DeepLinksManager");
  // Needs the configuration and the deployment target, both set above.
  SetConsole();
  AddService<IDialogService>(DialogService::Instance());
  AddService<SettingsService>(Settings::VeskoSettingsService::Instance());
  AddService<INavigationService>(NavigationService::Instance());
  CreateFileLogService();
  AddService<ISceneLoadingService>(SceneLoadingService::Instance());
  AddService<Inputs::IHardwareButtonService>(NullHardwareButtonService::Instance());
}

// Runs last, so a failure here leaves everything that AppSetup registered in place.
void GameLoader::InitRemoteServices() {
  Log::Info("[QZGameLoader::InitRemoteServices] Initialising the mobile services");
  AddService<AnalyticsService>(std::make_shared<MobileServicesAnalyticsService>());
  AddService<IRemoteConfigurationService>(std::make_shared<MobileServicesRemoteConfigurationService>());
}

// The previous scene is usually gone by now, and its name with it.
void GameLoader::ActiveSceneChangedEventHandler(Ref<Scene> /*previous*/, Ref<Scene> current) {
  // The name is kept from the last change, because the old scene can no longer be asked for it. At
  // the first change the kept name is still empty.
  const std::string previousName = std::exchange(activeSceneName, current->Address());
  Log::Info("GAME LOADER - Active Scene Changed from {0} to {1} ", previousName, activeSceneName);
}

}  // namespace KanvoVesko
