#pragma once

#include "shell/parents/Sections.h"

namespace KanvoVesko::UI {

struct CreditsData {
  struct CreditsCategory {
    std::string Category;  // a term
    std::string Credits;   // shown as it is written
  };
  struct CreditsSection {
    std::string Title;  // a term
    std::vector<CreditsCategory> Categories;
  };

  std::vector<CreditsSection> sections;

  const std::vector<CreditsSection>& Sections() const { return sections; }
};

// A role, and who filled it.
class CreditsCategory : public Component {
 public:
  Ref<UiText> categoryField, creditsField;

  void SetData(const CreditsData::CreditsCategory& category);
};

// A title, with its categories made under its own node.
class CreditsSection : public Component {
 public:
  Ref<UiText> titleField;
  Template<CreditsCategory> creditsCategoryTemplate;

  void SetData(const CreditsData::CreditsSection& section);
};

// The credits tab. Its sections exist only while it shows.
class CreditsPanel : public BaseSection {
 public:
  std::shared_ptr<CreditsData> creditsData;
  Template<CreditsSection> creditsSectionTemplate;
  Ref<Node> creditsParent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<Node>> creditItems;
};

}  // namespace KanvoVesko::UI
