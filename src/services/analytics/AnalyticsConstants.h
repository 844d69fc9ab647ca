/*
 * Holds the fixed strings that analytics events and screen views are built from, grouped by the
 * part they play, and one piece of shared, changing state, CurrentActivity. AnalyticsService
 * writes it when an activity is entered and reads it when a pack is left. Editing a string here
 * changes what is sent, not just a label in the code.
 */
#pragma once

#include <string>

// The whole vocabulary of the app's analytics.
namespace KanvoVesko::Analytics::AnalyticsConstants {

// The screen name of the last activity entered, in any pack.
inline std::string CurrentActivity;
// Carries the activity prefix already, so it is sent as it stands. The blank test in
// AnalyticsService strips the prefix and finds "none", so this value maps to itself.
inline constexpr const char* NoActivity = "activity_none";

namespace EventNames {
inline constexpr const char* AgeGate = "age_gate";
inline constexpr const char* CrossPromoDownloadTap = "cross_promo_download_tap";
inline constexpr const char* PackEntered = "pack_entered";
inline constexpr const char* PackExited = "pack_exited";
inline constexpr const char* ParentCenterSettingsToggle = "parent_center_settings_option_toggle";
inline constexpr const char* ParentCenterHelpTap = "parent_center_help_tap";
inline constexpr const char* UncaughtException = "uncaught_exception";
}  // namespace EventNames

namespace ParameterNames {
inline constexpr const char* AgeGateResult = "age_gate_result";
inline constexpr const char* AgeGateLocation = "age_gate_location";
inline constexpr const char* AgeGateAttemptsToPass = "age_gate_attempts_to_pass";
inline constexpr const char* CrossPromoAppName = "cross_promo_app_name";
inline constexpr const char* PackName = "pack_name";
inline constexpr const char* ActivityName = "activity_name";
inline constexpr const char* SettingsToggleName = "settings_toggle_button_name";
inline constexpr const char* SettingsToggleValue = "settings_toggle_new_value";
inline constexpr const char* FaqItemName = "help_faq_item_name";
// LogUncaughtException cuts the values of this and the next one to
// AnalyticsService::MaxParameterLength.
inline constexpr const char* Condition = "condition";
inline constexpr const char* StackTrace = "stack_trace";
}  // namespace ParameterNames

namespace ScreenNames {
// Activities are not listed here, because their screen names are put together when they are
// entered.
inline constexpr const char* HomeScreen = "screen_home_screen";
inline constexpr const char* CrossPromo = "screen_cross_promo";
inline constexpr const char* ParentCenterHome = "screen_parent_center_home";
inline constexpr const char* AppOverview = "screen_parent_center_app_overview";
inline constexpr const char* PlaypackInfo = "screen_parent_center_playpack_info";
inline constexpr const char* Impressum = "screen_impressum";
inline constexpr const char* Help = "screen_parent_center_help";
inline constexpr const char* Credits = "screen_parent_center_credits";
inline constexpr const char* Settings = "screen_parent_center_settings";
}  // namespace ScreenNames

namespace ClassNames {
// A screen view takes a class name beside the screen name; for an activity the pack name fills
// that place.
inline constexpr const char* HomeScreen = "HomeScreen";
inline constexpr const char* ParentCenter = "ParentCenter";
inline constexpr const char* HomeScreenCrossPromo = "HomeScreenCrossPromo";
}  // namespace ClassNames

// Where an age gate stands.
namespace LocationNames {
inline constexpr const char* HomescreenToParentCenter = "homescreen_to_parent_center";
inline constexpr const char* HomescreenToPrivacyPolicy = "homescreen_to_privacy_policy";
inline constexpr const char* CrossPromoToAppStore = "cross_promo_to_app_store";
// This and the next one have the same text as their namesakes in ClassNames, so the namespace has
// to be written out to tell them apart.
inline constexpr const char* HomeScreen = "HomeScreen";
inline constexpr const char* ParentCenter = "ParentCenter";
}  // namespace LocationNames

}  // namespace KanvoVesko::Analytics::AnalyticsConstants
