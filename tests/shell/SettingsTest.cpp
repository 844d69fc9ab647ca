/*
 * Checks the settings service on top of the stored preferences: defaults, immediate saving,
 * tolerance of bad values and the bedtime window. The tests change preferences, the device locale
 * or the clock, then ask the service. Some also destroy its node, so that the next Instance()
 * starts from what was stored.
 */
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Preferences.h"
#include "shell/settings/VeskoSettingsService.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace PlayerPrefKeys;
using namespace std::chrono_literals;
using Settings::VeskoSettingsService;

TEST(Settings, HaveDefaultsAreSavedAtOnceAndSurviveBadValues) {
  const auto settings = VeskoSettingsService::Instance();
  EXPECT_TRUE(settings->GetSwitch(BedtimeMode) && settings->GetSwitch(BackgroundMusic));
  settings->StoreSetting(BackgroundMusic, false);
  settings->StoreSetting(BedtimeModeStart, 21h);
  Preferences::Reload();
  // The fallback of -1 tells a stored false, which is 0, from a value that was not saved.
  EXPECT_EQ(Preferences::GetInt(BackgroundMusic, -1), 0);
  EXPECT_EQ(Preferences::GetString(BedtimeModeStart), "21:00:00");

  // A switch stored as 2 reads as off without an error. An unreadable time is logged and gives the
  // default of 7:00.
  Preferences::SetInt(BedtimeMode, 2);
  Preferences::SetString(BedtimeModeEnd, "sunrise");
  EXPECT_FALSE(settings->GetSwitch(BedtimeMode));
  EXPECT_EQ(settings->GetTimeOfDay(BedtimeModeEnd), 7h);
  // An unknown name is logged on both storing and reading, and reads as -1. A value of the wrong
  // type for a known setting throws instead.
  settings->StoreSetting("volume", true);
  EXPECT_EQ(settings->GetSetting("volume"), SettingValue(-1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sunrise"), HasSubstr("store unknow"), HasSubstr("retrieve unknow")));
  EXPECT_THROW(settings->StoreSetting(BackgroundMusic, 7h), std::exception);
}

TEST(Settings, CatchphrasesFollowTheLanguageOfTheFirstRunOnly) {
  LaunchOverrides::Set("Device.Locale", "de-DE");
  EXPECT_FALSE(VeskoSettingsService::Instance()->GetSwitch(ShouldUseEnglishVo));
  VeskoSettingsService::Instance()->StoreSetting(ShouldUseEnglishVo, true);
  // The new instance still sees a German device, but the stored choice outweighs the locale.
  DestroyNow(VeskoSettingsService::Instance()->GetNode());
  EXPECT_TRUE(VeskoSettingsService::Instance()->GetSwitch(ShouldUseEnglishVo));
}

TEST(Settings, BedtimeIncludesBothEndsAndMayCrossMidnight) {
  const auto settings = VeskoSettingsService::Instance();
  using Seconds = std::chrono::seconds;
  // Each row holds start, end, now and the answer. From 22:00 to 6:00 the window crosses midnight:
  // 6:00 is inside, one second later is not. An equal start and end cover the whole day, so 3:00
  // is inside 9:00 to 9:00.
  const std::vector<std::tuple<Seconds, Seconds, Seconds, bool>> cases{
      {22h, 6h, 22h, true},  {22h, 6h, 6h, true},    {22h, 6h, 6h + 1s, false}, {22h, 6h, 22h - 1s, false},
      {13h, 15h, 15h, true}, {13h, 15h, 16h, false}, {13h, 15h, 2h, false},     {9h, 9h, 3h, true}};
  for (const auto& [start, end, now, isBedtime] : cases) {
    settings->StoreSetting(BedtimeModeStart, start);
    settings->StoreSetting(BedtimeModeEnd, end);
    Clock::Set(std::chrono::local_days{2026y / 6 / 1} + now);
    EXPECT_EQ(settings->IsInBedtimeMode(), isBedtime) << start.count() << " " << now.count();
  }
  // The last row left a window covering the whole day, so the switch alone makes the answer false.
  settings->StoreSetting(BedtimeMode, false);
  EXPECT_FALSE(settings->IsInBedtimeMode());
}

}  // namespace
}  // namespace Testing
