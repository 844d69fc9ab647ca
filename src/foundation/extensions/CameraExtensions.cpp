#include "foundation/extensions/CameraExtensions.h"

#include "engine/render/Camera.h"

namespace Wenmoor::GameUtils::CameraExtensions {
namespace {

// The viewport is the same whatever the camera's resolution, so every conversion goes through it.
Vec3 ScreenPixelsPerViewport() { return ToVec3(Screen::Size(), 1); }

}  // namespace

Ray ScreenPointToRay2D(Ref<Camera> camera, Vec2 screenPoint) {
  return camera->ViewportRay(screenPoint / Screen::Size());
}

Vec3 ScreenPointToWorldPoint(Ref<Camera> camera, Vec3 screenPoint) {
  return camera->ViewportToWorld(screenPoint / ScreenPixelsPerViewport());
}

Vec3 WorldPositionToScreenPoint(Ref<Camera> camera, Vec3 worldPos) {
  return camera->WorldToViewport(worldPos) * ScreenPixelsPerViewport();
}

}  // namespace Wenmoor::GameUtils::CameraExtensions
