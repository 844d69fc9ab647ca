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

// A missing or damaged configuration is a fault of the build, not of the device: the app plays on without it, as a
// staging build that contacts nobody, so that a child is not kept from playing.
void ConfigurationService::OnInitialize() {
  const std::string path = ConfigurationSerializer::DefaultReadPath;
  if (!Assets::FindText(path)) {
    const std::filesystem::path expected = Assets::Folder() / "data" / (path + ".xml");
    Log::Error("The configuration {} is missing, so the app goes on without it", expected.string());
  }
  try {
    store = ConfigurationSerializer::LoadFromResources(path);
  } catch (const FormatError& error) {
    Log::Error("{}, so the app goes on without it", error.what());
  }
  for (const auto& [key, value] : LaunchOverrides::All()) store.Set(key, value);
  for (const auto& [key, value] : store.Items()) {
    if (key.starts_with("Hosts.")) Hosts::Configure(key, value);
  }
  UI::ConsoleView::RegisterCommand("about", {this, &ConfigurationService::PrettyPrintAbout});
  UI::ConsoleView::ExecuteCommand("about");
}

}  // namespace Wenmoor::Core
