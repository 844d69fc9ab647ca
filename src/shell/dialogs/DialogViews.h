#pragma once

#include "foundation/contracts/INavigationService.h"
#include "shell/dialogs/IDialogService.h"

namespace Engine {
class UiText;
}

// The components on the roots of the dialogs' templates.
namespace KanvoVesko::UI {

// A view that lasts as long as its navigation command.
class AbstractDialogView : public Component {
 public:
  Ref<UiText> textComponent;  // may be empty

  // Pops the top command: this view's, unless another has been pushed since.
  void CloseDialog() { navService->PopNavigationCommand(); }

 protected:
  void OnCreate() override;

  template <class Command = DialogNavigationCommand>
  void Open(const std::string& content) {
    ShowText(content);
    navService->Push<Command>({this, &AbstractDialogView::HandleBack});
  }
  // The command was popped.
  virtual void HandleBack();

 private:
  void ShowText(const std::string& content);

  Ref<INavigationService> navService;
};

// A message.
class DialogView : public AbstractDialogView {
 public:
  virtual void InitializeView(const std::string& content, Callback<> onDismissed);

 protected:
  void HandleBack() override;

 private:
  Callback<> callback;
};

// A message with a button that opens a web page or a mail.
class LinkTextDialogView : public DialogView {
 public:
  void InitializeLinkDialog(const std::string& content, Callback<> onDismissed, std::string link,
                            std::string emailSubject, bool isEmail);
  void ClickHandler();

 private:
  std::string link, emailSubject;
  bool isEmail = false;
};

// An overlay that only code can close. It never calls back.
class LoadingDialogView : public DialogView {
 public:
  void InitializeView(const std::string& content, Callback<>) override { Open<NoBackButtonNavigationCommand>(content); }
};

// The same with nothing to see.
class EmptyBlockerView : public LoadingDialogView {};

// A message with a code for the support team. Unlike the others, it calls back before it goes.
class ErrorDialogView : public AbstractDialogView {
 public:
  Ref<UiText> errorCodeComponent;

  void InitializeView(const std::string& content, const std::string& errorCode, Callback<> onDismissed);

 protected:
  void HandleBack() override;

 private:
  Callback<> callback;
};

// A view that answers with a result, which is Cancel unless a button says otherwise.
class AbstractQuestionView : public AbstractDialogView {
 protected:
  void Ask(const std::string& content, Callback<DialogResult> onClosed);
  void CloseWith(DialogResult result);
  void HandleBack() override;

 private:
  Callback<DialogResult> callback;
  DialogResult dialogResult = DialogResult::Cancel;
};

// A question with one or two buttons, each labelled by the first text below it.
class UserDialogView : public AbstractQuestionView {
 public:
  Ref<Node> positiveButton, negativeButton;

  void InitializeView(const std::string& content, DialogButtonOptions options, Callback<DialogResult> onClosed);
  void InitializeView(const std::string& content, AdditionalDialogButtonOptions options,
                      Callback<DialogResult> onClosed);
  void PositiveButtonPressed();
  void NegativeButtonPressed();

 private:
  bool AnswersYesOrNo() const { return buttons == DialogButtonOptions::YesNo || buttons == DialogButtonOptions::NoYes; }
  void SwapButtons();
  void KeepOnlyPositiveButton();

  DialogButtonOptions buttons = DialogButtonOptions::YesNo;
};

// Asks whether to send the run log. Sending it is the caller's business.
class BugReportDialogView : public AbstractQuestionView {
 public:
  void InitializeView(const std::string& content, Callback<DialogResult> onClosed) { Ask(content, onClosed); }
  void SubmitReport() { CloseWith(DialogResult::Ok); }
  void DismissDialog() { CloseDialog(); }
  void SendEmail(const std::string& address);
};

// Shows for a moment, runs an action, and removes itself a little later.
class AdvertisementOverlayView : public Component {
 public:
  float displayTime = 1;

  // Starts the time.
  void SetCompleteAction(Callback<> onComplete) { StartRoutine(DisplayRoutine(std::move(onComplete))); }

 private:
  Routine DisplayRoutine(Callback<> onComplete);

  static constexpr float BlockerDelay = 0.5f;
};

}  // namespace KanvoVesko::UI
