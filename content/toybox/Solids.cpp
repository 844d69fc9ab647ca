/*
 * Filters a geometry's triangles against solids through a coarse grid that is built anew for each
 * call. Solids are filed under the cells that their boxes touch, a triangle looks only in the cell
 * of its centroid, and the triangles that stay are copied with their vertices renumbered. A single
 * solid has to hold all three corners, so a triangle that only two solids together would hide is
 * kept.
 */
#include "content/toybox/Solids.h"

namespace Content {
namespace {

constexpr float CellSize = 0.2f;
constexpr int MostCellsAlong = 32;

// The solids that reach into each cell of a grid over the geometry, so that a triangle asks only those of its own.
class SolidGrid {
 public:
  SolidGrid(const Geometry& geometry, const std::vector<Solid>& solids) {
    for (const Vertex& vertex : geometry.vertices) bounds.Encapsulate(vertex.position);
    for (int axis = 0; axis < 3; ++axis) {
      // An extent of 0.9 gives 5 cells, a flat one is raised from 0 to 1, and one of 10 gets 32
      // wider cells instead of 50.
      cells[axis] = ClampInt(CeilToInt(bounds.Size()[axis] / CellSize), 1, MostCellsAlong);
    }
    lists.resize(cells.x * cells.y * cells.z);
    for (const Solid& solid : solids) {
      const Bounds box = solid.Box();
      if (!box.Intersects(bounds)) continue;
      const glm::ivec3 low = CellOf(box.min), high = CellOf(box.max);
      for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
          for (int x = low.x; x <= high.x; ++x) lists[Index({x, y, z})].push_back(&solid);
        }
      }
    }
  }

  const std::vector<const Solid*>& Near(Vec3 point) const { return lists[Index(CellOf(point))]; }

 private:
  glm::ivec3 CellOf(Vec3 point) const {
    const Vec3 at = (point - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f)) * Vec3(cells);
    // The geometry's far corner works out at `cells` itself, one too many, and boxes may reach
    // outside, hence the clamp.
    return glm::clamp(glm::ivec3(glm::floor(at)), glm::ivec3(0), cells - 1);
  }
  int Index(glm::ivec3 cell) const { return (cell.z * cells.y + cell.y) * cells.x + cell.x; }

  Bounds bounds{Vec3(Infinity), Vec3(-Infinity)};
  glm::ivec3 cells;
  std::vector<std::vector<const Solid*>> lists;
};

}  // namespace

Geometry WithoutHidden(const Geometry& geometry, const std::vector<Solid>& solids, float margin) {
  if (solids.empty() || geometry.vertices.empty()) return geometry;
  const SolidGrid grid(geometry, solids);
  Geometry kept;
  std::vector<std::uint32_t> renumbered(geometry.vertices.size(), UINT32_MAX);
  for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position; };
    const Vec3 a = corner(0), b = corner(1), c = corner(2);
    // One cell is enough: a convex solid that holds the corners also holds the centroid, so its
    // box reaches that cell.
    const bool hidden = std::ranges::any_of(grid.Near((a + b + c) / 3.f), [&](const Solid* solid) {
      return solid->Holds(a, margin) && solid->Holds(b, margin) && solid->Holds(c, margin);
    });
    if (hidden) continue;
    for (int k = 0; k < 3; ++k) {
      std::uint32_t& index = renumbered[geometry.indices[i + k]];
      // Copied at its first use only, so triangles that shared a vertex still do.
      if (index == UINT32_MAX)
        index = kept.vertices.size(), kept.vertices.push_back(geometry.vertices[geometry.indices[i + k]]);
      kept.indices.push_back(index);
    }
  }
  return kept;
}

}  // namespace Content
