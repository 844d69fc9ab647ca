#pragma once

#include <deque>

#include "foundation/Prelude.h"

namespace Engine {
class UiText;
class UiTextInput;
}  // namespace Engine

namespace Wenmoor::UI {

// The developers' console: the end of the log, and a command line with completion. The commands and Echo are static,
// so services use them whether or not the panel shows.
class ConsoleView : public Component {
 public:
  using Arguments = std::vector<std::string>;
  using Command = Callback<Arguments>;

  static constexpr int History = 40;
  // For Assets::LoadTemplate.
  static constexpr const char* TemplateAddress = "ConsoleView";

  Ref<UiText> output;
  Ref<UiText> autofillPreview;  // lies over the input
  Ref<UiTextInput> input;
  Ref<Node> showButton;
  Ref<Node> consoleView;

  // Empty until one has been made from its template.
  static Ref<ConsoleView> Instance();

  // Replaces a command of the same name. Both work without a console.
  static void RegisterCommand(const std::string& command, Command callback);
  static void ExecuteCommand(const std::string& command, const Arguments& args = {});
  // Shows once in the console and once in the log, after EchoTag; dropped without a console.
  static void Echo(const std::string& message, LogLevel logType = LogLevel::Info);
  static constexpr std::string_view EchoTag = "Console: ";

  // The commands that begin so, in any case.
  static std::vector<std::string> GetPotentialCommandMatches(const std::string& partialString);
  // Their longest common beginning.
  static std::string GetClosestPartialCommandMatch(const std::vector<std::string>& potentialMatches);

  void ExecuteCommandLine();
  void ShowConsoleView();
  void HideConsoleView();

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  void RegisterBuiltInCommands();
  void HandleLog(const LogEntry& entry);
  void AddLine(std::string line);
  void Complete();
  void ShowPreview();

  std::deque<std::string> log;
};

}  // namespace Wenmoor::UI
