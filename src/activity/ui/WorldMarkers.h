#pragma once

#include "engine/input/Pointer.h"
#include "engine/math/Curves.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiGraphic.h"
#include "foundation/Prelude.h"

namespace Engine {
class Animator;
}  // namespace Engine

// The floating buttons and markers of the playpacks, which keep over something in the world, and their clicks.
namespace KanvoVesko::Effects {

// Plays a sound when its node is pressed, and another when it is clicked.
class AudioTriggerButton : public Component, public IPressReceiver, public IClickReceiver {
 public:
  std::string pointerDownSFXID;
  std::string pointerClickSFXID;

  void OnPointerDown(PointerEvent) override;
  void OnPointerClick(PointerEvent) override;
};

// Keeps its rectangle over something in the world. The rectangle's parent must cover the screen.
class WorldToCanvasPos : public Component {
 public:
  Ref<Node> refTransform;  // once it is gone, the rectangle stays where it was
  float yOffset = 0;       // in the world

  Ref<Node> RefTransform() const { return refTransform; }
  void SetRefTransform(Ref<Node> value) { refTransform = value; }
  void SetMainCamera(Ref<Camera> camera) { mainCam = camera; }
  // Where the camera sees the point, from (0, 0) at the bottom left of the screen to (1, 1) at the top right. A point
  // behind the camera is far below the screen.
  static Vec2 GetUIRectAnchor(Vec3 worldPosition, Ref<Camera> camera);
  // Pins the rectangle's anchors there, and gives the point.
  static Vec2 SetUIRectAnchor(Ref<UiRect> rect, Vec3 worldPosition, Ref<Camera> camera);
  Vec2 ViewPortPos() const { return viewPortPos; }

 protected:
  void OnStart() override;
  void OnLateTick() override;

  Vec2 viewPortPos;

 private:
  MainCameraRef mainCam;  // the main camera unless one is set
  Ref<UiRect> rect;
};

// The same, fading as it nears the edge of the screen.
class WorldToCanvasPosAndFade : public WorldToCanvasPos {
 public:
  // Its alpha rises through this as it nears the middle, and falls through the other as it leaves.
  static constexpr float AlphaStartThreshold = 0.5f, AlphaStopThreshold = 0.4f;
  static constexpr float AlphaMagnitudeMultiplier = 2;

  std::vector<Ref<UiGraphic>> targetGraphics;
  // Those whose alpha an animation rewrites in every step; theirs is scaled, not set.
  std::vector<Ref<UiGraphic>> targetGraphicsWithAnimatedAlpha;
  // In place of listing every graphic of a button. Faded out, it lets fingers through.
  Ref<UiGroup> targetGroup;
  // From 1 at the middle of the screen to 0 half a screen away, and below that further out.
  AnimationCurve alphaMap;
  // Optional: it is given the triggers "Start" and "Stop" as the marker fades in and out.
  Ref<Animator> animator;
  Event<> onFadeIn, onFadeOut;

  float CalculateAlpha(const AnimationCurve& curve) const;

 protected:
  void OnEnable() override { prevAlpha = 0; }
  void OnStart() override;
  void OnLateTick() override;

 private:
  float prevAlpha = 0;
};

}  // namespace KanvoVesko::Effects
