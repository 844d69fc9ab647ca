/*
 * Opens the parents' scene and runs its tab bar. On creation the root reads a message from the
 * home screen and activates the bar if the tabs are wanted. The bar then selects its first tab;
 * each selection closes the panels, opens one and fades the backgrounds to that tab's colours.
 * Hiding the bar closes the panels again.
 */
#include "shell/parents/ParentCenter.h"

#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/messaging/MessagingManager.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/home/MainMenu.h"

namespace KanvoVesko::UI {
namespace {

constexpr float FadeSeconds = 0.25f;

// Takes what the home screen left for this scene. No message at all counts as a wish for the tabs.
bool AreTabsAskedFor() {
  const auto messaging = Messaging::MessagingManager::Instance();
  if (!messaging->CreateChannel(MainMenu::MessageChannel).HasQueuedItens()) return true;
  // Taken out before the channel is cleared. Clearing drops whatever else is queued, so it can't
  // steer a later opening.
  const std::any payload = messaging->DequeueMessage(MainMenu::MessageChannel).m_Data;
  messaging->ClearChannel(MainMenu::MessageChannel);
  // The pointer form gives null for a payload of another type instead of throwing, and that counts
  // as a no.
  const auto* screen = std::any_cast<std::string>(&payload);
  return screen && *screen == AnalyticsConstants::ScreenNames::ParentCenterHome;
}

}  // namespace

void ParentCenter::Back() { ServiceContainer::GetService<INavigationService>()->PopNavigationCommand(); }

void ParentCenter::OnCreate() {
  if (AreTabsAskedFor()) buttonPanel->SetActive(true);
}

void ParentCenter::OnEnable() { exitButton->onClick.Add(this, &Back); }

void ParentCenter::OnDisable() {
  if (exitButton) exitButton->onClick.RemoveAllOf(this);
}

void MenuButtonPanel::OnCreate() {
  for (int i = 0; i < CountOf(tabs); ++i) {
    MenuTab& tab = tabs[i];
    tab.image = tab.button->Get<UiImage>();
    // Must be read before the first Select, which replaces the sprite on the button.
    tab.deselectedSprite = tab.image->sprite;
    tab.button->onClick.Add(this, [this, i] { Select(i); });
  }
}

void MenuButtonPanel::OnEnable() {
  if (!tabs.empty()) Select(0);
}

void MenuButtonPanel::OnDestroy() {
  for (const MenuTab& tab : tabs) {
    if (tab.button) tab.button->onClick.RemoveAll();
  }
}

void MenuButtonPanel::DeselectAll() {
  for (const MenuTab& tab : tabs) {
    if (tab.image) tab.image->sprite = tab.deselectedSprite;
  }
}

void MenuButtonPanel::CloseTabs() {
  DeselectAll();
  for (const MenuTab& tab : tabs) {
    if (tab.panel) tab.panel->SetActive(false);
  }
}

void MenuButtonPanel::Select(int index) {
  CloseTabs();
  const MenuTab& tab = tabs.at(index);
  tab.panel->SetActive(true);
  tab.image->sprite = tab.selectedSprite;
  // The old fades are stopped first; otherwise, after a quick second tap, two routines would write
  // to the same images.
  headerColorRoutine.Stop();
  buttonPanelColorRoutine.Stop();
  headerColorRoutine = Fade(headerImages, tab.HeaderColor);
  buttonPanelColorRoutine = Fade(buttonPanelBGs, tab.buttonPanelBackingColor);
}

RoutineHandle MenuButtonPanel::Fade(const std::vector<Ref<UiImage>>& images, Color target) {
  if (images.empty()) return {};
  // The images all start from the first one's colour, so they move together. A channel going from
  // 0 to 1 is at 0.5 halfway, and from t = 1 on the target is set exactly.
  const auto paint = [images, start = images.front()->color, target](float t) {
    for (const Ref<UiImage>& image : images) image->color = t < 1 ? Lerp(start, target, t) : target;
  };
  return StartRoutine(Utils::DoActionForDuration(FadeSeconds, {this, paint}));
}

}  // namespace KanvoVesko::UI
