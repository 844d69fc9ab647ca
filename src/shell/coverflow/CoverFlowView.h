#pragma once

#include "shell/coverflow/CoverFlowLayout.h"

namespace Engine {
class Camera;
}

namespace KanvoVesko {

// Holds the covers' data and lets the first finger slide the row. It polls the fingers, so a drag may begin on a cover
// or anywhere else in front of the drag surface.
class CoverFlowView : public Component {
 public:
  enum class DragState { None, Starting, Dragging };

  LayerMask inputDragLayer = 0;
  Ref<Camera> inputCamera;
  Template<AbstractCoverFlowCell> coverFlowCellTemplate;
  Ref<CollectionViewLayout> layout;
  bool isTappable = true;
  bool isDraggable = true;
  float dragSpeed = 3;         // covers for each width of the screen
  float minDragAmount = 0.1f;  // screens that a finger travels before it drags
  float maxDragAmount = 0.1f;  // screens that count in one step

  Event<> onDragStart;
  Event<float> onDragUpdate;  // in widths of the screen, positive to the left
  Event<> onDragEnd;          // also for a touch that never became a drag

  const CoverList& Data() const { return data; }
  void SetData(CoverList value);
  const CellList& Cells() const { return cells; }

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  void HandleTouches();
  void StartDrag(Vec2 screenPos);
  void UpdateDrag(Vec2 screenPos);
  void StopDrag();
  void HandleCellTap(Ref<ITouchable> sender);
  float Wrapped(float index) const;

  CoverList data;
  CellList cells;
  DragState dragState = DragState::None;
  Vec2 prevScreenPos;
  Vec2 totalDrag;
  bool isDirty = false;
};

}  // namespace KanvoVesko
