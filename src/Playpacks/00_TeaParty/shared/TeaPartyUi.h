#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiGraphic.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::TeaParty {

// Plays a sound when its node is pressed, and another when it is clicked.
class TeaPartyAudioTriggerButton : public Component, public IPressReceiver, public IClickReceiver {
 public:
  std::string pointerDownSFXID;
  std::string pointerClickSFXID;

  void OnPointerDown(PointerEvent) override;
  void OnPointerClick(PointerEvent) override;
};

// Stops fingers and draws nothing.
class TeaPartyNonDrawingGraphic : public UiGraphic {};

// Keeps its rectangle over something in the world. The rectangle's parent must cover the screen.
class TeaPartyWorldToCanvasPos : public Component {
 public:
  Ref<Node> refTransform;  // once it is gone, the rectangle stays where it was
  float yOffset = 0;       // in the world

  void SetMainCamera(Ref<Camera> camera) { mainCam = camera; }
  // Gives the viewport point.
  static Vec2 SetUIRectAnchor(Ref<UiRect> rect, Vec3 worldPosition, Ref<Camera> camera);

 protected:
  void OnStart() override;
  void OnLateTick() override;

  Vec2 viewPortPos;

 private:
  Ref<Camera> mainCam;
  Ref<UiRect> rect;
};

// The same, fading as it nears the edge of the screen.
class TeaPartyWorldToCanvasPosAndFade : public TeaPartyWorldToCanvasPos {
 public:
  std::vector<Ref<UiGraphic>> targetGraphics;
  // Those whose alpha an animation rewrites in every step; theirs is scaled, not set.
  std::vector<Ref<UiGraphic>> targetGraphicsWithAnimatedAlpha;
  // In place of listing every graphic of a button. Faded out, it lets fingers through.
  Ref<UiGroup> targetGroup;
  // From 1 at the middle of the screen to 0 half a screen away.
  AnimationCurve alphaMap;
  Event<> onFadeIn, onFadeOut;

 protected:
  void OnEnable() override { prevAlpha = 0; }
  void OnStart() override;
  void OnLateTick() override;

 private:
  float Alpha() const;

  float prevAlpha = 0;
};

}  // namespace KanvoVesko::TeaParty
