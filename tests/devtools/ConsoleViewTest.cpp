/*
 * Checks the command console both through its window, with typed text and keys, and through its
 * static calls, which also work when no console exists. The fixture opens the console and puts the
 * focus in its input, so each test can type at once.
 */
#include "devtools/console/ConsoleView.h"

#include "content/services/ServiceAssets.h"
#include "engine/assets/Assets.h"
#include "engine/formats/Texts.h"
#include "engine/ui/Ui.h"
#include "tests/support/Fingers.h"

namespace Testing {
namespace {

using UI::ConsoleView;

class CommandConsole : public testing::Test {
 protected:
  void SetUp() override {
    Content::RegisterServiceAssets();
    console = Assets::LoadTemplate<ConsoleView>(ConsoleView::TemplateAddress).Instantiate();
    Step();
    Finger().Tap("ShowConsole");
    Finger().Tap(console->input);
  }

  void Type(const std::string& text, KeyboardKey key) {
    Input::Inject::Text(text);
    Input::Inject::KeyStroke(key);
    Step(3);
  }
  Strings Lines() const { return Texts::Split(console->output->Text(), '\n'); }

  Ref<ConsoleView> console;
};

TEST_F(CommandConsole, ReturnRunsACommandWithArgumentsOnce) {
  EXPECT_EQ(console->Name(), "(Singleton) Console View");
  TakeInfos();
  Type("echo   x", KeyboardKey::Enter);
  // The line is split at single spaces, so the two extra ones become empty arguments, and joining
  // the arguments again gives two spaces before the x.
  EXPECT_THAT(Lines(), ElementsAre("ConsoleView Initialized", "<color=#BBB>> echo   x</color>", "<b>  x</b>"));
  EXPECT_THAT(TakeInfos(), ElementsAre("Console:   x"));
  EXPECT_EQ(console->input->Text(), "");

  Type("ECHO", KeyboardKey::Enter);
  // Running a command minds the case of its name, while the completion below does not.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'ECHO' is not a recognised command, did you mean echo.")));
}

TEST_F(CommandConsole, PreviewsAndCompletesAndThenListsTheMatches) {
  for (const char* name : {"remote_cfg_info", "remote_cfg_add"}) ConsoleView::RegisterCommand(name, {});
  Type("REM", KeyboardKey::End);
  // The letters already typed are repeated in a fully transparent colour, so that the rest lines
  // up behind them. The preview stops where the two names part.
  EXPECT_EQ(console->autofillPreview->Text(), "<color=#0000>REM</color>ote_cfg_");
  Type("", KeyboardKey::Tab);
  EXPECT_EQ(console->input->Text(), "remote_cfg_");
  // Nothing more can be completed now, so this Tab lists the matches instead.
  Type("", KeyboardKey::Tab);
  EXPECT_THAT(Lines(), ElementsAre(testing::_, "<b>remote_cfg_info</b>", "<b>remote_cfg_add</b>"));
}

TEST_F(CommandConsole, HelpListsTheCommandsInTheOrderTheyCameIn) {
  ConsoleView::RegisterCommand("about", {});
  ConsoleView::RegisterCommand("echo", {});  // replaced in its place
  Type("help", KeyboardKey::Enter);
  EXPECT_THAT(Lines(),
              ElementsAre(testing::_, testing::_, "<b>echo</b>", "<b>help</b>", "<b>clear</b>", "<b>about</b>"));
}

TEST(ConsoleCommands, RunWithoutAConsole) {
  Strings heard;
  // Replaces its own command while it runs and then reads its captured name, which would be gone
  // if the running closure were destroyed with the old entry.
  const auto noteOnce = [&heard, name = std::string("note")](const Strings& args) {
    ConsoleView::RegisterCommand("note", {});
    heard = {name, args.at(1)};
  };
  ConsoleView::RegisterCommand("note", {Unowned, noteOnce});
  ConsoleView::ExecuteCommand("note", {"a", "b"});
  ConsoleView::Echo("dropped");
  EXPECT_THAT(heard, ElementsAre("note", "b")) << "a command outlives its own replacement";
  EXPECT_THAT(TakeInfos(), IsEmpty());
}

TEST_F(CommandConsole, KeepsTheLastFortyLinesWhileHidden) {
  console->GetNode()->SetActive(false);
  for (int i = 0; i < ConsoleView::History; ++i) Log::Warning("{}", i);
  EXPECT_EQ(CountOf(Lines()), ConsoleView::History);
  // The greeting has been pushed out, so the oldest line left is the first warning.
  EXPECT_EQ(Lines().front(), "<color=#FFC>0</color>");
  ConsoleView::ExecuteCommand("clear");
  EXPECT_THAT(Lines(), ElementsAre(""));
  TakeInfos();
  ConsoleView::Echo("still here");
  EXPECT_THAT(Lines(), ElementsAre("", "<b>still here</b>"));
  EXPECT_THAT(TakeInfos(), ElementsAre("Console: still here"));
}

}  // namespace
}  // namespace Testing
