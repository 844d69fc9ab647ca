#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

// Conversions in screen pixels that stay right when the camera draws at another resolution than the screen's.
namespace Wenmoor::GameUtils::CameraExtensions {

Ray ScreenPointToRay2D(Ref<Camera> camera, Vec2 screenPoint);
// A screen point's z is the depth along the view.
Vec3 ScreenPointToWorldPoint(Ref<Camera> camera, Vec3 screenPoint);
Vec3 WorldPositionToScreenPoint(Ref<Camera> camera, Vec3 worldPos);

}  // namespace Wenmoor::GameUtils::CameraExtensions
