/*
 * Registers the developer console's template, the review configuration and the cross-promotion
 * builder. BuildConsole adds the ConsoleView first, because the buttons are wired to it, and then
 * fills in its fields as the widgets are made. The log and the command bar share the panel's
 * height, so both work from CommandBarHeight.
 */
#include "content/services/ServiceAssets.h"

#include "content/services/CrossPromoScreens.h"
#include "content/ui/UiKit.h"
#include "devtools/console/ConsoleView.h"
#include "engine/assets/Assets.h"
#include "services/platform/InAppReview.h"

namespace Content {
namespace {

using Wenmoor::UI::ConsoleView;

// Far above the app shell's overlays, the highest of which is at 900, so the console can be
// reached over them.
constexpr int ConsoleSortOrder = 30000;
constexpr float CommandBarHeight = 96;
constexpr Color ConsoleColor = Color::Hex(0x161b2e, 0.94f);
constexpr Ui::TextStyle LogStyle = Ui::Body.Sized(24).In(Palette::White);

// The newest line stays at the bottom; older ones run out of the top.
Ref<UiText> AddLog(Ref<Node> panel) {
  // The bottom inset equals the command bar's docked height; change the two together or the log
  // runs under the bar.
  const auto window = Ui::Box(panel, "Log").Fill({Ui::Margin, CommandBarHeight + 2 * Ui::Gap, Ui::Margin, Ui::Gap});
  window.GetNode()->Add<UiMask>();
  // Starts with no height at the bottom edge and grows upwards with its text, until the mask cuts
  // it off.
  const auto output = Ui::Label(window, "Output", {}, LogStyle).Dock(Anchor::Bottom, 0).Fit();
  output->SetMinFontSize(0);
  output->SetMarkup(true);
  return output;
}

void AddCommandBar(Ref<Node> panel, Ref<ConsoleView> console) {
  const auto bar =
      Ui::Row(panel, "CommandBar", Ui::Gap, Insets::All(Ui::Gap)).Dock(Anchor::Bottom, CommandBarHeight + 2 * Ui::Gap);
  console->input = Ui::TextInput(bar, "Input", "help").Grow();
  console->input->keepFocusOnSubmit = true;
  console->autofillPreview = Ui::Label(console->input->display, "Preview", {}, Ui::Body.In(Palette::Tin));
  console->autofillPreview->SetMarkup(true);
  Ui::TextButton(bar, "Run", "Run")->onClick.Wire(console, &ConsoleView::ExecuteCommandLine);
  Ui::TextButton(bar, "Hide", "Hide", Ui::Emphasis::Quiet)->onClick.Wire(console, &ConsoleView::HideConsoleView);
}

void BuildConsole(Ref<Node> root) {
  const Ref<ConsoleView> console = root->Add<ConsoleView>();
  const auto screen = Ui::SafeArea(Ui::Canvas(root, "ConsoleCanvas", ConsoleSortOrder));
  const auto show = Ui::TextButton(screen, "ShowConsole", "Console").Pin(Anchor::BottomLeft, Vec2(Ui::Gap));
  show->onClick.Wire(console, &ConsoleView::ShowConsoleView);
  console->showButton = show.GetNode();
  // Has to be set before the next two calls, which build inside it. Made after the "ShowConsole"
  // button, the open panel lies over that button.
  console->consoleView = Ui::Backdrop(screen, ConsoleColor).Named("ConsolePanel").Hidden().GetNode();
  console->output = AddLog(console->consoleView);
  AddCommandBar(console->consoleView, console);
}

std::shared_ptr<InAppReviewConfiguration> MakeReviewConfiguration() {
  auto configuration = std::make_shared<InAppReviewConfiguration>();
  configuration->SetAppStoreId("id0000000000");  // the app is in no store yet
  return configuration;
}

}  // namespace

void RegisterServiceAssets() {
  Assets::RegisterTemplate(ConsoleView::TemplateAddress, {"Console View", BuildConsole});
  Assets::Register<InAppReviewConfiguration>(InAppReviewConfiguration::Address, MakeReviewConfiguration);
  CrossPromoScreens::Register();
}

}  // namespace Content
