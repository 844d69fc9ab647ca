/*
 * Builds the list of languages, applies the chosen one and keeps its name on display. The dropdown
 * makes one entry per language, with their toggles in a shared group. Turning one on hides the
 * list, changes the language, saves the settings and then raises an event. A label elsewhere
 * listens to that event to redraw the name.
 */
#include "shell/parents/LanguageSelect.h"

#include "engine/assets/Translations.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/text/UiText.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/settings/VeskoSettingsService.h"

namespace KanvoVesko::UI {
namespace {

// The name is itself translated, from a term such as "Languages/English".
std::string DisplayNameOf(const std::string& language) { return Translations::Get("Languages/" + language); }

}  // namespace

void LanguageSelectButton::SetLanguageKey(std::string value) {
  languageKey = std::move(value);
  UpdateDisplay();
}

void LanguageSelectButton::UpdateDisplay() {
  // OnLocalize can come before a key is set; the label is then left alone instead of looking up a
  // bare "Languages/".
  if (!languageKey.empty()) label->SetText(DisplayNameOf(languageKey));
}

void LanguageSelectDropdown::OnCreate() {
  for (const std::string& language : Translations::Languages()) {
    // A divider goes before each entry but the first: three languages get two dividers.
    if (!languageButtonToggles.empty()) dividerTemplate.Instantiate(GetNode());
    AddEntry(language);
  }
}

void LanguageSelectDropdown::OnDestroy() {
  for (const Ref<UiToggle>& toggle : std::exchange(languageButtonToggles, {})) {
    if (toggle) toggle->onChanged.RemoveAll();
  }
}

void LanguageSelectDropdown::AddEntry(const std::string& language) {
  const Ref<LanguageSelectButton> entry = languageSelectButtonTemplate.Instantiate(GetNode());
  entry->SetLanguageKey(language);
  const Ref<UiToggle> toggle = entry->Get<UiToggle>();
  toggle->SetGroup(toggleGroup);
  // Set silently and before the listener is added, so building the list doesn't count as a choice.
  toggle->SetOnSilently(language == Translations::CurrentLanguage());
  toggle->onChanged.Add(this, [this, toggle] { OnLanguageSelected(toggle); });
  languageButtonToggles.push_back(toggle);
}

void LanguageSelectDropdown::OnLanguageSelected(Ref<UiToggle> toggle) {
  if (!toggle->IsOn()) return;
  const std::string language = toggle->Get<LanguageSelectButton>()->LanguageKey();
  languageSelectorView->SetActive(false);
  ServiceContainer::GetService<AnalyticsService>()->LogSettingsToggle("language_selector", language);
  Translations::SetLanguage(language, Translations::Remember::Yes);
  Settings::SaveParentsChange();
  // Comes after SetLanguage, so a listener that looks up a term gets it in the new language.
  onLanguageSelected.Invoke(language);
}

void SetCurrentLanguage::OnCreate() {
  label = Get<UiText>();
  languageSelector->onLanguageSelected.Add(this, &SetCurrentLanguage::OnLanguageSelect);
}

void SetCurrentLanguage::OnStart() { OnLanguageSelect(Translations::CurrentLanguage()); }

void SetCurrentLanguage::OnDestroy() {
  if (languageSelector) languageSelector->onLanguageSelected.RemoveAllOf(this);
}

void SetCurrentLanguage::OnLanguageSelect(const std::string& languageInEnglish) {
  label->SetText(DisplayNameOf(languageInEnglish));
}

}  // namespace KanvoVesko::UI
