/*
 * Cuts the colliders under a surface into tiles of Recast cells, one layer of cells for each
 * storey. Constructing a `Work` gathers the triangles and area volumes, lays a grid over the
 * walkable ones and lists for each tile the triangles that can touch it. `Fill` then works through
 * the tiles in index order, so the cost can be spread over many calls, while `Finish` does what is
 * left and moves the grid out, after which the maker holds none. Triangles, grid bounds and layers
 * are relative to the surface's position at the start; area footprints and collider tests are in
 * world space.
 */
#include "engine/navigation/internal/Tiles.h"

#include <recastnavigation/Recast.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSurface.h"

namespace Engine::Internal {
namespace {

// A float, because it is compared with a product of floats before anything is cast to int, so that
// an enormous span cannot overflow the column and row counts.
constexpr float MaxTiles = 8192;
// A face that lies exactly between two cells would claim both.
constexpr float EdgeShift = 1e-3f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The corners are relative to the surface's position. Faces too steep to walk on are kept as well,
// since they still block.
struct Face {
  Triangle corners;
  bool walkable;
};

struct AreaVolume {
  Footprint footprint;
  int area;
};

Bounds BoundsOf(const Triangle& t) {
  return {glm::min(t[0], glm::min(t[1], t[2])), glm::max(t[0], glm::max(t[1], t[2]))};
}

}  // namespace

class TileMaker::Work {
 public:
  // Lengths become whole cells here. A headroom of 1.82 gives 37 cells of 0.05, rounded up so that
  // a gap slightly too low does not pass. The border is wider than the clearance because erosion
  // also eats inwards from the rim of the field: with a clearance of 3 cells and a border of 5,
  // that false edge stays out of the tile proper.
  explicit Work(const NavigationSurface& surface)
      : surface(surface),
        origin(surface.Position()),
        headroom(std::max(CeilToInt(surface.headroom / CellHeight), 3)),
        climb(RoundToInt(surface.maxStep / CellHeight)),
        clearance(ClampInt(RoundToInt(surface.clearance / CellSize), 0, 100)),
        border(clearance + 2),
        enclosingLift(surface.maxStep + 2 * CellHeight),
        enclosingHeight(surface.headroom) {
    GatherFaces();
    GatherAreas();
    // Without a grid `facesOfTile` stays empty, so `Fill` reports completion at once and the grid
    // has no tiles.
    if (!LayOutGrid()) return;
    facesOfTile.resize(grid.tiles.size());
    for (const Face& face : faces) {
      const Bounds reach = BoundsOf(face.corners);
      if (reach.max.y < grid.bounds.min.y) continue;
      // The padding also hands a face to neighbours that see it only in their border. Otherwise
      // erosion would miss a wall just across a tile's edge, and the ground of two tiles would not
      // match.
      for (int index : grid.TilesUnder(reach.Padded(border * CellSize))) facesOfTile[index].push_back(&face);
    }
  }

  // Empty tiles do not use up the count. If only tiles 0, 3 and 4 of six have faces, Fill(2) fills
  // 0 and 3 and returns false with `next` at 4; the next call fills 4, skips 5 and returns true.
  bool Fill(int count) {
    for (; next < std::ssize(facesOfTile) && count > 0; ++next) {
      if (facesOfTile[next].empty()) continue;
      FillTile(next, facesOfTile[next]);
      --count;
    }
    return next == std::ssize(facesOfTile);
  }

  TileGrid Finish() {
    Fill(std::numeric_limits<int>::max());
    return std::move(grid);
  }

  const TileGrid& Grid() const { return grid; }

 private:
  void GatherFaces() {
    const float flattest = std::cos(surface.maxSlope * Deg2Rad);
    for (Ref<Collider> collider : surface.GetAllInChildren<Collider>()) {
      if (!collider->IsEnabled() || collider->isTrigger || collider->isGauge) continue;
      if (!Layers::Contains(surface.layers, collider->GetNode()->Layer())) continue;
      solids.push_back(collider);
      for (const auto& [a, b, c] : collider->Triangles()) {
        const Vec3 normal = Cross(b - a, c - a);
        // Scaling the cosine by the normal's length saves normalizing. A triangle without area
        // gives 0 > 0 and so is not walkable, and neither is one that faces down.
        faces.push_back({{a - origin, b - origin, c - origin}, normal.y > flattest * Magnitude(normal)});
      }
    }
  }

  void GatherAreas() {
    for (Ref<NavigationArea> volume : surface.GetAllInChildren<NavigationArea>()) {
      if (volume->area >= NavMesh::AreaCount) {
        Log::Error("{} names area {}, which does not exist", volume->GetNode()->Path(), volume->area);
      } else if (volume->IsEnabled()) {
        volumes.push_back(
            {Footprint::OfBox(volume->GetNode()->WorldMatrix(), volume->center, volume->size), volume->area});
      }
    }
  }

