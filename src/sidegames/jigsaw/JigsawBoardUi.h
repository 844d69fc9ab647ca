#pragma once

#include "engine/render/Material.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/UiRawImage.h"
#include "shell/parents/SettingToggles.h"

// The user-interface pieces of the jigsaw: the picture board that slides in with a grid over the picture, the four
// level toggles with a preview of the cut lines, and the hint panel with the finished picture.
namespace KanvoVesko::Jigsaw {

struct JigsawSelectionData {
  int Level = 0;  // 4, 9, 16 or 25 pieces
  Color Color = Color::White;
};
inline constexpr JigsawSelectionData DefaultData{};

class JigsawToggle : public UI::WMToggle {
 public:
  JigsawSelectionData value;

  JigsawSelectionData Value() const { return value; }
  bool IsOn() const;
  void TriggerUpdate() { EvaluateToggleState(); }
  void EvaluateToggleState() override;
};

// The edge images of an n by n cutting, over the preview.
class JigsawPieceOverlay : public Component {
 public:
  std::vector<Ref<UiRect>> overlays;  // at least 2 n (n - 1) of them
  Color color;
  Vec2 pivotCorrection;
  float previewSize = 1400;
  float transparency = 1;
  Vec2 size;  // columns and rows

  void ChangeSizeAndColor(Vec2 newSize, Color newColor);
  void GenerateOverlay();
  void GenerateHorizontalEdgeOverlay(int index, int x, int y);
  void GenerateVerticalEdgeOverlay(int index, int x, int y);

 private:
  void Place(int index, Vec2 anchored, float cell);
};

class JigsawSelectionButtonPanel : public Component {
 public:
  Ref<UiToggle> toggle4, toggle9, toggle16, toggle25;
  Ref<JigsawPieceOverlay> jigsawUiOverlay;
  Ref<UiImage> previewBorder;
  Ref<JigsawToggle> jigsawToggle;  // the last looked up
  int previousSelection = -1;
  Event<JigsawSelectionData> OnDifficultySelected;

  void SetDifficultyLevel(int value);
  // Bound to each level toggle's change.
  void ToggleButtonHandler(Ref<JigsawToggle> jToggle);
  void ChangeJigsawOverlay(Ref<UiToggle> toggle, int value);
  Ref<JigsawToggle> GetConnectedJigsawToggle(Ref<UiToggle> toggle) const;
  static Vec2 GetJigsawSize(int value);

 protected:
  void OnCreate() override;
};

class JigsawPuzzleBoard : public Component {
 public:
  static constexpr float HiddenY = 1550;

  Ref<UiImage> borderImage;
  Ref<JigsawSelectionButtonPanel> buttonPanel;
  // Drawn by its own material, which cuts it with lines of "_LineColor" into "_GridSize" by "_GridSize" cells.
  Ref<UiRawImage> puzzleImage;
  Event<JigsawSelectionData> OnDifficultySelected;
  Event<TexturePtr> OnPuzzleSet;

  bool IsShown() const { return isShown; }
  bool IsAnimating() const { return isAnimating; }
  void SetBorderColorAndLevel(Color colour, int level);
  // Bound to a tap on the picture.
  void HandleImageTap();
  void Show(TexturePtr puzzleTexture);
  void Hide(Callback<> onComplete, bool doAlways);
  // As "RRGGBB": 4 red, 16 green, 25 blue, and 9 or any other orange.
  static Color GetColorForDifficultyLevel(int level);

 protected:
  void OnEnable() override;

 private:
  void HandleDifficultySet(JigsawSelectionData data) { OnDifficultySelected.Invoke(data); }
  void EndAnimation() { isAnimating = false; }

  PropertyId lineColorId{"_LineColor"}, gridSizeId{"_GridSize"};
  bool isAnimating = false, isShown = false;
  Callback<> pendingHide;
};

class JigsawHintPanel : public Component {
 public:
  static constexpr float ExpandedSize = 1200;

  Ref<Node> fullScreenCloseButton;
  Ref<UiRawImage> hintImage;
  Ref<UiRect> parentTransform, uiRect;
  Event<> OnExpand, OnContract;

  bool IsShown() const { return isShown; }
  bool IsExpanded() const { return isExpanded; }
  bool IsInteractable() const { return isInteractable; }
  void Show(TexturePtr texture);
  void Hide(Callback<> onComplete);
  void SetEnabled(bool value);
  // Bound to the panel and to the full-screen close button. It opens to the middle of its parent, as large as fits.
  void HandleTap();
  void ContractHintPanel();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void BecomeInteractable() { isInteractable = true; }

  Vec2 originalAnchor, originalSize;
  bool isExpanded = false, isInteractable = false, isShown = false;
  TweenHandle expandSequence;
  Callback<> pendingHide;
};

// Marks the node that holds the puzzle.
class JigsawContainer : public Component {};

}  // namespace KanvoVesko::Jigsaw
