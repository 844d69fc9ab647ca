#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace KanvoVesko::Effects {

// Gives a vignette camera's picture the proportions of the screen: as wide as the main camera's aspect times its
// height, to the nearest pixel (a half to the even one).
void FitTargetToScreen(Ref<Camera> vignetteCamera);

// Dims the scene round its sprites, and outlines the meshes of the objects that matter. Its parts start switched off.
class FocusVignette : public Component {
 public:
  Ref<Camera> vignetteCamera;
  Ref<Node> vignetteUISceneObject;
  std::vector<Ref<SpriteRenderer>> focusVignetteSprites;
  std::vector<Ref<Node>> includedMeshObjects;

  // The included meshes go to the layer "Outlined", and back to "Default".
  void TurnOn();
  void TurnOff();
  // Of the active ones only, the parent's own included.
  static void SetLayerOfMeshRenderersInObject(Ref<Node> parentObject, int layer);

 protected:
  void OnStart() override;

 private:
  void Show(bool shown, std::string_view layer);
};

}  // namespace KanvoVesko::Effects
