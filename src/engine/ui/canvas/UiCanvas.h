#pragma once

#include "engine/ui/canvas/UiRect.h"

namespace Engine {

class Camera;

enum class CanvasSpace {
  Overlay,  // over every camera's picture; world units are pixels, and meshes in it are not drawn
  Camera,   // a plane in front of a camera, so it can hold meshes and particles; an overlay while it has no camera
};

enum class CanvasScaling {
  FitInside,    // the reference size always fits; a screen of another shape adds room on one axis
  MatchHeight,  // always as high as the reference size
  MatchWidth,
  Pixels,  // one unit is one pixel
};

// The root of a tree of rectangles. It covers the screen, draws the graphics below it in tree order and offers them to
// fingers in the opposite order. It sets its own node's pose and size. A canvas inside another keeps its own rectangle,
// and only gives its part of the tree another sort order. Disabling one hides its part.
class UiCanvas : public Component {
 public:
  static constexpr int Order = EngineOrder - 1;

  CanvasSpace space = CanvasSpace::Overlay;
  float planeDistance = 2;  // meshes in the canvas are hidden by anything nearer
  CanvasScaling scaling = CanvasScaling::FitInside;
  Vec2 referenceSize{1440, 1080};
  int sortOrder = 0;  // higher is in front; overlays are in front of all others

  // The canvas that a node is drawn by, and the outermost one.
  static Ref<UiCanvas> Of(Ref<Node> node);
  static Ref<UiCanvas> RootOf(Ref<Node> node);

  // Empty for an overlay.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> value);

  Ref<UiRect> GetRect() const;
  Vec2 Size() const;
  float PixelsPerUnit() const;

  // Catches up with the screen and the camera. Every step does; call it to use a change in the same step.
  void Refresh();
  Ray ScreenPointToRay(Vec2 screenPoint);
  Vec2 WorldToScreen(Vec3 point);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UiCanvas> Root() const { return RootOf(GetNode()); }
  Vec2 PixelSize() const;
  void CoverView();

  Ref<Camera> camera;
};

// Fades and locks everything on its node and below. Groups inside groups multiply. Meshes do not fade, but go at 0.
class UiGroup : public Component {
 public:
  static constexpr int Order = EngineOrder;

  float alpha = 1;
  bool interactable = true;    // false: controls ignore fingers, but still stop them
  bool catchesTouches = true;  // false: fingers go through
};

// Cuts the graphics and meshes on its node and below to its upright rectangle, for eyes and for fingers.
class UiMask : public Component {
 public:
  static constexpr int Order = EngineOrder;

 protected:
  void OnCreate() override { GetNode()->GetOrAdd<UiRect>(); }
};

// Keeps its rectangle, whose parent covers the screen, inside the screen's safe area.
class UiSafeArea : public Component {
 public:
  static constexpr int Order = EngineOrder;

 protected:
  void OnEnable() override { OnTick(); }
  void OnTick() override;
};

}  // namespace Engine
