#pragma once

#include "engine/ui/text/UiText.h"
#include "foundation/Prelude.h"

namespace Wenmoor::AppIcons {

// Some phones let an app change its own icon. A desktop does not, and says so in the log.
namespace iOS::AppIconCatalog {

inline bool SupportsAlternateIcons() {
  Log::Info("SupportsAlternateIcons is not supported on this device.");
  return false;
}

// None is the ordinary icon.
inline std::optional<std::string> AlternateIconName() {
  Log::Info("AlternateIconName is not supported on this device.");
  return std::nullopt;
}

inline void SetAlternateIconName(const std::optional<std::string>& /*iconName*/) {
  Log::Info("SetAlternateIconName is not supported on this device.");
}

}  // namespace iOS::AppIconCatalog

// For a scene whose buttons try the calls above. It shows their last answers.
class AlternateIconsDemo : public Component {
 public:
  Ref<UiText> statusText;

  void GetSupportsAlternateIcons() { supports = iOS::AppIconCatalog::SupportsAlternateIcons() ? "True" : "False"; }
  void GetAlternateIconName() { iconName = iOS::AppIconCatalog::AlternateIconName().value_or("(null)"); }
  void ChangeIcon(const std::string& name) { iOS::AppIconCatalog::SetAlternateIconName(name); }
  void ChangeIconToDefault() { iOS::AppIconCatalog::SetAlternateIconName(std::nullopt); }

 protected:
  void OnTick() override {
    statusText->SetText("supportsAlternateIcons = " + supports + "\nalternateIconName = " + iconName);
  }

 private:
  std::string supports = "(Empty)", iconName = "(Empty)";
};

}  // namespace Wenmoor::AppIcons
