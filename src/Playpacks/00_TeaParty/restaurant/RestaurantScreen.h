#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class SpriteRenderer;
class UiToggle;
}  // namespace Engine

namespace KanvoVesko::TeaParty {

// Dims the garden round the restaurant, and outlines what matters in it.
class RestaurantFocusVignette : public Component {
 public:
  Ref<Camera> vignetteCamera;
  Ref<Node> vignetteUISceneObject;
  std::vector<Ref<SpriteRenderer>> focusVignetteSprites;
  std::vector<Ref<Node>> includedMeshObjects;

  void TurnOn();
  void TurnOff() { Show(false, "Default"); }
  // Of the active ones only.
  static void SetLayerOfMeshRenderersInObject(Ref<Node> parent, int layer);

 protected:
  void OnStart() override;

 private:
  void Show(bool shown, std::string_view layer);
};

// The row of hearts, one for each table to serve.
class CollectingItemsUIPanel : public Component {
 public:
  std::vector<Ref<UiToggle>> toggles;

  const std::vector<Ref<UiToggle>>& Toggles() const { return toggles; }
  void ResetPanel();
};

}  // namespace KanvoVesko::TeaParty
