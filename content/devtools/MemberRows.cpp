/*
 * Builds the rows with which the debug window shows and edits class members. The templates nest: a
 * member view holds rows for fields, lists, methods and labels; a field, list item or argument
 * holds a container; and the container gets a factory for text, slider, switch and colour inputs.
 * Each builder adds a component to the root and fills in its widget references.
 * MakeMemberViewFactory ties the templates together and builds no row itself.
 */
#include "content/devtools/DebugWindowParts.h"
#include "devtools/window/views/MemberViews.h"

namespace Content::DeveloperTools {
namespace {

using namespace DebugWindow::UI;
using namespace InputFields;

constexpr float NameWidth = 340, IndexWidth = 60, NumberWidth = 150, HexWidth = 210;
constexpr float RowGap = 8;

Ui::Widget<UiTextInput> AddTextInput(Ui::Parent parent) {
  const auto input = Ui::TextInput(parent, "Input").Height(LineHeight);
  input->display->SetFontSize(Plain.size);
  return input;
}

Ui::Widget<UiSlider> AddSlider(Ui::Parent parent, std::string name, Color color) {
  const auto slider = Ui::Slider(parent, std::move(name));
  // No touch area beyond the slider itself: in a colour field four of them are stacked only RowGap
  // / 2 = 4 apart, where wider areas would overlap.
  slider->Get<UiGraphic>()->touchMargin = 0;
  slider->fill->Get<UiImage>()->color = color;
  return slider;
}

void BuildTextField(Ref<Node> root) {
  root->Add<TextField>()->textInputField = AddTextInput(Ui::Row(Ui::On(root), {})).Grow();
}

void BuildToggleField(Ref<Node> root) {
  root->Add<ToggleField>()->toggleField = Ui::Switch(Ui::Row(Ui::On(root), {}), "Switch");
}

void BuildSliderField(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(root), {}, SmallGap);
  const auto field = root->Add<SliderField>();
  field->sliderField = AddSlider(row, "Slider", Ui::Colors::Accent).Grow();
  const auto number = AddTextInput(row).Width(NumberWidth);
  // The number beside the slider is a complete text field, so its component goes on the input's
  // node and not on the root, which holds the slider field.
  field->textField = number.GetNode()->Add<TextField>();
  field->textField->textInputField = number;
}

void BuildColorField(Ref<Node> root) {
  const auto column = Ui::Column(Ui::On(root), {}, RowGap / 2);
  const auto field = root->Add<ColorField>();
  const auto top = Ui::Row(column, "Result", SmallGap);
  field->preview = Ui::Shape(top, "Preview", Color::White, CornerRadius).Height(LineHeight).Grow();
  field->hexValue = AddTextInput(top).Width(HexWidth);
  field->red = AddSlider(column, "Red", Palette::Red);
  field->green = AddSlider(column, "Green", Palette::Green);
  field->blue = AddSlider(column, "Blue", Palette::Blue);
  field->alpha = AddSlider(column, "Alpha", Palette::Slate);
}

std::shared_ptr<FieldUiFactory> SharedFieldFactory() {
  // Built on the first call and then shared by every container, so a change made to it through one
  // would show in all.
  static const auto shared = [] {
    auto factory = std::make_shared<FieldUiFactory>();
    factory->name = "FieldUiFactory";
    factory->textFieldTemplate = {"TextField", BuildTextField};
    factory->sliderFieldTemplate = {"SliderField", BuildSliderField};
    factory->toggleFieldTemplate = {"ToggleField", BuildToggleField};
    factory->colorFieldTemplate = {"ColorField", BuildColorField};
    return factory;
  }();
  return shared;
}

// Gives an empty place for a value: the container has the factory, but no input is made for it
// here.
Ref<InputFieldContainer> AddContainer(Ui::Parent parent) {
  const auto container = Ui::Column(parent, "Value", 0).Grow().GetNode()->Add<InputFieldContainer>();
  container->fieldFactory = SharedFieldFactory();
  return container;
}

void BuildLabel(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(root), {}, 0, {.top = SmallGap});
  root->Add<DebugWindowLabel>()->label = PlainLabel(row, "Label", {}, Strong.In(Ui::Colors::Accent)).Grow();
}

