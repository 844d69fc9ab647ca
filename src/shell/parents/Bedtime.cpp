/*
 * Shows and edits the hours at which bedtime mode starts and ends. The stored settings are the
 * source: the picker copies them into two number boxes, writes them back when done, and then
 * raises onClosed, on which the button renews its text. A number box slides from the old text to
 * the new and ignores new values until that has ended.
 */
#include "shell/parents/Bedtime.h"

#include "engine/ui/controls/UiButton.h"
#include "engine/ui/text/UiText.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::UI {
namespace {

constexpr int HoursInDay = 24, Noon = 12;

// Rounds down to the hour and wraps into 0 to 23: 21:30 gives 21, and 25 hours give 1.
int StoredHour(const char* key) {
  const auto time = ServiceContainer::GetService<SettingsService>()->GetTimeOfDay(key);
  return Utils::Mod(static_cast<int>(std::chrono::floor<std::chrono::hours>(time).count() % HoursInDay), HoursInDay);
}

// Stored as seconds, so hour 21 becomes 75600.
void StoreHour(const char* key, int hour) {
  ServiceContainer::GetService<SettingsService>()->StoreSetting(key, std::chrono::seconds(std::chrono::hours(hour)));
}

}  // namespace

void BaseTimePickerNumberBox::OnEnable() {
  plusButton->onClick.Add(this, [this] { OnChange(1); });
  minusButton->onClick.Add(this, [this] { OnChange(-1); });
}

void BaseTimePickerNumberBox::OnDisable() {
  if (plusButton) plusButton->onClick.RemoveAll();
  if (minusButton) minusButton->onClick.RemoveAll();
  slide.Stop();
  // The slide was stopped midway, so its end is applied here. Otherwise `isAnimating` would stay
  // true and SetValue would refuse every later value.
  if (isAnimating && displayText && animationText) FinishSlide();
}

void BaseTimePickerNumberBox::SetValue(int value) {
  if (isAnimating) return;
  valueInternal = value;
  // An inactive box takes the value but leaves its text as it was.
  if (GetNode()->IsActive()) StartSlide();
}

void BaseTimePickerNumberBox::StartSlide() {
  isAnimating = true;
  restPosition = displayText->GetNode()->LocalPosition();
  animationText->SetText(GetDisplayValue(valueInternal));
  // Without a direction the new text appears at once.
  if (animationDirection == 0) return FinishSlide();

  // The old text leaves by one height while the new one follows from the opposite side. With
  // height 40 and a positive direction, the old goes from 0 to 40 and the new from -40 to 0.
  const Vec3 travel = (animationDirection > 0 ? Up : -Up) * displayText->GetRect()->Height();
  const auto move = [this, travel](float t) {
    displayText->GetNode()->SetLocalPosition(restPosition + travel * t);
    animationText->GetNode()->SetLocalPosition(restPosition + travel * (t - 1));
  };
  slide = StartRoutine(
      Utils::DoActionForDuration(animationDuration, {this, move}, {this, &BaseTimePickerNumberBox::FinishSlide}));
}

// The display text takes over the new text at the resting place, so the second text is needed only
// during a slide.
void BaseTimePickerNumberBox::FinishSlide() {
  displayText->GetNode()->SetLocalPosition(restPosition);
  displayText->SetText(animationText->Text());
  animationText->SetText("");
  isAnimating = false;
}

void BedtimeModeTimePickerNumberBox::OnChange(int direction) {
  BaseTimePickerNumberBox::OnChange(direction);
  // Wraps round midnight: 23 plus 1 gives 0, and 0 minus 1 gives 23.
  SetValue(Utils::Mod(Value() + direction, HoursInDay));
}

// 0 gives "12 AM", 12 gives "12 PM" and 13 gives "1 PM".
std::string BedtimeModeTimePickerNumberBox::GetDisplayValue(int value) const {
  return fmt::format("{} {}", value % Noon == 0 ? Noon : value % Noon, value < Noon ? "AM" : "PM");
}

void BedtimeModeTimePicker::OnEnable() {
  doneButton->onClick.Add(this, &BedtimeModeTimePicker::OnDone);
  // Forces a fresh read at each opening, which drops hours that were changed but not confirmed.
  isDirty = true;
  UpdateDisplayIfDirty();
}

void BedtimeModeTimePicker::OnDisable() {
  if (doneButton) doneButton->onClick.RemoveAllOf(this);
}

void BedtimeModeTimePicker::UpdateDisplayIfDirty() {
  // Clearing the flag keeps later calls from overwriting the hours being picked.
  if (!std::exchange(isDirty, false)) return;
  fromHours->SetValue(StoredHour(PlayerPrefKeys::BedtimeModeStart));
  toHours->SetValue(StoredHour(PlayerPrefKeys::BedtimeModeEnd));
}

std::string BedtimeModeTimePicker::StartDisplayValue() {
  UpdateDisplayIfDirty();
  return fromHours->DisplayValue();
}

std::string BedtimeModeTimePicker::EndDisplayValue() {
  UpdateDisplayIfDirty();
  return toHours->DisplayValue();
}

void BedtimeModeTimePicker::OnDone() {
  StoreHour(PlayerPrefKeys::BedtimeModeStart, fromHours->Value());
  StoreHour(PlayerPrefKeys::BedtimeModeEnd, toHours->Value());
  pickerView->SetActive(false);
  // Raised last, when both hours are stored, because the button renews its text in response.
  onClosed.Invoke();
}

void BedtimeModeButton::OnCreate() {
  // Inactive children are included so that a picker that is still hidden is found.
  picker = timePicker->GetInChildren<BedtimeModeTimePicker>(IncludeInactive::Yes);
  if (picker) picker->onClosed.Add(this, &BedtimeModeButton::UpdateDisplay);
  UpdateDisplay();
}

void BedtimeModeButton::OnDestroy() {
  if (trigger) trigger->onClick.RemoveAll();
  if (picker) picker->onClosed.RemoveAllOf(this);
}

void BedtimeModeButton::SetIsEnabled(bool value) {
  isEnabled = value;
  UpdateDisplay();
}

void BedtimeModeButton::UpdateDisplay() {
  if (!picker) return;
  const bool isOn = ServiceContainer::GetService<SettingsService>()->GetSwitch(PlayerPrefKeys::BedtimeMode);
  displayText->color = isOn ? onColor : offColor;
  displayText->SetText(isOn ? picker->StartDisplayValue() + " – " + picker->EndDisplayValue() : "");
  // Removed first, so repeated updates leave one listener at most, and none while the mode is off.
  trigger->onClick.RemoveAllOf(this);
  if (isOn) trigger->onClick.Add(this, &BedtimeModeButton::LaunchPicker);
}

}  // namespace KanvoVesko::UI
