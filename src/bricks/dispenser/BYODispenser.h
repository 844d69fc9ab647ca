#pragma once

#include "engine/tween/TweenHandle.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiRect;
}  // namespace Engine

namespace KanvoVesko::BYO::UI {

// The panel of the building activities: a list of bricks that slides open and shut, and a button that clears the build
// away. It knows nothing of bricks; its owner shows it and listens to it.
class BYODispenser final : public Component {
 public:
  Ref<Node> contentParent;  // of the list's buttons
  Ref<UiRect> scrollView;
  Ref<UiRect> uiRoot;
  Ref<UiButton> toggleButton;  // an arrow, flipped by each toggle
  Ref<UiButton> hooverButton;  // the scene wires it to Hoover
  float toggleDuration = 0.5f;
  Vec2 togglePositions{0, 135};  // the list's anchored y when open, and when closed
  bool hideInStart = true;

  Event<> onHoover;
  Event<bool> onToggle;  // with IsOpen

  bool IsOpen() const { return isOpen; }
  // Moves nothing.
  void SetIsOpen(bool value) { isOpen = value; }
  void Toggle();

  // Each cancels the other, whose completion then never runs.
  void ShowUI() { ShowUI({}); }
  void ShowUI(Callback<> onComplete);
  void HideUI() { HideUI({}); }
  void HideUI(Callback<> onComplete);
  // Also closes the list, and raises nothing.
  void HideUIImmediately();

  void SetHooverEnabled(bool value);
  void Hoover();
  // Wobbles the buttons, to catch an idle child's eye.
  void Signal();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static constexpr float ShowHideDuration = 0.5f;
  static constexpr float HiddenY = 350;

  void SlidePanel(float y, Ease ease, Callback<> onComplete);

  TweenHandle toggleSequence, showSequence;
  bool isOpen = true;
};

}  // namespace KanvoVesko::BYO::UI
