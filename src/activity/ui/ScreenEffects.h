#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Ui.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Slides a panel down into view, and up out of it. A slide that is cut short never calls back.
class PanelTransition : public Component {
 public:
  Ref<UiRect> group;

  void ShowUI(Callback<> onComplete = {}) { Slide(0, Ease::OutCirc, onComplete); }
  void HideUI(Callback<> onComplete = {}) { Slide(hiddenY, Ease::InCirc, onComplete); }
  void HideUIImmediately();

 private:
  static constexpr float showHideDuration = 0.5f, hiddenY = 350;

  void Slide(float y, Ease ease, Callback<> onComplete);

  TweenHandle transitionSequence;
};

// A panel that fades in over the screen and out of it, by the alpha of its group. It is switched on only while it
// shows; a panel already on does not fade in again, nor one already off out.
namespace PanelFade {
inline constexpr float Seconds = 0.25f;
void Show(Ref<Node> panel, Ref<UiGroup> group);
void Hide(Ref<Node> panel, Ref<UiGroup> group);
void HideImmediately(Ref<Node> panel, Ref<UiGroup> group);
}  // namespace PanelFade

// Three splats of a colour hit the screen and fade away.
class ScreenSplatEffect : public Component {
 public:
  static constexpr int NumSplatTextures = 3;

  Ref<UiRect> imageRect;  // with an image whose material has "_Splat1" to "_Splat3", "_Offset" and "_Alpha"
  std::vector<TexturePtr> splatTextures;
  TexturePtr alphaTex;  // a blank splat
  Event<> onSplat;

  // Ignored while the last one still shows.
  void ShowSplat(Color color);

 protected:
  void OnCreate() override;
  void OnDisable() override { imageRect->GetNode()->SetActive(false); }

 private:
  Routine SplatRoutine();

  MaterialPtr dirtMat;
};

// Knows whether something in the world is behind one of a set of images. One to a scene.
class UIBlockingController : public Component {
 public:
  std::vector<Ref<UiImage>> uiElements;

  static Ref<UIBlockingController> Instance() { return instance; }
  bool IsObjectBlocked(Ref<Node> blockedObject) const;

 protected:
  void OnCreate() override;

 private:
  static inline Ref<UIBlockingController> instance;

  MainCameraRef mainCam;
};

}  // namespace KanvoVesko::Effects
