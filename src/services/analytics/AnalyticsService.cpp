/*
 * Builds the app's analytics events and hands them to a back end through the virtual Send and
 * LogScreenView. The Log methods choose the event name and parameters, and tidy or shorten some
 * values first. Entering an activity is a screen view and also sets the shared CurrentActivity,
 * which a later pack exit reports. One back end passes everything to the mobile services wrapper,
 * the other writes to the log alone.
 */
#include "services/analytics/AnalyticsService.h"

#include "engine/core/Journal.h"
#include "engine/formats/Texts.h"
#include "services/mobile/MobileServicesWrapper.h"

namespace Wenmoor::Analytics {

// Returns the event itself so that calls can be chained. A temporary built inside a Send call
// lives until Send returns, so passing the chain's reference there is valid.
AnalyticsEvent& AnalyticsEvent::Add(std::string key, std::string value) {
  values.Set(std::move(key), std::move(value));
  return *this;
}

}  // namespace Wenmoor::Analytics

namespace KanvoVesko::Analytics {
namespace {

using namespace AnalyticsConstants;
using MobileServices::MobileServicesWrapper;

constexpr std::string_view ActivityPrefix = "activity_";

// Tells whether a name stands for no activity. " Activity_None " is trimmed and lowered to
// "activity_none", loses its prefix and matches "none". The whole word has to match, so "nap" is
// not taken for "na".
bool IsBlankActivity(const std::string& activity) {
  constexpr std::array<std::string_view, 6> BlankWords{"undefined", "unknown", "none", "null", "na", "n/a"};
  // Lowered before the prefix test, which is case-sensitive.
  std::string word = Texts::ToLower(Texts::Trim(activity));
  if (word.starts_with(ActivityPrefix)) word.erase(0, ActivityPrefix.size());
  return activity.empty() || Contains(BlankWords, word);
}

// For log lines only. Each pair brings a space on both sides, and an event without parameters
// gives an empty text.
std::string DescribeParameters(const AnalyticsEvent& item) {
  std::string text;
  for (const auto& [name, value] : item.Values()) text += fmt::format(" [{}]=[{}] ", name, value);
  return text;
}

}  // namespace

std::string AnalyticsService::RemovePunctuationAndFormat(const std::string& input) {
  // Works on whole characters rather than bytes, so an accented letter is kept or dropped as one.
  std::u32string characters = Texts::ToCharacters(Texts::ToLower(Texts::Trim(input)));
  // Blanks have to survive this step, since the next one turns spaces into underscores. Runs are
  // not merged: "Rock & Roll" becomes "rock  roll" and then "rock__roll".
  std::erase_if(characters, [](char32_t character) {
    return !Texts::IsLetterOrDigit(character) && character != U'_' &&
           !Texts::IsBlank(Texts::FromCharacters({&character, 1}));
  });
  return Texts::Replace(Texts::FromCharacters(characters), " ", "_");
}

void AnalyticsService::LogPackEntered(const std::string& packName) {
  Send(AnalyticsEvent(EventNames::PackEntered).Add(ParameterNames::PackName, packName));
}

// After "puzzle" was entered this reports "activity_puzzle". If no activity has been entered yet,
// CurrentActivity is still empty and NoActivity goes out.
void AnalyticsService::LogPackExited(const std::string& packName) {
  Send(AnalyticsEvent(EventNames::PackExited)
           .Add(ParameterNames::PackName, packName)
           .Add(ParameterNames::ActivityName, IsBlankActivity(CurrentActivity) ? NoActivity : CurrentActivity));
}

void AnalyticsService::LogActivityEntered(const std::string& packName, const std::string& activityName) {
  // Stored before the view is logged, with the prefix included, so LogPackExited can send it
  // unchanged. "UNDEFINED" counts as blank and becomes "activity_none".
  CurrentActivity = IsBlankActivity(activityName) ? NoActivity : std::string(ActivityPrefix) + activityName;
  LogScreenView(CurrentActivity, packName);
}

void AnalyticsService::LogAgeGate(const std::string& result, const std::string& location) {
  Send(AnalyticsEvent(EventNames::AgeGate)
           .Add(ParameterNames::AgeGateResult, result)
           .Add(ParameterNames::AgeGateLocation, location));
}

void AnalyticsService::LogCrossPromoAppTapped(const std::string& appName) {
  // The app's display name is reduced to lower-case words joined by underscores; pack and toggle
  // names are sent as given.
  Send(AnalyticsEvent(EventNames::CrossPromoDownloadTap)
           .Add(ParameterNames::CrossPromoAppName, RemovePunctuationAndFormat(appName)));
}

void AnalyticsService::LogSettingsToggle(const std::string& toggleName, const std::string& newValue) {
  Send(AnalyticsEvent(EventNames::ParentCenterSettingsToggle)
           .Add(ParameterNames::SettingsToggleName, toggleName)
           .Add(ParameterNames::SettingsToggleValue, newValue));
}

void AnalyticsService::LogFaqItemTapped(const std::string& itemName) {
  Send(AnalyticsEvent(EventNames::ParentCenterHelpTap)
           .Add(ParameterNames::FaqItemName, RemovePunctuationAndFormat(itemName)));
}

// Each text is cut by itself: a stack trace of 250 characters keeps its first 100, whatever the
// length of the condition.
void AnalyticsService::LogUncaughtException(const std::string& condition, const std::string& stackTrace) {
  Send(AnalyticsEvent(EventNames::UncaughtException)
           .Add(ParameterNames::Condition, Texts::FirstCharacters(condition, MaxParameterLength))
           .Add(ParameterNames::StackTrace, Texts::FirstCharacters(stackTrace, MaxParameterLength)));
}

MobileServicesAnalyticsService::MobileServicesAnalyticsService() {
  Log::Info("[MobileServicesAnalyticsService] Initializing the mobile services");
  const Ref<MobileServicesWrapper> wrapper = MobileServicesWrapper::Instance();
  // The switches belong to the wrapper's instance, not to this service, so they apply to whatever
  // else uses that instance. Messaging is off in both of its switches.
  wrapper->IsMessagingEnabledOnAppStart = false;
  wrapper->IsAnalyticsEnabled = true;
  wrapper->IsDynamicLinksEnabled = true;
  wrapper->IsRemoteConfigEnabled = true;
  wrapper->IsMessagingEnabled = false;
  wrapper->IsInAppMessagingEnabled = false;
}

void MobileServicesAnalyticsService::LogScreenView(const std::string& screenName, const std::string& className) {
  // Asked before Instance(), so the wrapper's instance is not fetched while the app shuts down.
  if (MobileServicesWrapper::Quitting()) return;
  Log::Info("[MobileServicesAnalyticsService::LogScreenView] Screen ({}) Class ({})", screenName, className);
  MobileServicesWrapper::Instance()->TrackScreenviews(screenName, className);
  Journal::Record(Journal::Kind::Event, screenName);
}

void MobileServicesAnalyticsService::Send(const AnalyticsEvent& item) {
  if (MobileServicesWrapper::Quitting()) return;
  Log::Info("[MobileServicesAnalyticsService::Send] Custom Event ({0})  Params ({1})", item.Name(),
            DescribeParameters(item));
  // Copies the pairs in their stored order into the type the wrapper takes.
  std::vector<MobileParameter> parameters;
  for (const auto& [name, value] : item.Values()) parameters.push_back({name, value});
  MobileServicesWrapper::Instance()->LogEvent(item.Name(), parameters);
}

// Leaves the wrapper alone, so events can be followed in the log without the mobile services.
void EditorAnalyticsService::LogScreenView(const std::string& screenName, const std::string& className) {
  Log::Info("[AnalyticsService::LogScreenView] Screen ({}) Class ({})", screenName, className);
}

void EditorAnalyticsService::Send(const AnalyticsEvent& item) {
  Log::Info("[AnalyticsService::Send] Custom Event Name ({0}) Params ({1})", item.Name(), DescribeParameters(item));
}

}  // namespace KanvoVesko::Analytics
