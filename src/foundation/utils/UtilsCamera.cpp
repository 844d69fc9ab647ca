/*
 * Answers where things lie relative to what a camera sees, and places things at or beyond the
 * edges. The side edges are found by cutting a sideways line with the plane through that edge of
 * the view, the upper and lower ones by converting a viewport point at the position's depth.
 * Placing a wall reuses the side plane for both its position and its turn.
 */
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {
namespace {

// The edges as viewport coordinates.
constexpr float LeftEdge = 0, RightEdge = 1, BottomEdge = 0, TopEdge = 1;

Vec3 SideEdgePosition(Ref<Camera> camera, Vec3 position, float edge) {
  const Ray sideways(position, camera->GetNode()->Right());
  // The line is followed both ways, because the position may lie on either side of the edge.
  return GetPlaneAndRayIntersectionPoint(ViewSidePlane(camera, edge), sideways, true);
}

Vec3 LevelEdgePosition(Ref<Camera> camera, Vec3 position, float edge) {
  // Only the height is taken from the converted point, so which viewport x is passed does not
  // matter for a level camera. The depth is a plain difference in z, hence the need to look along
  // +z.
  return WithY(position, camera->ViewportToWorld({LeftEdge, edge, position.z - camera->Position().z}).y);
}

}  // namespace

bool IsVisibleByCamera(Vec3 point, Ref<Camera> camera) { return camera->GetFrustum().Contains(point); }

bool IsVisibleByCameraFrom(Vec3 point, Ref<Camera> camera, Vec3 position, Quat rotation) {
  // The inverse of the pose: a world point is first moved by -position and then turned back by the
  // rotation.
  const Mat4 view = glm::translate(glm::mat4_cast(Inverse(rotation)), -position);
  return Frustum::FromMatrix(camera->ProjectionMatrix() * view).Contains(point);
}

Plane ViewSidePlane(Ref<Camera> camera, float viewportX, float depth) {
  const Vec3 eye = camera->Position();
  const Vec3 top = camera->ViewportToWorld({viewportX, TopEdge, depth});
  const Vec3 bottom = camera->ViewportToWorld({viewportX, BottomEdge, depth});
  return {Cross(top - eye, bottom - eye), eye};
}

Vec3 ScreenLeftPosition(Ref<Camera> camera, Vec3 position) { return SideEdgePosition(camera, position, LeftEdge); }
Vec3 ScreenRightPosition(Ref<Camera> camera, Vec3 position) { return SideEdgePosition(camera, position, RightEdge); }
Vec3 ScreenTopPosition(Ref<Camera> camera, Vec3 position) { return LevelEdgePosition(camera, position, TopEdge); }
Vec3 ScreenBottomPosition(Ref<Camera> camera, Vec3 position) { return LevelEdgePosition(camera, position, BottomEdge); }

Vec3 ScreenLeftPosition(Ref<Camera> camera, Ref<Node> node) { return ScreenLeftPosition(camera, node->Position()); }
Vec3 ScreenRightPosition(Ref<Camera> camera, Ref<Node> node) { return ScreenRightPosition(camera, node->Position()); }
Vec3 ScreenTopPosition(Ref<Camera> camera, Ref<Node> node) { return ScreenTopPosition(camera, node->Position()); }
Vec3 ScreenBottomPosition(Ref<Camera> camera, Ref<Node> node) { return ScreenBottomPosition(camera, node->Position()); }

void StandBesideView(Ref<Node> wall, Ref<Camera> camera, bool left, float offset) {
  wall->SetPosition(left ? ScreenLeftPosition(camera, wall->Position()) + Left * offset
                         : ScreenRightPosition(camera, wall->Position()) + Right * offset);
  const Vec3 across = ViewSidePlane(camera, left ? 0 : 1).normal;
  // Level, and within the side plane. The cross product may point either way, so the next line
  // turns it away from the camera.
  Vec3 along = Normalized(Cross(across, Up));
  if (Dot(along, camera->GetNode()->Forward()) < 0) along = -along;
  // This up vector is at right angles to both, so the wall leans with the plane when the camera is
  // pitched.
  wall->SetRotation(LookRotation(along, Cross(along, across)));
}

float GetScreenRatioOffset(Ref<Camera> camera, float minScreenEdgeOffset, float maxScreenEdgeOffset) {
  constexpr float NarrowestAspect = 1.33f, WidestAspect = 2.3f;
  // An aspect of 1.815 is halfway, so offsets of 10 and 30 give 20.
  return Lerp(minScreenEdgeOffset, maxScreenEdgeOffset, InverseLerp(NarrowestAspect, WidestAspect, camera->Aspect()));
}

}  // namespace Wenmoor::GameUtils::Utils
