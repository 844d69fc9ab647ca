#pragma once

#include "shell/catalogue/IAPProductData.h"

namespace Engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace Engine

namespace KanvoVesko::UI {

// The page about one playpack. It starts inactive, with nothing in its container.
class ItemInfoScreen : public Component {
 public:
  Ref<UiText> titleText, sceneText, activityDescriptionText;
  Ref<UiButton> backButton;
  Ref<Node> loadedContentContainer;  // holds the playpack's own description panel while the page shows
  Ref<UiImage> activityIconImage;
  Ref<Node> emptyContainer;  // under the description

  void SetItemData(ProductPtr itemData);
  void SetUiInteractable(bool value);
  void Back();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowIcon();

  ProductPtr activityData;
  Rect spriteRect;
};

// Opens a playpack's page over the parent centre.
class ActivityInfoButton : public Component {
 public:
  ProductPtr productData;
  Ref<UiText> text;
  Ref<UiButton> button;
  Ref<ItemInfoScreen> infoScreen;
  Ref<Node> parentCenterScreen;

  void ShowInfoScreen(ProductPtr data);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

enum class LearningGoalColor { Blue, Green, Orange, Purple };

// Tints the label of a skill in a description panel.
class ItemInfoLearningGoalDisplay : public Component {
 public:
  Ref<UiImage> backgroundImage;
  LearningGoalColor backgroundColor = LearningGoalColor::Blue;

  // White for a value outside the list.
  static Color GetColor(LearningGoalColor color);

 protected:
  void OnStart() override;
};

}  // namespace KanvoVesko::UI
