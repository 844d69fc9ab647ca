/*
 * Runs small, independent behaviours for page nodes, some deciding once at creation or start and
 * others again at each showing.
 */
#include "shell/parents/PageParts.h"

#include <regex>

#include "devtools/ui/PlatformHider.h"
#include "engine/assets/Translations.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"
#include "shell/review/InAppReview.h"

namespace KanvoVesko::UI {

void BehindAgeGate::OnStart() { inAppReview->ShowInAppReview(); }

void ColorTagRemover::OnCreate() {
  if (!Get<Wenmoor::UI::PlatformHider>()->ShouldHide()) return;
  const Ref<UiText> text = Get<UiText>();
  // The lazy match ends at the nearest closing tag, so two coloured words on a line are stripped
  // as two pairs. A greedy one would run to the last closing tag and leave the tags between them.
  text->SetText(std::regex_replace(text->Text(), std::regex(R"(<color=.*?>(.*?)<\/color>)"), "$1"));
}

void ScrollViewRowHider::OnStart() {
  // An empty container hides the row too. The children's own flags are read, so an inactive parent
  // above them makes no difference.
  GetNode()->SetActive(
      std::ranges::any_of(parentObject->Children(), [](Ref<Node> child) { return child->IsActiveSelf(); }));
}

void ShowOnlyInEnglish::OnCreate() { text = Get<UiText>(); }
// Switches the text and not its node, so this still runs at the next showing.
void ShowOnlyInEnglish::OnEnable() { text->SetEnabled(Translations::CurrentLanguage() == "English"); }

void PushNotificationsButton::OnEnable() {
  Translations::OnLanguageChanged().Add(this, &PushNotificationsButton::UpdateTextAndBehaviour);
}

void PushNotificationsButton::OnDisable() {
  Translations::OnLanguageChanged().RemoveAllOf(this);
  if (button) button->onClick.RemoveAll();
}

void PushNotificationsButton::OnFocusChanged(bool focused) {
  if (focused) button->onClick.RemoveAll();
}

}  // namespace KanvoVesko::UI
