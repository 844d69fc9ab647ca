/*
 * Keeps the console's commands and turns log entries and typed lines into the panel's text. The
 * commands and the one live console sit in a state outside the class, so commands can be
 * registered and run before a console exists. A submitted line goes through ExecuteCommandLine to
 * ExecuteCommand and the command's callback. Echo and the log both end in HandleLog, which colours
 * the text and hands it to AddLine.
 */
#include "devtools/console/ConsoleView.h"

#include "engine/formats/Texts.h"
#include "engine/ui/controls/UiTextInput.h"

namespace Wenmoor::UI {
namespace {

struct ConsoleState {
  Ref<ConsoleView> instance;
  // In the order of their first registration, which help and completion keep.
  std::vector<std::pair<std::string, ConsoleView::Command>> commands;
  // Set while Echo writes to the log, so that HandleLog drops the copy which comes back.
  bool echoing = false;
};

// Built on the first call, so a static initialiser elsewhere can already register a command. It is
// not destroyed at exit, so late calls still find it.
ConsoleState& State() {
  [[clang::no_destroy]] static ConsoleState state;
  return state;
}

// Compares the case too, unlike completion. The pointer goes stale once RegisterCommand adds a
// name, as the vector may move its entries.
ConsoleView::Command* FindCommand(const std::string& name) {
  const auto found = std::ranges::find(State().commands, name, &std::pair<std::string, ConsoleView::Command>::first);
  return found == State().commands.end() ? nullptr : &found->second;
}

std::string AsError(const std::string& text) { return fmt::format("<color=#FBB>{0}</color>", text); }

void EchoEach(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ConsoleView::Echo(line);
}

void EchoArguments(ConsoleView::Arguments args) {
  if (!args.empty()) ConsoleView::Echo(Texts::Join(args, " "));
}

void EchoHelp(ConsoleView::Arguments args) {
  if (!args.empty()) return EchoEach(ConsoleView::GetPotentialCommandMatches(args.front()));
  for (const auto& [name, command] : State().commands) ConsoleView::Echo(name);
}

}  // namespace

Ref<ConsoleView> ConsoleView::Instance() { return State().instance; }

void ConsoleView::RegisterCommand(const std::string& command, Command callback) {
  if (Command* known = FindCommand(command)) {
    *known = std::move(callback);
  } else {
    State().commands.emplace_back(command, std::move(callback));
  }
}

void ConsoleView::ExecuteCommand(const std::string& command, const Arguments& args) {
  if (const Command* found = FindCommand(command)) {
    const Command callback = *found;  // it may register another under its own name
    return callback(args);
  }
  // "Help" is not found because of its capital, but matching ignores case here, so the answer
  // suggests help.
  const std::vector<std::string> matches = GetPotentialCommandMatches(command);
  Echo(matches.empty()
           ? fmt::format("'{0}' is not a recognised command.", command)
           : fmt::format("'{0}' is not a recognised command, did you mean {1}.", command, Texts::Join(matches, ", ")),
       LogLevel::Error);
}

void ConsoleView::Echo(const std::string& message, LogLevel logType) {
  if (!Instance()) return;
  // The log gets the tagged text with the flag set; then HandleLog is called directly with it
  // cleared, or it would drop this message too. The earlier value returns at the end, so an Echo
  // within another leaves the outer one's flag as it was.
  const bool wasEchoing = std::exchange(State().echoing, true);
  Log::Write(logType, std::string(EchoTag) + message);
  State().echoing = false;
  const std::string trace = logType == LogLevel::Exception ? StackTrace::Capture().ToString() : "";
  Instance()->HandleLog({logType, "<b>" + message + "</b>", trace});
  State().echoing = wasEchoing;
}

std::vector<std::string> ConsoleView::GetPotentialCommandMatches(const std::string& partialString) {
  std::vector<std::string> matches;
  if (partialString.empty()) return matches;
  const std::string beginning = Texts::ToLower(partialString);
  for (const auto& [name, command] : State().commands) {
    if (Texts::ToLower(name).starts_with(beginning)) matches.push_back(name);
  }
  return matches;
}

std::string ConsoleView::GetClosestPartialCommandMatch(const std::vector<std::string>& potentialMatches) {
  if (potentialMatches.empty()) return {};
  // Cuts the first name back wherever another one differs. It counts characters and not bytes, so
  // a cut does not split one, and the result has the first name's own case: "Spawn" and "speed"
  // give "Sp".
  std::u32string common = Texts::ToCharacters(Texts::ToLower(potentialMatches.front()));
  for (const std::string& match : potentialMatches) {
    const std::u32string lower = Texts::ToCharacters(Texts::ToLower(match));
    common.erase(std::ranges::mismatch(common, lower).in1, common.end());
  }
  return Texts::FirstCharacters(potentialMatches.front(), common.size());
}

void ConsoleView::ExecuteCommandLine() {
  const std::string line = input->Text();
  if (line.empty()) return;
  AddLine(fmt::format("<color=#BBB>> {0}</color>", line));
  const Arguments parts = Texts::Split(Texts::Trim(line), ' ');
  input->SetText({});
  ExecuteCommand(parts.at(0), {parts.begin() + 1, parts.end()});
}

void ConsoleView::ShowConsoleView() {
  showButton->SetActive(false);
  consoleView->SetActive(true);
}

void ConsoleView::HideConsoleView() {
  showButton->SetActive(true);
  consoleView->SetActive(false);
}

void ConsoleView::OnCreate() {
  // A second console switches itself off before it registers anything, so the first keeps its
  // commands and its place in State.
  if (Instance()) return SetEnabled(false);
  State().instance = this;
  GetNode()->MakePersistent();
  GetNode()->SetName("(Singleton) Console View");
  RegisterBuiltInCommands();
  if (input) input->onSubmit.Add(this, &ConsoleView::ExecuteCommandLine);
  Log::OnMessage().Add(this, &ConsoleView::HandleLog);
  Log::Info("ConsoleView Initialized");
}

void ConsoleView::OnTick() {
  if (!consoleView || !consoleView->IsActive()) return;
  if (input->HasFocus() && Input::WasPressed(KeyboardKey::Tab)) Complete();
  ShowPreview();
}

void ConsoleView::RegisterBuiltInCommands() {
  RegisterCommand("echo", EchoArguments);
  RegisterCommand("help", EchoHelp);
  const auto clear = [this] {
    log.clear();
    // An empty line is added because AddLine is what refreshes the output.
    AddLine({});
  };
  RegisterCommand("clear", {this, clear});
}

void ConsoleView::HandleLog(const LogEntry& entry) {
  if (State().echoing) return;
  switch (entry.level) {
    case LogLevel::Info: return AddLine(entry.message);
    case LogLevel::Warning: return AddLine(fmt::format("<color=#FFC>{0}</color>", entry.message));
    case LogLevel::Error:
    case LogLevel::Assert: return AddLine(AsError(entry.message));
    case LogLevel::Exception: AddLine(AsError(entry.message)); return AddLine(AsError(entry.trace));
  }
}

void ConsoleView::AddLine(std::string line) {
  log.push_back(std::move(line));
  // One line comes in at a time, so dropping one keeps the limit: the 41st pushes out the first.
  if (CountOf(log) > History) log.pop_front();
  if (output) output->SetText(Texts::Join({log.begin(), log.end()}, "\n"));
}

void ConsoleView::Complete() {
  const std::vector<std::string> matches = GetPotentialCommandMatches(input->Text());
  const std::string closest = GetClosestPartialCommandMatch(matches);
  if (closest.empty()) return;
  // The completion adds nothing to the text, so Tab lists the candidates instead. With the
  // built-in commands, "he" first becomes "help", and a second Tab echoes "help".
  if (closest.size() == input->Text().size()) return EchoEach(matches);
  input->SetText(closest);
  input->MoveCaretToEnd();
}

void ConsoleView::ShowPreview() {
  const std::string& typed = input->Text();
  const std::string closest = GetClosestPartialCommandMatch(GetPotentialCommandMatches(typed));
  // substr throws when it starts past the end, so the lengths are checked first. The typed part is
  // repeated in a transparent colour to push the rest into place: after "he" only "lp" is seen.
  const bool hasPreview = !closest.empty() && closest.size() >= typed.size() && !Texts::Contains(typed, " ");
  autofillPreview->SetText(hasPreview ? "<color=#0000>" + typed + "</color>" + closest.substr(typed.size()) : "");
}

}  // namespace Wenmoor::UI
