#pragma once

#include "content/Content.h"
#include "engine/ui/Ui.h"

namespace Content::Ui {

// Squashes a face while a finger presses this node, and lets it spring back. If the node has a control, it keeps still
// while that is locked, and fades the face.
class PressSquash : public Component, public IPressReceiver {
 public:
  Ref<Node> face;  // has a UiGroup
  Vec3 pressedScale{1.04f, 0.84f, 1};
  std::string sound;

  void OnPointerDown(PointerEvent pointer) override;

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  bool IsHeld() const;
  float WantedAlpha() const;

  PointerEvent finger;
  Ref<UiGroup> fade;
  float squash = 0, speed = 0;
};

// Slides a switch's knob, and colours its track, to match the toggle on this node.
class SwitchLook : public Component {
 public:
  Ref<UiImage> track;
  Ref<UiRect> knob;
  float travel = 0;  // to either side of the middle
  Color offColor, onColor;

 protected:
  void OnEnable() override { fresh = true; }
  void OnLateTick() override;

 private:
  float on = 0;
  bool fresh = true;  // it has just appeared, and so does not slide
};

}  // namespace Content::Ui
