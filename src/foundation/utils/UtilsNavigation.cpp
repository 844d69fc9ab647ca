/*
 * Searches the navigation mesh around a point in growing steps.
 */
#include "engine/navigation/NavMesh.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {

std::optional<Vec3> TryFindNavMeshPosition(Vec3 position, int maxAttempts, float initialRadius, float radiusStep,
                                           int areaMask) {
  float radius = initialRadius;
  // A radius of 1 with a step of 2 tries 1, 3 and 5 in three attempts. The first hit wins, and no
  // attempts give no result.
  for (int attempt = 0; attempt < maxAttempts; ++attempt, radius += radiusStep) {
    if (const auto hit = NavMesh::NearestPoint(position, radius, areaMask)) return hit;
  }
  return std::nullopt;
}

}  // namespace Wenmoor::GameUtils::Utils
