#pragma once

#include "input/touch/TouchInterfaces.h"

// Small sums for dragging things between a camera-space canvas and the world.
namespace KanvoVesko {

namespace DraggableExtensions {

// The world z at which it moves. `defaultCamera` serves until it has been touched through one.
float DragZ(Ref<IDraggable> draggable, Ref<Camera> defaultCamera);

}  // namespace DraggableExtensions

namespace Vector3Extensions {

// Degrees from the right, -180..180: positive is upward.
inline float DragAngle(Vec3 v) { return std::atan2(v.y, v.x) * Rad2Deg; }

}  // namespace Vector3Extensions

// Each gives the point that lies at the same place on the screen, at another depth.
namespace UIUtils {

Vec3 GetWorldPositionFromCamSpaceUIElement(Vec3 uiPosition, Ref<Camera> camera, float zPosition);
Vec3 GetWorldPositionFromCamSpaceUIElement(Ref<Node> uiElement, Ref<Camera> camera, float zPosition);
Vec3 GetCamSpaceUIPositionFromWorldElement(Vec3 worldElementPosition, Ref<Camera> camera, float canvasPlaneDistance);
Vec3 GetCamSpaceUIPositionFromWorldElement(Ref<Node> worldElement, Ref<Camera> camera, float canvasPlaneDistance);

}  // namespace UIUtils

namespace GeometryUtils {

Vec2 RandomOnUnitCircle();

}  // namespace GeometryUtils
}  // namespace KanvoVesko
