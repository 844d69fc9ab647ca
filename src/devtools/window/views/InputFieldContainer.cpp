/*
 * Builds the input control for a value and keeps it in step with its model. BindModel creates the
 * control and has to run first, since the change handler and the refresh routine both use it. User
 * edits go out through onUserSet, and the display is then read back from the model.
 */
#include "devtools/window/views/InputFieldContainer.h"

#include "engine/render/Bitmap.h"

namespace Wenmoor::DebugWindow::UI {

Ref<InputFields::IInputField> FieldUiFactory::CreateInputFieldForValue(const IValueModel& model,
                                                                       Ref<Node> parent) const {
  const Type& type = model.ValueType();
  // The order decides: text display overrides the type, so a bool marked with it gets a text
  // field, and a slider is considered only after bools and colours.
  if (type.Is<std::string>() || HasModifier<IShowAsString>(model)) return textFieldTemplate.Instantiate(parent);
  if (type.Is<bool>()) return toggleFieldTemplate.Instantiate(parent);
  if (type.Is<Color>() || type.Is<Pixel>()) return colorFieldTemplate.Instantiate(parent);
  return (HasModifier<ISliderConfig>(model) ? sliderFieldTemplate : textFieldTemplate).Instantiate(parent);
}

bool FieldUiFactory::HasFullSupportForType(const Type& type) {
  static const std::array FullySupportedTypes{&TypeOf<bool>(),  &TypeOf<int>(),    &TypeOf<std::int64_t>(),
                                              &TypeOf<float>(), &TypeOf<double>(), &TypeOf<std::string>(),
                                              &TypeOf<Color>(), &TypeOf<Pixel>()};
  return Contains(FullySupportedTypes, &type);
}

void InputFieldContainer::BindModel(std::shared_ptr<IValueModel> model) {
  if (!model) return Log::Error("Attempt to bind invalid model!");
  inputField = fieldFactory->CreateInputFieldForValue(*model, GetNode());
  inputField->BindValueModel(model);
  // Other types are displayed, but their edits are not passed on.
  if (FieldUiFactory::HasFullSupportForType(model->ValueType())) {
    inputField->UserChangedValue().Add(this, &InputFieldContainer::HandleUserChangedValue);
  }
  if (const auto period = TryGetModifier<IPeriodicUpdateConfig>(*model)) {
    StartRoutine(RefreshRoutine(period->PeriodSeconds()));
  }
}

void InputFieldContainer::HandleUserChangedValue(const Value& value) {
  onUserSet.Invoke(value);
  // Shows what the model now holds, so a refused edit does not linger.
  inputField->UpdateDisplayValue();
}

Routine InputFieldContainer::RefreshRoutine(float periodSeconds) {
  while (true) {
    co_await WaitForRealSeconds(periodSeconds);
    // Holds the refresh back while the user is editing, which would otherwise overwrite unfinished
    // input.
    co_await WaitWhile([this] { return inputField->IsUserEditing(); });
    inputField->UpdateDisplayValue();
  }
}

}  // namespace Wenmoor::DebugWindow::UI
