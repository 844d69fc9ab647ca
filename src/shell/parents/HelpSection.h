#pragma once

#include "engine/streams/Stream.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/parents/FAQ.h"
#include "shell/parents/Sections.h"

namespace KanvoVesko::UI {

// The common questions, whose rows exist only while it shows, and the button that sends the run's log to support.
class HelpSection : public BaseSection {
 public:
  static inline bool BugReportSent = false;  // one a run is enough

  Ref<UiButton> sendBugReportButton;
  std::shared_ptr<FAQListData> FAQData;
  Template<Node> FAQTemplate;
  Ref<Node> FAQParent;

  // As terms; both are empty for an entry that is not meant for this edition.
  static std::pair<std::string, std::string> GetQuestionAndAnswerForPlatform(const FAQItem& item);
  void SendBugReport();
  void SendEmail(const std::string& address);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool CanSendBugReport();
  void AddRow(const FAQItem& item);
  void OnBugReportSent(DialogResult result);
  void HandleUploaded();
  void HandleUploadFailed(const std::string& message);

  std::vector<Ref<Node>> faqItems;
  std::vector<Subscription> disposables;
};

}  // namespace KanvoVesko::UI
