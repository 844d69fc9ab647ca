#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiText;
}

namespace KanvoVesko::UI {

class MenuButtonPanel;

// Tells analytics that a page of the parent centre is showing.
void LogParentCenterScreen(const char* screenName);

// What a tab shows.
class BaseSection : public Component {
 public:
  Ref<UiText> titleField;  // the sections may share one

  virtual void SetTitle(const std::string& title);
  virtual void HandleLocalization() {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// The playpacks, with the app's overview and the legal notice as further pages.
class InfoSection : public BaseSection {
 public:
  Ref<Node> infoButtonPanel, policyLinks;  // together the first page
  Ref<Node> appOverviewPanel, germanLegalese;
  Ref<MenuButtonPanel> menuPanel;

  void ShowAppOverview();
  void ShowGermanLegalPolicy();
  void SendEmailReGermanPolicy(const std::string& address);

 protected:
  void OnEnable() override;

 private:
  void ShowPage(Ref<Node> page);
};

// Holds the toggles, the bedtime picker and the choice of language, which all look after themselves.
class SettingsSection : public BaseSection {
 public:
  void HandleLocalization() override;

 protected:
  void OnEnable() override;
};

// These two report each showing of their page.
class AppOverviewPage : public Component {
 protected:
  void OnEnable() override;
};

class ImpressumPage : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace KanvoVesko::UI
