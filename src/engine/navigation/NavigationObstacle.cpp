/*
 * Gives the obstacle's shape in the world, and tells the Terrain when it is enabled, disabled,
 * moved, given another parent or set to carve differently.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/core/Node.h"
#include "engine/navigation/internal/Terrain.h"

namespace Engine {

void NavigationObstacle::SetCarves(bool value) {
  carves = value;
  Refresh();
}

void NavigationObstacle::SetCarvesOnlyWhenStill(bool value) {
  onlyWhenStill = value;
  Refresh();
}

Footprint NavigationObstacle::WorldFootprint() const {
  const Node& node = *GetNode();
  if (form == Form::Box) return Footprint::OfBox(node.WorldMatrix(), center, size);
  const Vec3 scale = glm::abs(node.WorldScale());
  // A cylinder is a rectangle without width, plus rounding. Radius 0.5 and height 2 under a scale
  // of 1, 3, 2 give a rounding of 1 and a half height of 3.
  return {.center = node.TransformPoint(center),
          .halfSize = Up * (height * scale.y / 2),
          .rounding = radius * std::max(scale.x, scale.z)};
}

void NavigationObstacle::Refresh() {
  // A disabled one can be skipped, since OnEnable notes it anyway.
  if (IsActiveAndEnabled()) Internal::Terrain::Get().NoteChanged(this);
}

void NavigationObstacle::OnEnable() { Internal::Terrain::Get().NoteChanged(this); }
void NavigationObstacle::OnDisable() { Internal::Terrain::Get().Remove(Ref(this)); }
void NavigationObstacle::OnParentChanged() { Refresh(); }
void NavigationObstacle::OnMoved() { Refresh(); }

}  // namespace Engine
