/*
 * Turns filled tiles into a Detour navigation mesh and answers nearest-point, sliding and path
 * queries on it. Update drives the building: it has the maker fill tiles, calls Begin when that is
 * done, then finds the tiles that changed carvings touch and rebuilds them along with some not yet
 * placed. Grid, mesh and carvings are relative to the origin, so moving the surface shifts an
 * offset and leaves the cells alone; Nearest, Slide and FindTrail convert on the way in and out.
 * Points found on polygons are set on the stored floor triangles by OntoFloor.
 */
#include "engine/navigation/internal/Ground.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationSurface.h"

namespace Engine::Internal {
namespace {

constexpr int MaxSearchNodes = 8192, MaxTrailPolygons = 1024, MaxCorners = 128;
// The mesh is set up for this many polygons in a tile, so AddPolygons refuses a layer with more.
constexpr int MaxPolygonsPerLayer = 256;
// In cells: how far an edge may stray from the cells that it follows.
constexpr float MaxEdgeError = 0.8f;
// An obstacle's carving stays put until it is this far out.
constexpr float CarvingTolerance = 0.03f;
// The farthest that a polygon's height is from the floor's.
constexpr float MaxHeightError = 0.5f;

// Shared by all grounds and raised before use, so the first version given out is 1 and 0 means
// that none was given yet.
int lastVersion = 0;

dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  // A polygon passes if its flag, 1 shifted by its area, is in the mask: 5 lets areas 0 and 2
  // through. AllAreas keeps all 16 low bits.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return filter;
}

}  // namespace

// The settings are copied, so a later change to the surface's clearance, headroom or step has no
// effect on this ground.
Ground::Ground(const NavigationSurface& surface)
    : clearance(surface.clearance),
      headroom(surface.headroom),
      maxStep(surface.maxStep),
      maker(std::make_unique<TileMaker>(surface)) {}

Ground::~Ground() = default;

// Once every tile is filled, when it is known how many storeys there are.
void Ground::Begin() {
  // Emptying maker also marks the filling as over; IsWhole, MayHold and Update go by that.
  grid = std::exchange(maker, nullptr)->Finish();
  dtNavMeshParams params{.tileWidth = TileSize, .tileHeight = TileSize, .maxTiles = 1, .maxPolys = MaxPolygonsPerLayer};
  dtVcopy(params.orig, &grid.bounds.min.x);
  // Detour counts each layer of a tile as a tile of its own. Starting from 1 keeps the number
  // above zero for a grid without layers.
  for (const Tile& tile : grid.tiles) params.maxTiles += static_cast<int>(tile.layers.size());
  if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, MaxSearchNodes))) {
    throw Error("The navigation mesh is too large");
  }
  for (int index : grid.TilesUnder(grid.bounds)) unplaced.insert(index);
}

void Ground::Update(Vec3 newOrigin, const std::map<std::uint32_t, Footprint>& carvings, int carvingsVersion,
                    int tiles) {
  if (maker) {
    // Filling a tile costs several times what placing it does.
    if (tiles != AllTiles && !maker->Fill(tiles / 2)) return;
    Begin();
    // A limited call ends here, and placing starts with the next one. An unlimited call goes on
    // and places everything.
    if (tiles != AllTiles) return;
  }
  if (newOrigin == origin && carvingsVersion == carvedVersion && unplaced.empty()) return;
  // Read before tiles leave `unplaced`, so that the last line can tell when the ground has just
  // become whole.
  const bool wasWhole = IsWhole();
  std::set<int> stale;
  const bool shifted = std::exchange(origin, newOrigin) != newOrigin;
  carvedVersion = carvingsVersion;

  // The place of a vanished carving must be marked before its footprint is forgotten, or the hole
  // would stay.
  std::erase_if(carved, [&](const auto& old) {
    if (!carvings.contains(old.first)) MarkStale(old.second, stale);
    return !carvings.contains(old.first);
  });
  // Each carving is a copy, so the caller's footprints stay in world space and without the
  // clearance.
  for (auto [serial, carving] : carvings) {
    carving.center -= origin;
    carving.rounding += clearance;
    const auto [known, isNew] = carved.try_emplace(serial, carving);
    // The comparison is with the footprint last carved, not the last one seen, so slow drift adds
    // up: after one step of 0.02 it stays put, and after a second, at 0.04, it is carved anew.
    if (!isNew && known->second.IsNear(carving, CarvingTolerance)) continue;
    // Both the place left and the place taken need new polygons.
    MarkStale(std::exchange(known->second, carving), stale);
    MarkStale(carving, stale);
  }
  // A tile not yet placed is placed with the carvings as they are then.
  std::erase_if(stale, [&](int index) { return unplaced.contains(index); });
  // Only tiles placed for the first time use up the budget; those already stale are all rebuilt in
  // this call.
  for (auto next = unplaced.begin(); next != unplaced.end() && tiles > 0; --tiles) {
    stale.insert(*next);
    next = unplaced.erase(next);
  }
  RebuildTiles(stale);
  // Rebuilding tiles of a ground that is still incomplete does not change its version.
  if (IsWhole() && (!wasWhole || shifted || !stale.empty())) version = ++lastVersion;
}

