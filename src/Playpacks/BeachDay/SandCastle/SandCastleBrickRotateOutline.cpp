/*
 * Keeps the two turn buttons beside the ring on the screen as ring or camera moves, and builds the
 * ring's line from a mesh.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickRotateOutline.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiRect.h"

namespace KanvoVesko::BeachDay {

void SandCastleBrickRotateOutline::OnStart() { mainCam = Camera::Main(); }

void SandCastleBrickRotateOutline::ShowButtons(bool value) {
  for (Ref<UiRect> button : {rotateLeftButton, rotateRightButton}) {
    if (button) button->GetNode()->SetActive(value);
  }
}

void SandCastleBrickRotateOutline::OnLateTick() {
  if (!mainCam) return;
  // The node's x scale serves as the ring's radius: at 3, the points lie 3 units either side of
  // its centre.
  const float reach = GetNode()->LocalScale().x;
  const Vec2 right = XY(mainCam->WorldToViewport(Position() + Right * reach));
  const Vec2 left = XY(mainCam->WorldToViewport(Position() + Left * reach));
  if (rotateLeftButton) rotateLeftButton->SetAnchors(right, right);
  if (rotateRightButton) rotateRightButton->SetAnchors(left, left);
}

void SandCastleBrickRotateOutline::GenerateRingVerts() {
  if (!discRenderer || !discRenderer->mesh || !outline) return;
  // Emptied first, so a second call does not double the line.
  outline->points.clear();
  for (const Vertex& vertex : discRenderer->mesh->Vertices()) outline->points.push_back(vertex.position);
}

}  // namespace KanvoVesko::BeachDay
