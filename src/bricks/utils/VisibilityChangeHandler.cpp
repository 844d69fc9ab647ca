/*
 * Carries visibility reports from a renderer to a component on another node: the changer listens
 * beside the renderer, and the handler stores the state and raises its own event.
 */
#include "bricks/utils/VisibilityChangeHandler.h"

#include "engine/render/Renderer.h"

namespace KanvoVesko::Utilities {

void VisibilityChangeHandler::OnCreate() {
  // The mesh has to be set before creation, or no reports arrive and `isVisible` stays true.
  if (visibleMesh) visibleMesh->Add<VisibilityChanger>()->SetTarget(this);
}

bool VisibilityChangeHandler::IsRendererVisible() const {
  // Asks the renderers themselves, inactive ones included. Without a mesh the answer is false.
  return visibleMesh && std::ranges::any_of(visibleMesh->GetAllInChildren<Renderer>(IncludeInactive::Yes),
                                            [](Ref<Renderer> renderer) { return renderer->IsVisible(); });
}

void VisibilityChangeHandler::HandleVisibilityChanged(bool visible) {
  // Stored first, so that listeners who ask IsVisible get the new state.
  isVisible = visible;
  onVisibilityChanged.Invoke(GetNode(), visible);
}

void VisibilityChanger::OnCreate() {
  if (const auto renderer = Get<Renderer>()) renderer->OnVisibilityChanged().Add(this, &VisibilityChanger::Forward);
}

void VisibilityChanger::Forward(bool visible) {
  if (target) target->HandleVisibilityChanged(visible);
}

}  // namespace KanvoVesko::Utilities