void Ground::MarkStale(const Footprint& carving, std::set<int>& stale) const {
  const Bounds reach = carving.Enclosure();
  if (reach.min.y > grid.bounds.max.y) return;
  for (int index : grid.TilesUnder(reach)) stale.insert(index);
}

void Ground::RebuildTiles(const std::set<int>& indices) {
  for (int index : indices) {
    for (TileLayer& layer : grid.tiles[index].layers) {
      const dtTileCacheLayerHeader& header = layer.header;
      // The old tile must go first, since Detour refuses a second one at the same place and layer.
      // This also makes polygon references into it invalid. If there was none, the call does
      // nothing.
      mesh.removeTile(mesh.getTileRefAt(header.tx, header.ty, header.tlayer), nullptr, nullptr);
      // Carving works on a copy. The layer keeps its uncarved areas, so ground comes back when an
      // obstacle leaves.
      std::vector<unsigned char> areas = layer.areas;
      for (const auto& [serial, carving] : carved) Carve(carving, layer, areas);
      // A layer that fails is missing from the mesh, while the remaining ones are still built.
      if (!AddPolygons(layer, areas)) Log::Warning("The ground's tile {}, {} is too intricate", header.tx, header.ty);
    }
  }
}

void Ground::Carve(const Footprint& carving, const TileLayer& layer, std::vector<unsigned char>& areas) const {
  const Vec3 corner{layer.header.bmin[0], layer.header.bmin[1], layer.header.bmin[2]};
  const Bounds reach = carving.Enclosure();
  const Vec3 first = (reach.min - corner) / CellSize, last = (reach.max - corner) / CellSize;
  if (last.x < 0 || last.z < 0 || first.x > TileCells || first.z > TileCells) return;
  for (int z = std::max(FloorToInt(first.z), 0); z <= std::min(FloorToInt(last.z), TileCells - 1); ++z) {
    for (int x = std::max(FloorToInt(first.x), 0); x <= std::min(FloorToInt(last.x), TileCells - 1); ++x) {
      const int cell = z * TileCells + x;
      const Vec3 point = corner + Vec3{(x + 0.5f) * CellSize, layer.heights[cell] * CellHeight, (z + 0.5f) * CellSize};
      // An obstacle blocks if its underside is lower than headroom above the floor and its top is
      // not well below it. With a headroom of 1.5 and the floor at 1, an underside at 2.2 blocks
      // and one at 2.6 does not. The two cells of slack let a flat obstacle carve although floor
      // heights are rounded.
      const bool inTheWay = point.y > reach.min.y - headroom && point.y < reach.max.y + 2 * CellHeight;
      if (inTheWay && carving.DistanceTo(XZ(point)) <= 0) areas[cell] = DT_TILECACHE_NULL_AREA;
    }
  }
}

