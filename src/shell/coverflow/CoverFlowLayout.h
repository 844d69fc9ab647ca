#pragma once

#include "shell/coverflow/CoverFlowCell.h"

namespace KanvoVesko {

using CoverList = std::vector<CoverFlowCellData>;
using CellList = std::vector<Ref<AbstractCoverFlowCell>>;

// Keeps cells alive for a window of items round the current index, and moves each to the pose that a subclass gives
// for its offset.
class CollectionViewLayout : public Component {
 public:
  float animationTime = 0.5f;
  float dragAnimationTime = 0.1f;
  int maxCells = 16;
  Ref<CoverFlowCellPool> pool;
  Event<float> onCurrentIndexSet;

  float CurrentIndex = 0;  // writing it raises nothing
  bool RequiresRelayout = false;
  bool PerformInstantLayout = false;

  void RegisterCell(Template<AbstractCoverFlowCell> template_, Callback<Ref<ITouchable>> onCellClick);
  void SetCurrentIndex(float index, bool doNotify);
  void SetMaxCells(int value) { maxCells = value; }
  void DispatchCellTap(Ref<ITouchable> touchable, PointerEvent /*pointer*/) { onButtonTap(touchable); }
  static float Sign(float x) { return x == 0 ? 0 : Engine::Sign(x); }

  virtual int TotalCellsNeeded() const { return maxCells; }
  virtual bool IsWrapped() const { return false; }
  virtual void Layout(const CoverList& data, CellList& cells, bool dragging);
  // Local angles, world position and local scale.
  virtual Vec3 EulerAngle(float indexOffset, int cellIndex) const = 0;
  virtual Vec3 Position(float indexOffset, int cellIndex) const = 0;
  virtual Vec3 Scale(float indexOffset, int cellIndex) const = 0;
  virtual float Alpha(float /*indexOffset*/, int /*cellIndex*/) const { return 1; }  // nothing applies it

 protected:
  virtual void PreLayout(const CoverList& /*data*/, CellList& /*cells*/, bool /*dragging*/) {}
  virtual void PostLayout(const CoverList& /*data*/, CellList& /*cells*/, bool /*dragging*/) {}

 private:
  std::vector<int> ItemsInWindow(int itemCount) const;
  void PrepareCells(const CoverList& data, CellList& cells);
  Ref<AbstractCoverFlowCell> TakeCell(int index);
  void PlaceCell(Ref<AbstractCoverFlowCell> cell, int itemCount, bool dragging) const;

  Callback<Ref<ITouchable>> onButtonTap;
  std::string idInUse;
};

// One cover square in the middle, and the others further back and turned, to either side.
class CoverFlowLayout : public CollectionViewLayout {
 public:
  float sideGaps = 1;
  float centralGap = 1;
  float sideDepth = -1.5f;
  float centralDepth = -2;
  float sideAngles = 0;
  bool doWrap = false;
  float dragOffsetMultiplier = 1;

  void SetCentralGap(float value) { centralGap = value; }
  void SetDragOffset(float value) { dragOffsetMultiplier = value; }
  void SetWrap(bool value) { doWrap = value; }

  bool IsWrapped() const override { return doWrap; }
  Vec3 EulerAngle(float indexOffset, int cellIndex) const override;
  Vec3 Position(float indexOffset, int cellIndex) const override;
  Vec3 Scale(float /*indexOffset*/, int /*cellIndex*/) const override { return One; }
};

}  // namespace KanvoVesko
