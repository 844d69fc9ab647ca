#pragma once

#include "foundation/contracts/SettingsService.h"
#include "foundation/services/Singleton.h"

namespace KanvoVesko::Settings {

// Saves a change that the parents made at once. On a full or read-only disk it lasts only for this run, and the first
// time a run finds that, the parent is told so in a dialog.
void SaveParentsChange();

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
