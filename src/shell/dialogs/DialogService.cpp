/*
 * Opens each dialog as a new view under this service's node and hands it the caller's callback,
 * which the view runs when it is done. Of the open views it remembers only the loading overlay,
 * because that one is closed from code. The rating request is a chain in which each answer handler
 * decides on the next step. Failed links also end up here, as error dialogs.
 */
#include "shell/dialogs/DialogService.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Links.h"
#include "foundation/contracts/IConfigurationService.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/dialogs/DialogViews.h"
#include "shell/links/AppStoreHandler.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::UI {
namespace {

constexpr float RepeatedErrorSeconds = 1;

// Gives an empty string both for a missing service and for a missing value. A caller that has to
// tell these apart must check the service itself, as OpenOwnStorePage does.
std::string Configured(const char* key) {
  const auto configuration = ServiceContainer::GetService<IConfigurationService>();
  return configuration ? configuration->TryGetValue(key).value_or("") : "";
}

void OpenOwnStorePage() {
  if (!ServiceContainer::GetService<IConfigurationService>()) {
    return Log::Error("DialogService::ShowGoToStoreReviewDialog - IConfigurationService is NULL!");
  }
  const std::string appId = Configured("AppsFlyer.ProdAppKey");
  if (appId.empty()) return Log::Error("DialogService::ShowGoToStoreReviewDialog - Invalid or missing appStorePath!");
  const auto store = ServiceContainer::GetService<AppStore::IAppStoreHandler>();
  if (!store) return Log::Error("DialogService::ShowGoToStoreReviewDialog - IAppStoreHandler is NULL!");
  store->OnOpenAppInStore(appId, true);
}

}  // namespace

std::string SupportMail::Address() { return Configured("Support.Address"); }
std::string SupportMail::SupportSubject() { return Configured("Support.Subject"); }
std::string SupportMail::FeedbackSubject() { return Configured("Support.FeedbackSubject"); }

// A view based on AbstractDialogView pushes its navigation command only when it is initialised, so
// callers do that at once. Before that, its CloseDialog would pop a command that belongs to
// something else.
template <class View>
Ref<View> DialogService::Open(const char* path) {
  return Assets::LoadTemplate<View>(path).Instantiate(GetNode());
}

void DialogService::ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                                   Callback<DialogResult> onClosed) {
  Open<UserDialogView>(UserDialogViewPath)->InitializeView(content, buttons, std::move(onClosed));
}

void DialogService::ShowSuccessDialog(Callback<DialogResult> onClosed) {
  Open<UserDialogView>(SuccessDialogView)->InitializeView("", DialogButtonOptions::Ok, std::move(onClosed));
}

void DialogService::ShowInfo(const std::string& content, Callback<> onClosed) {
  Open<DialogView>(InfoDialogViewPath)->InitializeView(content, std::move(onClosed));
}

bool DialogService::ShowError(const std::string& content, const std::string& errorCode, Callback<> onClosed) {
  // Only the text is compared, not the code. The second counts from the last error shown, not the
  // last one dropped: with the same text at 0, 0.6 and 1.2 seconds, the middle one is dropped and
  // the third is shown. A dropped error returns false and its onClosed is not called. Before the
  // first error the optional is empty and equals no text, not even an empty one.
  if (content == lastErrorText && Time::Now() - lastErrorTime < RepeatedErrorSeconds) return false;
  lastErrorText = content;
  lastErrorTime = Time::Now();
  Open<ErrorDialogView>(ErrorDialogViewPath)->InitializeView(content, errorCode, std::move(onClosed));
  return true;
}

void DialogService::ShowGoToStoreReviewDialog(Callback<> /*onClosed*/) {
  // Must come before the question opens: closing pops the top command, which would otherwise be
  // the question's.
  HideLoadingOverlay();
  ShowUserDialog(ScriptLocalization::UI::app_rating_message(), DialogButtonOptions::NoYes,
                 {this, &DialogService::HandleEnjoymentAnswer});
}

