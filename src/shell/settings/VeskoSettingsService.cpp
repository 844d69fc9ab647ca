/*
 * Reads and writes the parents' settings by key, where two tables of defaults decide whether a key
 * is a switch or a time of day. Switches are stored as 0 or 1 and times as text. StoreSetting
 * writes and then saves through SaveParentsChange, while start-up fills in the one default that
 * depends on the language.
 */
#include "shell/settings/VeskoSettingsService.h"

#include "activity/sound/GlobalAudio.h"
#include "engine/assets/Translations.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Preferences.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::Settings {
namespace {

using namespace PlayerPrefKeys;
using namespace std::chrono_literals;
using std::chrono::seconds;

// A key must stand in this table or the next to be stored or read; others are logged as errors.
const std::map<std::string, bool> SwitchDefaults{
    {BedtimeMode, true},         {ShouldShowComingSoon, true}, {ShouldShowCrossPromo, true},
    {ShouldUseEnglishVo, false}, {BackgroundMusic, true},      {ShouldShowSeasonalMainMenu, true},
};
const std::map<std::string, seconds> TimeDefaults{{BedtimeModeStart, 19h}, {BedtimeModeEnd, 7h}};

// Missing text gives the default quietly, while unreadable text is logged first. Fractions of a
// second are dropped. The key must be in TimeDefaults, or at() throws.
seconds ReadTime(const std::string& key) {
  const std::string text = Preferences::GetString(key);
  if (text.empty()) return TimeDefaults.at(key);
  if (const auto span = TimeTexts::ParseSpan(text)) return std::chrono::floor<seconds>(*span);
  Log::Exception(Error(fmt::format("\"{}\", stored as {}, is not a time", text, key)));
  return TimeDefaults.at(key);
}

void Write(const std::string& key, SettingValue value) {
  if (SwitchDefaults.contains(key)) {
    // std::get throws if the caller passes another type than the key's table calls for.
    const bool isOn = std::get<bool>(value);
    if (key == ShouldUseEnglishVo) GlobalAudio::SetShouldUseEnglishVo(isOn);
    Preferences::SetInt(key, isOn);
  } else if (TimeDefaults.contains(key)) {
    Preferences::SetString(key, TimeTexts::FormatSpan(std::get<seconds>(value)));
  } else {
    Log::Error("[VeskoSettingsService] Attempting to store unknow setting ({})", key);
  }
}

}  // namespace

void SaveParentsChange() {
  static bool isTold = false;
  // The save comes first in the condition, so it is tried every time, even after the parent has
  // been told.
  if (Preferences::Save() || isTold) return;
  const auto dialogs = ServiceContainer::GetService<IDialogService>();
  if (!dialogs) return;
  // Set only once a dialog service is there, so a failure before that does not use up the run's
  // single message.
  isTold = true;
  dialogs->ShowError(ScriptLocalization::Messages::ms_error_changes_not_kept(), "", {});
}

void VeskoSettingsService::OnInitialize() {
  // Write stores 0 or 1, so -1 means that nothing is stored yet. A later change of language then
  // leaves the setting alone.
  if (Preferences::GetInt(ShouldUseEnglishVo, -1) == -1) {
    Write(ShouldUseEnglishVo, Translations::CurrentLanguage() == "English");
    Preferences::Save();  // no parent's change, so nobody is told if it fails
  }
}

void VeskoSettingsService::StoreSetting(const std::string& key, SettingValue value) {
  Write(key, value);
  SaveParentsChange();
}

SettingValue VeskoSettingsService::GetSetting(const std::string& key) const {
  // Only a stored 1 reads as on.
  if (SwitchDefaults.contains(key)) return Preferences::GetInt(key, SwitchDefaults.at(key)) == 1;
  if (TimeDefaults.contains(key)) return ReadTime(key);
  Log::Error("[VeskoSettingsService] Attempting to retrieve unknow setting ({})", key);
  return -1;
}

bool VeskoSettingsService::IsInBedtimeMode() const {
  if (!GetSwitch(BedtimeMode)) return false;
  const seconds start = GetTimeOfDay(BedtimeModeStart), end = GetTimeOfDay(BedtimeModeEnd);
  const Clock::LocalTime now = Clock::LocalNow();
  // The time since local midnight, to compare with the stored times of day.
  const auto time = now - std::chrono::floor<std::chrono::days>(now);
  // From 19:00 to 7:00 the end is the smaller, so either test is enough: 23:00 passes the first,
  // 6:00 the second and noon neither. From 13:00 to 15:00 both must hold.
  const bool crossesMidnight = end <= start;
  return crossesMidnight ? time >= start || time <= end : time >= start && time <= end;
}

}  // namespace KanvoVesko::Settings
