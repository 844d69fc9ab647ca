#pragma once

#include <map>
#include <variant>

#include "foundation/Prelude.h"

namespace Wenmoor::Touch {

enum class DragMode { WorldPlane, DistanceFromCamera };

// How a 3D draggable on the same node follows the finger. On a camera's node: the settings that bricks adopt when
// they are seen through that camera.
class DragSettings final : public Component {
 public:
  static constexpr int Order = -100;

  DragMode dragMode = DragMode::WorldPlane;
  float dragDistanceFromCamera = 10;
  float minDragHeight = 0;
  float snapScreenDistance = 0.067f;  // as a fraction of the screen's smaller side
  bool useDragOffset = true;          // keep the grip's offset instead of centring on the finger

  // Once created, change these three through the setters.
  Vec3 dragPlaneNormal = Backward;
  Vec3 dragPlanePoint;
  Vec3 dragAngles{0, 180, 0};

  const Plane& DraggingPlane() const { return draggingPlane; }
  void SetDraggingPlane(Vec3 normal, Vec3 point);
  // Leaves the configured normal and point as they are.
  void SetDraggingPlane(const Plane& plane) { draggingPlane = plane; }
  void SetDragPlaneNormal(Vec3 normal) { SetDraggingPlane(normal, dragPlanePoint); }
  void SetDragPlanePoint(Vec3 point) { SetDraggingPlane(dragPlaneNormal, point); }

  // The object's rotation while it is dragged.
  Quat DragRotation() const { return dragRotation; }
  void SetDragRotation(Quat rotation);
  void SetDragAngles(Vec3 degrees) { SetDragRotation(Euler(degrees)); }

  void ApplyTo(Ref<DragSettings> other) const;

 protected:
  void OnCreate() override;

 private:
  Plane draggingPlane;
  Quat dragRotation;
};

// Notes on configured fields, for a tool that edits them. They do nothing in the app.
namespace Attributes {

// The field matters only while another one holds this value.
struct DisplayIfValueSetAttribute {
  std::string PropertyName;
  std::variant<bool, int, float, std::string> Value = true;
};

// A method to run when the field is edited.
struct OnChangedAttribute {
  std::string Method;
  bool IsDirty = false;
};

// By "Class.field".
const std::map<std::string, std::variant<DisplayIfValueSetAttribute, OnChangedAttribute>>& OfTouchFields();

}  // namespace Attributes
}  // namespace Wenmoor::Touch
