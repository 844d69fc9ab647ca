/*
 * Answers questions about the ground by finding the spots on it first and then asking the Ground
 * that holds them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/internal/Terrain.h"

namespace Engine::NavMesh {

using Internal::GroundReach;
using Internal::Terrain;

std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance, int areaMask) {
  const auto location = Terrain::Get().Nearest(position, maxDistance, areaMask);
  return location ? std::optional(location->spot.point) : std::nullopt;
}

float Route::Length() const {
  float length = 0;
  // Starting at 1 gives 0 for a route with no corners or just one.
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

Route FindPath(Vec3 from, Vec3 to, int areaMask) {
  const auto start = Terrain::Get().Nearest(from, GroundReach, areaMask);
  if (!start) return {};
  // The end is sought on the start's own surface, so a path never crosses from one surface to
  // another.
  const Internal::Ground& ground = Terrain::Get().GroundOf(start->surface);
  const auto end = ground.Nearest(to, GroundReach, areaMask);
  return end ? ground.FindTrail(start->spot, *end, areaMask).route : Route{};
}

}  // namespace Engine::NavMesh
