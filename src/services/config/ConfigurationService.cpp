#include "services/config/ConfigurationService.h"

#include "devtools/console/ConsoleView.h"
#include "engine/assets/Assets.h"
#include "engine/formats/Texts.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "services/config/ConfigurationSerializer.h"

namespace Wenmoor::Core {

std::string ConfigurationService::DeploymentTarget() const {
  const std::string target = store.Get("App.Deployment");
  return target.empty() ? "staging" : target;
}

void ConfigurationService::PrettyPrintAbout() const {
  const Device::AppIdentity& app = Device::App();
  std::vector<std::string> lines{
      fmt::format(" *** {0} - {1} *** ", app.name, TimeTexts::FormatDate(Clock::LocalNow(), "MM/dd/yyyy hh:mm:ss tt")),
      " --- Engine Configuration --- ",
      fmt::format(" - BundleId: {0}", app.identifier),
      fmt::format(" - Version: {0}", app.version),
      fmt::format(" - PersistentDataPath: {0}", DataFolder::Path().string()),
      fmt::format(" - StreamingAssetsPath: {0}", Assets::Folder().string()),
      " --- App Configuration --- "};
  for (const auto& [key, value] : store.Items()) lines.push_back(fmt::format("{0}: {1}", key, value));
  lines.emplace_back();
  Log::Write(LogLevel::Info, Texts::Join(lines, "\n"));
}

void ConfigurationService::OnInitialize() {
  store = ConfigurationSerializer::LoadFromResources(ConfigurationSerializer::DefaultReadPath);
  for (const auto& [key, value] : LaunchOverrides::All()) store.Set(key, value);
  for (const auto& [key, value] : store.Items()) {
    if (key.starts_with("Hosts.")) Hosts::Configure(key, value);
  }
  UI::ConsoleView::RegisterCommand("about", {this, &ConfigurationService::PrettyPrintAbout});
  UI::ConsoleView::ExecuteCommand("about");
}

}  // namespace Wenmoor::Core
