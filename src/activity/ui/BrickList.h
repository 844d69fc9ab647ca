#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/UiGraphic.h"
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

// The colours of one material of a list item's model.
struct BrickListItemColours {
  Ref<KanvoBrickMaterial> material;  // the item finds it
  Color colour, lockedColour;
};
using BrickListColours = std::vector<BrickListItemColours>;

// Stops fingers and draws nothing: a list item is its brick's model.
class BrickListItemGraphic : public UiGraphic {};

// An item of a brick list, which shows its brick's own model.
class BrickListItem : public Wenmoor::UI::TemplateDragOutElement<BaseDraggableBrick> {
 public:
  void SetTemplate(Template<BaseDraggableBrick> value) { template_ = std::move(value); }
  const Template<BaseDraggableBrick>& GetTemplateOfItem() const { return template_; }
  // The i-th setting colours the i-th brick material of the item's model.
  void SetColorSettings(BrickListColours settings);
  virtual void ShowLocked(bool value);

 protected:
  BrickListColours dragOutElementSettings;
};

// A list of bricks that slides in from the left by its width while bricks are built, with an item for each template,
// which shows that brick's model turned towards the camera; so it needs a camera canvas. Left alone, it wobbles its
// items and plays `promptSound` to invite play; locked, its items turn their locked colours and it gives no bricks.
// Its node starts inactive. A subclass shows its templates later, in the list and dragged out.
class BrickListDispenser : public Component, public IShowsLater {
 public:
  Ref<UiRect> rect;  // it slides by this one's width
  Ref<UiRect> contentRect;
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> dragOutHandler;
  Ref<Wenmoor::UI::MultiEventMultiTouchScrollList> scrollList;
  std::string promptSound;

  void AnimateIn();
  void AnimateOut();
  bool IsLocked() const { return isLocked; }
  void SetLocked(bool value);
  const std::vector<Ref<BrickListItem>>& Items() const { return currentlyDisplayedBrickTemplates; }

 protected:
  static constexpr float FirstInvitationDelay = 3, InvitationInterval = 8;

  void OnEnable() override { WaitToInvite(FirstInvitationDelay); }
  // A subclass adds its items after this.
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;
  void OnDestroy() override;

  // An item's node under the content, showing the brick's model, with a button that pulls the brick out when tapped.
  // `T` is the item's class, which is given the template and its colours.
  template <class T>
  Ref<T> AddItem(const Template<BaseDraggableBrick>& brick, BrickListColours colours) {
    const Ref<T> item = AddItemNode(brick)->template Add<T>();
    item->SetTemplate(brick);
    item->SetColorSettings(std::move(colours));
    if (isLocked) item->ShowLocked(true);
    currentlyDisplayedBrickTemplates.push_back(item);
    return item;
  }
  virtual void HandleElementDraggedOut(Ref<Wenmoor::UI::IDragOutElement> element, PointerEvent pointer) = 0;
  // A brick just taken: a tapped item's (no pointer) goes to the middle of the screen, where the caller hangs it; a
  // dragged one goes under the finger, which goes on dragging it. False for a pointer that does not drag.
  static bool PlaceTakenBrick(Ref<BaseDraggableBrick> brick, PointerEvent pointer);

 private:
  Ref<Node> AddItemNode(const Template<BaseDraggableBrick>& brick);
  void WaitToInvite(float seconds);
  void Slide(float start, float target, Callback<> onComplete = {});

  std::vector<Ref<BrickListItem>> currentlyDisplayedBrickTemplates;
  RoutineHandle slide;
  float invitationToPlayTimeout = FirstInvitationDelay;
  float timeOfInvitationTimoutReset = 0;
  bool isLocked = false;
};

}  // namespace KanvoVesko
