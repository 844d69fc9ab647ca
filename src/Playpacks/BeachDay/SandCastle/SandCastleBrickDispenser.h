#pragma once

#include "Playpacks/BeachDay/SandCastle/SandCastleBricksController.h"

namespace KanvoVesko::BeachDay {

// An item of the castle's list.
class SandCastleDraggableBrickDragOutElement : public BrickListItem {};

// An item that hands out its brick in each of its colours in turn, and shows the colour of the next one.
class SandCastleAlternatingDraggableBrickDragOutElement final : public SandCastleDraggableBrickDragOutElement,
                                                                public Wenmoor::UI::IAlternatingDragOutElement {
 public:
  void SetColors(std::vector<Color> colors);
  // Each advances its own turn.
  Color GetTemplateColor();
  Color GetElementColor();
  Color GetColor() override { return GetTemplateColor(); }
  void ShowLocked(bool value) override;

 private:
  std::vector<Color> templateColors, elementColors;
  int colorIndex = 0, elementColorIndex = 0;
};

using SandCastleNonDrawingGraphic = BrickListItemGraphic;

// The castle's list of bricks, which slides in from the left in build mode. A tapped item's brick hangs in the middle
// of the screen, and one dragged out stays under the finger.
class SandCastleBrickDispenser final : public BrickListDispenser, public ISandCastleBrickDispenser {
 public:
  SandCastleBrickDispenser();

  Ref<SandCastleBricksController> bController;
  std::vector<Template<SandCastleDraggableBrick>> brickTemplates;

  Ref<Node> ListNode() const override { return GetNode(); }
  void AnimateIn() override { BrickListDispenser::AnimateIn(); }
  void AnimateOut() override { BrickListDispenser::AnimateOut(); }
  bool IsLocked() const override { return BrickListDispenser::IsLocked(); }
  void SetLocked(bool value) override { BrickListDispenser::SetLocked(value); }

  Ref<BaseDraggableBrick> SpawnNewBrick(const Template<BaseDraggableBrick>& kind);
  std::vector<Template<Node>> ShownLater() const override { return {brickTemplates.begin(), brickTemplates.end()}; }

 protected:
  void OnStart() override;

 private:
  void HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer) override;
};

// Hands every drag that begins on `inputHandler` over to `targetGO`'s input.
class SandCastleDragTransfer final : public Component {
 public:
  Ref<Node> targetGO;
  Ref<TouchInput> inputHandler;

  void TransferTouch(PointerEvent pointer);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace KanvoVesko::BeachDay
