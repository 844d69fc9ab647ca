#pragma once

#include <optional>

#include "engine/input/Pointer.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

namespace Dragging {

// How a figure behaves while it is carried. One serves one drag at a time.
class AbstractDragStrategy : public SharedObject {
 public:
  virtual void BeginDragging(Ref<Tokkel> figure, PointerEvent pointer) = 0;
  virtual void UpdateDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 currentDragPosition) = 0;
  // Not for a figure that is put on something.
  virtual void EndDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 endDragPosition) = 0;
};

// The walkable point that the main camera sees at or behind `position`, if there is one.
std::optional<Vec3> FindFloorBehind(Ref<Tokkel> figure, Vec3 position);

// Over the floor the figure walks under the finger; elsewhere it hangs from it, and falls when it is let go.
class DefaultTokkelDragStrategy : public AbstractDragStrategy {
 public:
  void BeginDragging(Ref<Tokkel> figure, PointerEvent pointer) override;
  void UpdateDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 currentDragPosition) override;
  void EndDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 endDragPosition) override;

 protected:
  void WalkOn(Ref<Tokkel> figure, Vec3 floorPoint);
  static void LeaveFloor(Ref<Tokkel> figure, bool isHanging);
  // With no floor behind the position, it disables the agent and gives false.
  static bool TryStandBehind(Ref<Tokkel> figure, Vec3 position);

  Quat walkRotation, targetWalkRotation;
  float walkRotationChangeVelocity = 0;
  Vec3 initFramePos;
};

// The same, but a figure that is let go far from any floor quietly stays there.
class MagicXylophoneFrozenDragStrategy : public DefaultTokkelDragStrategy {
 public:
  void EndDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 endDragPosition) override;
};

}  // namespace Dragging

using namespace Dragging;

}  // namespace KanvoVesko::Tokkels
