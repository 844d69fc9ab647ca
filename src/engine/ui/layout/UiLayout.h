#pragma once

#include <optional>

#include "engine/ui/canvas/UiRect.h"

namespace Engine {

// What has a size of its own accord: a text or a layout. Widths are settled first, so heights can depend on them.
class IUiContent {
 public:
  virtual ~IUiContent() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
};

// Layouts run once a step, and only where something changed.
namespace UiLayouts {

// Says that the size which this node would like, or the arrangement of its children, is out of date.
void Invalidate(Ref<Node> node);
// Does now all that the layout phase would do.
void Flush();
void RebuildNow(Ref<Node> node);
// How many nodes have been arranged since the start.
int ArrangeCount();

}  // namespace UiLayouts

// The base of the components that place their node's active child rectangles. A child gets the size that its
// UiLayoutItem gives, or else that of its text or layout, or else the size that its rectangle was given.
class UiLayout : public Component, public IUiContent {
 public:
  static constexpr int Order = EngineOrder;

  Insets Padding() const { return padding; }
  void SetPadding(Insets value) { Change(padding, value); }
  // Where the children go when there is room to spare; see Anchor.
  void SetAlignment(Vec2 value) { Change(alignment, value); }

  // Places the children in the node's rectangle.
  void Arrange();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // In the node's LayoutRect, so that a mirrored layout runs from the right.
  virtual void ArrangeIn(const Rect& area) = 0;
  std::vector<Ref<UiRect>> Items() const;
  // Gives a child `area` of the LayoutRect, and arranges what it holds.
  void Seat(Ref<UiRect> item, const Rect& area) const;

  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) UiLayouts::Invalidate(GetNode());
  }

  Insets padding;
  Vec2 alignment = Anchor::TopLeft;
};

// Children from left to right, or from right to left where mirrored, each as high as it likes.
class UiRow : public UiLayout {
 public:
  void SetSpacing(float value) { Change(spacing, value); }
  // Makes every child as high as the row.
  void SetStretch(bool value) { Change(stretch, value); }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  void ArrangeIn(const Rect& area) override;

 private:
  std::vector<float> Widths(const std::vector<Ref<UiRect>>& items, float room) const;

  float spacing = 0;
  bool stretch = false;
};

// Children from top to bottom, each as wide as the column.
class UiColumn : public UiLayout {
 public:
  void SetSpacing(float value) { Change(spacing, value); }
  // False leaves each child the width it likes.
  void SetStretch(bool value) { Change(stretch, value); }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  void ArrangeIn(const Rect& area) override;

 private:
  float WidthOf(Ref<UiRect> item, float room) const;

  float spacing = 0;
  bool stretch = true;
};

// Equal cells, filled row by row from the top left.
class UiGrid : public UiLayout {
 public:
  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value) { Change(cellSize, value); }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value) { Change(spacing, value); }
  // 0: as many as fit.
  void SetColumns(int value) { Change(columns, value); }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  void ArrangeIn(const Rect& area) override;

 private:
  // Columns and rows in use, and the room they take.
  Vec2i Shape(int count, float room) const;
  Vec2 Extent(Vec2i shape) const;

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;
};

// Children spread evenly round the middle. Degrees, anticlockwise from the right.
class UiRing : public UiLayout {
 public:
  void SetRadius(float value) { Change(radius, value); }
  void SetStartAngle(float value) { Change(startAngle, value); }
  // Less than a full turn puts a child at each end.
  void SetSweep(float value) { Change(sweep, value); }

  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 protected:
  void ArrangeIn(const Rect& area) override;

 private:
  float radius = 100, startAngle = 0, sweep = 360;
};

// How the parent's layout treats this node. After changing a live one, call UiLayouts::Invalidate.
class UiLayoutItem : public Component {
 public:
  static constexpr int Order = EngineOrder;

  std::optional<float> width, height;
  float minHeight = 0;
  float grow = 0;  // its share of a row's or column's spare room; in a row it also gives way when room is short
  bool ignored = false;

 protected:
  void OnEnable() override { UiLayouts::Invalidate(GetNode()->Parent()); }
  void OnDisable() override { OnEnable(); }
};

// Sizes its rectangle to the text or layout on its node. Not needed inside a layout, which does the same.
class UiFitter : public Component {
 public:
  static constexpr int Order = EngineOrder;

  bool fitWidth = false;
  bool fitHeight = true;

 protected:
  void OnEnable() override { UiLayouts::Invalidate(GetNode()); }
};

}  // namespace Engine