// The tile cache's own builder, without its obstacles: those cannot span more than eight tiles, nor keep a clearance.
bool Ground::AddPolygons(TileLayer& layer, std::vector<unsigned char>& areas) {
  // Static, so that the deleters below can use it without capturing anything.
  static dtTileCacheAlloc heap;
  std::array<unsigned char, TileCells * TileCells> regions;
  dtTileCacheLayer cells{&layer.header, 0, layer.heights.data(), areas.data(), layer.connections.data(),
                         regions.data()};
  const auto freeOutlines = [](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&heap, set); };
  const auto freePolygons = [](dtTileCachePolyMesh* set) { dtFreeTileCachePolyMesh(&heap, set); };
  const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines(dtAllocTileCacheContourSet(&heap));
  const std::unique_ptr<dtTileCachePolyMesh, decltype(freePolygons)> polygons(dtAllocTileCachePolyMesh(&heap));
  const int climb = RoundToInt(maxStep / CellHeight);
  if (dtStatusFailed(dtBuildTileCacheRegions(&heap, cells, climb)) ||
      dtStatusFailed(dtBuildTileCacheContours(&heap, cells, climb, MaxEdgeError, *outlines)) ||
      dtStatusFailed(dtBuildTileCachePolyMesh(&heap, *outlines, *polygons)) || polygons->npolys > MaxPolygonsPerLayer) {
    return false;
  }
  // A layer carved away entirely is a success with nothing to add; dtCreateNavMeshData would fail
  // on it.
  if (polygons->npolys == 0) return true;
  // This is the bit that FilterFor's mask is tested against: area 3 gets flag 8.
  for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1 << TileGrid::AreaOf(polygons->areas[i]);

  dtNavMeshCreateParams params{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = DT_VERTS_PER_POLYGON,
                               .tileX = layer.header.tx,
                               .tileY = layer.header.ty,
                               .tileLayer = layer.header.tlayer,
                               .walkableHeight = headroom,
                               .walkableRadius = clearance,
                               .walkableClimb = maxStep,
                               .cs = CellSize,
                               .ch = CellHeight};
  dtVcopy(params.bmin, layer.header.bmin);
  dtVcopy(params.bmax, layer.header.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;
  // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. If adding fails, it is
  // still ours to free.
  if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
  dtFree(data);
  return false;
}

// Polygons know their height only to a cell, and only at their corners.
Vec3 Ground::OntoFloor(Vec3 local) const {
  // An error still at its maximum means that no triangle has been accepted. If none is, the height
  // comes back unchanged.
  float error = MaxHeightError, floorHeight = local.y;
  for (int index : grid.TilesUnder({local, local})) {
    for (const auto& [a, b, c] : grid.tiles[index].floor) {
      float height = 0;
      if (!dtClosestHeightPointTriangle(&local.x, &a.x, &b.x, &c.x, height)) continue;
      // Of a rug and the floor below it, the rug.
      const bool covers = error < MaxHeightError && std::abs(height - floorHeight) <= maxStep;
      // A height within a step of the one held wins by being higher, any other by being nearer.
      // For a point at 1, with floor at 1.02, rug at 1.05 and a step of 0.25, the rug wins
      // whichever comes first.
      if (covers ? height <= floorHeight : std::abs(height - local.y) >= error) continue;
      error = std::min(error, std::abs(height - local.y));
      floorHeight = height;
    }
  }
  return {local.x, floorHeight, local.z};
}

std::optional<Spot> Ground::NearestWithin(Vec3 local, float reach, const dtQueryFilter& filter) const {
  // Only as much of the cube as holds ground: Detour visits every tile position in it.
  const Bounds limits = grid.bounds.Padded(MaxHeightError);
  const Bounds cube{limits.ClosestPoint(local - reach), limits.ClosestPoint(local + reach)};
  // Detour hands over polygons in batches, so the best spot is kept between calls.
  struct Closest : dtPolyQuery {
    Closest(const dtNavMeshQuery& query, Vec3 goal) : query(query), goal(goal) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
      for (dtPolyRef polygon : std::span(polygons, count)) {
        Vec3 point;
        query.closestPointOnPoly(polygon, &goal.x, &point.x, nullptr);
        if (!spot || SqrMagnitude(point - goal) < SqrMagnitude(spot->point - goal)) spot = {polygon, point};
      }
    }
    const dtNavMeshQuery& query;
    Vec3 goal;
    std::optional<Spot> spot;
  } closest(query, local);
  // The box is taller by the height error, as a polygon may lie that far above or below its floor.
  const Vec3 middle = cube.Center(), half = cube.Extents() + Up * MaxHeightError;
  query.queryPolygons(&middle.x, &half.x, &filter, &closest);
  if (!closest.spot) return {};
  const Vec3 point = OntoFloor(closest.spot->point);
  // The distance is checked again because a box reaches farther at its corners: with a reach of 1,
  // a point 0.9 off in both x and z is 1.27 away. OntoFloor may also have moved it.
  return Distance(point, local) <= reach ? std::optional(Spot{closest.spot->polygon, point + origin}) : std::nullopt;
}

