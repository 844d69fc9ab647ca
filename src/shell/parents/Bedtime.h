#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiText;
}  // namespace Engine

namespace KanvoVesko::UI {

// A number between a plus and a minus button. A new value slides in and pushes the old one out.
class BaseTimePickerNumberBox : public Component {
 public:
  Ref<UiButton> plusButton, minusButton;
  Ref<UiText> displayText, animationText;  // siblings
  float animationDuration = 0.1f;

  int Value() const { return valueInternal; }
  // Ignored during a slide.
  void SetValue(int value);
  virtual void OnChange(int direction) { animationDirection = direction; }
  virtual std::string GetDisplayValue(int value) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSlide();
  void FinishSlide();

  bool isAnimating = false;
  int animationDirection = 0;
  int valueInternal = 0;
  Vec3 restPosition;  // of the display text, during a slide
  RoutineHandle slide;
};

// An hour of the day, shown from "12 AM" to "11 PM".
class BedtimeModeTimePickerNumberBox : public BaseTimePickerNumberBox {
 public:
  std::string DisplayValue() const { return GetDisplayValue(Value()); }
  void OnChange(int direction) override;
  std::string GetDisplayValue(int value) const override;
};

// Chooses the whole hours at which bedtime starts and ends. Nothing is stored until Done.
class BedtimeModeTimePicker : public Component {
 public:
  Ref<BedtimeModeTimePickerNumberBox> fromHours, toHours;
  Ref<UiButton> doneButton;
  Ref<Node> pickerView;
  Event<> onClosed;

  // These two also work before the picker was ever shown.
  std::string StartDisplayValue();
  std::string EndDisplayValue();
  void UpdateDisplayIfDirty();
  void OnDone();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isDirty = true;
};

// Shows bedtime's hours, and opens the picker.
class BedtimeModeButton : public Component {
 public:
  Ref<UiButton> trigger;
  Ref<UiText> displayText;
  Ref<Node> timePicker;  // has the picker on it or below
  Color onColor = Color::White, offColor = Color::White;

  // Of bedtime mode; this hides the component's own IsEnabled.
  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool value);
  void UpdateDisplay();
  void LaunchPicker() { timePicker->SetActive(true); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<BedtimeModeTimePicker> picker;
  bool isEnabled = false;
};

}  // namespace KanvoVesko::UI
