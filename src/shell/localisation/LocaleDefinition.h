#pragma once

#include "foundation/Prelude.h"
#include "foundation/collections/DataStore.h"

namespace Wenmoor::Localisation {

// A device's language. Locale files hold the name, or a number, which may lie outside this list.
// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
  Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
  Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
  Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// clang-format on

// Both the hash and the equality of an unordered container of languages.
struct SystemLanguageComparer {
  static const SystemLanguageComparer Instance;

  bool operator()(SystemLanguage a, SystemLanguage b) const { return a == b; }
  std::size_t operator()(SystemLanguage language) const { return static_cast<std::size_t>(language); }
};
inline const SystemLanguageComparer SystemLanguageComparer::Instance;

struct LocaleDefinition;
// The service tells locales apart by identity.
using LocalePtr = std::shared_ptr<const LocaleDefinition>;

struct LocaleDefinition {
  std::string UniqueIdentifier;  // "EN": the key of its translations
  Localisation::SystemLanguage SystemLanguage = SystemLanguage::Unknown;
  std::string LanguageString;        // the name that is shown
  std::vector<std::string> Locales;  // the cultures it covers: "en-US"

  // English; a new object each time.
  static LocalePtr Default() {
    return std::make_shared<LocaleDefinition>(
        LocaleDefinition{"EN", SystemLanguage::English, "English", {"en-US", "en-GB", "en-IE"}});
  }

  const std::string& ToString() const { return LanguageString; }
  bool operator==(const LocaleDefinition&) const = default;
};

struct StringItemDefinition {
  std::string Key;
  DataStore Translations;  // by locale identifier

  const std::string& ToString() const { return Key; }
};

using StringItems = std::map<std::string, StringItemDefinition>;

}  // namespace Wenmoor::Localisation
