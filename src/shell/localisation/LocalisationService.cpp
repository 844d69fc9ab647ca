/*
 * Loads the supported locales and the table of strings from two text resources, keeps one locale
 * current, and answers lookups by key with fallbacks. The locales are read before a current one is
 * chosen, because the lookup uses both the current locale and the first of the list without a
 * check. The set_lang command goes through the same setter as code does, so it raises the change
 * event too. The culture providers at the end share none of this state; they turn the device's
 * locale into a tag.
 */
#include "shell/localisation/LocalisationService.h"

#include "devtools/console/ConsoleView.h"
#include "engine/assets/Assets.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "shell/localisation/Serialization.h"

namespace Wenmoor::Localisation::Services {
namespace {

using namespace Serialization;

// Formats in two passes: the pattern takes its arguments first, and the result then goes in as an
// argument behind the channel name. Braces in a key or a name are therefore not read as
// placeholders by either pass.
template <class... Args>
void LogTagged(LogLevel level, fmt::format_string<Args...> pattern, Args&&... args) {
  Log::Write(level, fmt::format("{}: {}", LocalisationService::LocalisationLogChannel,
                                fmt::format(pattern, std::forward<Args>(args)...)));
}

// What is missing or unreadable holds nothing.
template <class Result>
Result ReadResource(const char* caller, const std::string& path, Result (*deserialize)(std::string_view)) {
  // Reading is all or nothing: one bad item makes the deserializer throw, and the whole resource
  // then counts as empty. A resource that is not found gives the same empty result, but without a
  // log entry here.
  try {
    if (const auto bytes = Assets::FindText(path)) return deserialize(*bytes);
  } catch (const std::exception& failure) {
    LogTagged(LogLevel::Error, "LocalisationService::{2} - An exception of type '{0}' occurred loading '{1}'",
              TypeName(typeid(failure)), path, caller);
    Log::Exception(failure);
  }
  return {};
}

// Keeps the first and the last piece, so "zh-Hans-CN" becomes "zh-CN" and "en" stays "en". "en_US"
// has no hyphen, is one piece of five characters, and throws.
std::string CultureOf(const std::string& deviceLocale) {
  // Digits count too, so "es-419" passes. The parameter is an unsigned char because isalnum is
  // undefined for negative values.
  const auto isCode = [](const std::string& code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c); });
  };
  const std::vector<std::string> pieces = Texts::Split(deviceLocale, '-');
  const std::string language = pieces.front(), country = pieces.size() > 1 ? pieces.back() : "";
  if (!isCode(language) || !(country.empty() || isCode(country))) throw Error(deviceLocale + " is not a culture");
  return country.empty() ? language : fmt::format("{0}-{1}", language, country);
}

}  // namespace

void LocalisationService::OnInitialize() {
  ReadLocales();
  textStrings = ReadStringsFrom(StringItemsPath);
  // A locale that is already set is kept. The default is assigned directly, so it raises no change
  // event.
  if (!currentLocale) currentLocale = locales.front();
  UI::ConsoleView::RegisterCommand("set_lang", {this, &LocalisationService::SetLanguageCommand});
  UI::ConsoleView::RegisterCommand("get_lang", {this, &LocalisationService::GetLanguageCommand});
  UI::ConsoleView::RegisterCommand("get_string", {this, &LocalisationService::GetStringCommand});
}

void LocalisationService::ReadLocales() {
  for (LocaleDefinition& locale : ReadResource("ReadLocales", SupportedLocalesPath, LocaleDeserializer::Deserialize)) {
    locales.push_back(std::make_shared<LocaleDefinition>(std::move(locale)));
  }
  // Keeps the list from being empty after a missing, unreadable or empty resource; the calls to
  // front() rely on that.
  if (locales.empty()) locales.push_back(LocaleDefinition::Default());
}

StringItems LocalisationService::ReadStringsFrom(const std::string& path) {
  return ReadResource("ReadStringsFrom", path, StringItemDeserializer::Deserialize);
}

