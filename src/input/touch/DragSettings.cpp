#include "input/touch/DragSettings.h"

namespace Wenmoor::Touch {

void DragSettings::OnCreate() {
  SetDraggingPlane(dragPlaneNormal, dragPlanePoint);
  SetDragAngles(dragAngles);
}

void DragSettings::SetDraggingPlane(Vec3 normal, Vec3 point) {
  dragPlaneNormal = normal;
  dragPlanePoint = point;
  draggingPlane = Plane(normal, point);
}

void DragSettings::SetDragRotation(Quat rotation) {
  dragRotation = rotation;
  dragAngles = EulerAngles(rotation);
}

void DragSettings::ApplyTo(Ref<DragSettings> other) const {
  other->dragMode = dragMode;
  other->SetDraggingPlane(dragPlaneNormal, dragPlanePoint);
  other->dragDistanceFromCamera = dragDistanceFromCamera;
  other->minDragHeight = minDragHeight;
  other->snapScreenDistance = snapScreenDistance;
  other->useDragOffset = useDragOffset;
  other->SetDragAngles(dragAngles);
}

namespace Attributes {

const std::map<std::string, std::variant<DisplayIfValueSetAttribute, OnChangedAttribute>>& OfTouchFields() {
  const auto in = [](DragMode mode) { return DisplayIfValueSetAttribute{"dragMode", static_cast<int>(mode)}; };
  static const std::remove_cvref_t<decltype(OfTouchFields())> attributes{
      {"DragSettings.dragPlaneNormal", in(DragMode::WorldPlane)},
      {"DragSettings.dragPlanePoint", in(DragMode::WorldPlane)},
      {"DragSettings.dragDistanceFromCamera", in(DragMode::DistanceFromCamera)},
      {"TouchInput.isDraggable", OnChangedAttribute{"ToggleOffSwiping"}},
      {"TouchInput.isSwipeable", OnChangedAttribute{"ToggleOffDragging"}},
  };
  return attributes;
}

}  // namespace Attributes
}  // namespace Wenmoor::Touch
