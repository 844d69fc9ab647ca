/*
 * Runs one row of questions and answers: two buttons share a handler that shows or hides the
 * answer, and their listeners last only while the row is enabled.
 */
#include "shell/parents/FAQ.h"

#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"

namespace KanvoVesko::UI {

void FAQ::SetQuestion(const std::string& question) { questionText->SetText(question); }
void FAQ::SetAnswer(const std::string& answer) { answerText->SetText(answer); }

void FAQ::OnCreate() { toggleButtons = {questionText->Get<UiButton>(), arrow->Get<UiButton>()}; }
void FAQ::OnStart() { answerText->GetNode()->SetActive(false); }

void FAQ::OnEnable() {
  for (const Ref<UiButton>& button : toggleButtons) button->onClick.Add(this, &FAQ::HandleToggle);
}

void FAQ::OnDisable() {
  for (const Ref<UiButton>& button : toggleButtons) {
    if (button) button->onClick.RemoveAllOf(this);
  }
}

void FAQ::HandleToggle() {
  const Ref<Node> answer = answerText->GetNode();
  answer->SetActive(!answer->IsActiveSelf());
  // Read after the flip, so an unfolding is logged and a folding is not.
  if (answer->IsActiveSelf()) ServiceContainer::GetService<AnalyticsService>()->LogFaqItemTapped(id);
  // Two half turns bring the arrow back, so it must turn exactly once per toggle.
  arrow->GetNode()->Rotate(Euler(0, 0, 180));
}

}  // namespace KanvoVesko::UI