void LocalisationService::SetCurrentLocale(LocalePtr value) {
  if (!value) throw Error("The current locale cannot be none");
  if (value == currentLocale) return;
  // Stored before the event, so a listener that asks for the current locale gets the new one.
  currentLocale = value;
  OnLocaleChanged(value);
  LogTagged(LogLevel::Info, "LocalisationService::SetCurrentLocale - Setting Locale to '{0}'.", value->LanguageString);
}

std::string LocalisationService::GetValueFrom(const std::string& key, const StringItems& strings) const {
  const auto item = strings.find(key);
  if (item == strings.end()) {
    LogTagged(LogLevel::Warning,
              "LocalisationService::GetValueFrom - The key '{0}' does not exist in the localisation data set.", key);
    return key;
  }
  const DataStore& texts = item->second.Translations;
  // An empty translation counts as a missing one. With only an "EN" text "Hello" under "hello", a
  // current "FR" gives a warning and, if "EN" is the first locale, "Hello"; otherwise the key
  // "hello" comes back.
  if (std::string text = texts.Get(currentLocale->UniqueIdentifier); !text.empty()) return text;
  LogTagged(LogLevel::Warning,
            "LocalisationService::GetValueFrom - Cannot find StringItem value for '{0}' in locale '{1}'", key,
            currentLocale->LanguageString);
  // The first locale is the first item of the resource, so the order there decides the fallback
  // language.
  const std::string fallback = texts.Get(locales.front()->UniqueIdentifier);
  return fallback.empty() ? key : fallback;
}

void LocalisationService::OutputLocales() const {
  std::string lines = "LocalisationService::Supported Locales";
  for (const LocalePtr& locale : locales) lines += "\n" + locale->LanguageString;
  LogTagged(LogLevel::Info, "{}", lines);
}

void LocalisationService::SetLanguageCommand(Arguments arguments) {
  if (arguments.empty()) return Log::Error("Please specify a language");
  // The match is exact: "EN" is found, "en" is not. The pointer passed on is the list's own, so
  // naming the current locale again changes nothing.
  const auto found = std::ranges::find(locales, arguments.front(), &LocaleDefinition::UniqueIdentifier);
  if (found == locales.end()) return Log::Error("'{0}' is not a recognised locale.", arguments.front());
  SetCurrentLocale(*found);
}

void LocalisationService::GetLanguageCommand() { Log::Info("Current Locale: {0}", currentLocale->LanguageString); }

void LocalisationService::GetStringCommand(Arguments arguments) {
  std::vector<std::string> lines;
  if (arguments.empty()) {
    // The table is an ordered map, so the keys are listed sorted.
    for (const auto& entry : textStrings) lines.push_back(entry.first);
    return Log::Info("Strings Dataset:\n {0}", Texts::Join(lines, "\n"));
  }
  // Looks in the table itself and not through GetText, so it shows the translations as they are
  // stored, with no fallback.
  const auto item = textStrings.find(arguments.front());
  if (item == textStrings.end()) return Log::Error("'{0}' is not a recognised localised string.", arguments.front());
  for (const auto& [locale, text] : item->second.Translations.Items()) {
    lines.push_back(fmt::format("Locale: {0} Translation: {1}", locale, text));
  }
  Log::Info("{}", Texts::Join(lines, "\n"));
}

std::string AndroidCultureProvider::CurrentCulture() const {
  try {
    return CultureOf(Device::Locale());
  } catch (const std::exception& failure) {
    LogTagged(LogLevel::Error,
              "AndroidLocaleProvider::GetLocaleID - An exception occured trying to get Android locale with message "
              "'{0}'.",
              failure.what());
    Log::Exception(failure);
    return "en-US";
  }
}

std::string SystemCultureProvider::CurrentCulture() const { return Device::Locale(); }

}  // namespace Wenmoor::Localisation::Services
