#pragma once

#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"

namespace Engine::Internal {

// What cameras and fingers know of a canvas: each UiCanvas adds one to its node. It keeps nothing about the tree, which
// it walks for each picture and each touch.
class CanvasSurface : public RendererGroup, public IRaycaster {
 public:
  Ref<UiCanvas> canvas;

  bool IsOverlay() const override { return !canvas || !canvas->GetCamera(); }
  bool IsDrawnBy(const Camera& camera) const override;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  Rank RaycastRank() const override;
  std::optional<PointerHit> Raycast(Vec2 screenPosition) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsShown() const;
};

// Whether a point of the rectangle's plane is inside it, or within a margin of it.
bool Covers(UiRect& rect, Vec3 worldPoint, float margin = 0);

void RefreshCanvases();
void JoinLayoutPhase();

}  // namespace Engine::Internal
