/*
 * Shows the log history as a list of rows, with one chosen entry in full beside it. Messages that
 * arrive are only queued; the late tick turns them into rows, trims the oldest and scrolls if the
 * list should follow. Scroll requests are gathered as well and applied together at the end of the
 * frame. The installed service supplies the history, so one must exist before this starts.
 */
#include "devtools/window/log/ConsoleUI.h"

#include "devtools/LogLevelName.h"
#include "devtools/window/UiUtilities.h"
#include "engine/platform/Links.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/controls/UiScrollView.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::DebugWindow::UI {
namespace {

constexpr Vec2 TopOfList{0, 1}, EndOfList{0, 0};

Ref<ILogHistory> History() { return DebugServiceContainer::Require().LogHistory(); }

void ShowSafely(Ref<UiText> label, const std::string& text) {
  label->SetText(UiUtilities::GetValidStringForFont(label->GetTypeface(), text));
}

}  // namespace

void LogMessageUI::SetContent(const LogMessage& message, Callback<> onClick) {
  logMessage = message;
  // Without this, setting the content again would leave the earlier callback running on each click
  // too.
  button->onClick.RemoveAll();
  button->onClick.Add(std::move(onClick));
  logLevelLabel->SetText(fmt::format("[{0}]", LogLevelName(message.level)));
  const Color calmColor = message.level == LogLevel::Warning ? warningColor : infoColor;
  logLevelLabel->color = message.IsErrorType() ? errorColor : calmColor;
  ShowSafely(logMessageLabel, message.message);
}

void ConsoleUI::CopyDetailedLogToClipboard() { Clipboard::Write(detailedLogMessage); }

void ConsoleUI::CopyLogHistoryToClipboard() {
  std::string text;
  for (const LogMessage& message : History()->Messages()) text += message.ToString();
  // Takes the whole history, whatever the filters hide.
  Clipboard::Write(text);
}

void ConsoleUI::ScrollToTop() { RequestScroll(logScrollView, TopOfList); }

void ConsoleUI::ScrollToEnd() { RequestScroll(logScrollView, EndOfList); }

void ConsoleUI::UpdateForFilters() {
  // Hidden rows must be included, or a row once filtered out could never come back.
  for (const auto row : logListParent->GetAllInChildren<LogMessageUI>(IncludeInactive::Yes)) ApplyFilter(row);
}

void ConsoleUI::OnStart() {
  ShowErrors = ShowWarnings = ShowInfos = ScrollToEndOnLog = true;
  // The backlog is queued before subscribing, so it comes ahead of new messages and in the
  // history's order.
  for (const LogMessage& message : History()->Messages()) QueueMessage(message);
  History()->LogReceived().Add(this, &ConsoleUI::QueueMessage);
  ScrollToEnd();
}

void ConsoleUI::OnLateTick() {
  if (uiMessageQueue.empty()) return;
  // Decided before rows are added, because they change where the end is. With the option off, the
  // list still follows if the user has scrolled to the end.
  const bool follows = ScrollToEndOnLog || Approximately(logScrollView->NormalizedPosition(), EndOfList);
  // The queue is emptied first, so a message logged while rows are made waits for the next tick
  // instead of disturbing this loop. The trimming then matches the history: 100 kept and 3 new
  // rows make 103, and the 3 oldest go. They must go at once, since the loop counts the children
  // again.
  for (const LogMessage& message : std::exchange(uiMessageQueue, {})) AddRow(message);
  while (logListParent->ChildCount() > History()->Count()) DestroyNow(logListParent->Child(0));
  if (follows) ScrollToEnd();
}

void ConsoleUI::AddRow(const LogMessage& message) {
  const auto row = logMessageUITemplate.Instantiate(logListParent);
  // The row holds its own copy of the message, so a click does not depend on the history still
  // having it.
  row->SetContent(message, {this, [this, row] { ShowDetail(row->GetLogMessage()); }});
  ApplyFilter(row);
}

void ConsoleUI::ApplyFilter(Ref<LogMessageUI> row) const {
  const LogMessage& message = row->GetLogMessage();
  const bool showsCalm = message.level == LogLevel::Warning ? ShowWarnings : ShowInfos;
  row->GetNode()->SetActive(message.IsErrorType() ? ShowErrors : showsCalm);
}

void ConsoleUI::ShowDetail(const LogMessage& message) {
  detailedLogMessage = message.ToString();
  ShowSafely(detailLog, detailedLogMessage);
  RequestScroll(detailedViewScrollView, TopOfList);
}

void ConsoleUI::RequestScroll(Ref<UiScrollView> view, Vec2 position) {
  // A later request for the same view replaces the earlier one, and one running routine serves all
  // the views.
  scrollViewNormalizedPositions[view] = position;
  if (!scrolling.IsRunning()) scrolling = StartRoutine(ScrollRoutine());
}

// New rows have been laid out by the end of the frame.
Routine ConsoleUI::ScrollRoutine() {
  co_await WaitForEndOfFrame();
  // Takes the requests out before applying them, so that one made meanwhile goes into a new map.
  for (const auto& [view, position] : std::exchange(scrollViewNormalizedPositions, {})) {
    view->SetNormalizedPosition(position);
  }
}

}  // namespace Wenmoor::DebugWindow::UI
