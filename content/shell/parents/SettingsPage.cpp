/*
 * Builds the parent centre's settings page as groups of rows, and ties each row's control to the
 * component that acts on it. BuildSettings adds the groups from top to bottom; the helpers make
 * the visible widgets first, then add a component to one of their nodes and give it references to
 * them. Bedtime and language need more than a switch, so their rows carry a button that goes with
 * a pop-up. Those pop-ups hang from the overlays parent, outside the page, and start hidden.
 */
#include "content/shell/parents/Pages.h"
#include "engine/assets/Translations.h"
#include "shell/navigation/PopUpNavigation.h"
#include "shell/parents/Bedtime.h"
#include "shell/parents/LanguageSelect.h"
#include "shell/parents/Sections.h"
#include "shell/parents/SettingToggles.h"

namespace Content::Parents {
namespace {

using namespace KanvoVesko::UI;

constexpr Color Accent = TabColors::Settings;
constexpr Color DeepAccent = Color::Hex(0xb85410);

Ui::Widget<UiColumn> AddGroup(Ui::Parent page, std::string name) {
  return Ui::Card(page, std::move(name), 4, Insets::Symmetric(Ui::Margin, 6));
}

Ui::Widget<UiRow> AddSetting(Ui::Parent group, const std::string& name, const char* icon, Color color,
                             const std::string& term, const std::string& noteTerm = {}) {
  // A divider goes between rows only: the first row finds the group empty and adds none. Anything
  // else put in a group beforehand would count as a row here.
  if (group.node->ChildCount() > 0) Ui::Divider(group);
  const auto line = Ui::Row(group, name + "Row", Ui::Gap, Insets::Symmetric(0, 8)).MinHeight(96);
  AddBadge(line, icon, color, 68);
  // The words grow to take the spare width, which pushes a control added to the returned line to
  // its far end.
  const auto words = Ui::Column(line, "Words", 0).Grow();
  Ui::Label(words, "Label", Ui::Term(term));
  if (!noteTerm.empty()) Ui::Label(words, "Note", Ui::Term(noteTerm), Ui::Caption);
  return line;
}

// Makes the switch and puts a Toggle component on its node. The typed reference is returned so
// that a caller can set fields of its own kind, as AddBedtime does with bedtimeButton.
template <class Toggle>
Ref<Toggle> AddSwitch(Ui::Parent line, std::string name) {
  constexpr float MarkSize = 26, MarkOffset = 28;
  const auto control = Ui::Switch(line, std::move(name));
  const auto toggle = control.GetNode()->Add<Toggle>();
  toggle->toggle = control;
  // Relies on Ui::Switch making a child called "Track". The marks are its children, the tick 28
  // left of its middle and the cross 28 right, so they don't overlap at a size of 26.
  const Ref<Node> track = control.GetNode()->Find("Track");
  toggle->toggleOnImage = Ui::Icon(track, "tick", MarkSize).Named("On").At(Anchor::Middle, {-MarkOffset, 0});
  toggle->toggleOffImage = Ui::Icon(track, "close", MarkSize).Named("Off").At(Anchor::Middle, {MarkOffset, 0});
  return toggle;
}

template <class Toggle>
void AddSwitchSetting(Ui::Parent group, const std::string& name, const char* icon, Color color,
                      const std::string& term) {
  // Held as the base WMToggle, so the same handler can be wired whichever Toggle the row was made
  // for.
  const Ref<WMToggle> toggle = AddSwitch<Toggle>(AddSetting(group, name, icon, color, term), name + "Switch");
  toggle->toggle->onChanged.Wire(toggle, &WMToggle::ToggleValueChanged);
}

// Shows a setting's value, and opens something to change it with.
Ui::Widget<UiButton> AddValueButton(Ui::Parent line, std::string name) {
  // The label starts empty. The component that shows the value finds it with
  // GetInChildren<UiText>, so the button should hold no other text before it.
  return Ui::TextButton(line, std::move(name), {}, Ui::Emphasis::Quiet, DeepAccent);
}

// A hidden card over a dimmed screen, which the back key closes. The card's parent is the whole of it.
Ui::Widget<UiColumn> AddPopUp(Ui::Parent overlays, std::string name, const std::string& titleTerm, float width) {
  // The hidden box holds both the backdrop and the card, so showing or hiding this one node does
  // it for the whole pop-up. The backdrop is added first to lie behind the card.
  const auto screen = Ui::Box(overlays, std::move(name)).Hidden();
  screen.GetNode()->Add<PopUpNavigation>();
  Ui::Backdrop(screen);
  // The width is fixed, while the height of 0 is a start that Fit replaces with what the content
  // needs.
  const auto card = Ui::Card(screen, "Card", 28, Insets::All(56)).Pin(Anchor::Middle, {}, {width, 0}).Fit();
  Ui::Label(card, "Title", Ui::Term(titleTerm), Ui::Title.Sized(56).Centred());
  // Callers add their content to the card and reach the node to show or hide through its Parent().
  return card;
}

Ref<BedtimeModeTimePickerNumberBox> AddHourBox(Ui::Parent row, std::string name, const std::string& term) {
  constexpr Vec2 WindowSize{320, 130};
  constexpr float ButtonSize = 116;
  const auto column = Ui::Column(row, std::move(name), 18).Width(WindowSize.x);
  // Keeps the 116-wide buttons at their own size instead of widening them to the column's 320.
  column->SetStretch(false);
  Ui::Label(column, "Label", Ui::Term(term), Ui::Heading.Sized(38).Centred().In(Ui::Colors::SoftText));
  const auto box = column.GetNode()->Add<BedtimeModeTimePickerNumberBox>();
  box->plusButton = Ui::IconButton(column, "Plus", "plus", Palette::Blue, ButtonSize);
  const auto window = Ui::Shape(column, "Window", Ui::Colors::Page, 32).Size(WindowSize.x, WindowSize.y);
  // Two labels share this window, and the mask clips whatever lies outside its 320 by 130, so a
  // number moved out of it disappears at the edge.
  window.GetNode()->Add<UiMask>();
  box->displayText = Ui::Label(window, "Hour", {}, Ui::Title.Centred());
  box->animationText = Ui::Label(window, "NextHour", {}, Ui::Title.Centred());
  box->minusButton = Ui::IconButton(column, "Minus", "minus", Palette::Blue, ButtonSize);
  return box;
}

Ref<Node> AddBedtimePicker(Ui::Parent overlays) {
  const auto card = AddPopUp(overlays, "BedtimePicker", "UI/ui_bedtime_mode", 900);
  const Ref<Node> view = card.GetNode()->Parent();
  // The picker sits on the pop-up's outer node, not on the card, and gets that same node as its
  // view.
  const auto picker = view->Add<BedtimeModeTimePicker>();
  picker->pickerView = view;
  const auto boxes = Ui::Row(card, "Hours", 0, Insets::Symmetric(Ui::Margin, 0));
  picker->fromHours = AddHourBox(boxes, "From", "UI/ui_start");
  // Takes up the width left over, which holds the two hour boxes apart at the sides of the row.
  Ui::Spacer(boxes);
  picker->toHours = AddHourBox(boxes, "To", "UI/ui_end");
  picker->doneButton = Ui::TextButton(card, "PickerOk", Ui::Term("UI/ui_done"), Ui::Emphasis::Strong, Accent);
  return view;
}

// The row has two controls that work together, a button for the hours and a switch. The button's
// component has to exist first, because the switch is given a reference to it in the last step.
void AddBedtime(Ui::Parent page, Ui::Parent overlays) {
  const auto line = AddSetting(AddGroup(page, "Bedtime"), "Bedtime", "moon", Palette::Navy, "UI/ui_bedtime_mode",
                               "ParentCenter/bedtime_mode_info-label");
  const auto trigger = AddValueButton(line, "BedtimeButton");
  const auto button = trigger.GetNode()->Add<BedtimeModeButton>();
  button->trigger = trigger;
  button->displayText = trigger->GetInChildren<UiText>();
  button->timePicker = AddBedtimePicker(overlays);
  button->onColor = DeepAccent;
  button->offColor = Ui::Colors::SoftText;
  AddSwitch<BedtimeModeToggle>(line, "BedtimeSwitch")->bedtimeButton = button;
}

// Fills the root of one language entry. The text is left empty for LanguageSelectButton, which is
// also told of language changes so that it can refresh its label.
void BuildLanguageEntry(Ref<Node> root) {
  const auto choice = Ui::Choice(Ui::On(root), {}, {});
  const auto entry = root->Add<LanguageSelectButton>();
  entry->label = choice->GetInChildren<UiText>();
  Translations::OnLanguageChanged().Wire(entry, &LanguageSelectButton::OnLocalize);
}

Ref<LanguageSelectDropdown> AddLanguageList(Ui::Parent overlays) {
  const auto card = AddPopUp(overlays, "LanguageList", "UI/ui_language", 760);
  const Ref<Node> view = card.GetNode()->Parent();
  const Ref<Node> entries = Ui::Column(card, "Languages", 8).GetNode();
  const auto list = entries->Add<LanguageSelectDropdown>();
  // The list gets recipes for an entry and a divider rather than finished rows, so the languages
  // themselves are not named here.
  list->languageSelectButtonTemplate = {"LanguageEntry", BuildLanguageEntry};
  list->dividerTemplate = {"Divider", [](Ref<Node> root) { Ui::Divider(Ui::On(root)); }};
  // On the same node as the list, and handed to it so that the entries can share one group, in
  // which choosing one releases the other.
  list->toggleGroup = entries->Add<UiToggleGroup>();
  list->languageSelectorView = view;
  // Float takes the cross out of the card's column, so it can sit on the corner without pushing
  // the title or the entries down.
  const auto cross = Ui::IconButton(card, "CloseLanguages", "close", Palette::Coral, 116).Float();
  cross.At(Anchor::TopRight, {-24, -24})->onClick.Wire(view, &Node::SetActive, false);
  return list;
}

void AddLanguage(Ui::Parent group, Ui::Parent overlays) {
  const auto list = AddLanguageList(overlays);
  const auto button =
      AddValueButton(AddSetting(group, "Language", "globe", Palette::Blue, "UI/ui_language"), "LanguageButton");
  // The counterpart of the cross in AddLanguageList: both call SetActive on the same node, here
  // with true and there with false.
  button->onClick.Wire(list->languageSelectorView, &Node::SetActive, true);
  // SetCurrentLanguage goes on the node of the button's text, not on the button.
  button->GetInChildren<UiText>()->GetNode()->Add<SetCurrentLanguage>()->languageSelector = list;
}

}  // namespace

// Expects an empty panel and the title and overlays of the screen around it. The rows appear in
// the order of these calls.
void BuildSettings(Ref<Node> panel, const Surroundings& around) {
  panel->Add<SettingsSection>()->titleField = around.title;
  const Ref<UiRect> page = AddPage(panel, "Page")->content;

  const auto general = AddGroup(page, "General");
  AddLanguage(general, around.overlays);
  AddSwitchSetting<MusicToggle>(general, "Music", "music", Palette::Pink, "UI/ui_music");
  AddSwitchSetting<EnglishVOToggle>(general, "Voices", "speech", Palette::Teal, "UI/ui_vo_selection_label");

  AddBedtime(page, around.overlays);

  const auto home = AddGroup(page, "HomeScreen");
  AddSwitchSetting<SeasonalBackgroundToggle>(home, "Seasons", "snowflake", Palette::Water,
                                             "ParentCenter/seasonal_settings_label");
  AddSwitchSetting<ComingSoonVisibilityToggle>(home, "ComingSoon", "star", Palette::Orange,
                                               "ParentCenter/coming_soon_settings_label");
  AddSwitchSetting<CrossPromoVisibilityToggle>(home, "CrossPromo", "heart", Palette::Violet,
                                               "UI/ui_crosspromo_feature");
}

}  // namespace Content::Parents