bool Ground::MayHold(Vec3 local, float maxDistance) const {
  // Until Begin, the maker still holds the tiles and `grid` is empty.
  const TileGrid& tiles = maker ? maker->Grid() : grid;
  return !tiles.tiles.empty() && IsFinite(local) && Distance(local, tiles.bounds.ClosestPoint(local)) <= maxDistance;
}

std::optional<Spot> Ground::Nearest(Vec3 position, float maxDistance, int areaMask) const {
  constexpr float FirstReach = 0.25f, Growth = 3;
  const Vec3 local = position - origin;
  if (!MayHold(local, maxDistance)) return {};
  const float gap = Distance(local, grid.bounds.ClosestPoint(local));
  const dtQueryFilter filter = FilterFor(areaMask);
  // No ground is farther off than the gap plus the grid's diagonal, so even an infinite
  // maxDistance gives a finite limit and the loop ends.
  const float limit = std::min(maxDistance, gap + Magnitude(grid.bounds.Size()) + FirstReach);
  // Small boxes are tried first to keep the search cheap. With a gap of 2 the reaches are 2.25,
  // 2.75, 4.25 and so on. Anything nearer than a spot found would lie within the same reach, so
  // the first find will do.
  for (float extra = FirstReach;; extra *= Growth) {
    const float reach = std::min(gap + extra, limit);
    const auto spot = NearestWithin(local, reach, filter);
    if (spot || reach >= limit) return spot;
  }
}

Spot Ground::Slide(const Spot& from, Vec3 goal, int areaMask) const {
  const dtQueryFilter filter = FilterFor(areaMask);
  const Vec3 start = from.point - origin, end = goal - origin;
  std::array<dtPolyRef, 32> visited;
  int count = 0;
  Vec3 reached;
  query.moveAlongSurface(from.polygon, &start.x, &end.x, &filter, &reached.x, visited.data(), &count, visited.size());
  // Detour visits nothing if the starting polygon is out of date; the spot is then returned as it
  // was.
  if (count == 0) return from;
  Vec3 onPolygon;
  // moveAlongSurface does not fit the height of its result to the mesh, so the height is taken
  // from the last polygon before the floor is looked up.
  query.closestPointOnPoly(visited[count - 1], &reached.x, &onPolygon.x, nullptr);
  return {visited[count - 1], OntoFloor({reached.x, onPolygon.y, reached.z}) + origin};
}

// Adds the polygons on the way to `crossed` when nothing lies between. Here positions are relative to the origin.
bool Ground::Sees(Vec3 from, Vec3 to, const dtQueryFilter& filter, std::vector<dtPolyRef>* crossed) const {
  // Corners lie on edges, and on several polygons at once.
  constexpr float OffTheCorner = 0.01f;
  // A thin upright column, so that only a polygon directly above or below the start is found.
  constexpr Vec3 Underfoot{1e-4f, MaxHeightError, 1e-4f};
  const Vec3 start = MoveTowards(from, to, OffTheCorner), end = MoveTowards(to, start, OffTheCorner);
  dtPolyRef first = 0;
  Vec3 onFirst;
  query.findNearestPoly(&start.x, &Underfoot.x, &filter, &first, &onFirst.x);
  if (!first || Distance(XZ(onFirst), XZ(start)) > OffTheCorner) return false;

  std::array<dtPolyRef, MaxTrailPolygons> polygons;
  dtRaycastHit hit{.path = polygons.data(), .maxPath = MaxTrailPolygons};
  query.raycast(first, &onFirst.x, &end.x, &filter, 0, &hit);
  // Detour leaves t below 1 when a wall stops the ray before its end.
  if (hit.t < 1 || hit.pathCount == 0) return false;
  // The ray is flat, and may have passed under its goal.
  Vec3 reached;
  query.closestPointOnPoly(polygons[hit.pathCount - 1], &end.x, &reached.x, nullptr);
  if (Distance(reached, end) > MaxHeightError) return false;
  // Added only on success, so FindTrail can pass its trail in and find the list still empty if the
  // view is blocked.
  if (crossed) crossed->insert(crossed->end(), polygons.begin(), polygons.begin() + hit.pathCount);
  return true;
}

