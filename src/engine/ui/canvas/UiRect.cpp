/*
 * Works out a node's position and rectangle from anchors, pivot, anchored position and extra size,
 * and passes changes down to the children at once. Setters start with Sync, which takes in a new
 * parent or a move made on the node, and end in Place, which writes the position and resizes.
 * Resize then places the children against the new rectangle. The sums are done in the parent's
 * space as its layout sees it, and InParent turns the result round for the node where that is
 * mirrored.
 */
#include "engine/ui/canvas/UiRect.h"

#include "engine/assets/Translations.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/internal/CanvasSurface.h"
#include "engine/ui/layout/UiLayout.h"

namespace Engine {
namespace {

void InvalidateIfLayout(Ref<Node> node) {
  if (node && node->Get<UiLayout>()) UiLayouts::Invalidate(node);
}

Rect Flipped(const Rect& r) { return {-r.x - r.width, r.y, r.width, r.height}; }

}  // namespace

void UiRect::SetDirection(UiDirection value) {
  direction = value;
  // The flag keeps the listener from being added twice. It stays when the direction is set to
  // something else; Orient then finds nothing changed and returns.
  if (value == UiDirection::Reading && !std::exchange(listening, true)) {
    Translations::OnLanguageChanged().Add(this, &UiRect::Orient);
  }
  Orient();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // Comes before any change, since Place overwrites the node's position and a move made on the
  // node in the meantime would be lost.
  Sync();
  anchorMin = min;
  anchorMax = max;
  PlaceAndReport();
}

void UiRect::SetPivot(Vec2 value) {
  Sync();
  pivot = value;
  // The size does not depend on the pivot, so there is no change of size to report. The rectangle
  // does shift round the node, and Resize places the children again.
  Place();
}

Vec2 UiRect::AnchoredPosition() {
  Sync();
  return anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  Sync();
  if (!IsFinite(ToVec3(value))) throw Error("An anchored position must be finite.");
  anchoredPosition = value;
  Place();
}

Vec2 UiRect::Size() {
  Sync();
  return size;
}

void UiRect::SetSize(Vec2 value) {
  SetWidth(value.x);
  SetHeight(value.y);
}

// With anchors that span 300 units, a value of 200 gives an extra size of -100. A new wish is
// reported even when the size stays the same, because layouts read the natural size.
void UiRect::SetExtent(int axis, float value) {
  Sync();
  extraSize[axis] = value - AnchorSpan()[axis];
  const bool wishChanged = std::exchange(naturalSize[axis], value) != value;
  if (Place() || wishChanged) UiLayouts::Invalidate(GetNode());
}

void UiRect::SetExtraSize(Vec2 value) {
  Sync();
  extraSize = value;
  naturalSize = AnchorSpan() + value;
  PlaceAndReport();
}

void UiRect::Pin(Vec2 anchor, Vec2 offset, Vec2 newSize) {
  Sync();
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = offset;
  SetExtraSize(newSize);
}

// With a pivot of 0.5 and margins of 10 left and 30 right, the position is 10 - 20 = -10 and the
// extra width -40. In a parent 200 wide that gives 160 units, starting 10 from the left.
void UiRect::Stretch(Insets margins, Vec2 min, Vec2 max) {
  Sync();
  anchorMin = min;
  anchorMax = max;
  anchoredPosition = Vec2(margins.left, margins.bottom) - margins.Total() * pivot;
  SetExtraSize(-margins.Total());
}

void UiRect::Occupy(const Rect& area) {
  Sync();
  const Rect seen = InParentSeen(area);
  anchorMin = anchorMax = Anchor::TopLeft;
  extraSize = seen.Size();
  anchoredPosition = seen.Min() + seen.Size() * pivot - AnchorPoint();
  // The result is dropped on purpose: a layout that places this rectangle does not have it
  // invalidated again for its new size.
  Place();
}

void UiRect::Fit(Vec2 newSize) {
  Sync();
  for (int axis : {0, 1}) {
    if (newSize[axis] != size[axis]) extraSize[axis] = newSize[axis] - AnchorSpan()[axis];
  }
  Place();
}

Rect UiRect::LocalRect() {
  Sync();
  // Where it is placed mirrored the pivot counts from the right. A width of 100 with a pivot of
  // 0.25 runs from -75 to 25, not from -25 to 75.
  return placedMirrored ? Flipped(lastRect) : lastRect;
}

Rect UiRect::LayoutRect() { return LayoutArea(LocalRect()); }

std::array<Vec3, 4> UiRect::WorldCorners() {
  const Rect rect = LocalRect();
  const auto corner = [&](Vec2 at) { return GetNode()->TransformPoint(ToVec3(rect.Min() + rect.Size() * at)); };
  return {corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight), corner(Anchor::BottomRight)};
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint) {
  const Ref<UiCanvas> canvas = UiCanvas::RootOf(GetNode());
  if (!canvas) return std::nullopt;
  const Ray ray = canvas->ScreenPointToRay(screenPoint);
  Sync();
  const auto distance = Plane(GetNode()->Forward(), Position()).IntersectLine(ray);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) {
  const auto point = ScreenToWorld(screenPoint);
  return point ? std::optional(XY(GetNode()->InverseTransformPoint(*point))) : std::nullopt;
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) {
  const Ref<UiCanvas> canvas = UiCanvas::RootOf(GetNode());
  // The canvas comes first, as its pose and size decide where this node is.
  if (canvas) canvas->Refresh();
  Sync();
  const Vec3 point = GetNode()->TransformPoint(ToVec3(localPoint));
  return canvas ? canvas->WorldToScreen(point) : XY(point);
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) {
  const auto point = ScreenToWorld(screenPoint);
  return point && Internal::Covers(*this, *point);
}

