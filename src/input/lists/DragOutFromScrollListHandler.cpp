/*
 * Decides whether a finger that drags on a scroll list scrolls it or pulls out the item it
 * pressed. The press records the item and the start position, and each drag event is then judged
 * by its direction and by whether the finger or the list has gone too far. A pull-out, like a tap
 * on an item, ends in DragOutElement, which tells the listeners and stops the list.
 */
#include "input/lists/DragOutFromScrollListHandler.h"

#include "engine/ui/canvas/UiCanvas.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"

namespace Wenmoor::UI {
namespace {

// Degrees from the drag-out direction: less pulls the item out, between the two scrolls.
constexpr float MinScrollAngle = 45, MaxScrollAngle = 135;
constexpr float MaxOverscroll = 0.5f;

float ShorterSide(Vec2 size) { return std::min(size.x, size.y); }

}  // namespace

Vec2 DragOutFromScrollListHandler::GetDragDirection(DragOutDir direction) {
  // Indexed by the enum's value, so the rows must keep the order of DragOutDir.
  constexpr std::array<Vec2, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  return Directions.at(static_cast<std::size_t>(direction));
}

void DragOutFromScrollListHandler::SetDragOutDir(DragOutDir newDragOutDir) {
  dragOutDir = newDragOutDir;
  dragOutDirVector = GetDragDirection(dragOutDir);
}

void DragOutFromScrollListHandler::OnStart() {
  scrollList->onInitializePotentialDrag.Add(this, &DragOutFromScrollListHandler::HandlePointerDown);
  scrollList->onDrag.Add(this, &DragOutFromScrollListHandler::HandleDrag);
}

void DragOutFromScrollListHandler::OnDestroy() {
  if (!scrollList) return;
  scrollList->onInitializePotentialDrag.RemoveAllOf(this);
  scrollList->onDrag.RemoveAllOf(this);
}

void DragOutFromScrollListHandler::HandleTappedItem(Ref<Node> element) {
  const Ref<IDragOutElement> item = element->Get<IDragOutElement>();
  if (!item) throw Error("Missing IDragOutElement component on tapped item.");
  // A tap has no drag to hand over, so listeners must expect a null pointer.
  DragOutElement(item, nullptr);
}

// The ratio is taken afresh for each finger, since the window can be resized.
void DragOutFromScrollListHandler::HandlePointerDown(PointerEvent pointer) {
  selectedElement = pointer->hit.node ? pointer->hit.node->GetInParent<IDragOutElement>() : nullptr;
  scrollDragInited = false;
  initInputPos = pointer->position;
  canvasToScreenRatio = ShorterSide(mainCanvas->Size()) / ShorterSide(Screen::Size());
}

void DragOutFromScrollListHandler::HandleDrag(PointerEvent pointer) {
  if (!selectedElement) return;
  if (DecidesToPullOut(pointer->position) || HasLeftTheList(pointer->position))
    DragOutElement(selectedElement, pointer);
}

bool DragOutFromScrollListHandler::DecidesToPullOut(Vec2 position) {
  const Vec2 moved = position - initInputPos;
  if (scrollDragInited || Magnitude(moved) * canvasToScreenRatio <= dragThreshold) return false;
  // With the direction (0, 1), a move of (30, 40) is about 37 degrees off and pulls out; (40, 30)
  // is about 53 and latches scrolling for this press. Past 135 nothing is latched, so the finger
  // can still turn back and pull.
  const float angle = Angle(moved, dragOutDirVector);
  scrollDragInited = angle > MinScrollAngle && angle < MaxScrollAngle;
  return angle < MinScrollAngle;
}

// A finger pressed against the edge of the screen is still in a list that reaches that edge.
bool DragOutFromScrollListHandler::HasLeftTheList(Vec2 position) const {
  const float progress = scrollList->NormalizedPosition().x;
  if (progress < -MaxOverscroll || progress > 1 + MaxOverscroll) return true;
  return !scrollList->Viewport()->ContainsScreenPoint(glm::clamp(position, Vec2(1), Screen::Size() - 1.f));
}

void DragOutFromScrollListHandler::DragOutElement(Ref<IDragOutElement> element, PointerEvent pointer) {
  onElementDragOut.Invoke(element, pointer);
  // Tested after the listeners have run, since one of them may have removed the list. Its speed is
  // cleared so that it does not coast on.
  if (!scrollList) return;
  scrollList->velocity = {};
  if (pointer) scrollList->OnEndDrag(pointer);
}

}  // namespace Wenmoor::UI
