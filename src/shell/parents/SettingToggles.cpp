/*
 * Stores a parent's change first, then redraws the control from the stored value, so both take the
 * same path whether a parent or the scene caused the redraw. ToggleValueChanged marks the change
 * for analytics and EvaluateToggleState uses up the mark.
 */
#include "shell/parents/SettingToggles.h"

#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/parents/Bedtime.h"

namespace KanvoVesko::UI {

using ServiceContainer::GetService;

void SettingToggle::ToggleValueChanged(bool value) {
  GetService<SettingsService>()->StoreSetting(key, value);
  // A toggle without an analytics name is never marked, so its changes go unreported.
  IsUserToggled = !analyticsName.empty();
  EvaluateToggleState();
}

void SettingToggle::EvaluateToggleState() {
  const bool isOn = GetService<SettingsService>()->GetSwitch(key);
  toggle->SetOnSilently(isOn);  // or drawing would count as a parent's change
  // Clearing the mark as it is read keeps the next OnEnable from reporting the same change again.
  if (std::exchange(IsUserToggled, false)) {
    GetService<AnalyticsService>()->LogSettingsToggle(analyticsName, isOn ? "on" : "off");
  }
  toggleOnImage->GetNode()->SetActive(isOn);
  toggleOffImage->GetNode()->SetActive(!isOn);
}

void BedtimeModeToggle::OnEnable() {
  SettingToggle::OnEnable();
  toggle->onChanged.Add(this, &BedtimeModeToggle::ToggleValueChanged);
}

void BedtimeModeToggle::OnDisable() {
  if (toggle) toggle->onChanged.RemoveAllOf(this);
}

void BedtimeModeToggle::EvaluateToggleState() {
  SettingToggle::EvaluateToggleState();
  // The base call has just set the control from the store, so its state can be read here.
  bedtimeButton->SetIsEnabled(toggle->IsOn());
  bedtimeButton->GetNode()->SetActive(toggle->IsOn());
}

}  // namespace KanvoVesko::UI