void BuildField(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(root), {}, SmallGap);
  const auto field = root->Add<DebugWindowField>();
  field->label = PlainLabel(row, "Label").Width(NameWidth);
  field->inputField = AddContainer(row);
}

void BuildListItem(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(root), {}, SmallGap);
  const auto item = root->Add<ListItemField>();
  item->indexText = PlainLabel(row, "Index", {}, Plain.Centred().In(Ui::Colors::SoftText)).Width(IndexWidth);
  item->inputFieldContainer = AddContainer(row);
}

// The name is a toggle that folds the items away.
void BuildListField(Ref<Node> root) {
  constexpr float ArrowSize = 30;
  const auto column = Ui::Column(Ui::On(root), {}, RowGap);
  const auto header = Ui::Row(Ui::On(Ui::HitArea(column, "Header")), {}, SmallGap).MinHeight(LineHeight);
  const auto list = root->Add<DebugWindowListField>();
  list->label = PlainLabel(header, "Label");
  Ui::Icon(header, "chevron_down", ArrowSize, Ui::Colors::SoftText);
  // A node apart from the header, so that switching it off hides the items and leaves the name
  // there to be pressed again.
  list->listRoot = Ui::Column(column, "Items", RowGap).GetNode();
  list->listItemTemplate = {"Item", BuildListItem};
  list->labelTemplate = {"Label", BuildLabel};

  const auto fold = header.GetNode()->Add<UiToggle>();
  // The items start active, so the toggle starts on to match. From then on its bool goes straight
  // to SetActive: off hides them, on brings them back.
  fold->SetOnSilently(true);
  fold->onChanged.Wire(list->listRoot, &Node::SetActive);
}

void BuildMethod(Ref<Node> root) {
  const auto row = Ui::Row(Ui::On(root), {}, SmallGap);
  const auto method = root->Add<DebugWindowMethod>();
  method->button = SmallButton(row, "Call", {});
  method->button->Get<UiImage>()->color = Palette::Lighter(Palette::Sky, 0.5f);
  // The button was made with no words, but its label exists all the same and is the only text in
  // it, so the search finds it.
  method->memberLabel = method->button->GetInChildren<UiText>();
  method->fieldContainer = Ui::Row(row, "Arguments", SmallGap).Grow().GetNode();
  method->inputFieldTemplate = {"Argument", [](Ref<Node> argument) { AddContainer(Ui::On(argument)); }};
}

void BuildScrollContent(Ref<Node> root) {
  Ui::Shape(Ui::On(root), {}, Ui::Colors::Paper, CornerRadius);
  const auto list = Ui::ScrollList(root, "Members", Ui::Scroll::Vertical, RowGap, {20, 20, 32, 20});
  // Rows belong in the scroll list's content and not on the root, which stays in place.
  root->Add<ScrollViewList>()->contentElement = list->content->GetNode();
}

}  // namespace

std::shared_ptr<DebugWindow::FactoryAsset> MakeMemberViewFactory() {
  const auto rows = std::make_shared<MemberUIComponentFactory>();
  rows->name = "MemberUIComponentFactory";
  rows->fieldAssetReference = {"Field", BuildField};
  rows->listFieldAssetReference = {"ListField", BuildListField};
  rows->methodAssetReference = {"Method", BuildMethod};
  rows->labelAssetReference = {"Label", BuildLabel};

  const auto factory = std::make_shared<MemberViewFactory>();
  factory->name = "MemberViewFactory";
  factory->uiFactory = rows;
  factory->viewTemplate = {"MemberView", BuildScrollContent};
  return factory;
}

}  // namespace Content::DeveloperTools
