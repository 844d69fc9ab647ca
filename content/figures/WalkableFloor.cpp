#include "content/figures/WalkableFloor.h"

#include "content/SceneLayers.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

// From the camera through that point of the picture, were the screen `aspect` wide.
Vec3 RayThrough(Ref<Camera> camera, float aspect, Vec2 viewport) {
  const Ref<Node> eye = camera->GetNode();
  const float tangent = std::tan(camera->fieldOfView / 2 * Deg2Rad);
  return eye->Forward() + eye->Up() * tangent * (2 * viewport.y - 1) +
         eye->Right() * tangent * aspect * (2 * viewport.x - 1);
}

std::optional<Vec3> GroundSeenAt(Ref<Camera> camera, float aspect, Vec2 viewport, float ground) {
  const Vec3 ray = RayThrough(camera, aspect, viewport);
  if (ray.y >= 0) return std::nullopt;
  return camera->Position() + ray * (ground - camera->Position().y) / ray.y;
}

// On the ground, with its near face `margin` on the inward side of the line through `point` at right angles to
// `inward`. Thick enough to cover the floor beyond, whose far parts would otherwise stay walkable, cut off.
void AddKeepOut(Ref<Node> parent, const char* name, Vec3 point, Vec3 inward, float margin) {
  constexpr float Thickness = 60, Length = 120, Height = 2;
  const Ref<Node> node = parent->AddChild(name);
  node->SetPositionAndRotation(point + inward * (margin - Thickness / 2), LookRotation(inward));
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = {Length, Height, Thickness};
}

}  // namespace

Ref<FloorNavigation> AddWalkableFloor(Ref<Node> parent, Vec2 size, Ref<CameraInput::CameraController> rig,
                                      Vec3 center) {
  // Deeper than a figure is tall. Pressed a little way in, a body is pushed back out on top; and nothing fits hanging
  // just under the ground, as a figure on the studs of an upside-down brick that was pressed in would.
  constexpr float Thickness = 2.5f;
  const auto floor = parent->AddChild("Floor", center);
  floor->SetLayer(SceneLayers::Floor);
  floor->Add<BoxCollider>([&](BoxCollider& slab) {
    slab.size = {size.x, Thickness, size.y};
    slab.center = Down * Thickness / 2;
  });
  floor->Add<NavigationSurface>();
  floor->Add<TouchInput>();
  return floor->Add<FloorNavigation>([&](FloorNavigation& navigation) { navigation.cameraController = rig; });
}

// The sides of the view meet the ground along lines that spread away from the camera; its bottom, along one across it.
void KeepWalkersInStillView(Ref<Node> parent, Ref<Camera> camera, float margin) {
  const float ground = parent->Position().y;
  const float aspect = std::min(camera->Aspect(), CameraInput::CameraController::SquareAspect);
  const auto left = GroundSeenAt(camera, aspect, {0, 0}, ground);
  const auto right = GroundSeenAt(camera, aspect, {1, 0}, ground);
  if (!left || !right) return;  // it looks up and over the ground
  const Vec3 across = Normalized(*right - *left), ahead = Cross(across, Up);
  AddKeepOut(parent, "BelowTheView", (*left + *right) / 2, ahead, margin);
  for (const float side : {0.f, 1.f}) {
    // The side's plane holds the camera and the side of the picture; it meets the ground on a line along the floor.
    const Vec3 normal = Cross(RayThrough(camera, aspect, {side, 1}), RayThrough(camera, aspect, {side, 0}));
    Vec3 inward = Normalized(Cross(Cross(normal, Up), Up));
    if (Dot(inward, (*left + *right) / 2 - (side ? *right : *left)) < 0) inward = -inward;
    AddKeepOut(parent, side ? "RightOfTheView" : "LeftOfTheView", side ? *right : *left, inward, margin);
  }
}

}  // namespace Content
