/*
 * Builds the credits tab from its data at each showing and tears it down at each hiding. The panel
 * makes a node for each section, and the section then makes its own categories. Only the sections'
 * nodes are remembered for the teardown.
 */
#include "shell/parents/Credits.h"

#include "engine/assets/Translations.h"
#include "engine/ui/text/UiText.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::UI {

void CreditsCategory::SetData(const CreditsData::CreditsCategory& category) {
  categoryField->SetText(Translations::Get(category.Category));
  creditsField->SetText(category.Credits);
}

void CreditsSection::SetData(const CreditsData::CreditsSection& section) {
  titleField->SetText(Translations::Get(section.Title));
  for (const auto& category : section.Categories) creditsCategoryTemplate.Instantiate(GetNode())->SetData(category);
}

void CreditsPanel::OnEnable() {
  LogParentCenterScreen(AnalyticsConstants::ScreenNames::Credits);
  SetTitle(ScriptLocalization::ParentCenter::credits_title());
  for (const auto& section : creditsData->Sections()) {
    const Ref<CreditsSection> item = creditsSectionTemplate.Instantiate(creditsParent);
    item->SetData(section);
    creditItems.push_back(item->GetNode());
  }
}

void CreditsPanel::OnDisable() {
  // Leaves the list empty, so the next showing starts from none. A node that is already gone is
  // skipped but still taken off the list.
  for (; !creditItems.empty(); creditItems.pop_back()) {
    const Ref<Node> item = creditItems.back();
    if (!item) continue;
    item->SetActive(false);  // out of the layout at once, for a showing in this same step
    Destroy(item);
  }
}

}  // namespace KanvoVesko::UI
