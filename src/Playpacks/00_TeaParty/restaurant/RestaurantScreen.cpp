#include "Playpacks/00_TeaParty/restaurant/RestaurantScreen.h"

#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiToggle.h"

namespace KanvoVesko::TeaParty {

void RestaurantFocusVignette::OnStart() {
  FitTargetToScreen(vignetteCamera);
  for (Ref<SpriteRenderer> sprite : focusVignetteSprites) sprite->GetNode()->SetActive(false);
}

void RestaurantFocusVignette::TurnOn() {
  FitTargetToScreen(vignetteCamera);  // the window may have been resized
  Show(true, "Outlined");
}

void RestaurantFocusVignette::Show(bool shown, std::string_view layer) {
  vignetteCamera->GetNode()->SetActive(shown);
  vignetteUISceneObject->SetActive(shown);
  for (Ref<SpriteRenderer> sprite : focusVignetteSprites) sprite->GetNode()->SetActive(shown);
  for (Ref<Node> object : includedMeshObjects) SetLayerOfMeshRenderersInObject(object, Layers::Index(layer));
}

void RestaurantFocusVignette::SetLayerOfMeshRenderersInObject(Ref<Node> parent, int layer) {
  for (Ref<MeshRenderer> renderer : parent->GetAllInChildren<MeshRenderer>()) renderer->GetNode()->SetLayer(layer);
}

void CollectingItemsUIPanel::ResetPanel() {
  for (Ref<UiToggle> toggle : toggles) toggle->SetOn(false);
}

}  // namespace KanvoVesko::TeaParty
