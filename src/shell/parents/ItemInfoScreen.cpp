/*
 * Shows the page about one product, and the button that leads to it. A tap on the button hands the
 * product to the page, which fills its texts, icon and description panel, and then swaps the
 * parent centre for the page. The back button pops a navigation command, the counterpart of the
 * one pushed on the way in. Hiding the page removes its listener and the loaded panel. A separate
 * component tints skill labels.
 */
#include "shell/parents/ItemInfoScreen.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "foundation/utils/Utils.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/navigation/NavigationUtils.h"
#include "shell/parents/ParentCenter.h"
#include "shell/parents/Sections.h"

namespace KanvoVesko::UI {

// The product must not be null, as it is read at once. Call this once per showing: a call can add
// a panel to the container, and OnDisable destroys only the first child.
void ItemInfoScreen::SetItemData(ProductPtr itemData) {
  LogParentCenterScreen(AnalyticsConstants::ScreenNames::PlaypackInfo);
  activityData = std::move(itemData);
  std::string title = activityData->Title();
  // Line breaks are dropped, not replaced by a space: "Big \nFarm" becomes "Big Farm".
  std::erase_if(title, [](char c) { return c == '\r' || c == '\n'; });
  titleText->SetText(title);
  sceneText->SetText(activityData->NumScenesString());
  activityDescriptionText->SetText(activityData->ShortDescriptionString());
  emptyContainer->SetActive(true);
  if (const auto panel = Assets::LoadTemplate(activityData->DescriptionTemplate())) {
    panel.Instantiate(loadedContentContainer);
  }
  ShowIcon();
}

void ItemInfoScreen::ShowIcon() {
  const SpritePtr icon = Assets::Load<Sprite>(activityData->ImagePath());
  if (!icon) {
    return Log::Warning("[IapItemInfoScreen::SetItemData] No image found for item ({})", activityData->Title());
  }
  // The region runs from the origin to the texture's full size, whatever region the loaded sprite
  // had.
  spriteRect = Rect::FromCorners({}, icon->texture->Size());
  activityIconImage->sprite =
      std::make_shared<Sprite>(Sprite{.texture = icon->texture, .region = spriteRect, .pivot = Anchor::BottomLeft});
}

void ItemInfoScreen::SetUiInteractable(bool value) { backButton->SetInteractable(value); }
void ItemInfoScreen::Back() { ParentCenter::Back(); }

void ItemInfoScreen::OnEnable() {
  backButton->onClick.Add(this, &ItemInfoScreen::Back);
  SetUiInteractable(true);
}

void ItemInfoScreen::OnDisable() {
  if (backButton) backButton->onClick.RemoveAllOf(this);
  if (loadedContentContainer && loadedContentContainer->ChildCount() > 0) Destroy(loadedContentContainer->Child(0));
}

void ActivityInfoButton::OnEnable() {
  text->SetText(productData->Title());
  // The product is read at the tap, so a later change of productData decides which page opens,
  // while the title stays as set above.
  button->onClick.Add(this, [this] { ShowInfoScreen(productData); });
}

void ActivityInfoButton::OnDisable() {
  if (button) button->onClick.RemoveAll();
}

void ActivityInfoButton::ShowInfoScreen(ProductPtr data) {
  // The page is filled before it is activated, so it doesn't appear with the previous product's
  // texts.
  infoScreen->SetItemData(std::move(data));
  NavigationUtils::PushScreenToScreenNavigationCommand(infoScreen->GetNode(), parentCenterScreen);
  parentCenterScreen->SetActive(false);
  infoScreen->GetNode()->SetActive(true);
}

Color ItemInfoLearningGoalDisplay::GetColor(LearningGoalColor color) {
  switch (color) {
    case LearningGoalColor::Blue: return Utils::ColorFromHex("19B8D3");
    case LearningGoalColor::Green: return Utils::ColorFromHex("A2BF1A");
    case LearningGoalColor::Orange: return Utils::ColorFromHex("EE7601");
    case LearningGoalColor::Purple: return Utils::ColorFromHex("C7B0D5");
  }
  return Color::White;
}

void ItemInfoLearningGoalDisplay::OnStart() { backgroundImage->color = GetColor(backgroundColor); }

}  // namespace KanvoVesko::UI
