/*
 * Gives the shared preference keys one spelling each and lists them in a table with the kind of
 * value they hold. Code that reads or writes a preference uses the constants, while tools can go
 * through Declared. Nothing here reads or writes the store itself.
 */
#pragma once

namespace Wenmoor {

enum class PlayerPrefKeyType { Int32, String, Boolean, Single };

// Tells tools what kind of value a key is declared to hold. Its users store it in their own way.
struct PlayerPrefKeyAttribute {
  // Points at one of the constants below, which last as long as the program, so nothing has to be
  // freed.
  const char* Key;
  PlayerPrefKeyType Type;
  // Has a default, so a row can leave it out, as all the rows below do.
  bool ReadOnly = false;
};

// The keys of the preference store that several parts of the app share.
namespace PlayerPrefKeys {

// Values are stored under these texts, so changing one leaves what was saved under the old text
// unread.
inline constexpr char UserReviewedAppPrefString[] = "wenmoor.in_app_review.user_reviewed_app";
inline constexpr char InAppReviewShownAtLeastOncePrefString[] = "wenmoor.in_app_review.shown_at_least_once";
inline constexpr char SecondsInAppPrefString[] = "wenmoor.metrics.seconds_in_app";
inline constexpr char SecondsInAppSinceLastRateRequestPrefString[] =
    "wenmoor.metrics.seconds_in_app_since_last_rate_request";
inline constexpr char SessionCountPrefString[] = "wenmoor.metrics.session_count";
inline constexpr char PushNotificationNoticeViewed[] = "wenmoor.pushnotifications.notice.viewed";
// A prefix and not a whole key: for an activity "puzzle" the key is
// "wenmoor.activity.viewed.puzzle". Its row in Declared therefore stands for a family of keys.
inline constexpr char ActivityViewed[] = "wenmoor.activity.viewed";  // followed by "." and the activity's id
inline constexpr char HasVeskoSystemBrickDisclaimerBeenViewed[] = "wenmoor.vesko.system.brick.disclaimer.viewed";
inline constexpr char BackgroundMusic[] = "vesko.settings.background.music";
inline constexpr char ShouldUseEnglishVo[] = "vesko.settings.english.vo";
inline constexpr char ShouldShowComingSoon[] = "vesko.settings.comingsoon.mainmenu";
inline constexpr char ShouldShowCrossPromo[] = "vesko.settings.crosspromo.mainmenu";
inline constexpr char BedtimeMode[] = "vesko.settings.bedtime.mode";
// The start and the end are declared as strings, unlike the mode itself, which is a Boolean.
inline constexpr char BedtimeModeStart[] = "vesko.settings.bedtime.mode.start";
inline constexpr char BedtimeModeEnd[] = "vesko.settings.bedtime.mode.end";
inline constexpr char ShouldShowSeasonalMainMenu[] = "vesko.settings.seasonal.mainmenu";
inline constexpr char JigsawPuzzleDifficulty[] = "vesko.jigsaw.puzzle.difficulty";

// Each constant above has a row here. A new key needs one too, and the compiler does not notice if
// it is left out. Similar names can differ in kind: the viewed notice is an Int32, the viewed
// disclaimer a Boolean.
inline constexpr PlayerPrefKeyAttribute Declared[] = {
    {UserReviewedAppPrefString, PlayerPrefKeyType::Boolean},
    {InAppReviewShownAtLeastOncePrefString, PlayerPrefKeyType::Boolean},
    {SecondsInAppPrefString, PlayerPrefKeyType::Int32},
    {SecondsInAppSinceLastRateRequestPrefString, PlayerPrefKeyType::Int32},
    {SessionCountPrefString, PlayerPrefKeyType::Int32},
    {PushNotificationNoticeViewed, PlayerPrefKeyType::Int32},
    {ActivityViewed, PlayerPrefKeyType::Int32},
    {HasVeskoSystemBrickDisclaimerBeenViewed, PlayerPrefKeyType::Boolean},
    {BackgroundMusic, PlayerPrefKeyType::Int32},
    {ShouldUseEnglishVo, PlayerPrefKeyType::Boolean},
    {ShouldShowComingSoon, PlayerPrefKeyType::Boolean},
    {ShouldShowCrossPromo, PlayerPrefKeyType::Boolean},
    {BedtimeMode, PlayerPrefKeyType::Boolean},
    {BedtimeModeStart, PlayerPrefKeyType::String},
    {BedtimeModeEnd, PlayerPrefKeyType::String},
    {ShouldShowSeasonalMainMenu, PlayerPrefKeyType::Boolean},
    {JigsawPuzzleDifficulty, PlayerPrefKeyType::Int32},
};

}  // namespace PlayerPrefKeys
}  // namespace Wenmoor
