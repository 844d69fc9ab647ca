/*
 * Keeps the list of enabled cameras and converts between world and viewport space. Cameras enter
 * and leave the list as they are switched on and off, and the lookups read it. The projections and
 * conversions share one measure of the visible size at a depth, so they agree with each other.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Oldest first.
std::vector<Ref<Camera>>& EnabledCameras() {
  // Never deleted, so it outlasts other statics that may still use it while the process ends.
  static auto& cameras = *new std::vector<Ref<Camera>>;
  return cameras;
}

}  // namespace

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : EnabledCameras()) {
    if (camera->GetNode()->Tag() == MainTag) return camera;
  }
  return nullptr;
}

Ref<Camera> Camera::MainEvenIfOff() {
  if (const Ref<Camera> main = Main()) return main;
  Ref<Camera> oldest;
  for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
    if (camera->GetNode()->Tag() == MainTag && !camera->IsEnabled() && (!oldest || camera < oldest)) oldest = camera;
  }
  return oldest;
}

std::vector<Ref<Camera>> Camera::All() {
  auto cameras = EnabledCameras();
  // Sorts a copy, and stably, so cameras of equal depth stay in order of age.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  const Ref<Camera> self = this;
  // Inserted in sorted place, so a camera switched off and on again returns to its old position,
  // not to the end.
  cameras.insert(std::lower_bound(cameras.begin(), cameras.end(), self), self);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), Ref<Camera>(this)); }

// At least one pixel each way, so that Aspect never divides by zero.
Vec2 Camera::PixelSize() const { return glm::max(target ? target->Size() : Screen::Size(), Vec2(1)); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
  // A field of view of 60 at distance 10 gives 2 * 10 * tan(30°), about 11.5. An orthographic size
  // of 5 gives 10 at any distance.
  const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * Deg2Rad / 2));
  return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const { return glm::translate(glm::mat4_cast(Inverse(GetNode()->Rotation())), -Position()); }

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) return glm::perspective(fieldOfView * Deg2Rad, Aspect(), nearPlane, farPlane);
  const Vec2 half = ViewSizeAt(0) / 2;
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = GetNode()->InverseTransformDirection(world - Position());
  const Vec2 size = ViewSizeAt(local.z);
  // In perspective nothing has a size at the camera's own depth, and the division below would
  // fail.
  if (std::abs(size.y) < 1e-7f) return {0, 0, local.z};
  return {XY(local) / size + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return Position() + GetNode()->TransformDirection({(XY(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z});
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  // In perspective, the offset at depth 1 is the direction itself; orthographic rays are all
  // parallel.
  const Vec3 direction = orthographic ? Forward : Vec3((viewport - 0.5f) * ViewSizeAt(1), 1);
  return {ViewportToWorld({viewport, nearPlane}), GetNode()->TransformDirection(direction)};
}

}  // namespace Engine
