/*
 * Builds the rows of a member tab and ties each to the member it shows. The factory picks a row by
 * the kind of member, and the row wraps its data in an IValueModel for an InputFieldContainer.
 * What the user sets comes back through OnUserSet: for a field it goes to the member at once, for
 * a parameter into its model, where it waits until the button calls the method.
 */
#include "devtools/window/views/MemberViews.h"

#include "devtools/window/UiUtilities.h"
#include "devtools/window/members/ParseUtilities.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::DebugWindow::UI {
namespace {

using MemberDescriptorUtilities::GetUserFacingName;

// Reads the field anew at each GetValue, so an editor that refreshes shows the present value.
// Writing does not pass through here but through the listener that DebugWindowField adds.
class ValueModel : public IValueModel {
 public:
  explicit ValueModel(std::shared_ptr<IFieldInstance> field) : field(std::move(field)) {}

  const DebugModifiers& Modifiers() const override { return field->GetFieldDescriptor().Modifiers(); }
  bool IsReadOnly() const override { return field->GetFieldDescriptor().IsReadOnly(); }
  const Type& ValueType() const override { return field->GetFieldDescriptor().ValueType(); }
  Value GetValue() const override { return MemberInstanceUtilities::GetValue(*field); }

 private:
  std::shared_ptr<IFieldInstance> field;
};

// A snapshot of one item: GetValue returns the same Value for the life of the row, and a changed
// list gets new rows with new models.
class ListItemModel : public IValueModel {
 public:
  ListItemModel(Value item, DebugModifiers modifiers) : item(std::move(item)), modifiers(std::move(modifiers)) {}

  const DebugModifiers& Modifiers() const override { return modifiers; }
  bool IsReadOnly() const override { return true; }
  // A missing item shows as an empty text.
  const Type& ValueType() const override { return item ? *item.GetType() : TypeOf<std::string>(); }
  Value GetValue() const override { return item; }

 private:
  Value item;
  DebugModifiers modifiers;
};

class ParameterValueModel : public IValueModel {
 public:
  // Takes the parameter's default first. Only without one does a value type get a starting value;
  // any other type stays null.
  explicit ParameterValueModel(const Parameter& parameter)
      : type(*parameter.type), value(ParseUtilities::GetDefaultOrNull(parameter)) {
    // A Color starts white, which is not its zero.
    if (!value && type.IsValueType()) value = type.Is<Color>() ? Value::Of(Color::Clear) : type.zero();
  }

  const DebugModifiers& Modifiers() const override { return modifiers; }
  bool IsReadOnly() const override { return false; }
  const Type& ValueType() const override { return type; }
  Value GetValue() const override { return value; }
  void SetValue(const Value& newValue) { value = newValue; }

 private:
  const Type& type;
  Value value;
  // Lets a parameter of a type that TextField cannot edit show as read-only text without a logged
  // warning.
  DebugModifiers modifiers{ParseUtilities::SuppressUnhandledTypeWarningModifier()};
};

// A list always gets the list row. Any other sequence gets it only with the IShowAsList modifier,
// and is otherwise shown as a plain field.
bool ShowsAsList(const IFieldDescriptor& field) {
  const Type& type = field.ValueType();
  return type.kind == Type::Kind::List || (type.IsSequence() && HasModifier<IShowAsList>(field));
}

std::string NameRow(Ref<Node> row, const IMemberInstance& member) {
  row->SetName(GetUserFacingName(member.GetMemberDescriptor()));
  return row->Name();
}

}  // namespace

void DebugWindowLabel::SetText(const std::string& info) { label->SetText(info); }

void DebugWindowField::BindModel(std::shared_ptr<IFieldInstance> field) {
  label->SetText(NameRow(GetNode(), *field));
  inputField->BindModel(std::make_shared<ValueModel>(field));
  inputField->OnUserSet().Add(this, [field](const Value& value) { MemberInstanceUtilities::SetValue(*field, value); });
}

void ListItemField::BindModel(int index, std::shared_ptr<IValueModel> model) {
  indexText->SetText(std::to_string(index));
  inputFieldContainer->BindModel(std::move(model));
}

void DebugWindowListField::BindModel(std::shared_ptr<IFieldInstance> field) {
  fieldInstance = std::move(field);
  BuildView();
  if (const auto period = TryGetModifier<IPeriodicUpdateConfig>(fieldInstance->GetFieldDescriptor())) {
    StartRoutine(RefreshRoutine(period->PeriodSeconds()));
  }
}

