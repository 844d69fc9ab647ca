/*
 * Switches a vignette as one unit: its camera, its UI object, its sprites and the layer of the
 * included meshes all change together in Show. The camera's target is fitted to the screen at
 * start and again before each showing.
 */
#include "activity/scenery/FocusVignette.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace KanvoVesko::Effects {

void FitTargetToScreen(Ref<Camera> vignetteCamera) {
  const int height = vignetteCamera->target->Height();
  // Only the width changes, so repeated fits do not drift: 512 high at an aspect of 1.5 gives 768
  // wide.
  vignetteCamera->target->Resize(RoundToInt(Camera::MainEvenIfOff()->Aspect() * height), height);
}

void FocusVignette::OnStart() {
  FitTargetToScreen(vignetteCamera);
  for (Ref<SpriteRenderer> sprite : focusVignetteSprites) sprite->GetNode()->SetActive(false);
}

void FocusVignette::TurnOn() {
  FitTargetToScreen(vignetteCamera);  // the window may have been resized
  Show(true, "Outlined");
}

void FocusVignette::TurnOff() { Show(false, "Default"); }

void FocusVignette::Show(bool shown, std::string_view layer) {
  vignetteCamera->GetNode()->SetActive(shown);
  vignetteUISceneObject->SetActive(shown);
  for (Ref<SpriteRenderer> sprite : focusVignetteSprites) sprite->GetNode()->SetActive(shown);
  for (Ref<Node> object : includedMeshObjects) {
    // Empty entries in the list are passed over.
    if (object) SetLayerOfMeshRenderersInObject(object, Layers::Index(layer));
  }
}

void FocusVignette::SetLayerOfMeshRenderersInObject(Ref<Node> parentObject, int layer) {
  for (Ref<MeshRenderer> renderer : parentObject->GetAllInChildren<MeshRenderer>()) {
    renderer->GetNode()->SetLayer(layer);
  }
}

}  // namespace KanvoVesko::Effects
