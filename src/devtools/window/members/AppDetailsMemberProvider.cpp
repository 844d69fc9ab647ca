/*
 * Describes facts about the app, its timing, memory, device and graphics as static properties, for
 * a provider that selects them by attribute. Small structs format the values that the engine does
 * not give as ready text. Creating the first provider registers the descriptions, each marked with
 * AppInfoAttribute, the type that the provider hands to its base class. Values that also carry
 * UpdateEverySecond can change while the app runs.
 */
#include "devtools/window/members/AppDetailsMemberProvider.h"

#include <algorithm>
#include <cmath>

#include "devtools/reflection/Describe.h"
#include "engine/assets/Translations.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Web.h"
#include "engine/render/Graphics.h"

namespace Wenmoor::DebugWindow::DataProviders {
namespace {

// The divisions by this are whole-number ones and drop the remainder, so 1572864 bytes, one and a
// half, show as 1 MB.
constexpr std::uint64_t MegaByte = 1 << 20;

struct AppOverview {
  static std::string AppIdentifier() { return Device::App().identifier; }
  static std::string Version() { return Device::App().version; }
};

struct Timing {
  // A tester may type any number; the engine takes a scale from 0 to 100 only.
  static void SetTimeScale(float scale) {
    // NaN has to be caught first, since clamp would let it through; it leaves the scale as it was.
    // Otherwise 250 becomes 100 and -1 becomes 0.
    if (!std::isnan(scale)) Time::SetScale(std::clamp(scale, 0.0f, 100.0f));
  }
};

struct Memory {
  static std::string ManagedHeap() {
    // Read once, so that both figures come from the same moment.
    const auto bytes = Diagnostics::Memory();
    return fmt::format("{0} MB used of {1} MB", bytes.heapUsed / MegaByte, bytes.heapSize / MegaByte);
  }
  static std::string TotalAllocated() { return fmt::format("{0} MB", Diagnostics::Memory().resident / MegaByte); }
  static std::string TotalReserved() { return fmt::format("{0} MB", Diagnostics::Memory().reserved / MegaByte); }
};

struct DeviceDetails {
  static std::string InternetReachability() {
    // The order must follow the numeric values of the reachability enum, which serve as the index.
    // A value past the end throws.
    constexpr std::array Names{"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return Names.at(static_cast<std::size_t>(Web::GetReachability()));
  }
  // The app knows the names of its own languages only; any other shows as its code.
  static std::string SystemLanguage() {
    // Regions are ignored: a device set to en-GB matches a language whose code is en-US, as both
    // shorten to en. A code without a hyphen stays whole. If several languages match, the first in
    // the list wins.
    const auto withoutRegion = [](const std::string& code) { return Texts::Split(code, '-').front(); };
    for (const std::string& language : Translations::Languages()) {
      if (withoutRegion(Translations::CodeOf(language)) == withoutRegion(Device::Locale())) return language;
    }
    return Device::Locale();
  }
};

struct GraphicsDetails {
  // Wrapped in a function because the descriptions take accessors, as with the other properties.
  static std::string GraphicsApi() { return Diagnostics::GraphicsApi; }
  // Every GL ES 3 context can.
  static std::string SupportsInstancing() { return Graphics::DeviceName().empty() ? "False" : "True"; }
};

// The argument after the name reads the value and the next one writes it. Passing nullptr there
// gives the property no setter.
void DescribeGroups() {
  const AppInfoAttribute info;
  const UpdateEverySecond live;
  Describe<AppOverview>()
      .Property("AppIdentifier", &AppOverview::AppIdentifier, nullptr, info)
      .Property("Version", &AppOverview::Version, nullptr, info)
      .Property("EngineVersion", &Diagnostics::EngineVersion, nullptr, info);
  // These two are the only ones with a setter. TimeScale goes through the struct's own, so that
  // typed values are limited before they reach the engine.
  Describe<Timing>()
      .Property("TargetFrameRate", &Pacing::TargetFrameRate, &Pacing::SetTargetFrameRate, info, live)
      .Property("TimeScale", &Time::Scale, &Timing::SetTimeScale, info, live);
  Describe<Memory>()
      .Property("ManagedHeap", &Memory::ManagedHeap, nullptr, info, live)
      .Property("Gpu", &Memory::TotalAllocated, nullptr, info, live)
      .Property("TotalAllocated", &Memory::TotalAllocated, nullptr, info, live)
      .Property("TotalReserved", &Memory::TotalReserved, nullptr, info, live);
  Describe<DeviceDetails>()
      .Property("OS", &Device::OperatingSystem, nullptr, info)
      .Property("DeviceModel", &Device::Model, nullptr, info)
      .Property("InternetReachability", &DeviceDetails::InternetReachability, nullptr, info, live)
      .Property("SystemLanguage", &DeviceDetails::SystemLanguage, nullptr, info)
      .Property("CPU", &Diagnostics::ProcessorName, nullptr, info);
  Describe<GraphicsDetails>()
      .Property("Screen", &Diagnostics::Resolution, nullptr, info)
      .Property("GraphicsApi", &GraphicsDetails::GraphicsApi, nullptr, info)
      .Property("GPU", &Graphics::DeviceName, nullptr, info)
      .Property("SupportsInstancing", &GraphicsDetails::SupportsInstancing, nullptr, info);
}

}  // namespace

AppDetailsMemberProvider::AppDetailsMemberProvider() : StaticClassMemberProviderBase(typeid(AppInfoAttribute)) {
  static std::once_flag described;
  // Providers can be created more than once, but the descriptions must be registered a single
  // time. Should two threads arrive together, the second waits until the first has finished.
  std::call_once(described, DescribeGroups);
}

}  // namespace Wenmoor::DebugWindow::DataProviders
