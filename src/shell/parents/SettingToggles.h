#pragma once

#include "foundation/Prelude.h"
#include "foundation/app/PlayerPrefKeys.h"

namespace Engine {
class UiImage;
class UiToggle;
}  // namespace Engine

namespace KanvoVesko::UI {

class BedtimeModeButton;

// An on/off control that draws itself from somewhere else whenever it is shown. The scene wires the control's
// `onChanged` to ToggleValueChanged.
class WMToggle : public Component {
 public:
  Ref<UiToggle> toggle;
  Ref<UiImage> toggleOnImage, toggleOffImage;

  virtual void ToggleValueChanged(bool /*value*/) {}
  // For a toggle that can be locked; none is so far. This hides the component's own SetEnabled.
  virtual void SetEnabled(bool /*value*/) {}
  virtual void EvaluateToggleState() {}

 protected:
  void OnEnable() override { EvaluateToggleState(); }

  bool IsUserToggled = false;  // from a parent's change until the next redraw
};

// Shows and stores one switch of the settings service. With a name, it also reports a parent's changes to analytics.
class SettingToggle : public WMToggle {
 public:
  void ToggleValueChanged(bool value) override;
  void EvaluateToggleState() override;

 protected:
  explicit SettingToggle(std::string key, std::string analyticsName = {})
      : key(std::move(key)), analyticsName(std::move(analyticsName)) {}

 private:
  std::string key, analyticsName;
};

class MusicToggle : public SettingToggle {
 public:
  MusicToggle() : SettingToggle(PlayerPrefKeys::BackgroundMusic, "music_toggle") {}
};

class EnglishVOToggle : public SettingToggle {
 public:
  EnglishVOToggle() : SettingToggle(PlayerPrefKeys::ShouldUseEnglishVo, "catchphrase_toggle") {}
};

class CrossPromoVisibilityToggle : public SettingToggle {
 public:
  CrossPromoVisibilityToggle() : SettingToggle(PlayerPrefKeys::ShouldShowCrossPromo, "cross_promo_toggle") {}
};

class ComingSoonVisibilityToggle : public SettingToggle {
 public:
  ComingSoonVisibilityToggle() : SettingToggle(PlayerPrefKeys::ShouldShowComingSoon) {}
};

class SeasonalBackgroundToggle : public SettingToggle {
 public:
  SeasonalBackgroundToggle() : SettingToggle(PlayerPrefKeys::ShouldShowSeasonalMainMenu) {}
};

// Also shows the button with bedtime's hours. Unlike the others it listens to its control by itself.
class BedtimeModeToggle : public SettingToggle {
 public:
  Ref<BedtimeModeButton> bedtimeButton;

  BedtimeModeToggle() : SettingToggle(PlayerPrefKeys::BedtimeMode) {}
  void EvaluateToggleState() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace KanvoVesko::UI
