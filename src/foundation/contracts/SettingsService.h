#pragma once

#include <chrono>
#include <variant>

#include "foundation/Prelude.h"
#include "foundation/app/PlayerPrefKeys.h"

namespace Wenmoor::Core {

// A switch, or a bedtime hour as the time since midnight. The integer is the -1 that an unknown key reads as.
using SettingValue = std::variant<bool, std::chrono::seconds, int>;

// The parents' settings, under their PlayerPrefKeys. It raises no events: ask for a value when you need it.
class SettingsService {
 public:
  virtual ~SettingsService() = default;

  // Saves at once.
  virtual void StoreSetting(const std::string& key, SettingValue value) = 0;
  virtual SettingValue GetSetting(const std::string& key) const = 0;
  // Bedtime mode is on, and the local time is within its hours.
  virtual bool IsInBedtimeMode() const = 0;

  // These throw for a setting of another kind.
  bool GetSwitch(const std::string& key) const { return std::get<bool>(GetSetting(key)); }
  std::chrono::seconds GetTimeOfDay(const std::string& key) const {
    return std::get<std::chrono::seconds>(GetSetting(key));
  }
};

}  // namespace Wenmoor::Core