// The point farthest along from `corner` to `beyond` that `eye` still sees, to within a short stride.
Vec3 Ground::SlideCorner(Vec3 eye, Vec3 corner, Vec3 beyond, const dtQueryFilter& filter) const {
  constexpr float Stride = 0.2f;
  if (!Sees(eye, MoveTowards(corner, beyond, Stride), filter)) return corner;
  // Halves the stretch between a point that is seen and one taken as out of sight. From 1.5 apart
  // it takes three rounds: 0.75, 0.375, 0.1875.
  while (Distance(corner, beyond) > Stride) {
    const Vec3 middle = (corner + beyond) / 2;
    (Sees(eye, middle, filter) ? corner : beyond) = middle;
  }
  return corner;
}

// The search goes from edge middle to edge middle, so its way can bend at the corners of tiles in the open.
void Ground::Straighten(std::vector<Vec3>& corners, const dtQueryFilter& filter) const {
  for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
    // The farthest corner is tried first, to drop as many as possible: if corner 0 sees corner 3,
    // then 1 and 2 go.
    for (std::size_t far = corners.size() - 1; far > i + 1; --far) {
      if (!Sees(corners[i], corners[far], filter)) continue;
      corners.erase(corners.begin() + i + 1, corners.begin() + far);
      break;
    }
  }
  // Each inner corner is moved towards the next as far as the previous one sees it, then back
  // towards the previous as far as the next one sees it. Both legs stay clear and the two ends
  // stay put.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    corners[i] = SlideCorner(corners[i - 1], corners[i], corners[i + 1], filter);
    corners[i] = SlideCorner(corners[i + 1], corners[i], corners[i - 1], filter);
  }
}

Trail Ground::FindTrail(const Spot& from, const Spot& to, int areaMask) const {
  const dtQueryFilter filter = FilterFor(areaMask);
  const Vec3 start = from.point - origin;
  Vec3 end = to.point - origin;
  Trail trail{{NavMesh::PathStatus::Complete, {from.point, to.point}}};
  // In the open this is the whole answer: two corners and the polygons between. Trails found by
  // the search below leave `polygons` empty.
  if (Sees(start, end, filter, &trail.polygons)) return trail;

  int count = 0;
  std::array<dtPolyRef, MaxTrailPolygons> corridor;
  query.findPath(from.polygon, to.polygon, &start.x, &end.x, &filter, corridor.data(), &count, MaxTrailPolygons);
  if (count == 0) return {};
  // If the goal cannot be reached, Detour's corridor leads to the polygon nearest to it. The end
  // then moves to that polygon's closest point.
  if (corridor[count - 1] != to.polygon) {
    trail.route.status = NavMesh::PathStatus::Partial;
    const Vec3 goal = end;
    query.closestPointOnPoly(corridor[count - 1], &goal.x, &end.x, nullptr);
  }

  std::array<Vec3, MaxCorners> points;
  query.findStraightPath(&start.x, &end.x, corridor.data(), count, &points[0].x, nullptr, nullptr, &count, MaxCorners);
  if (count == 0) return {};
  std::vector<Vec3>& corners = trail.route.corners;
  corners.assign(points.begin(), points.begin() + count);
  // A route needs both its ends, even when they coincide and Detour gives a single point.
  if (count == 1) corners.push_back(end);
  Straighten(corners, filter);
  // This comes last, because Straighten works on positions relative to the origin.
  for (Vec3& corner : corners) corner = OntoFloor(corner) + origin;
  return trail;
}

}  // namespace Engine::Internal
