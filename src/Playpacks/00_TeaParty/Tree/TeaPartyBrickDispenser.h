#pragma once

#include "activity/ui/BrickList.h"

namespace KanvoVesko::TeaParty {

class TeaPartyBYOController;

// The colours of one material of a list item.
using TeaPartyTreeBrickDragOutElementSettings = BrickListItemColours;
using DragOutColours = BrickListColours;

// A brick for the tree.
class TeaPartyTreeDraggableBrick : public BaseDraggableBrick {
 public:
  DragOutColours dragOutElementSettings;  // for its first materials, in hierarchy order

  const DragOutColours& DragOutElementSettings() const { return dragOutElementSettings; }
};

// An item of the tree's brick list.
class TeaPartyTreeDraggableBrickDragOutElement final : public BrickListItem {};

// The list of bricks that slides in from the left while the tree is built. It shows them from their +z side.
class TeaPartyBrickDispenser final : public BrickListDispenser {
 public:
  TeaPartyBrickDispenser();

  Ref<TeaPartyBYOController> BYOController;
  std::vector<Template<TeaPartyTreeDraggableBrick>> brickTemplates;

  std::vector<Template<Node>> ShownLater() const override { return {brickTemplates.begin(), brickTemplates.end()}; }

 protected:
  void OnStart() override;

 private:
  void HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer) override;
};

}  // namespace KanvoVesko::TeaParty
