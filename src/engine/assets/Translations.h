#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

// The texts that the app shows, by language and term ("Category/name"). Each language is a file,
// content/data/Translations/English.json:
//
//   {"code": "en", "rightToLeft": false, "terms": {"UI": {"ui_yes": "Yes"}}}
//
// More terms may stand in Translations/English/*.json, each a bare {"UI": {...}}. Texts are in reading order: the UI
// shapes and reorders them. Main thread only.
namespace Engine::Translations {

// Stands in for a language that lacks a term, and for a device whose language the app does not speak.
inline constexpr const char* DefaultLanguage = "English";

// A term that no language has is empty and goes to the journal; an empty term is just empty.
std::string Get(const std::string& term);
std::string Get(const std::string& term, const std::string& language);
bool Has(const std::string& term);
// The terms that the language itself has, sorted.
std::vector<std::string> Terms(const std::string& language);

// The default first, then by name.
std::vector<std::string> Languages();
// As "en" or "pt-BR"; empty for an unknown language.
std::string CodeOf(const std::string& language);

// At first the remembered language, or else the device's.
std::string CurrentLanguage();
bool IsRightToLeft();
enum class Remember : bool { No, Yes };
// False, changing nothing, for an unknown language.
bool SetLanguage(const std::string& language, Remember remember = Remember::Yes);
Event<>& OnLanguageChanged();

// Adds a language, or terms to one, from code.
void Add(const std::string& language, const std::string& code, const std::map<std::string, std::string>& terms,
         bool rightToLeft = false);

}  // namespace Engine::Translations
