#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Resources.h"

namespace Engine {

// What a camera does to its target before it draws.
enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

// Looks along its node's +z, ignoring scale. Enabled cameras draw in order of depth, those with a target first.
// Screen points are pixels and viewport points 0..1, both from the bottom left; their z is the depth along the view.
class Camera : public Component {
 public:
  static constexpr int Order = EngineOrder;
  static constexpr const char* MainTag = "MainCamera";

  // The first enabled camera whose node has MainTag, if any. Cheap.
  static Ref<Camera> Main();
  // Main(), or while every camera with MainTag is switched off (as when the game is hidden for a picture), the oldest
  // of those on an active node: it still stands where the view will be.
  static Ref<Camera> MainEvenIfOff();
  // The enabled cameras, by depth and then by age.
  static std::vector<Ref<Camera>> All();

  float depth = 0;
  LayerMask layers = Layers::Everything;

  float fieldOfView = 60;  // vertical, in degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the height
  float nearPlane = 0.3f;
  float farPlane = 1000;

  ClearMode clear = ClearMode::Sky;
  Color background = Color::Black;
  MaterialPtr sky;         // of a Screen shader; without one, the sky of the current Lighting
  MaterialPtr screenPass;  // of a Screen shader, drawn last with the picture so far as "_MainTex"
  bool drawsShadows = true;
  RenderTexturePtr target;  // none is the screen

  // Drawn over this camera's picture, in order, while they are enabled. An overlay camera draws only in such a stack.
  std::vector<Ref<Camera>> overlays;
  bool isOverlay = false;

  Vec2 PixelSize() const;
  float Aspect() const;
  // The width and height of what is seen at a depth.
  Vec2 ViewSizeAt(float distance) const;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToViewport(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
  Vec3 ViewportToScreen(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
  Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
  Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
  // From the near plane.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const { return ViewportRay(screen / PixelSize()); }

  // Draws into `target` now, enabled or not.
  void Render();
  // Draws into `texture` along with the next picture, enabled or not, so that the step that asks does not wait for it;
  // at once if the texture's pixels are read before then. Forgotten if the texture goes first.
  void RenderLaterInto(const RenderTexturePtr& texture);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The main camera as a component keeps it. Given none, it looks for one (switched off or not) each time it is used
// until it finds one, and it looks again once that one is gone, so that what is built or used while every camera is
// switched off still finds the view.
class MainCameraRef {
 public:
  MainCameraRef() = default;
  MainCameraRef(Ref<Camera> camera) : camera(camera) {}

  Ref<Camera> Get() const {
    if (!camera) camera = Camera::MainEvenIfOff();
    return camera;
  }
  operator Ref<Camera>() const { return Get(); }
  Camera* operator->() const { return Get().operator->(); }
  explicit operator bool() const { return static_cast<bool>(Get()); }

 private:
  mutable Ref<Camera> camera;
};

}  // namespace Engine
