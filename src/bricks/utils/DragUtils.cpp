/*
 * Moves points between a camera-space canvas and the world by keeping their place on the screen
 * and changing their depth. It also finds the world z of a drag, either at a set distance from the
 * camera or on the dragging plane.
 */
#include "bricks/utils/DragUtils.h"

#include "engine/render/Camera.h"
#include "foundation/extensions/CameraExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko {
namespace {

// Only the depth is replaced: a point seen at (400, 300) and 12 deep, asked for at 5, comes back
// from (400, 300, 5).
Vec3 AtDepth(Vec3 position, Ref<Camera> camera, float depth) {
  return camera->ScreenToWorld(ToVec3(XY(camera->WorldToScreen(position)), depth));
}

}  // namespace

float DraggableExtensions::DragZ(Ref<IDraggable> draggable, Ref<Camera> defaultCamera) {
  const Ref<Camera> touchedThrough = draggable->GetTouchInput()->InputCamera();
  const Ref<Camera> camera = touchedThrough ? touchedThrough : defaultCamera;
  const Ref<DragSettings> settings = draggable->GetDragSettings();
  if (settings->dragMode == DragMode::DistanceFromCamera) {
    // Only z is kept, so any screen point serves as long as the camera looks straight along z. The
    // same holds below for a plane that faces along z.
    return CameraExtensions::ScreenPointToWorldPoint(camera, {0, 0, settings->dragDistanceFromCamera}).z;
  }
  const Ray ray = CameraExtensions::ScreenPointToRay2D(camera, {0, 0});
  return Utils::GetPlaneAndRayIntersectionPoint(settings->DraggingPlane(), ray, true).z;
}

Vec3 UIUtils::GetWorldPositionFromCamSpaceUIElement(Vec3 uiPosition, Ref<Camera> camera, float zPosition) {
  // The distance along z, on either side of the camera: from -10 to 2 it is 12. This equals the
  // depth for a camera that looks along z.
  return AtDepth(uiPosition, camera, std::abs(camera->Position().z - zPosition));
}

Vec3 UIUtils::GetWorldPositionFromCamSpaceUIElement(Ref<Node> uiElement, Ref<Camera> camera, float zPosition) {
  return GetWorldPositionFromCamSpaceUIElement(uiElement->Position(), camera, zPosition);
}

Vec3 UIUtils::GetCamSpaceUIPositionFromWorldElement(Vec3 worldElementPosition, Ref<Camera> camera,
                                                    float canvasPlaneDistance) {
  return AtDepth(worldElementPosition, camera, canvasPlaneDistance);
}

Vec3 UIUtils::GetCamSpaceUIPositionFromWorldElement(Ref<Node> worldElement, Ref<Camera> camera,
                                                    float canvasPlaneDistance) {
  return AtDepth(worldElement->Position(), camera, canvasPlaneDistance);
}

Vec2 GeometryUtils::RandomOnUnitCircle() { return Utils::Polar(1, Random::Value() * 2 * Pi); }

}  // namespace KanvoVesko
