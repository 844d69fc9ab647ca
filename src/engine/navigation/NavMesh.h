#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

// Questions about the walkable ground of every enabled NavigationSurface, less what obstacles carve out of it.
namespace Engine::NavMesh {

// Ground lies in one of 16 areas, 0 unless a NavigationArea says otherwise. Bit n of an area mask allows area n.
inline constexpr int AreaCount = 16;
inline constexpr int AllAreas = -1;

std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance = Infinity, int areaMask = AllAreas);

enum class PathStatus {
  Complete,
  Partial,  // it ends as near to the goal as one can get
  Invalid,  // an end is nowhere near walkable ground
};

struct Route {
  PathStatus status = PathStatus::Invalid;
  std::vector<Vec3> corners;  // both ends included

  float Length() const;
};

Route FindPath(Vec3 from, Vec3 to, int areaMask = AllAreas);

}  // namespace Engine::NavMesh