// A view closed without a button answers Cancel, which takes the same path as No and leads to the
// feedback mail.
void DialogService::HandleEnjoymentAnswer(DialogResult answer) {
  if (answer == DialogResult::Yes) {
    ShowUserDialog(ScriptLocalization::UI::app_rating_message_yes(), DialogButtonOptions::NoYes,
                   {this, &DialogService::HandleRatingAnswer});
  } else {
    ShowLinkedTextDialogView(ScriptLocalization::UI::app_rating_message_no(), {}, SupportMail::Address(),
                             SupportMail::FeedbackSubject(), /*isEmail=*/true);
  }
}

void DialogService::HandleRatingAnswer(DialogResult answer) {
  if (answer == DialogResult::Yes) OpenOwnStorePage();
}

void DialogService::ShowEmailSupportDialog(Callback<> /*onClosed*/) {
  throw Error("DialogService::ShowEmailSupportDialog is not implemented");
}

// This overlay pushes no navigation command; it runs on its own timer and removes itself.
void DialogService::ShowAdvertisementOverlay(Callback<> onClosed) {
  Open<AdvertisementOverlayView>(AdvertisementOverlayPath)->SetCompleteAction(std::move(onClosed));
}

void DialogService::ShowLoadingOverlay(const std::string& content) {
  // Calls are not counted: a second one keeps the first overlay and its text, and a single
  // HideLoadingOverlay ends them all.
  if (loadingOverlay) return;
  loadingOverlay = Open<DialogView>(content.empty() ? BlockingOverlayPath : LoadingDialogViewPath);
  loadingOverlay->InitializeView(content, {});
}

void DialogService::HideLoadingOverlay() {
  // The member is cleared before the overlay closes, so code that runs during the closing already
  // finds no overlay and can open a new one.
  if (const auto overlay = std::exchange(loadingOverlay, nullptr)) overlay->CloseDialog();
}

void DialogService::ShowBugReportView(Callback<DialogResult> onClosed) {
  Open<BugReportDialogView>(BugReportView)
      ->InitializeView(ScriptLocalization::UI::bug_report_description(), std::move(onClosed));
}

void DialogService::ShowLinkedTextDialogView(const std::string& content, Callback<> onClosed, const std::string& link,
                                             const std::string& emailSubject, bool isEmail) {
  Open<LinkTextDialogView>(LinkedTextDialogViewPath)
      ->InitializeLinkDialog(content, std::move(onClosed), link, emailSubject, isEmail);
}

// The "maybe later" button answers No, while closing the view without a button answers Cancel.
void DialogService::ShowPushNotificationsExplanationDialog(Callback<DialogResult> onResult) {
  Open<UserDialogView>(UserDialogViewPath)
      ->InitializeView(ScriptLocalization::UI::RemoteNotification_PopUp_UserNotice(),
                       AdditionalDialogButtonOptions::MaybelaterYes, std::move(onResult));
}

void DialogService::OnInitialize() { Links::OnOpenFailed().Add(this, &DialogService::ShowUnopenedAddress); }

// A mail shows only its address, without the subject.
void DialogService::ShowUnopenedAddress(const std::string& url) {
  constexpr std::string_view MailScheme = "mailto:";
  const bool isMail = url.starts_with(MailScheme);
  // For "mailto:box?subject=Hi" the scheme takes 7 characters and the question mark is at 10, so 3
  // characters from 7 give "box". Without a question mark, find returns npos, the count stays
  // huge, and substr stops at the end of the string.
  const std::string address = isMail ? url.substr(MailScheme.size(), url.find('?') - MailScheme.size()) : url;
  const std::string message =
      isMail ? ScriptLocalization::UI::ui_cannot_open_mail() : ScriptLocalization::UI::ui_cannot_open_page();
  // Going through ShowError means that repeated taps on the same broken link within a second show
  // one dialog.
  ShowError(message + "\n\n" + address, "", {});
}

// Removes the nodes without going through HandleBack, so the views' callbacks are not run. The
// overlay is forgotten as well, since its node went with the others.
void DialogService::DestroyAllDialogs() {
  HierarchyExtensions::DestroyAllChildren(GetNode());
  loadingOverlay = nullptr;
}

}  // namespace KanvoVesko::UI
