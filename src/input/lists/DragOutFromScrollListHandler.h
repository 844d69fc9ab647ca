#pragma once

#include "engine/input/Pointer.h"
#include "input/lists/DragOutElement.h"

namespace Engine {
class UiCanvas;
}

namespace Wenmoor::UI {

class MultiEventMultiTouchScrollList;

// Tells scrolling a list from pulling an item out of it. It creates nothing: the listener makes the item's template
// and hands the finger to it with TransferTouch.
class DragOutFromScrollListHandler : public Component {
 public:
  enum class DragOutDir { Left, Right, Up, Down };

  Ref<MultiEventMultiTouchScrollList> scrollList;
  DragOutDir dragOutDir = DragOutDir::Right;
  Ref<UiCanvas> mainCanvas;
  float dragThreshold = 50;  // canvas units that a finger moves before its gesture is decided

  // The pointer is empty for an item that was tapped.
  Event<Ref<IDragOutElement>, PointerEvent> onElementDragOut;

  static Vec2 GetDragDirection(DragOutDir direction);
  void SetDragOutDir(DragOutDir newDragOutDir);
  // For an item's button.
  void HandleTappedItem(Ref<Node> element);

 protected:
  void OnCreate() override { SetDragOutDir(dragOutDir); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandlePointerDown(PointerEvent pointer);
  void HandleDrag(PointerEvent pointer);
  bool DecidesToPullOut(Vec2 position);
  bool HasLeftTheList(Vec2 position) const;
  void DragOutElement(Ref<IDragOutElement> element, PointerEvent pointer);

  bool scrollDragInited = false;  // this finger scrolls, until it leaves the list
  Vec2 initInputPos;
  Ref<IDragOutElement> selectedElement;
  Vec2 dragOutDirVector;
  float canvasToScreenRatio = 1;
};

}  // namespace Wenmoor::UI
