#pragma once

#include <map>

#include "devtools/window/DebugService.h"
#include "devtools/window/Views.h"

namespace Engine {
class UiButton;
class UiScrollView;
class UiText;
}  // namespace Engine

namespace Wenmoor::DebugWindow::UI {

// One row of the log.
class LogMessageUI : public Component {
 public:
  Color infoColor, warningColor, errorColor;
  Ref<UiText> logLevelLabel, logMessageLabel;
  Ref<UiButton> button;

  const LogMessage& GetLogMessage() const { return logMessage; }
  void SetContent(const LogMessage& message, Callback<> onClick);

 private:
  LogMessage logMessage;
};

// The overlay's tab for the log history: a list that can be filtered by level, and one entry in full.
class ConsoleUI : public Component {
 public:
  Ref<UiScrollView> logScrollView, detailedViewScrollView;
  Template<LogMessageUI> logMessageUITemplate;
  Ref<UiText> detailLog;
  Ref<Node> logListParent;

  // All on when it starts. After changing one of the first three, call UpdateForFilters.
  bool ShowErrors = true, ShowWarnings = true, ShowInfos = true;
  bool ScrollToEndOnLog = true;

  void CopyDetailedLogToClipboard();
  void CopyLogHistoryToClipboard();
  void ScrollToTop();
  void ScrollToEnd();
  void UpdateForFilters();

 protected:
  void OnStart() override;
  void OnLateTick() override;

 private:
  void QueueMessage(const LogMessage& message) { uiMessageQueue.push_back(message); }
  void AddRow(const LogMessage& message);
  void ApplyFilter(Ref<LogMessageUI> row) const;
  void ShowDetail(const LogMessage& message);
  void RequestScroll(Ref<UiScrollView> view, Vec2 position);
  Routine ScrollRoutine();

  std::vector<LogMessage> uiMessageQueue;
  std::string detailedLogMessage;
  std::map<Ref<UiScrollView>, Vec2> scrollViewNormalizedPositions;
  RoutineHandle scrolling;
};

class ConsoleViewFactory : public FactoryAsset, public IEngineCustomViewFactory {
 public:
  Template<ConsoleUI> consoleUiTemplate;

  std::string Title() const override { return "Console"; }
  void CreateCustomView(Ref<Node> parent) override { consoleUiTemplate.Instantiate(parent); }
  // The overlay destroys what a tab has made.
  void DestroyView(Ref<Node> /*parent*/) {}
};

}  // namespace Wenmoor::DebugWindow::UI
