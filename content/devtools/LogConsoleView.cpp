/*
 * Builds the debug window's log tab: a toolbar, a list of entries and below it the text of one
 * entry in full. BuildConsole makes a ConsoleUI first and passes it to the three parts, which wire
 * their buttons to it and store their widgets in it. The list is left empty; ConsoleUI gets a
 * template that builds the row for an entry. The factory at the end only wraps the console's
 * builder under a name.
 */
#include "content/devtools/DebugWindowParts.h"
#include "devtools/window/log/ConsoleUI.h"

namespace Content::DeveloperTools {
namespace {

using namespace DebugWindow::UI;

constexpr float DetailShare = 0.3f;  // of the tab's height
constexpr float LevelWidth = 150, CopyWidth = 150;
constexpr Ui::TextStyle LogStyle = Plain.Sized(26);

void BuildRow(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(Ui::Shape(Ui::On(root), {}, Ui::Colors::Well, 6)), {}, 0, Insets::Symmetric(10, 4));
  const auto message = root->Add<LogMessageUI>();
  message->infoColor = Ui::Colors::SoftText;
  message->warningColor = Palette::Darker(Palette::Orange, 0.15f);
  message->errorColor = Palette::Darker(Palette::Red, 0.1f);
  message->logLevelLabel = PlainLabel(row, "Level", {}, Strong.Sized(LogStyle.size)).Width(LevelWidth);
  message->logMessageLabel = PlainLabel(row, "Message", {}, LogStyle).Grow();
  // Ui::On put the shape and the row on the root itself, so the whole entry is the button.
  message->button = Ui::MakeButton(root);
}

// One switch for any of the console's bool settings: the member pointer says which one the handler
// writes.
void AddSwitch(Ui::Parent bar, const char* name, Ref<ConsoleUI> console, bool ConsoleUI::* setting) {
  constexpr float TickSize = 26;
  const auto chip = Ui::Row(Ui::On(Ui::HitArea(bar, name)), {}, 6, Insets::Symmetric(4, 0)).MinHeight(LineHeight);
  const auto box = Ui::Shape(chip, "Box", Palette::Lighter(Palette::Sky, 0.2f), 8).Size(TickSize + 10, TickSize + 10);
  PlainLabel(chip, "Label", name, LogStyle);
  const auto toggle = chip.GetNode()->Add<UiToggle>();
  toggle->mark = Ui::Icon(box, "tick", TickSize, Palette::Navy).GetNode();
  // Only the tick is set here, without an event, and not the console's setting. The two agree as
  // long as ConsoleUI starts these settings as true.
  toggle->SetOnSilently(true);
  toggle->onChanged.Wire(console, [console, setting](bool isOn) {
    (*console).*setting = isOn;
    console->UpdateForFilters();
  });
}

void AddToolbar(Ref<Node> root, Ref<ConsoleUI> console) {
  const auto bar = Ui::Row(root, "Toolbar", SmallGap / 2).Dock(Anchor::Top, LineHeight);
  AddSwitch(bar, "Errors", console, &ConsoleUI::ShowErrors);
  AddSwitch(bar, "Warnings", console, &ConsoleUI::ShowWarnings);
  AddSwitch(bar, "Infos", console, &ConsoleUI::ShowInfos);
  AddSwitch(bar, "Follow", console, &ConsoleUI::ScrollToEndOnLog);
  Ui::Spacer(bar);
  SmallButton(bar, "ToTop", "Top")->onClick.Wire(console, &ConsoleUI::ScrollToTop);
  SmallButton(bar, "ToEnd", "End")->onClick.Wire(console, &ConsoleUI::ScrollToEnd);
}

void AddList(Ref<Node> root, Ref<ConsoleUI> console) {
  const auto paper = Ui::Shape(root, "List", Ui::Colors::Paper, CornerRadius);
  // The list takes the upper 70% of the tab. Its margins leave 12 above the detail and 56 + 12 =
  // 68 at the top for the toolbar.
  paper.Fill({0, SmallGap, 0, LineHeight + SmallGap}, {0, DetailShare}, Anchor::TopRight);
  console->logScrollView = Ui::ScrollList(paper, "Entries", Ui::Scroll::Vertical, 4, {10, 10, Ui::Gap, 10});
  console->logListParent = console->logScrollView->content->GetNode();
  console->logMessageUITemplate = {"Entry", BuildRow};
}

void AddDetail(Ref<Node> root, Ref<ConsoleUI> console) {
  const auto area = Ui::Box(root, "Detail").Fill({}, Anchor::BottomLeft, {1, DetailShare});
  // Leaves 150 + 12 = 162 on the right for the column of copy buttons.
  const auto paper = Ui::Shape(area, "Paper", Ui::Colors::Paper, CornerRadius).Fill({.right = CopyWidth + SmallGap});
  console->detailedViewScrollView = Ui::ScrollList(paper, "Scroll", Ui::Scroll::Vertical, 0, Insets::Symmetric(20, 10));
  console->detailLog = PlainLabel(console->detailedViewScrollView->content, "DetailText", {}, LogStyle);

  const auto buttons = Ui::Column(area, "Buttons", SmallGap / 2).Dock(Anchor::MiddleRight, CopyWidth);
  SmallButton(buttons, "CopyEntry", "Copy")->onClick.Wire(console, &ConsoleUI::CopyDetailedLogToClipboard);
  SmallButton(buttons, "CopyAll", "Copy all")->onClick.Wire(console, &ConsoleUI::CopyLogHistoryToClipboard);
}

void BuildConsole(Ref<Node> root) {
  // Gives the root a box of its own, which the docked and filled parts below are laid out in.
  Ui::Box(Ui::On(root), {});
  const auto console = root->Add<ConsoleUI>();
  AddToolbar(root, console);
  AddList(root, console);
  AddDetail(root, console);
}

}  // namespace

std::shared_ptr<DebugWindow::FactoryAsset> MakeConsoleViewFactory() {
  const auto factory = std::make_shared<ConsoleViewFactory>();
  factory->name = "ConsoleViewFactory";
  factory->consoleUiTemplate = {"LogConsole", BuildConsole};
  return factory;
}

}  // namespace Content::DeveloperTools
