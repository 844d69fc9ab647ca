#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiText;
class UiToggle;
class UiToggleGroup;
}  // namespace Engine

namespace KanvoVesko::UI {

// An entry of the list of languages. Its template wires OnLocalize to the change of language.
class LanguageSelectButton : public Component {
 public:
  Ref<UiText> label;

  // As Translations names it: "English".
  const std::string& LanguageKey() const { return languageKey; }
  void SetLanguageKey(std::string value);
  void UpdateDisplay();
  void OnLocalize() { UpdateDisplay(); }

 private:
  std::string languageKey;
};

// Lists the shipped languages under its own node, and changes to the one that is chosen.
class LanguageSelectDropdown : public Component {
 public:
  Template<LanguageSelectButton> languageSelectButtonTemplate;  // its root has a toggle too
  Template<Node> dividerTemplate;
  Ref<UiToggleGroup> toggleGroup;
  Ref<Node> languageSelectorView;  // hidden by a choice
  Event<const std::string&> onLanguageSelected;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AddEntry(const std::string& language);
  void OnLanguageSelected(Ref<UiToggle> toggle);

  std::vector<Ref<UiToggle>> languageButtonToggles;
};

// Keeps the text on its node showing the name of the current language.
class SetCurrentLanguage : public Component {
 public:
  Ref<LanguageSelectDropdown> languageSelector;

  void OnLanguageSelect(const std::string& languageInEnglish);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<UiText> label;
};

}  // namespace KanvoVesko::UI
