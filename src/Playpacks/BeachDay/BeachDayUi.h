#pragma once

#include "activity/ui/WorldMarkers.h"
#include "engine/ui/controls/UiButton.h"

namespace KanvoVesko::BeachDay {

// The beach's floating start buttons and the hunt's markers over its mounds.
using BeachDayWorldToCanvasPos = Effects::WorldToCanvasPos;
using BeachDayWorldToCanvasPosAndFade = Effects::WorldToCanvasPosAndFade;

// Clicks as every button of the beach does, on press and on release.
class BeachDayAudioTriggerButton : public Effects::AudioTriggerButton {
 public:
  BeachDayAudioTriggerButton();
};

// The beach's buttons: an activity hides the area buttons and the home button while it runs, and those that close by
// the back button show it, with their close added to its click.
class BeachDayUIController : public Component {
 public:
  std::vector<Ref<Node>> areaButtons;
  Ref<UiButton> homeButton;
  Ref<UiButton> backButton;

  // That of the beach on show. A second one destroys its own node; one whose node is gone counts as none.
  static Ref<BeachDayUIController> Instance() { return instance; }

  void ShowAllAreaButtons() { SetAreaButtonsActive(true); }
  void HideAllAreaButtons() { SetAreaButtonsActive(false); }
  void ShowHomeButton() { homeButton->GetNode()->SetActive(true); }
  void HideHomeButton() { homeButton->GetNode()->SetActive(false); }
  void ShowBackButton() { backButton->GetNode()->SetActive(true); }
  void HideBackButton() { backButton->GetNode()->SetActive(false); }

  template <class Target, class Method>
  void AddBackAction(Target owner, Method method) {
    backButton->onClick.Add(owner, method);
  }
  template <class Target, class Method>
  void RemoveBackAction(Target owner, Method method) {
    backButton->onClick.Remove(owner, method);
  }

 protected:
  void OnCreate() override;

 private:
  void SetAreaButtonsActive(bool active);

  static inline Ref<BeachDayUIController> instance;
};

}  // namespace KanvoVesko::BeachDay
