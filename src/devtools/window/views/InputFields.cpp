/*
 * Turns widget events into typed values for one model, and the model's value back into what the
 * widgets show. Binding stores the model and then lets the subclass set up its widgets. From there
 * UpdateDisplayValue reads the model, and a user's change is converted to the model's type and
 * passed on by Report. Display code uses the silent setters, so that a refresh does not come back
 * as a user's change.
 */
#include "devtools/window/views/InputFields.h"

#include "devtools/window/members/ParseUtilities.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Ui.h"

namespace Wenmoor::DebugWindow::UI::InputFields {
namespace {

bool IsWholeNumber(const Type& type) { return type.Is<int>() || type.Is<std::int64_t>(); }

// None for a type that cannot be typed.
std::optional<TextContent> ContentFor(const Type& type) {
  if (type.Is<std::string>() || type.Is<bool>()) return TextContent::Any;
  if (IsWholeNumber(type)) return TextContent::Integer;
  if (type.Is<float>() || type.Is<double>()) return TextContent::Decimal;
  return std::nullopt;
}

}  // namespace

// The event is emptied first, so whoever listens must add itself again after each bind. The model
// has to be stored before TryBindValueModel, which reads it through ValueModel(), and it stays
// stored when that fails.
void BaseInputField::BindValueModel(std::shared_ptr<IValueModel> model) {
  userChangedValue = {};
  valueModel = std::move(model);
  if (TryBindValueModel()) return;
  Log::Error("Failed to bind {} to {}", valueModel->ValueType().name, TypeName(typeid(*this)));
}

bool TextField::IsUserEditing() const { return textInputField->HasFocus(); }

void TextField::UpdateDisplayValue() { textInputField->SetTextSilently(ValueModel()->GetValue().ToString()); }

bool TextField::TryBindValueModel() {
  const IValueModel& model = *ValueModel();
  const auto content = ContentFor(model.ValueType());
  // A type without content still binds, as read-only text. The modifier only silences the warning,
  // as it does for method parameters.
  if (!content && !HasModifier<ISuppressUnhandledTypeWarningModifier>(model)) {
    Log::Warning("Unhandled type {}", model.ValueType().name);
  }
  textInputField->content = content.value_or(TextContent::Any);
  textInputField->readOnly = !content || model.IsReadOnly();
  UpdateDisplayValue();
  // Removing the handler before adding it keeps a field that is bound twice from reporting each
  // edit twice, and leaves none behind when the new model is read-only.
  textInputField->onEndEdit.RemoveAllOf(this);
  if (!textInputField->readOnly) textInputField->onEndEdit.Add(this, &TextField::HandleEndEdit);
  return true;
}

void TextField::HandleEndEdit(const std::string& text) {
  if (ValueModel()->IsReadOnly()) return UpdateDisplayValue();
  const Type& type = ValueModel()->ValueType();
  if (const auto value = ParseUtilities::TryParseType(text, type)) return Report(*value);
  Log::Error("Cannot set {} to type {}", text, type.name);
}

void ToggleField::UpdateDisplayValue() { toggleField->SetOnSilently(ValueModel()->GetValue().As<bool>()); }

bool ToggleField::TryBindValueModel() {
  // Comes before the type check, so that a toggle that fails to bind does not send a bool to a
  // model of another type.
  toggleField->onChanged.RemoveAllOf(this);
  if (!ValueModel()->ValueType().Is<bool>()) {
    Log::Error("Type {} is not compatible with ToggleField", ValueModel()->ValueType().name);
    return false;
  }
  UpdateDisplayValue();
  toggleField->onChanged.Add(this, &ToggleField::HandleToggled);
  return true;
}

void ToggleField::HandleToggled(bool isOn) {
  if (ValueModel()->IsReadOnly()) return UpdateDisplayValue();
  Report(Value::Of(isOn));
}

void SliderField::UpdateDisplayValue() {
  const Value value = ValueModel()->GetValue();
  const auto number = ParseUtilities::TryParseNumericAsFloat(value);
  if (!number) return Log::Error("Could not parse {0}[{1}] as float", value.ToString(), ValueModel()->ValueType().name);
  sliderField->SetValueSilently(*number);
  textField->UpdateDisplayValue();
}

bool SliderField::TryBindValueModel() {
  sliderField->onChanged.RemoveAllOf(this);
  if (const auto range = TryGetModifier<ISliderConfig>(*ValueModel()))
    sliderField->SetRange(range->Min(), range->Max());
  sliderField->SetWholeNumbers(IsWholeNumber(ValueModel()->ValueType()));
  sliderField->onChanged.Add(this, &SliderField::HandleSlid);
  textField->BindValueModel(ValueModel());
  // Has to follow the text field's bind, which drops its listeners. Typed numbers are already of
  // the model's type and go straight to Report, without HandleSlid.
  textField->UserChangedValue().Add(this, &SliderField::Report);
  UpdateDisplayValue();
  return true;
}

void SliderField::HandleSlid(float position) {
  if (ValueModel()->IsReadOnly()) return UpdateDisplayValue();
  const Type& type = ValueModel()->ValueType();
  if (const auto value = ParseUtilities::TryParseFloatAsNumeric(position, type)) return Report(*value);
  Log::Error("Could not convert from float to {0}", type.name);
}

void ColorField::UpdateDisplayValue() {
  const Value value = ValueModel()->GetValue();
  const Color color = value.Is<Pixel>() ? value.As<Pixel>().ToColor() : value.As<Color>();
  preview->color = color;
  red->SetValueSilently(color.r);
  green->SetValueSilently(color.g);
  blue->SetValueSilently(color.b);
  alpha->SetValueSilently(color.a);
  const Pixel bytes = Pixel::From(color);
  hexValue->SetTextSilently(fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a));
}

void ColorField::OnCreate() {
  for (const Ref<UiSlider> slider : {red, green, blue, alpha}) {
    slider->SetRange(0, 1);
    // Added once for the life of the field and not per bind, so HandleSlid must cope with a slider
    // that moves before there is a model.
    slider->onChanged.Add(this, &ColorField::HandleSlid);
  }
  hexValue->readOnly = true;
}

bool ColorField::TryBindValueModel() {
  const Type& type = ValueModel()->ValueType();
  if (!type.Is<Color>() && !type.Is<Pixel>()) return false;
  const auto fixed = TryGetModifier<IFixedAlpha>(*ValueModel());
  fixedAlphaValue = fixed ? std::optional(fixed->Alpha()) : std::nullopt;
  alpha->GetNode()->SetActive(!fixed);
  UpdateDisplayValue();
  return true;
}

void ColorField::HandleSlid() {
  if (!ValueModel()) return;
  // A fixed alpha wins over the hidden slider, which still holds the model's own alpha from the
  // last display. The preview and the hex text follow only at the next UpdateDisplayValue.
  const Color color{red->Value(), green->Value(), blue->Value(), fixedAlphaValue.value_or(alpha->Value())};
  Report(ValueModel()->ValueType().Is<Pixel>() ? Value::Of(Pixel::From(color)) : Value::Of(color));
}

}  // namespace Wenmoor::DebugWindow::UI::InputFields