void DebugWindowListField::BuildView() {
  const IFieldDescriptor& field = fieldInstance->GetFieldDescriptor();
  const std::string name = NameRow(GetNode(), *fieldInstance);
  const Value list = MemberInstanceUtilities::GetValue(*fieldInstance);
  if (!list) return label->SetText(name + " (list is null)");
  auto items = list.Items();
  if (!items) return Log::Error("{0} {1} is not assignable to IList", field.ValueType().name, field.Name());

  listMirror = std::move(*items);
  const int count = CountOf(listMirror);
  label->SetText(fmt::format("{0} (count: {1})", name, count));
  for (int i = 0; i < std::min(count, MaxDisplayItems); ++i) {
    const auto model = std::make_shared<ListItemModel>(listMirror[i], field.Modifiers());
    listItemTemplate.Instantiate(listRoot)->BindModel(i, model);
  }
  // With 120 items, 99 rows are made and the last line reads "21 more item(s) not shown...".
  if (count > MaxDisplayItems) {
    labelTemplate.Instantiate(listRoot)->SetText(fmt::format("{0} more item(s) not shown...", count - MaxDisplayItems));
  }
}

Routine DebugWindowListField::RefreshRoutine(float periodSeconds) {
  while (true) {
    co_await WaitForRealSeconds(periodSeconds);
    // What it shows may be gone while the window is still open.
    if (!fieldInstance->Instance() && !fieldInstance->GetFieldDescriptor().IsStatic()) co_return;
    const auto items = MemberInstanceUtilities::GetValue(*fieldInstance).Items();
    if (!items) co_return;
    // Compares the whole list, also what lies past the rows shown, so that the count in the label
    // stays right. An unchanged list keeps its rows.
    if (*items == listMirror) continue;
    // BuildView only appends, so the old rows have to go first.
    UiUtilities::DiscardChildren(listRoot);
    BuildView();
  }
}

void DebugWindowMethod::BindModel(std::shared_ptr<IMethodInstance> method) {
  methodInstance = std::move(method);
  memberLabel->SetText(NameRow(GetNode(), *methodInstance));
  const auto& parameters = methodInstance->GetMethodDescriptor().GetParameters();
  for (int i = 0; i < std::min(CountOf(parameters), MaxArguments); ++i) {
    // The model is shared by the listener, which stores the edit in it, and by inputs, from which
    // Invoke reads it.
    const auto model = std::make_shared<ParameterValueModel>(parameters[i]);
    const auto field = inputFieldTemplate.Instantiate(fieldContainer);
    field->BindModel(model);
    field->OnUserSet().Add(this, [model](const Value& value) { model->SetValue(value); });
    // Kept in parameter order, which Invoke relies on to match by index.
    inputs.push_back(model);
  }
  button->onClick.Add(this, &DebugWindowMethod::Invoke);
}

void DebugWindowMethod::Invoke() {
  std::vector<Value> arguments;
  for (const Parameter& parameter : methodInstance->GetMethodDescriptor().GetParameters()) {
    // The number of arguments gathered so far is the index of this parameter. With five
    // parameters, 0 to 2 come from the fields, and 3 and 4 from GetDefaultOrNull.
    const std::size_t index = arguments.size();
    arguments.push_back(index < inputs.size() ? inputs[index]->GetValue()
                                              : ParseUtilities::GetDefaultOrNull(parameter));
  }
  MemberInstanceUtilities::Invoke(*methodInstance, arguments);
}

void MemberUIComponentFactory::CreateLabel(Ref<Node> parent, const std::string& text) {
  labelAssetReference.Instantiate(parent)->SetText(text);
}

void MemberUIComponentFactory::CreateDebugUIComponent(Ref<Node> view, const std::shared_ptr<IMemberInstance>& member) {
  if (const auto method = std::dynamic_pointer_cast<IMethodInstance>(member)) {
    return methodAssetReference.Instantiate(view)->BindModel(method);
  }
  if (const auto field = std::dynamic_pointer_cast<IFieldInstance>(member)) {
    if (ShowsAsList(field->GetFieldDescriptor())) return listFieldAssetReference.Instantiate(view)->BindModel(field);
    return fieldAssetReference.Instantiate(view)->BindModel(field);
  }
  // Reached by a member that is neither a method nor a field. The complaint takes the place of its
  // row, so the gap shows in the window too.
  const IMemberDescriptor& descriptor = member->GetMemberDescriptor();
  const auto info = descriptor.DebugInfo();
  const std::string complaint = fmt::format(
      "Failed to create UI for {} of type {} with descriptor {}and debug attribute {}", descriptor.Name(),
      TypeName(RuntimeType(*member)), TypeName(RuntimeType(descriptor)), info ? TypeName(RuntimeType(*info)) : "");
  CreateLabel(view, complaint);
  Log::Write(LogLevel::Error, complaint);
}

Ref<IContentView> MemberViewFactory::TryCreateView(Ref<Node> parent) {
  const Ref<Node> root = viewTemplate.Instantiate(parent);
  const auto view = root->Get<IContentView>();
  // A template without an IContentView cannot serve here. Its instance is destroyed so that it
  // does not linger under the parent, and the caller gets null.
  if (!view) Destroy(root);
  return view;
}

}  // namespace Wenmoor::DebugWindow::UI
