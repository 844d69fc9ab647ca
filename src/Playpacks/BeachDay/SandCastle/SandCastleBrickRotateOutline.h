#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class LineRenderer;
class MeshRenderer;
class UiRect;
}  // namespace Engine

namespace KanvoVesko::BeachDay {

// The ring around the brick in hand, with the two quarter-turn buttons held beside it on the screen. The left-turn
// button is kept on the ring's right, and the right-turn button on its left.
class SandCastleBrickRotateOutline final : public Component {
 public:
  Ref<MeshRenderer> discRenderer;
  Ref<LineRenderer> outline;
  Ref<UiRect> rotateLeftButton, rotateRightButton;  // the build screen's buttons

  Ref<UiRect> rotateLeftRect() const { return rotateLeftButton; }
  Ref<UiRect> rotateRightRect() const { return rotateRightButton; }

  // The line runs through the ring mesh's vertices.
  void GenerateRingVerts();

 protected:
  void OnStart() override;
  void OnEnable() override { ShowButtons(true); }
  void OnDisable() override { ShowButtons(false); }
  void OnLateTick() override;

 private:
  void ShowButtons(bool value);

  MainCameraRef mainCam;
};

}  // namespace KanvoVesko::BeachDay
