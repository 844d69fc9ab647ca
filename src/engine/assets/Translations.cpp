/*
 * Looks up texts by term in the current language and falls back to the default one. The catalogue
 * is read from the JSON files when it is first needed, and Add merges further terms into the same
 * catalogue. The current language is also settled on first use, from the remembered choice or else
 * from the device's locale; SetLanguage replaces it and tells the listeners.
 */
#include "engine/assets/Translations.h"

#include "engine/assets/Assets.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace Engine::Translations {
namespace {

constexpr const char* FilesFolder = "data/Translations";
constexpr const char* LanguageKey = "engine.language";

struct Language {
  std::string code;
  bool rightToLeft = false;
  std::map<std::string, std::string> terms;
};

using Catalogue = std::map<std::string, Language>;

std::string currentLanguage;  // empty until it is first needed

Json ReadDocument(const std::string& path) {
  try {
    return Json::Parse(Assets::LoadFile(path).value_or(""));
  } catch (const FormatError& error) {
    Log::Error("Cannot read {}: {}", path, error.what());
    return {};
  }
}

// Flattens the two levels into one key: {"Menu": {"Play": "Go"}} is stored as "Menu/Play" with the
// text "Go".
void AddTerms(Language& language, const Json& categories) {
  for (const auto& [category, terms] : categories.Members()) {
    for (const auto& [name, text] : terms.Members()) language.terms[category + "/" + name] = text.AsString();
  }
}

Catalogue ReadFiles() {
  // The default language exists even without files, so there is something to fall back to.
  Catalogue languages{{DefaultLanguage, {"en"}}};
  for (const std::filesystem::path path : Assets::ListFiles(FilesFolder)) {
    if (path.extension() != ".json") continue;
    const Json document = ReadDocument(path);
    if (!document.IsObject()) continue;
    // French/menu.json holds bare categories for the language French, while French.json also has
    // its code and direction. Since "." sorts before "/", French.json is read first, and the
    // folder's files win where both have a term.
    if (path.parent_path() != FilesFolder) {
      AddTerms(languages[path.parent_path().filename()], document);
      continue;
    }
    Language& language = languages[path.stem()];
    language.code = document["code"].AsString();
    language.rightToLeft = document["rightToLeft"].AsBool();
    AddTerms(language, document["terms"]);
  }
  return languages;
}

Catalogue& All() {
  // Runs once, at the first call; files that turn up later are not read.
  static Catalogue languages = ReadFiles();
  return languages;
}

// An unknown name gives an empty language, so lookups in it find nothing and no entry is created.
const Language& Named(const std::string& name) {
  static const Language unknown;
  const auto found = All().find(name);
  return found == All().end() ? unknown : found->second;
}

const std::string* FindText(const std::string& term, const std::string& language) {
  for (const Language* candidate : {&Named(language), &Named(DefaultLanguage)}) {
    // A term with an empty text counts as found and does not fall back.
    if (const auto found = candidate->terms.find(term); found != candidate->terms.end()) return &found->second;
  }
  return nullptr;
}

// The language with the device's very code, or else the first of another region.
std::string DeviceLanguage() {
  const std::string locale = Texts::ToLower(Device::Locale());
  const auto withoutRegion = [](const std::string& code) { return code.substr(0, code.find('-')); };
  std::string nearest;
  for (const std::string& name : Languages()) {
    const std::string code = Texts::ToLower(CodeOf(name));
    if (code == locale) return name;
    // For the locale "fr-CA", a language with the code "fr-FR" or "fr" is near, as both are cut to
    // "fr". The loop goes on after that, since a later one may match exactly.
    if (nearest.empty() && withoutRegion(code) == withoutRegion(locale)) nearest = name;
  }
  return nearest.empty() ? DefaultLanguage : nearest;
}

}  // namespace

std::string Get(const std::string& term) { return Get(term, CurrentLanguage()); }

std::string Get(const std::string& term, const std::string& language) {
  if (const std::string* text = FindText(term, language)) return *text;
  // An empty term gives an empty text without an entry in the journal.
  if (!term.empty()) Journal::Record(Journal::Kind::Missing, term);
  return {};
}

bool Has(const std::string& term) { return FindText(term, CurrentLanguage()); }

std::vector<std::string> Terms(const std::string& language) {
  std::vector<std::string> terms;
  for (const auto& entry : Named(language).terms) terms.push_back(entry.first);
  return terms;
}

std::vector<std::string> Languages() {
  // The default goes first and the others follow by name, so DeviceLanguage prefers the default
  // among several near matches.
  std::vector<std::string> names{DefaultLanguage};
  for (const auto& entry : All()) {
    if (entry.first != DefaultLanguage) names.push_back(entry.first);
  }
  return names;
}

std::string CodeOf(const std::string& language) { return Named(language).code; }

std::string CurrentLanguage() {
  if (currentLanguage.empty()) {
    const std::string remembered = Preferences::GetString(LanguageKey);
    // A remembered language counts only while the catalogue has it. The device's language is not
    // saved, so it is worked out anew in each run until one is remembered.
    currentLanguage = All().contains(remembered) ? remembered : DeviceLanguage();
  }
  return currentLanguage;
}

bool IsRightToLeft() { return Named(CurrentLanguage()).rightToLeft; }

bool SetLanguage(const std::string& language, Remember remember) {
  if (!All().contains(language)) return false;
  // Compared before the assignment below, which in turn comes before the event, so that listeners
  // already get texts in the new language.
  const bool changes = language != CurrentLanguage();
  currentLanguage = language;
  if (remember == Remember::Yes) Preferences::SetString(LanguageKey, language);
  if (changes) OnLanguageChanged().Invoke();
  return true;
}

Event<>& OnLanguageChanged() {
  // Never deleted, so it can still be used while other static objects are destroyed at exit.
  static auto& event = *new Event<>;
  return event;
}

void Add(const std::string& name, const std::string& code, const std::map<std::string, std::string>& terms,
         bool rightToLeft) {
  // Creates the language if it is new. For a known one the code and direction are replaced, while
  // terms that are not passed in stay.
  Language& language = All()[name];
  language.code = code;
  language.rightToLeft = rightToLeft;
  for (const auto& [term, text] : terms) language.terms[term] = text;
}

}  // namespace Engine::Translations
