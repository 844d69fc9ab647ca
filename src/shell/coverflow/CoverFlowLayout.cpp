/*
 * Decides which covers are live and where each one stands. A Layout pass releases the covers
 * outside the window around CurrentIndex, takes new ones from the pool, and then snaps or animates
 * each to the pose for its offset from that index. Derived layouts supply the pose; the one here
 * turns and pushes back the covers beside the middle.
 */
#include "shell/coverflow/CoverFlowLayout.h"

#include "engine/tween/Tweens.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko {

void CollectionViewLayout::RegisterCell(Template<AbstractCoverFlowCell> template_,
                                        Callback<Ref<ITouchable>> onCellClick) {
  pool->RegisterCell(template_);
  // New cells are all taken under this one id, so the template registered last is the one in use.
  idInUse = template_.Prototype()->ID();
  if (onCellClick) onButtonTap = std::move(onCellClick);
}

void CollectionViewLayout::SetCurrentIndex(float index, bool doNotify) {
  CurrentIndex = index;
  if (doNotify) onCurrentIndexSet.Invoke(index);
}

void CollectionViewLayout::Layout(const CoverList& data, CellList& cells, bool dragging) {
  PrepareCells(data, cells);
  PreLayout(data, cells, dragging);
  for (const auto& cell : cells) PlaceCell(cell, CountOf(data), dragging);
  PostLayout(data, cells, dragging);
  // Cleared last, because PlaceCell still reads PerformInstantLayout during the pass.
  RequiresRelayout = PerformInstantLayout = false;
}

// A wrapped window may name an item twice. One that is not wrapped holds an extra item near either end.
std::vector<int> CollectionViewLayout::ItemsInWindow(int itemCount) const {
  if (itemCount == 0) return {};
  const int count = std::min(TotalCellsNeeded(), itemCount), centre = RoundToInt(CurrentIndex);
  int first = centre - count / 2, last = centre + count / 2;
  if (!IsWrapped()) {
    if (first < 0) first = 0, last = count;
    // With 10 items, 5 cells needed and index 0, the window -2 to 2 becomes 0 to 5. The upper end
    // is checked second, so a short list is cut back to its last item.
    if (last >= itemCount) last = itemCount - 1, first = std::max(0, last - maxCells);
  }
  std::vector<int> items;
  // Adding itemCount brings negative indices into range: of 10 items, -2 becomes 8. With 4 items
  // and 4 cells around index 0, -2 to 2 gives 2, 3, 0, 1, 2.
  for (int i = first; i <= last; ++i) items.push_back((i % itemCount + itemCount) % itemCount);
  return items;
}

void CollectionViewLayout::PrepareCells(const CoverList& data, CellList& cells) {
  const std::vector<int> window = ItemsInWindow(CountOf(data));
  // Walks a copy, since cells are removed from the list inside the loop. Releasing comes before
  // taking, so covers freed here can be reused in the same pass.
  for (const auto& cell : Snapshot(cells)) {
    cell->ShouldSnap = false;
    if (Contains(window, cell->Index)) continue;
    cell->SetActive(false);
    cell->GetTouchInput()->onTap.RemoveAllOf(this);
    RemoveFirst(cells, cell);
  }
  for (const int index : window) {
    // An item named twice finds the cell made for its first mention, so it gets one cover.
    auto cell = std::ranges::find_if(cells, [&](const auto& live) { return live->Index == index; });
    if (cell == cells.end()) cell = cells.insert(cell, TakeCell(index));
    if (!(*cell)->Data()) (*cell)->SetData(data.at(index));
  }
}

Ref<AbstractCoverFlowCell> CollectionViewLayout::TakeCell(int index) {
  const Ref<AbstractCoverFlowCell> cell = pool->CreateCell(idInUse, GetNode());
  cell->GetNode()->SetLocalPosition({});
  cell->Index = index;
  cell->ShouldSnap = true;
  // Registered under this layout as owner, which is how PrepareCells removes it on release.
  // Without that, a reused cover would report each tap more than once.
  cell->GetTouchInput()->onTap.Add(this, [this, cell](PointerEvent pointer) { DispatchCellTap(cell, pointer); });
  return cell;
}

void CollectionViewLayout::PlaceCell(Ref<AbstractCoverFlowCell> cell, int itemCount, bool dragging) const {
  bool snap = PerformInstantLayout || cell->ShouldSnap;
  float offset = cell->Index - CurrentIndex;
  if (IsWrapped()) {
    const int half = itemCount / 2;
    // Takes the shorter way round: with 10 items and the index at 9, item 0 has offset -9, which
    // becomes 1.
    if (std::abs(offset) > half) offset -= Sign(offset) * itemCount;
    // A cover going from offset -4 to 4 among 10 items has changed ends, as 8 is more than 5. It
    // snaps, since an animation would carry it across the middle.
    const bool crossedTheSeam = std::abs(cell->FlowIndexOffset - offset) > half;
    snap = snap || crossedTheSeam;
  }
  cell->FlowIndexOffset = offset;

  const Ref<Node> node = cell->GetNode();
  const Vec3 position = Position(offset, cell->Index), scale = Scale(offset, cell->Index);
  const Quat rotation = Euler(EulerAngle(offset, cell->Index));
  // Stops the running animation, which would otherwise go on pulling the cover away from its new
  // pose.
  if (snap || dragging) Tweens::Kill(node);
  if (snap) {
    node->SetPosition(position);
    node->SetLocalRotation(rotation);
    node->SetLocalScale(scale);
    return;
  }
  const float seconds = dragging ? dragAnimationTime : animationTime;
  if (!Approximately(node->Position(), position)) Tweens::Move(node, position, seconds);
  if (!Approximately(node->LocalEulerAngles(), EulerAngles(rotation))) Tweens::RotateLocal(node, rotation, seconds);
  if (!Approximately(node->LocalScale(), scale)) Tweens::Scale(node, scale, seconds);
}

Vec3 CoverFlowLayout::EulerAngle(float indexOffset, int /*cellIndex*/) const {
  // The turn grows with the offset up to one whole index: 0.5 gives half of sideAngles, and 1 or 3
  // the full angle.
  return Up * Clamp(indexOffset, -1, 1) * sideAngles;
}

Vec3 CoverFlowLayout::Position(float indexOffset, int /*cellIndex*/) const {
  const float distance = std::abs(indexOffset);
  // From one index outwards the covers stand in even steps: offset 2 gives 2 * sideGaps +
  // centralGap, and -2 its mirror image. Nearer the middle the depth is blended, and reaches
  // sideDepth at distance 1.
  if (distance >= 1) return {sideGaps * indexOffset + Sign(indexOffset) * centralGap, 0, sideDepth};
  return {indexOffset * centralGap * dragOffsetMultiplier, 0, Lerp(centralDepth, sideDepth, distance)};
}

}  // namespace KanvoVesko
