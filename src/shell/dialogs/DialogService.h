#pragma once

#include "foundation/services/Singleton.h"
#include "shell/dialogs/IDialogService.h"

namespace KanvoVesko::UI {

class DialogView;

// Where the parents' mails go, as the configuration has it.
namespace SupportMail {

std::string Address();
std::string SupportSubject();
std::string FeedbackSubject();

}  // namespace SupportMail

// Makes each dialog from its template, under its own persistent node.
class DialogService : public Singleton<DialogService>, public IDialogService {
 public:
  static constexpr const char* UserDialogViewPath = "UI/Dialogs/UserDialogView";
  static constexpr const char* SuccessDialogView = "UI/Dialogs/SuccessDialogView";
  static constexpr const char* InfoDialogViewPath = "UI/Dialogs/InfoDialogView";
  static constexpr const char* ErrorDialogViewPath = "UI/Dialogs/ErrorDialogView";
  static constexpr const char* LoadingDialogViewPath = "UI/Dialogs/LoadingDialogView";
  static constexpr const char* BlockingOverlayPath = "UI/Dialogs/EmptyBlocker";
  static constexpr const char* AdvertisementOverlayPath = "UI/Dialogs/AdvertisementOverlayView";
  static constexpr const char* BugReportView = "UI/Dialogs/BugReportDialogView";
  static constexpr const char* LinkedTextDialogViewPath = "UI/LinkTextDialogView";

  void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                      Callback<DialogResult> onClosed) override;
  void ShowSuccessDialog(Callback<DialogResult> onClosed) override;
  void ShowInfo(const std::string& content, Callback<> onClosed) override;
  bool ShowError(const std::string& content, const std::string& errorCode, Callback<> onClosed) override;
  void ShowGoToStoreReviewDialog(Callback<> onClosed) override;
  void ShowEmailSupportDialog(Callback<> onClosed) override;
  void ShowAdvertisementOverlay(Callback<> onClosed) override;
  void ShowLoadingOverlay(const std::string& content) override;
  void HideLoadingOverlay() override;

  // Ok means "send it".
  void ShowBugReportView(Callback<DialogResult> onClosed);
  void ShowLinkedTextDialogView(const std::string& content, Callback<> onClosed, const std::string& link,
                                const std::string& emailSubject, bool isEmail);
  void ShowPushNotificationsExplanationDialog(Callback<DialogResult> onResult);
  // Their commands stay on the navigation stack, where they do nothing.
  void DestroyAllDialogs();
  // Says that this device could not open the web or mail address, and shows it. Every link that fails comes here.
  void ShowUnopenedAddress(const std::string& url);

 protected:
  void OnInitialize() override;

 private:
  template <class View>
  Ref<View> Open(const char* path);
  void HandleEnjoymentAnswer(DialogResult answer);
  void HandleRatingAnswer(DialogResult answer);

  std::optional<std::string> lastErrorText;
  float lastErrorTime = 0;
  Ref<DialogView> loadingOverlay;
};

}  // namespace KanvoVesko::UI

namespace KanvoVesko {
using UI::DialogService;
}
