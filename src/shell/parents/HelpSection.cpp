/*
 * Fills the help tab at each showing and takes a bug report through to its upload. Opening the tab
 * decides whether the report button appears and makes the rows for the questions; hiding it
 * removes the rows and listeners. A tap on the button opens a dialog, whose result can start the
 * upload, and either outcome of the upload ends in a message to the user.
 */
#include "shell/parents/HelpSection.h"

#include "engine/assets/Translations.h"
#include "engine/platform/Links.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/support/FileSystemService.h"
#include "foundation/support/SupportIdentifier.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/dialogs/DialogService.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::UI {
namespace {

using Logs::IFileSystemService;
using ServiceContainer::GetService;

void ShowUploadError(const std::string& errorCode) {
  GetService<IDialogService>()->ShowError(ScriptLocalization::UI::bug_report_fail(), errorCode, {});
}

}  // namespace

std::pair<std::string, std::string> HelpSection::GetQuestionAndAnswerForPlatform(const FAQItem& item) {
  const auto lists = [&](Platform platform) { return Contains(item.Platforms, platform); };
  // None wins over everything else, and an empty list matches nothing. {All} and {Amazon,
  // GooglePlay} pass, while {Amazon} and {None, All} give two empty strings.
  if (lists(Platform::None) || !(lists(Platform::All) || lists(Platform::GooglePlay))) return {};
  return {item.AndroidQuestion, item.AndroidAnswer};
}

bool HelpSection::CanSendBugReport() {
  const auto uploader = GetService<IFileSystemService>();
  // BugReportSent is static, so one successful upload keeps the button hidden at later showings
  // too, even in another section object.
  return uploader && uploader->IsEnabled() && !BugReportSent && !SupportIdentifierService::GetUUID().empty();
}

void HelpSection::OnEnable() {
  LogParentCenterScreen(AnalyticsConstants::ScreenNames::Help);
  SetTitle(ScriptLocalization::ParentCenter::help_title());
  const bool canSend = CanSendBugReport();
  sendBugReportButton->GetNode()->SetActive(canSend);
  if (canSend) sendBugReportButton->onClick.Add(this, &HelpSection::SendBugReport);
  FAQData->EachItem([this](const FAQItem& item) { AddRow(item); });
}

void HelpSection::OnDisable() {
  for (const Subscription& upload : std::exchange(disposables, {})) upload.Dispose();
  if (sendBugReportButton) sendBugReportButton->onClick.RemoveAll();
  for (; !faqItems.empty(); faqItems.pop_back()) {
    const Ref<Node> row = faqItems.back();
    if (!row) continue;
    row->SetActive(false);  // it can no longer be tapped, nor stand beside the rows of a showing in this same step
    Destroy(row);
  }
}

void HelpSection::AddRow(const FAQItem& item) {
  const auto [question, answer] = GetQuestionAndAnswerForPlatform(item);
  // Both texts are needed: a question without an answer gets no row.
  if (question.empty() || answer.empty()) return;
  // Remembered before the check for FAQ, so OnDisable also destroys a row that lacks the
  // component.
  faqItems.push_back(FAQTemplate.Instantiate(FAQParent));
  const Ref<FAQ> row = faqItems.back()->Get<FAQ>();
  if (!row) return;
  row->SetID(item.ID);
  row->SetQuestion(Translations::Get(question));
  row->SetAnswer(Translations::Get(answer));
  if (!item.HasLink()) return;
  row->AnswerButton()->SetInteractable(true);
  // The link is copied into the listener, which therefore doesn't depend on item once this call
  // has ended.
  row->AnswerButton()->onClick.Add(this, [link = item.Link] { Links::Open(link); });
}

void HelpSection::SendEmail(const std::string& address) { Utils::SendEmail(address, SupportMail::SupportSubject()); }

void HelpSection::SendBugReport() {
  // ShowBugReportView is called on the concrete DialogService, so with another implementation the
  // tap does nothing.
  if (const auto dialogs = GetService<IDialogService>().As<DialogService>()) {
    dialogs->ShowBugReportView({this, &HelpSection::OnBugReportSent});
  }
}

void HelpSection::OnBugReportSent(DialogResult result) {
  if (result == DialogResult::Cancel) return;
  const auto uploader = GetService<IFileSystemService>();
  if (!uploader) return ShowUploadError("service not available");
  disposables.push_back(uploader->UploadBugReport().Subscribe(this, &HelpSection::HandleUploaded,
                                                              {this, &HelpSection::HandleUploadFailed}));
}

void HelpSection::HandleUploaded() {
  // Set only on success: after a failure the button stays and the report can be tried again.
  BugReportSent = true;
  sendBugReportButton->GetNode()->SetActive(false);
  GetService<IDialogService>()->ShowInfo(ScriptLocalization::UI::bug_report_success(), {});
}

void HelpSection::HandleUploadFailed(const std::string& message) {
  Log::Error("[HelpSection] - upload bug reported, failed with message {}", message);
  ShowUploadError(message);
}

}  // namespace KanvoVesko::UI
