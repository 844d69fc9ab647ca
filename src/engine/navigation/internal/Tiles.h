#pragma once

#include <recastnavigation/DetourTileCacheBuilder.h>

#include <memory>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/physics/Collider.h"

namespace Engine {

class NavigationSurface;

namespace Internal {

// Cells are small enough for edges to lie within 0.05 of the truth, and tiles for carving one to be cheap.
inline constexpr float CellSize = 0.1f, CellHeight = 0.05f;
inline constexpr int TileCells = 32;
inline constexpr float TileSize = TileCells * CellSize;

// One storey of a tile as cells, before any carving.
struct TileLayer {
  dtTileCacheLayerHeader header;
  std::vector<unsigned char> heights, areas, connections;
};

struct Tile {
  std::vector<TileLayer> layers;
  std::vector<Triangle> floor;  // its walkable triangles, for exact heights
};

// A surface's colliders turned into cells, placed relative to its node's position.
struct TileGrid {
  // The area that Recast marks a cell with; 0 is no ground.
  static unsigned char MarkOf(int area) { return area == 0 ? DT_TILECACHE_WALKABLE_AREA : area; }
  static int AreaOf(unsigned char mark) { return mark == DT_TILECACHE_WALKABLE_AREA ? 0 : mark; }

  // Indices of the tiles that a box touches, seen from above.
  std::vector<int> TilesUnder(const Bounds& box) const;

  Bounds bounds;
  int columns = 0, rows = 0;
  std::vector<Tile> tiles;
};

// Turns what lies at and below a surface's node into a TileGrid a few tiles at a time, from the faces of its colliders
// and its areas as they were when it began: filling a tile is most of what building a ground costs.
class TileMaker {
 public:
  explicit TileMaker(const NavigationSurface& surface);
  ~TileMaker();

  // Fills up to `count` more tiles. Whether every tile is filled.
  bool Fill(int count);
  // Fills the rest, and hands the grid over.
  TileGrid Finish();
  // Laid out, though not every tile may be filled yet.
  const TileGrid& Grid() const;

 private:
  class Work;
  std::unique_ptr<Work> work;
};

}  // namespace Internal
}  // namespace Engine
