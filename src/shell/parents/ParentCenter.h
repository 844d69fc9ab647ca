#pragma once

#include "engine/render/Resources.h"
#include "foundation/Prelude.h"
#include "shell/ShellScenes.h"

namespace Engine {
class UiButton;
class UiImage;
}  // namespace Engine

namespace KanvoVesko::UI {

// The root of the parents' scene. All of it is behind the age gate, so its links and mails open directly.
class ParentCenter : public Component {
 public:
  static constexpr const char* SceneName = ShellScenes::Parents;

  Ref<UiButton> exitButton;
  Ref<Node> buttonPanel;  // the tab bar and its sections; starts inactive

  static void Back();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The tab bar. It starts at the first tab whenever it is shown, and choosing a tab always shows its panel afresh.
class MenuButtonPanel : public Component {
 public:
  struct MenuTab {
    Ref<UiButton> button;
    Ref<Node> panel;
    SpritePtr selectedSprite;
    Color HeaderColor{0, 0, 1, 1};
    Color buttonPanelBackingColor{1, 0, 0, 1};
    // Taken from the button when the bar is created.
    SpritePtr deselectedSprite;
    Ref<UiImage> image;
  };

  std::vector<MenuTab> tabs;
  std::vector<Ref<UiImage>> headerImages, buttonPanelBGs;

  // Only the buttons: the panels stay as they are.
  void DeselectAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CloseTabs(); }
  void OnDestroy() override;

 private:
  void CloseTabs();
  void Select(int index);
  RoutineHandle Fade(const std::vector<Ref<UiImage>>& images, Color target);

  RoutineHandle headerColorRoutine, buttonPanelColorRoutine;
};

}  // namespace KanvoVesko::UI
