#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::UI {

// Hides its node in the store edition that must not show it.
class PlatformHider : public Component {
 public:
  // The configuration's "App.AppStore" in that edition.
  static constexpr const char* GoogleNboStore = "GoogleNBO";

  bool autoHideInAwake = true;
  bool autoHideInStart = false;
  bool autoHideInEnable = false;
  bool googleNBO = false;
  // Stored, but without effect.
  bool samsung = false, samsungKidsHome = false, amazon = false, amazonKidsPlus = false, appleArcade = false;

  bool ShouldHide() const;

 protected:
  void OnCreate() override { ApplyIf(autoHideInAwake); }
  void OnStart() override { ApplyIf(autoHideInStart); }
  void OnEnable() override { ApplyIf(autoHideInEnable); }

 private:
  void ApplyIf(bool wanted);
};

}  // namespace Wenmoor::UI
