/*
 * Decides on enabling whether each optional button may be seen, and runs the icon cycle of one of
 * them. A setting changed later has no effect here until the next enabling.
 */
#include "shell/home/OptionalButtons.h"

#include "devtools/ui/PlatformHider.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"

namespace KanvoVesko {
namespace {

// The fade must stay shorter than the interval, because its end moves iconIdx on for the next
// call.
constexpr float IconSeconds = 3, IconFadeSeconds = 0.5f;

bool IsAllowed(Ref<Node> button, const char* setting) {
  return !button->Get<Wenmoor::UI::PlatformHider>()->ShouldHide() &&
         ServiceContainer::GetService<SettingsService>()->GetSwitch(setting);
}

}  // namespace

void ComingSoonButton::OnEnable() {
  if (!IsAllowed(GetNode(), PlayerPrefKeys::ShouldShowComingSoon)) return GetNode()->SetActive(false);
  iconIdx = LastIcon();
  alternativeIcons.at(iconIdx)->color = Color::White;
  CallRepeating(IconSeconds, IconSeconds, &ComingSoonButton::CycleIcon);
}

void ComingSoonButton::CycleIcon() {
  const Ref<UiImage> icon = alternativeIcons.at(iconIdx);
  // The last icon has two turns, told apart by its alpha. With three icons, icon 2 fades out at 3
  // seconds, then 0, 1 and 2 fade in at 6, 9 and 12, and 2 goes out again at 15.
  if (iconIdx == LastIcon() && icon->Alpha() == 1) {
    Tweens::Fade(icon, 0, IconFadeSeconds).OnComplete({this, [this] { iconIdx = 0; }});
  } else {
    Tweens::Fade(icon, 1, IconFadeSeconds).OnComplete({this, &ComingSoonButton::HandleIconShown});
  }
}

void ComingSoonButton::HandleIconShown() {
  // Hidden only now that the icon above covers it fully, so nothing shows through during the fade.
  if (iconIdx > 0) alternativeIcons.at(iconIdx - 1)->color = alphaedOut;
  iconIdx = std::min(iconIdx + 1, LastIcon());
}

void CrossPromoVisibility::OnEnable() {
  GetNode()->SetActive(IsAllowed(GetNode(), PlayerPrefKeys::ShouldShowCrossPromo));
}

}  // namespace KanvoVesko
