/*
 * Turns pointer drags into moves and resizes of a rectangle, and fits another to the safe area.
 * Both drag handlers first convert the pointer's pixels into canvas units, then change the target
 * directly.
 */
#include "devtools/window/WindowFrame.h"

namespace Wenmoor::DebugWindow::UI {
namespace {

Vec2 MovementIn(Ref<UiCanvas> canvas, PointerEvent pointer) {
  // With a reference size of 1920x1080 on a 3840x2160 screen, a drag of (20, 10) pixels becomes
  // (10, 5) units.
  return canvas->referenceSize * pointer->delta / Screen::Size();
}

void Move(Ref<UiRect> target, Vec2 offset) {
  const Ref<Node> node = target->GetNode();
  node->SetLocalPosition(node->LocalPosition() + Vec3(offset, 0));
}

}  // namespace

void CanvasDragger::OnDrag(PointerEvent pointer) {
  if (pointer->dragging) Move(dragTarget, MovementIn(canvasScaler, pointer));
}

void CanvasResizer::OnDrag(PointerEvent pointer) {
  if (!pointer->dragging || !HasValidAnchors()) return;
  const bool isRight = resizeOrigin == Origin::BottomRight;
  if (!isRight && resizeOrigin != Origin::BottomLeft) throw std::out_of_range("resizeOrigin");

  const Vec2 movement = MovementIn(canvasScaler, pointer);
  // Dragging outwards enlarges: right for the right handle, left for the left one, and down, which
  // is negative y, for both.
  const Vec2 wanted = resizeTarget->Size() + Vec2(isRight ? movement.x : -movement.x, -movement.y);
  resizeTarget->SetSize(glm::max(wanted, MinSize));
  // The pivot is at the top right, so growth goes to the left. For the right handle, a movement of
  // 50 widens 1000 to 1050 and shifts the target by 50, which keeps its left edge in place. At the
  // minimum width it does not shift, or the window would slide along.
  if (isRight && wanted.x > MinSize.x) Move(resizeTarget, {movement.x, 0});
}

void CanvasResizer::OnEnable() {
  if (!HasValidAnchors())
    Log::Error("{} cannot be resized: its anchors are not at the top right", resizeTarget->Name());
}

bool CanvasResizer::HasValidAnchors() const {
  const auto isTopRight = [](Vec2 anchor) { return Approximately(anchor.x, 1.f) && Approximately(anchor.y, 1.f); };
  return isTopRight(resizeTarget->AnchorMin()) && isTopRight(resizeTarget->AnchorMax());
}

void SafeAreaBoundsSetter::OnTick() {
  const Rect area = Screen::SafeArea();
  if (std::exchange(lastSafeArea, area) == area) return;
  const auto rect = GetNode()->GetOrAdd<UiRect>();
  // Anchors are fractions of the screen: an area from 100 to 1900 on a height of 2000 gives 0.05
  // and 0.95.
  Vec2 min = area.Min() / Screen::Size(), max = area.Max() / Screen::Size();
  if (dimension != AffectedDimension::All) {
    // Axis 0 is x and 1 is y, so Horizontal keeps the y anchors as they were.
    const int keptAxis = dimension == AffectedDimension::Horizontal ? 1 : 0;
    min[keptAxis] = rect->AnchorMin()[keptAxis];
    max[keptAxis] = rect->AnchorMax()[keptAxis];
  }
  rect->SetAnchors(min, max);
}

}  // namespace Wenmoor::DebugWindow::UI
