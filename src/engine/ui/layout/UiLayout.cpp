/*
 * Sizes and places rectangles by rows, columns, grids and rings. A change queues the topmost
 * layout that it can affect, and Flush rebuilds the queue in the layout phase or when asked to. A
 * rebuild fits the root to its content if it has a fitter, then arranges from the top down: each
 * layout measures its items, seats them, and seating an item arranges the layout inside it. Widths
 * are settled before heights throughout, because a height may depend on the width.
 */
#include "engine/ui/layout/UiLayout.h"

#include <numeric>

#include "engine/core/Frame.h"
#include "engine/core/Lists.h"
#include "engine/ui/internal/CanvasSurface.h"

namespace Engine {
namespace {

// A resize listener can invalidate again; what is left after this many rounds waits for the next step.
constexpr int MaxRounds = 16;

// Holds the roots that LayoutRoot finds, not the nodes that changed, so many changes under one
// root cost one rebuild.
std::vector<Ref<Node>> outOfDate;
int arrangeCount = 0;
bool flushing = false;

// Accepts a null node, which LayoutRoot relies on at the top of the tree. The cast to Component is
// there because T may be an interface such as IUiContent.
template <class T>
Ref<T> Enabled(Ref<Node> node) {
  const Ref<T> found = node ? node->Get<T>() : nullptr;
  return found && found.template As<Component>()->IsEnabled() ? found : nullptr;
}

bool IsIgnored(Ref<Node> node) {
  const auto item = Enabled<UiLayoutItem>(node);
  return item && item->ignored;
}

float GrowthOf(Ref<UiRect> rect) {
  const auto item = Enabled<UiLayoutItem>(rect->GetNode());
  return item ? item->grow : 0;
}

// A width set on the item comes first, then what the content prefers, then the natural size.
float WantedWidth(Ref<UiRect> rect) {
  if (const auto item = Enabled<UiLayoutItem>(rect->GetNode()); item && item->width) return *item->width;
  const auto content = Enabled<IUiContent>(rect->GetNode());
  return content ? content->PreferredWidth() : rect->NaturalSize().x;
}

float WantedHeight(Ref<UiRect> rect, float width) {
  const auto item = Enabled<UiLayoutItem>(rect->GetNode());
  // A set height is taken as it is; `minHeight` raises only a measured one.
  if (item && item->height) return *item->height;
  const auto content = Enabled<IUiContent>(rect->GetNode());
  return std::max(content ? content->PreferredHeight(width) : rect->NaturalSize().y, item ? item->minHeight : 0);
}

// Three items 10 apart have gaps of 20. No items have 0, not -10.
float Gaps(int count, float spacing) { return spacing * static_cast<float>(std::max(count - 1, 0)); }

float Span(const std::vector<float>& lengths, float spacing) {
  return std::accumulate(lengths.begin(), lengths.end(), Gaps(CountOf(lengths), spacing));
}

// Hands `spare`, which may be negative, to the items that grow.
void Share(std::vector<float>& lengths, const std::vector<Ref<UiRect>>& items, float spare) {
  float totalGrowth = 0;
  for (Ref<UiRect> item : items) totalGrowth += GrowthOf(item);
  if (totalGrowth <= 0) return;
  for (int i = 0; i < CountOf(items); ++i) {
    // Lengths of 50 and 50 that grow by 1 and 3 share a spare 40 as 60 and 80. With -80 they would
    // be 30 and -10, and the latter stops at 0, so the items may still take more than the room.
    lengths[i] = std::max(0.f, lengths[i] + spare * GrowthOf(items[i]) / totalGrowth);
  }
}

void Rebuild(Ref<Node> node) {
  const Ref<UiRect> rect = node->Get<UiRect>();
  // The fit comes before Arrange, which divides up the size that the rectangle has by then.
  if (const auto fitter = Enabled<UiFitter>(node); fitter && rect) {
    const float width = fitter->fitWidth ? WantedWidth(rect) : rect->Width();
    rect->Fit({width, fitter->fitHeight ? WantedHeight(rect, width) : rect->Height()});
  }
  if (const auto layout = Enabled<UiLayout>(node)) layout->Arrange();
}

// Climbs while the parent's layout places the node, since the parent's result may change with it.
// An ignored node is placed by nobody above and is its own root.
Ref<Node> LayoutRoot(Ref<Node> node) {
  while (Enabled<UiLayout>(node->Parent()) && !IsIgnored(node)) node = node->Parent();
  return node;
}

}  // namespace

void Internal::JoinLayoutPhase() {
  // The static token is made once, so the listener is added once however often this is called.
  [[maybe_unused]] static const ListenerToken joined = Frame::On(Phase::Layout).Add(&UiLayouts::Flush);
}

void UiLayouts::Invalidate(Ref<Node> node) {
  if (!node || !node->IsActive()) return;
  const Ref<Node> root = LayoutRoot(node);
  // A root with neither a layout nor a fitter has nothing to rebuild.
  if (Contains(outOfDate, root) || !(Enabled<UiLayout>(root) || Enabled<UiFitter>(root))) return;
  outOfDate.push_back(root);
  Internal::JoinLayoutPhase();
}

void UiLayouts::Flush() {
  // A call from inside a flush returns at once; what it wanted stays queued for the rounds of the
  // one already running.
  if (std::exchange(flushing, true)) return;
  Internal::RefreshCanvases();
  for (int round = 0; round < MaxRounds && !outOfDate.empty(); ++round) {
    // The list is taken out first, so what is invalidated during a rebuild goes into a new list
    // for the next round and does not disturb this loop.
    for (Ref<Node> node : std::exchange(outOfDate, {})) {
      // The node may have gone, been hidden or moved since it was queued, so it is checked and its
      // root is looked up again.
      if (node && node->IsActive()) Guarded([&] { Rebuild(LayoutRoot(node)); });
    }
  }
  flushing = false;
}

// Flushes everything that is queued, not only this node.
void UiLayouts::RebuildNow(Ref<Node> node) {
  Invalidate(node);
  Flush();
}

int UiLayouts::ArrangeCount() { return arrangeCount; }

void UiLayout::Arrange() {
  ++arrangeCount;
  ArrangeIn(padding.Shrink(GetNode()->GetOrAdd<UiRect>()->LayoutRect()));
}

void UiLayout::Seat(Ref<UiRect> item, const Rect& area) const {
  if (!item) return;
  item->Occupy(Get<UiRect>()->LayoutArea(area));
  // The item has its new size by now, so the layout inside it can divide it up.
  if (const auto layout = Enabled<UiLayout>(NodeOf(item))) layout->Arrange();
}

void UiLayout::OnEnable() {
  GetNode()->GetOrAdd<UiRect>();
  UiLayouts::Invalidate(GetNode());
}

void UiLayout::OnDisable() { UiLayouts::Invalidate(GetNode()); }

std::vector<Ref<UiRect>> UiLayout::Items() const {
  std::vector<Ref<UiRect>> items;
  for (Ref<Node> child : GetNode()->Children()) {
    // Asks for the child's own switch and not for that of its parents, so a layout in a hidden
    // branch still counts its items.
    if (!child->IsActiveSelf() || IsIgnored(child)) continue;
    if (const Ref<UiRect> rect = child->Get<UiRect>()) items.push_back(rect);
  }
  return items;
}

std::vector<float> UiRow::Widths(const std::vector<Ref<UiRect>>& items, float room) const {
  std::vector<float> widths;
  for (Ref<UiRect> item : items) widths.push_back(WantedWidth(item));
  // Infinite room means that the row is only being measured, and then nothing is shared out.
  // Otherwise the spare room may be negative, and the items that grow also shrink.
  if (room != Infinity) Share(widths, items, room - Span(widths, spacing));
  return widths;
}

float UiRow::PreferredWidth() { return Span(Widths(Items(), Infinity), spacing) + padding.Total().x; }

float UiRow::PreferredHeight(float width) {
  const auto items = Items();
  // The padding comes off first, so the heights are measured at the widths that ArrangeIn will
  // give.
  const auto widths = Widths(items, width - padding.Total().x);
  float tallest = 0;
  for (int i = 0; i < CountOf(items); ++i) tallest = std::max(tallest, WantedHeight(items[i], widths[i]));
  return tallest + padding.Total().y;
}

void UiRow::ArrangeIn(const Rect& area) {
  const auto items = Items();
  const auto widths = Widths(items, area.width);
  // With 100 of room, 60 of items and an alignment of 0.5 the row starts 20 in. If an item has
  // grown, nothing is usually left to align.
  float x = area.x + (area.width - Span(widths, spacing)) * alignment.x;
  for (int i = 0; i < CountOf(items); ++i) {
    const float height = stretch ? area.height : WantedHeight(items[i], widths[i]);
    Seat(items[i], {x, area.y + (area.height - height) * alignment.y, widths[i], height});
    x += widths[i] + spacing;
  }
}

float UiColumn::WidthOf(Ref<UiRect> item, float room) const {
  return stretch ? room : std::min(WantedWidth(item), room);
}

float UiColumn::PreferredWidth() {
  float widest = 0;
  for (Ref<UiRect> item : Items()) widest = std::max(widest, WantedWidth(item));
  return widest + padding.Total().x;
}

float UiColumn::PreferredHeight(float width) {
  std::vector<float> heights;
  for (Ref<UiRect> item : Items()) heights.push_back(WantedHeight(item, WidthOf(item, width - padding.Total().x)));
  return Span(heights, spacing) + padding.Total().y;
}

void UiColumn::ArrangeIn(const Rect& area) {
  const auto items = Items();
  std::vector<float> heights;
  for (Ref<UiRect> item : items) heights.push_back(WantedHeight(item, WidthOf(item, area.width)));
  // Unlike a row, a column never shrinks its items: too little room counts as none to spare.
  Share(heights, items, std::max(0.f, area.height - Span(heights, spacing)));
  // y points up, so the column is filled from its top down. Alignment 1 starts at the upper edge,
  // and 0 puts the last item on the lower one.
  float top = area.Max().y - (area.height - Span(heights, spacing)) * (1 - alignment.y);
  for (int i = 0; i < CountOf(items); ++i) {
    const float width = WidthOf(items[i], area.width);
    Seat(items[i], {area.x + (area.width - width) * alignment.x, top - heights[i], width, heights[i]});
    top -= heights[i] + spacing;
  }
}

Vec2i UiGrid::Shape(int count, float room) const {
  constexpr float Rounding = 0.01f;
  // A row of n cells has n - 1 gaps, so one more gap is added to the room: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from making that 2.
  const int fitting = FloorToInt((room + spacing.x + Rounding) / (cellSize.x + spacing.x));
  const int across = ClampInt(columns > 0 ? columns : fitting, 1, std::max(count, 1));
  // The rows are rounded up: 7 items, 3 across, make (7 + 2) / 3 = 3. With no items the shape is 0
  // by 0, and `across` is still at least 1 to divide by.
  return {std::min(across, count), (count + across - 1) / across};
}

Vec2 UiGrid::Extent(Vec2i shape) const {
  return Vec2(shape) * cellSize + Vec2(Gaps(shape.x, spacing.x), Gaps(shape.y, spacing.y));
}

float UiGrid::PreferredWidth() { return Extent(Shape(CountOf(Items()), Infinity)).x + padding.Total().x; }

float UiGrid::PreferredHeight(float width) {
  return Extent(Shape(CountOf(Items()), width - padding.Total().x)).y + padding.Total().y;
}

void UiGrid::ArrangeIn(const Rect& area) {
  const auto items = Items();
  const Vec2i shape = Shape(CountOf(items), area.width);
  const Vec2 corner = area.Min() + (area.Size() - Extent(shape)) * alignment;
  for (int i = 0; i < CountOf(items); ++i) {
    // The first item goes to the top row, which has the highest y: in a grid of 3 by 3, item 4 is
    // in column 1 and in row 3 - 1 - 1 = 1 from the bottom.
    const Vec2 at = corner + Vec2(i % shape.x, shape.y - 1 - i / shape.x) * (cellSize + spacing);
    Seat(items[i], Rect::FromCorners(at, at + cellSize));
  }
}

// The items have no say in the size of a ring.
float UiRing::PreferredWidth() { return Get<UiRect>()->NaturalSize().x; }
float UiRing::PreferredHeight(float) { return Get<UiRect>()->NaturalSize().y; }

void UiRing::ArrangeIn(const Rect& area) {
  const auto items = Items();
  // An open arc has an item at both ends: 5 items over 180 degrees stand 45 apart. In a full
  // circle the ends meet, so 4 items stand 90 apart and the last does not land on the first.
  const int gaps = std::abs(sweep) < 360 ? CountOf(items) - 1 : CountOf(items);
  float angle = startAngle;
  for (Ref<UiRect> item : items) {
    const float width = WantedWidth(item);
    const Vec2 half = Vec2(width, WantedHeight(item, width)) / 2;
    // Angle 0 is to the right and a positive sweep runs anticlockwise, as y points up.
    const Vec2 centre = area.Center() + radius * Vec2(std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad));
    Seat(item, Rect::FromCorners(centre - half, centre + half));
    angle += sweep / static_cast<float>(std::max(gaps, 1));
  }
}

}  // namespace Engine