  // Only walkable faces decide the extent, so a high wall or a distant steep slope adds no tiles.
  bool LayOutGrid() {
    std::optional<Bounds> walkable;
    for (const Face& face : faces) {
      if (!face.walkable) continue;
      if (!walkable) walkable = BoundsOf(face.corners);
      walkable->Encapsulate(BoundsOf(face.corners));
    }
    const Vec3 span = walkable.value_or(Bounds{}).Size() / TileSize;
    if (!walkable || std::ceil(span.x) * std::ceil(span.z) > MaxTiles) {
      Log::Error("{} has {} to walk on", surface.GetNode()->Path(), walkable ? "too much ground" : "no collider");
      return false;
    }
    // The lowest floor lies 0.049 above the bottom, just under the top of the first cell, so
    // rounding errors cannot lift it into the second. The headroom on top keeps a low ceiling over
    // the highest floor inside the field, where it can still block.
    grid.bounds = {walkable->min - Up * (CellHeight - EdgeShift), walkable->max + Up * surface.headroom};
    grid.columns = std::max(CeilToInt(span.x), 1);
    grid.rows = std::max(CeilToInt(span.z), 1);
    grid.tiles.resize(grid.columns * grid.rows);
    return true;
  }

  void FillTile(int index, const std::vector<const Face*>& near) {
    if (near.empty()) return;
    Tile& tile = grid.tiles[index];
    const int column = index % grid.columns, row = index / grid.columns, side = TileCells + 2 * border;
    // In column 2 with a border of 5, the field starts 59 cells from the grid's edge and is 42
    // wide, around the tile's own cells 64 to 95.
    const Vec3 low = grid.bounds.min + Vec3{column * TileCells - border, 0, row * TileCells - border} * CellSize;
    const Vec3 high{low.x + side * CellSize, grid.bounds.max.y, low.z + side * CellSize};

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, side, side, &low.x, &high.x, CellSize, CellHeight));
    for (const Face* face : near) {
      Rasterize(*face, *field);
      if (face->walkable) tile.floor.push_back(face->corners);
    }
    // This must come first: it makes a low step walkable because of the floor beneath it, and the
    // headroom filter could already have struck out that floor.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);

    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, headroom, climb, *field, *cells));
    RemoveEnclosed(*cells, {low + origin, high + origin});
    MarkAreas(*cells, true);
    Check(rcErodeWalkableArea(&context, clearance, *cells));
    MarkAreas(*cells, false);

    const Owned<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    Check(rcBuildHeightfieldLayers(&context, *cells, border, headroom, *storeys));
    for (int i = 0; i < storeys->nlayers; ++i) tile.layers.push_back(CopyLayer(storeys->layers[i], column, row, i));
  }

  void Rasterize(const Face& face, rcHeightfield& field) {
    Triangle t = face.corners;
    // The normal points out of the solid, so its opposite points behind the face.
    const Vec3 middle = (t[0] + t[1] + t[2]) / 3, inwards = -Normalized(Cross(t[1] - t[0], t[2] - t[0]));
    for (Vec3& corner : t) {
      // A floor from 0 to 2 shrinks to 0.001 to 1.999 and claims 20 cells across, not 21. A wall
      // is also moved behind its face, by twice as much, so that the pull towards the middle
      // cannot cancel it. Only this copy moves; the tile's `floor` keeps the exact corners.
      corner +=
          Vec3{Sign(middle.x - corner.x) + 2 * inwards.x, 0, Sign(middle.z - corner.z) + 2 * inwards.z} * EdgeShift;
    }
    const unsigned char mark = face.walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Check(rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, mark, field, climb));
  }

  // Calls `visit(world position, mark)` for each cell that is still ground.
  template <class Visit>
  void ForEachCell(rcCompactHeightfield& cells, Visit visit) const {
    const Vec3 corner = origin + Vec3{cells.bmin[0], cells.bmin[1], cells.bmin[2]};
    for (int column = 0; column < cells.width * cells.height; ++column) {
      const float x = (column % cells.width + 0.5f) * CellSize, z = (column / cells.width + 0.5f) * CellSize;
      const rcCompactCell& cell = cells.cells[column];
      for (unsigned i = cell.index; i < cell.index + cell.count; ++i) {
        // Cells already struck out are skipped, so an area volume cannot turn a hole back into
        // ground.
        if (cells.areas[i] != RC_NULL_AREA) visit(corner + Vec3{x, cells.spans[i].y * CellHeight, z}, cells.areas[i]);
      }
    }
  }

  // Recast sees only shells, and would leave a floor inside anything roomy.
  void RemoveEnclosed(rcCompactHeightfield& cells, const Bounds& tileBounds) const {
    // Probing above step height spares the floor under things low enough to step onto: with a
    // `maxStep` of 0.4 the probe is 0.5 up, above a box 0.3 high.
    const Vec3 lift = Up * enclosingLift;
    for (Ref<Collider> solid : solids) {
      if (!solid) continue;  // gone since the ground was begun
      const Bounds reach = solid->WorldBounds();
      // A solid lower than the headroom needs no test, as its own top already leaves too little
      // room over a floor inside it.
      if (reach.Size().y < enclosingHeight || !reach.Intersects({tileBounds.min + lift, tileBounds.max})) continue;
      if (const auto mesh = solid.As<MeshCollider>(); mesh && !mesh->convex) continue;
      ForEachCell(cells, [&](Vec3 position, unsigned char& mark) {
        const Vec3 probe = position + lift;
        // A point that is its own closest point on the collider lies inside it. The bounds are
        // asked first because that is cheaper.
        if (reach.Contains(probe) && solid->ClosestPoint(probe) == probe) mark = RC_NULL_AREA;
      });
    }
  }

  // Holes come before the ground shrinks from its edges, and areas after.
  void MarkAreas(rcCompactHeightfield& cells, bool holes) const {
    for (const auto& [footprint, area] : volumes) {
      if ((area < 0) != holes) continue;
      // Cell heights are rounded to 0.05, so a floor level with the bottom of a volume could
      // otherwise fall just outside it.
      const Bounds reach = footprint.Enclosure().Padded(CellHeight);
      ForEachCell(cells, [&](Vec3 position, unsigned char& mark) {
        if (!reach.Contains(position) || footprint.DistanceTo(XZ(position)) > 0) return;
        // Where areas overlap, the volume gathered last wins.
        mark = holes ? RC_NULL_AREA : TileGrid::MarkOf(area);
      });
    }
  }

  // The cells are copied because Recast's layer set is freed when `FillTile` returns. Recast has
  // already cut the border off, which leaves exactly TileCells by TileCells.
  static TileLayer CopyLayer(const rcHeightfieldLayer& source, int column, int row, int storey) {
    dtTileCacheLayerHeader header{.tx = column, .ty = row, .tlayer = storey, .width = TileCells, .height = TileCells};
    std::ranges::copy(source.bmin, header.bmin);
    std::ranges::copy(source.bmax, header.bmax);
    const auto copy = [](const unsigned char* cells) { return std::vector(cells, cells + TileCells * TileCells); };
    return {header, copy(source.heights), copy(source.areas), copy(source.cons)};
  }

  // A failed step is logged and the work goes on, so one bad tile does not stop the others.
  void Check(bool succeeded) const {
    if (!succeeded) Log::Error("Part of the ground of {} could not be built", surface.GetNode()->Path());
  }

  // Must outlive this object: later fills still read its path for errors.
  const NavigationSurface& surface;
  const Vec3 origin;
  // Order matters, as members are initialized as declared and `border` is computed from
  // `clearance`.
  const int headroom, climb, clearance, border;  // in cells
  const float enclosingLift, enclosingHeight;
  rcContext context{false};
  std::vector<Ref<Collider>> solids;
  std::vector<Face> faces;
  std::vector<AreaVolume> volumes;
  TileGrid grid;
  // These point into `faces`, which must not grow or move once the constructor has filled this.
  std::vector<std::vector<const Face*>> facesOfTile;
  int next = 0;  // the first tile not yet filled
};

TileMaker::TileMaker(const NavigationSurface& surface) : work(std::make_unique<Work>(surface)) {}
// Defined here because `Work` is incomplete in the header, where unique_ptr could not delete it.
TileMaker::~TileMaker() = default;

bool TileMaker::Fill(int count) { return work->Fill(count); }

TileGrid TileMaker::Finish() { return work->Finish(); }

const TileGrid& TileMaker::Grid() const { return work->Grid(); }

// Takes a box relative to the surface's position. With the grid starting at 0, a box from 3.0 to
// 6.5 covers columns 0 to 2. Clamping drops what lies outside, so a box wholly off the grid yields
// nothing.
std::vector<int> TileGrid::TilesUnder(const Bounds& box) const {
  const Vec3 first = (box.min - bounds.min) / TileSize, last = (box.max - bounds.min) / TileSize;
  std::vector<int> indices;
  for (int row = std::max(FloorToInt(first.z), 0); row <= std::min(FloorToInt(last.z), rows - 1); ++row) {
    for (int column = std::max(FloorToInt(first.x), 0); column <= std::min(FloorToInt(last.x), columns - 1); ++column) {
      indices.push_back(row * columns + column);
    }
  }
  return indices;
}

}  // namespace Engine::Internal
