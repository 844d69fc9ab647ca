#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "input/lists/DragOutElement.h"

namespace Engine {
class UiRect;
}

namespace Wenmoor::UI {
class DragOutFromScrollListHandler;
class MultiEventMultiTouchScrollList;
}  // namespace Wenmoor::UI

namespace KanvoVesko {
class KanvoBrickMaterial;
}

namespace KanvoVesko::TeaParty {

class TeaPartyBYOController;

// The colours of one material of a list item.
struct TeaPartyTreeBrickDragOutElementSettings {
  Ref<KanvoBrickMaterial> material;  // the item finds it
  Color colour, lockedColour;
};
using DragOutColours = std::vector<TeaPartyTreeBrickDragOutElementSettings>;

// A brick for the tree.
class TeaPartyTreeDraggableBrick : public BaseDraggableBrick {
 public:
  DragOutColours dragOutElementSettings;  // for its first materials, in hierarchy order

  const DragOutColours& DragOutElementSettings() const { return dragOutElementSettings; }
};

// An item of the tree's brick list.
class TeaPartyTreeDraggableBrickDragOutElement : public Wenmoor::UI::TemplateDragOutElement<BaseDraggableBrick> {
 public:
  void SetTemplate(Template<BaseDraggableBrick> value) { template_ = std::move(value); }
  void SetColorSettings(DragOutColours settings);
  void ShowLocked(bool value);

 private:
  DragOutColours dragOutElementSettings;
};

// The list of bricks that slides in from the left while the tree is built. It shows each template's own model, so it
// needs a camera canvas, and it shows them from their +z side. Its node starts inactive.
class TeaPartyBrickDispenser : public Component {
 public:
  Ref<UiRect> rect;  // it slides by this one's width
  Ref<UiRect> contentRect;
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> dragOutHandler;
  Ref<Wenmoor::UI::MultiEventMultiTouchScrollList> scrollList;
  Ref<TeaPartyBYOController> BYOController;
  std::vector<Template<TeaPartyTreeDraggableBrick>> brickTemplates;

  void AnimateIn();
  void AnimateOut();
  bool IsLocked() const { return isLocked; }
  // Locked, it is grey and quiet, and gives no bricks.
  void SetLocked(bool value);

 protected:
  void OnEnable() override { WaitToInvite(FirstInvitationDelay); }
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  static constexpr float FirstInvitationDelay = 3, InvitationInterval = 8;

  void AddItem(const Template<TeaPartyTreeDraggableBrick>& brick);
  void WaitToInvite(float seconds);
  void Slide(float start, float target, Callback<> onComplete = {});
  void HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer);

  std::vector<Ref<TeaPartyTreeDraggableBrickDragOutElement>> currentlyDisplayedBrickTemplates;
  RoutineHandle slide;
  float invitationToPlayTimeout = FirstInvitationDelay;
  float timeOfInvitationTimoutReset = 0;
  bool isLocked = false;
};

}  // namespace KanvoVesko::TeaParty
