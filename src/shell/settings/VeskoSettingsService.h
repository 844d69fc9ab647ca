#pragma once

#include "foundation/contracts/SettingsService.h"
#include "foundation/services/Singleton.h"

namespace KanvoVesko::Settings {

// The parents' settings, read from and written to the preferences at every call.
class VeskoSettingsService : public Singleton<VeskoSettingsService>, public SettingsService {
 public:
  void StoreSetting(const std::string& key, SettingValue value) override;
  SettingValue GetSetting(const std::string& key) const override;
  // Both ends of the hours count, and equal ends mean always.
  bool IsInBedtimeMode() const override;

 protected:
  void OnInitialize() override;
};

}  // namespace KanvoVesko::Settings
