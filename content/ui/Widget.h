#pragma once

#include "content/Content.h"
#include "engine/ui/Ui.h"

namespace Content::Ui {

// What to build under: a node, or any component of it.
struct Parent {
  Parent(Ref<Node> node) : node(node) {}
  template <std::derived_from<Component> T>
  Parent(Ref<T> component) : node(component->GetNode()) {}

  Ref<Node> node;
  bool inPlace = false;
};

// Builds on the node itself, which keeps its name, and not on a new child: for the root of a template.
inline Parent On(Parent target) { return target.inPlace = true, target; }

// What the kit gives back: a Ref to the main component, with calls that place its rectangle and can be chained.
template <class T>
class Widget : public Ref<T> {
 public:
  Widget() = default;
  Widget(Ref<T> component) : Ref<T>(component) {}

  Ref<Node> GetNode() const { return (*this)->GetNode(); }
  Ref<UiRect> GetRect() const { return GetNode()->template Get<UiRect>(); }

  // ---- Placed by hand
  // Puts that point of it on that point of its parent, and then moves it by `offset`.
  Widget Pin(Vec2 anchor, Vec2 offset = {}) const { return Pin(anchor, offset, GetRect()->NaturalSize()); }
  Widget Pin(Vec2 anchor, Vec2 offset, Vec2 size) const { return GetRect()->Pin(anchor, offset, size), *this; }
  // Puts its middle `offset` from a point of its parent: for things that turn or grow.
  Widget At(Vec2 anchor, Vec2 offset = {}) const {
    return Pin(anchor, offset).GetRect()->SetPivot(Anchor::Middle), *this;
  }
  // Covers its parent, or the part of it between two anchors.
  Widget Fill(Insets margins = {}, Vec2 min = Anchor::BottomLeft, Vec2 max = Anchor::TopRight) const {
    return GetRect()->Stretch(margins, min, max), *this;
  }
  // A band along the whole of one edge: Anchor::Top, Bottom, MiddleLeft or MiddleRight.
  Widget Dock(Vec2 edge, float thickness) const {
    const Vec2 along = edge.x == Anchor::Middle.x ? Vec2(0.5f, 0) : Vec2(0, 0.5f);
    Pin(edge, {}, (1.f - 2 * along) * thickness);
    return GetRect()->SetAnchors(edge - along, edge + along), *this;
  }
  // Follows the size of its text or layout.
  Widget Fit(bool width = false, bool height = true) const {
    const auto fitter = GetNode()->template GetOrAdd<UiFitter>();
    fitter->fitWidth = width;
    fitter->fitHeight = height;
    return *this;
  }

  // ---- Placed either way. In a layout, these hold over the size of a text or of the contents.
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Width(float width) const { return Item()->width = width, GetRect()->SetWidth(width), *this; }
  Widget Height(float height) const { return Item()->height = height, GetRect()->SetHeight(height), *this; }

  // ---- Placed by a layout
  Widget Grow(float share = 1) const { return Item()->grow = share, *this; }
  Widget MinHeight(float height) const { return Item()->minHeight = height, *this; }
  // Stays out of its parent's layout, to be placed by hand.
  Widget Float() const { return Item()->ignored = true, *this; }

  // Reading: what it holds is mirrored while the language reads from right to left. LeftToRight: never, as for
  // a number pad.
  Widget Direction(UiDirection direction) const { return GetRect()->SetDirection(direction), *this; }

  Widget Named(std::string name) const { return GetNode()->SetName(std::move(name)), *this; }
  Widget Hidden() const { return GetNode()->SetActive(false), *this; }

 private:
  Ref<UiLayoutItem> Item() const { return GetNode()->template GetOrAdd<UiLayoutItem>(); }
};

}  // namespace Content::Ui
