#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/math/Shapes.h"

namespace Engine {

// Distances inwards from the four edges of a rectangle.
struct Insets {
  static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }
  static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Shrink(const Rect& r) const { return {r.x + left, r.y + bottom, r.width - Total().x, r.height - Total().y}; }
  bool operator==(const Insets&) const = default;

  float left = 0, bottom = 0, right = 0, top = 0;
};

// Places in a rectangle, as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 MiddleLeft{0, 0.5f}, Middle{0.5f, 0.5f}, MiddleRight{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// Which way round a rectangle places what it holds.
enum class UiDirection {
  Inherited,    // as its parent's; left to right at the top
  LeftToRight,  // never mirrored, as a number pad or a clock
  Reading,      // mirrored while the language reads from right to left
};

// Gives a node a rectangle, in canvas units, that hangs on two anchors in its parent's rectangle. The node sits at the
// pivot. Where the anchors are apart the rectangle stretches with its parent.
//
// In a mirrored rectangle the anchors, pivots, anchored positions and margins of the children are read from the right:
// what is set as the left is on the right, and layouts run from there. No node's space is turned round, only places
// are, so what each draws keeps its way round.
//
// The node can be moved like any other, and the anchored position follows. Changes apply at once, on dormant and
// inactive nodes too; only the work of layouts waits for the layout phase.
class UiRect : public Component {
 public:
  static constexpr int Order = EngineOrder - 2;

  // The size changed while the node was active.
  Event<> onResized;

  // Changing anchors or pivot keeps the anchored position and the extra size.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 value);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  Vec2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetExtent(0, width); }
  void SetHeight(float height) { SetExtent(1, height); }
  // The size beyond the span of the anchors: all of it when they coincide.
  Vec2 ExtraSize() const { return extraSize; }
  void SetExtraSize(Vec2 value);

  // Puts anchor and pivot at the same place, `offset` away from that place of the parent.
  void Pin(Vec2 anchor, Vec2 offset, Vec2 newSize);
  // Covers the parent, or the part of it between two anchors, less the margins.
  void Stretch(Insets margins = {}, Vec2 min = Anchor::BottomLeft, Vec2 max = Anchor::TopRight);

  UiDirection Direction() const { return direction; }
  void SetDirection(UiDirection value);
  // Whether what it holds is placed from the right, and whether it is itself, in its parent.
  bool IsMirrored() const { return mirrored; }
  bool IsPlacedMirrored() const { return placedMirrored; }
  // True under a rectangle whose direction was set: its texts then start on the side that its layout starts on.
  bool HasSetDirection() const { return directed; }

  // In the node's own space.
  Rect LocalRect();
  // The same, seen from the side where its layout starts: the left, or the right when mirrored.
  Rect LayoutRect();
  // Between a point of the node's own space and that point seen as LayoutRect sees it, either way round.
  Vec2 LayoutPoint(Vec2 localPoint) const { return mirrored ? Vec2(-localPoint.x, localPoint.y) : localPoint; }
  Rect LayoutArea(const Rect& localArea) const {
    return mirrored ? Rect{-localArea.x - localArea.width, localArea.y, localArea.width, localArea.height} : localArea;
  }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners();

  // The screen is seen through the rectangle's canvas. None when the point's ray misses the rectangle's plane.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);
  std::optional<Vec3> ScreenToWorld(Vec2 screenPoint);
  Vec2 LocalToScreen(Vec2 localPoint);
  bool ContainsScreenPoint(Vec2 screenPoint);

  // For layouts: the size that was last asked for, whatever a layout has made of it since.
  Vec2 NaturalSize() const { return naturalSize; }
  // For layouts: takes up `area` of the parent's own space, or a size, without changing the natural size.
  void Occupy(const Rect& area);
  void Fit(Vec2 newSize);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  // Takes its way round from its parent and direction, and passes it on to the children that inherit it.
  void Orient();
  // True when the way round changed.
  bool Resolve();
  void ReorientChildren();
  Vec2 InParent(Vec2 v) const;
  Rect InParentSeen(const Rect& r) const;
  void SetExtent(int axis, float value);
  void Sync();
  // True when the size changed.
  bool Place();
  void PlaceAndReport();
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void Resize(Vec2 newSize);

  Vec2 anchorMin = Anchor::Middle, anchorMax = Anchor::Middle, pivot = Anchor::Middle;
  Vec2 anchoredPosition;
  Vec2 extraSize{100, 100}, size{100, 100}, naturalSize{100, 100};
  Vec2 placedAt;     // the node's position as this last left it; any difference is somebody else's move
  Rect placedIn;     // the parent's LayoutRect at that time
  Ref<Node> parent;  // likewise
  Rect lastRect;     // its own, with the pivot as set; LocalRect turns it round where it is placed mirrored
  bool placed = false;
  UiDirection direction = UiDirection::Inherited;
  bool mirrored = false, placedMirrored = false, directed = false, listening = false;
};

}  // namespace Engine
