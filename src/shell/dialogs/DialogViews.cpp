/*
 * Carries a dialog from opening to closing. Opening shows the text and pushes a navigation
 * command; a button only notes a result and pops that command, and the pop comes back as
 * HandleBack, which removes the view and tells the caller. A pop from elsewhere therefore ends a
 * dialog in the same way as its buttons. The advertisement overlay stays outside this scheme and
 * follows a timer.
 */
#include "shell/dialogs/DialogViews.h"

#include "engine/assets/Translations.h"
#include "engine/platform/Links.h"
#include "engine/ui/text/UiText.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"
#include "shell/dialogs/DialogService.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::UI {
namespace {

void SetLabel(Ref<Node> button, const char* term) { button->GetInChildren<UiText>()->SetText(Translations::Get(term)); }

}  // namespace

void AbstractDialogView::OnCreate() { navService = ServiceContainer::GetService<INavigationService>(); }

void AbstractDialogView::ShowText(const std::string& content) {
  if (textComponent) textComponent->SetText(content);
}

// Switched off at once: a second finger on another button in this step would pop somebody else's command.
void AbstractDialogView::HandleBack() {
  GetNode()->SetActive(false);
  Destroy(GetNode());
}

void DialogView::InitializeView(const std::string& content, Callback<> onDismissed) {
  callback = std::move(onDismissed);
  Open(content);
}

void DialogView::HandleBack() {
  AbstractDialogView::HandleBack();
  // Runs once the view is switched off, so a dialog that it opens does not share the screen with
  // this one. The member is read after Destroy, which must therefore leave this object alive until
  // the call is over.
  callback();
}

void LinkTextDialogView::InitializeLinkDialog(const std::string& content, Callback<> onDismissed, std::string link,
                                              std::string emailSubject, bool isEmail) {
  this->link = std::move(link);
  this->emailSubject = std::move(emailSubject);
  this->isEmail = isEmail;
  InitializeView(content, std::move(onDismissed));
}

void LinkTextDialogView::ClickHandler() {
  if (isEmail) {
    Utils::SendEmail(link, emailSubject);
  } else {
    Links::Open(link);
  }
  CloseDialog();
}

void ErrorDialogView::InitializeView(const std::string& content, const std::string& errorCode, Callback<> onDismissed) {
  callback = std::move(onDismissed);
  errorCodeComponent->SetText(errorCode);
  Open(content);
}

void ErrorDialogView::HandleBack() {
  Guarded(callback);
  AbstractDialogView::HandleBack();
}

void AbstractQuestionView::Ask(const std::string& content, Callback<DialogResult> onClosed) {
  callback = std::move(onClosed);
  Open(content);
}

void AbstractQuestionView::CloseWith(DialogResult result) {
  // Stored before the pop, because HandleBack passes it on.
  dialogResult = result;
  CloseDialog();
}

void AbstractQuestionView::HandleBack() {
  AbstractDialogView::HandleBack();
  callback(dialogResult);
}

void UserDialogView::InitializeView(const std::string& content, DialogButtonOptions options,
                                    Callback<DialogResult> onClosed) {
  Ask(content, std::move(onClosed));
  // Must be set before the labels, since AnswersYesOrNo reads it.
  buttons = options;
  SetLabel(positiveButton, AnswersYesOrNo() ? ScriptTerms::UI::ui_yes : ScriptTerms::UI::ui_ok);
  SetLabel(negativeButton, AnswersYesOrNo() ? ScriptTerms::UI::ui_no : ScriptTerms::UI::ui_cancel);
  if (buttons == DialogButtonOptions::NoYes) SwapButtons();
  if (buttons == DialogButtonOptions::Ok) KeepOnlyPositiveButton();
}

void UserDialogView::InitializeView(const std::string& content, AdditionalDialogButtonOptions options,
                                    Callback<DialogResult> onClosed) {
  // Leaves the template's labels and places alone; with the default YesNo the buttons answer Yes
  // and No.
  if (options == AdditionalDialogButtonOptions::None) return Ask(content, std::move(onClosed));
  InitializeView(content, DialogButtonOptions::NoYes, std::move(onClosed));
  // Has to follow the call above, which labels this button "no". Its answer remains No.
  SetLabel(negativeButton, ScriptTerms::UI::ui_maybelater);
}

void UserDialogView::PositiveButtonPressed() { CloseWith(AnswersYesOrNo() ? DialogResult::Yes : DialogResult::Ok); }

void UserDialogView::NegativeButtonPressed() {
  // With Ok alone this button is hidden, and a press that still arrives is ignored.
  if (buttons != DialogButtonOptions::Ok) CloseWith(AnswersYesOrNo() ? DialogResult::No : DialogResult::Cancel);
}

// Only the places change, so each button keeps its label and its answer.
void UserDialogView::SwapButtons() {
  const Vec3 positivePlace = positiveButton->LocalPosition();
  positiveButton->SetLocalPosition(negativeButton->LocalPosition());
  negativeButton->SetLocalPosition(positivePlace);
}

void UserDialogView::KeepOnlyPositiveButton() {
  // Puts the remaining button halfway between the two: from 50 and 250 it goes to 150.
  positiveButton->SetLocalPosition((positiveButton->LocalPosition() + negativeButton->LocalPosition()) / 2.f);
  negativeButton->SetActive(false);
}

void BugReportDialogView::SendEmail(const std::string& address) {
  Utils::SendEmail(address, SupportMail::SupportSubject());
}

// Takes the callback by value, so that the routine owns it across the waits. With a displayTime of
// 1 the action runs after 1 second and the overlay goes after 1.5, covering the screen while the
// action takes effect.
Routine AdvertisementOverlayView::DisplayRoutine(Callback<> onComplete) {
  co_await WaitForSeconds(displayTime);
  Guarded(onComplete);
  co_await WaitForSeconds(BlockerDelay);
  Destroy(GetNode());
}

}  // namespace KanvoVesko::UI
