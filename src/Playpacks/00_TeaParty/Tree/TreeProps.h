#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class LineRenderer;
class MeshRenderer;
class UiButton;
class UiRect;
}  // namespace Engine

namespace KanvoVesko {
class KanvoBrickMaterial;
}

namespace KanvoVesko::TeaParty {

// The ring round the brick in hand, as wide as its node's scale. It keeps a button on each side, on a canvas that
// covers the screen: the one that turns left on the right.
class TeaPartyBrickRotateInterface : public Component {
 public:
  Ref<MeshRenderer> discRenderer;
  Ref<LineRenderer> outline;
  Ref<UiButton> button_RotateLeft, button_RotateRight;

  Ref<UiButton> Button_RotateLeft() const { return button_RotateLeft; }
  Ref<UiButton> Button_RotateRight() const { return button_RotateRight; }
  // Runs the outline through the disc's vertices, which must be its rim, in order.
  void GenerateRingVerts();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateTick() override { PlaceButtons(); }
  void OnDisable() override { ShowButtons(false); }

 private:
  void ShowButtons(bool value);
  void PlaceButtons();

  Ref<UiRect> rotateLeftRect, rotateRightRect;
  MainCameraRef mainCam;  // kept while it is switched off
};

// A light: it makes brick materials glow.
class LightUpMaterial : public Component {
 public:
  std::vector<Ref<KanvoBrickMaterial>> affectedMaterials;
  Color glowColor = Color::Black;
  std::string turnOnSfxId, turnOffSfxId;
  bool isOn = false;

  void TurnOn() { Switch(true); }
  void TurnOff() { Switch(false); }
  void Toggle() { Switch(!isOn); }

 private:
  void Switch(bool on);
};

}  // namespace KanvoVesko::TeaParty
