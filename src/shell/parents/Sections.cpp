/*
 * Switches the pages and titles of the parent centre's tabs and reports what is showing to
 * analytics. A section listens for language changes from creation to destruction, so the event
 * also reaches it while it is hidden. InfoSection sends each change of page through ShowPage,
 * which leaves one of its three pages active. The reports come from OnEnable methods, so they
 * follow what the scene activates.
 */
#include "shell/parents/Sections.h"

#include "engine/assets/Translations.h"
#include "engine/ui/text/UiText.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/localisation/Terms.h"
#include "shell/parents/ParentCenter.h"

namespace KanvoVesko::UI {

using namespace AnalyticsConstants;

void LogParentCenterScreen(const char* screenName) {
  ServiceContainer::GetService<AnalyticsService>()->LogScreenView(screenName, ClassNames::ParentCenter);
}

void BaseSection::OnCreate() { Translations::OnLanguageChanged().Add(this, &BaseSection::HandleLocalization); }
void BaseSection::OnDestroy() { Translations::OnLanguageChanged().RemoveAllOf(this); }
void BaseSection::SetTitle(const std::string& title) { titleField->SetText(title); }

void InfoSection::OnEnable() {
  SetTitle(ScriptLocalization::ParentCenter::Information_title());
  LogParentCenterScreen(ScreenNames::ParentCenterHome);
  ShowPage(infoButtonPanel);
}

void InfoSection::ShowAppOverview() {
  SetTitle(ScriptLocalization::App_Overview_2024::app_overview_title());
  menuPanel->DeselectAll();
  ShowPage(appOverviewPanel);
}

void InfoSection::ShowGermanLegalPolicy() {
  SetTitle("IMPRESSUM");  // German law knows the notice by this word, so it is never translated
  menuPanel->DeselectAll();
  ShowPage(germanLegalese);
}

void InfoSection::SendEmailReGermanPolicy(const std::string& address) {
  Utils::SendEmail(address, "Request for Information on German Legal Policy");
}

void InfoSection::ShowPage(Ref<Node> page) {
  // Compares by reference, so a page outside this list would leave all three hidden.
  for (const Ref<Node>& each : {infoButtonPanel, appOverviewPanel, germanLegalese}) each->SetActive(each == page);
  policyLinks->SetActive(page == infoButtonPanel);
}

void SettingsSection::OnEnable() {
  LogParentCenterScreen(ScreenNames::Settings);
  // Needed at each showing, because a language change that came while the tab was hidden was
  // ignored.
  HandleLocalization();
}

void SettingsSection::HandleLocalization() {
  // Sections may share the title field, so a hidden one that answered the language event would
  // overwrite the visible tab's title.
  if (IsActiveAndEnabled()) SetTitle(ScriptLocalization::ParentCenter::settings_title());
}

void AppOverviewPage::OnEnable() { LogParentCenterScreen(ScreenNames::AppOverview); }
void ImpressumPage::OnEnable() { LogParentCenterScreen(ScreenNames::Impressum); }

}  // namespace KanvoVesko::UI