void UiRect::OnEnable() {
  Sync();
  InvalidateIfLayout(GetNode()->Parent());
}

void UiRect::OnDisable() { InvalidateIfLayout(GetNode()->Parent()); }

void UiRect::OnParentChanged() { Sync(); }

void UiRect::OnChildrenChanged() { InvalidateIfLayout(GetNode()); }

// Takes in what was done to the node. Under a new parent the anchored position holds, unless the node was also moved.
void UiRect::Sync() {
  const Node& node = *GetNode();
  const Vec2 at = XY(node.LocalPosition());
  if (placed && parent == node.Parent()) {
    // A node left at x 10 and found at 25 adds 15 to the anchored position, or -15 where it is
    // placed mirrored.
    anchoredPosition += InParent(at - std::exchange(placedAt, at));
    return;
  }
  // Both are set before anything is placed, so a handler of onResized that asks for the size takes
  // the short way above and does not start over.
  placed = true;
  parent = node.Parent();
  const bool turned = Resolve();
  placedIn = ParentRect();
  // A node that was moved stays where it is, and the anchored position is worked back from there.
  if (at != placedAt) anchoredPosition = InParent(at) - AnchorPoint();
  PlaceAndReport();
  if (turned) ReorientChildren();
}

// Between the parent's own space and that space as its layout sees it.
Vec2 UiRect::InParent(Vec2 v) const { return placedMirrored ? Vec2(-v.x, v.y) : v; }
Rect UiRect::InParentSeen(const Rect& r) const { return placedMirrored ? Flipped(r) : r; }

// Looks at the direct parent only, so a node without a rectangle in between ends the inheritance.
bool UiRect::Resolve() {
  const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : nullptr;
  const std::array before{mirrored, placedMirrored, directed};
  placedMirrored = outer && outer->mirrored;
  directed = direction != UiDirection::Inherited || (outer && outer->directed);
  mirrored = direction == UiDirection::Reading ? Translations::IsRightToLeft()
                                               : direction == UiDirection::Inherited && placedMirrored;
  return before != std::array{mirrored, placedMirrored, directed};
}

void UiRect::Orient() {
  Sync();
  if (!Resolve()) return;
  placedIn = ParentRect();
  PlaceAndReport();
  ReorientChildren();
}

// Each child keeps its place as seen from where this starts, which is now elsewhere in this node's space.
void UiRect::ReorientChildren() {
  const Rect mine = LayoutRect();
  for (Ref<Node> childNode : GetNode()->Children()) {
    const Ref<UiRect> child = childNode ? childNode->Get<UiRect>() : nullptr;
    if (!child) continue;
    // Takes in moves while the old way round still holds; after Resolve their x would be read with
    // the wrong sign.
    child->Sync();
    const bool turned = child->Resolve();
    child->placedIn = mine;
    child->PlaceAndReport();
    if (turned) child->ReorientChildren();
  }
  UiLayouts::Invalidate(GetNode());
}

bool UiRect::Place() {
  Node& node = *GetNode();
  // Noted before the node moves, so that Sync does not take this for somebody else's move.
  placedAt = InParent(AnchorPoint() + anchoredPosition);
  if (placedAt != XY(node.LocalPosition())) node.SetLocalPosition(ToVec3(placedAt, node.LocalPosition().z));

  const Vec2 oldSize = size;
  Resize(AnchorSpan() + extraSize);
  if (size == oldSize) return false;
  // By now the children have been placed in the new size too.
  if (IsActiveAndEnabled()) onResized.Invoke();
  return true;
}

void UiRect::PlaceAndReport() {
  if (Place()) UiLayouts::Invalidate(GetNode());
}

void UiRect::Resize(Vec2 newSize) {
  size = newSize;
  const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // Compares the whole rectangle and not just the size: a pivot going from 0.5 to 0 leaves a width
  // of 100 alone but moves the left edge from -50 to 0.
  if (std::exchange(lastRect, rect) == rect) return;
  const Rect mine = LayoutArea(placedMirrored ? Flipped(lastRect) : lastRect);
  for (Ref<Node> childNode : GetNode()->Children()) {
    const Ref<UiRect> child = childNode ? childNode->Get<UiRect>() : nullptr;
    if (!child) continue;
    child->Sync();
    child->placedIn = mine;
    child->PlaceAndReport();
  }
}

Rect UiRect::ParentRect() const {
  const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
  return rect ? rect->LayoutRect() : Rect{};
}

// In a parent from -100 to 100, anchors at 0.25 and 0.75 with a pivot of 0.5 give the point 0 and
// a span of 100.
Vec2 UiRect::AnchorPoint() const {
  return placedIn.Min() + placedIn.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 UiRect::AnchorSpan() const { return placedIn.Size() * (anchorMax - anchorMin); }

}  // namespace Engine
