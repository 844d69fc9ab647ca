#pragma once

#include "devtools/window/members/IValueModel.h"

namespace Engine {
class UiImage;
class UiSlider;
class UiTextInput;
class UiToggle;
}  // namespace Engine

// The editors of single values. Each reports what the user chose and writes nothing itself; showing a value reports
// nothing.
namespace Wenmoor::DebugWindow::UI::InputFields {

class IInputField {
 public:
  virtual ~IInputField() = default;

  virtual Event<const Value&>& UserChangedValue() = 0;
  virtual bool IsUserEditing() const = 0;
  // Drops earlier listeners.
  virtual void BindValueModel(std::shared_ptr<IValueModel> model) = 0;
  virtual void UpdateDisplayValue() = 0;
};

class BaseInputField : public Component, public IInputField {
 public:
  Event<const Value&>& UserChangedValue() override { return userChangedValue; }
  void BindValueModel(std::shared_ptr<IValueModel> model) override;

 protected:
  const std::shared_ptr<IValueModel>& ValueModel() const { return valueModel; }
  // False when it cannot edit the model.
  virtual bool TryBindValueModel() = 0;
  void Report(const Value& value) { userChangedValue.Invoke(value); }

 private:
  Event<const Value&> userChangedValue;
  std::shared_ptr<IValueModel> valueModel;
};

// Edits texts and numbers, and shows anything else.
class TextField : public BaseInputField {
 public:
  Ref<UiTextInput> textInputField;

  bool IsUserEditing() const override;
  void UpdateDisplayValue() override;

 protected:
  bool TryBindValueModel() override;

 private:
  void HandleEndEdit(const std::string& text);
};

class ToggleField : public BaseInputField {
 public:
  Ref<UiToggle> toggleField;

  bool IsUserEditing() const override { return false; }
  void UpdateDisplayValue() override;

 protected:
  bool TryBindValueModel() override;

 private:
  void HandleToggled(bool isOn);
};

// A number, to slide or to type.
class SliderField : public BaseInputField {
 public:
  Ref<TextField> textField;
  Ref<UiSlider> sliderField;

  bool IsUserEditing() const override { return textField->IsUserEditing(); }
  void UpdateDisplayValue() override;

 protected:
  bool TryBindValueModel() override;

 private:
  void HandleSlid(float position);
};

// A Color or a Pixel. It reports changes of a read-only one too, and leaves refusing them to the member.
class ColorField : public BaseInputField {
 public:
  Ref<UiImage> preview;
  Ref<UiTextInput> hexValue;
  Ref<UiSlider> red, green, blue, alpha;

  bool IsUserEditing() const override { return false; }
  void UpdateDisplayValue() override;

 protected:
  void OnCreate() override;
  bool TryBindValueModel() override;

 private:
  void HandleSlid();

  std::optional<float> fixedAlphaValue;
};

}  // namespace Wenmoor::DebugWindow::UI::InputFields
