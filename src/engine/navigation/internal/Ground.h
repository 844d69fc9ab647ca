#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <limits>
#include <map>
#include <memory>
#include <set>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/Tiles.h"

namespace Engine::Internal {

// A place on a Ground. Its polygon goes out of date when the tile is carved again.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

// A way over a Ground: its corners and, if it is a clear straight line, the polygons it crosses.
struct Trail {
  NavMesh::Route route;
  std::vector<dtPolyRef> polygons;
};

// The navigation mesh of one surface. It keeps its tiles as cells, and turns a tile into polygons again when what
// carves it changes. It is built a few tiles at a time, and only a whole one answers questions. All positions are in
// the world.
class Ground {
 public:
  static constexpr int AllTiles = std::numeric_limits<int>::max();

  explicit Ground(const NavigationSurface& surface);
  ~Ground();

  // `carvings` are by their obstacles' serials. Tiles are rebuilt only where these differ from the last ones. Of a
  // ground not yet whole, only up to `tiles` more are built.
  void Update(Vec3 newOrigin, const std::map<std::uint32_t, Footprint>& carvings, int carvingsVersion,
              int tiles = AllTiles);
  // Whether every tile has been built, though there may be none.
  bool IsWhole() const { return !maker && unplaced.empty(); }

  std::optional<Spot> Nearest(Vec3 position, float maxDistance, int areaMask) const;
  // Whether any ground lies within `maxDistance` of a point relative to the origin, by the bounds of its tiles alone.
  bool MayHold(Vec3 local, float maxDistance) const;
  Trail FindTrail(const Spot& from, const Spot& to, int areaMask) const;
  // As far towards `goal` as sliding along the edges allows.
  Spot Slide(const Spot& from, Vec3 goal, int areaMask) const;
  bool IsCurrent(dtPolyRef polygon) const { return query.isValidPolyRef(polygon, &anyArea); }

  Vec3 Origin() const { return origin; }
  // Changes with the ground's shape, and is never shared with another ground.
  int Version() const { return version; }

 private:
  void MarkStale(const Footprint& carving, std::set<int>& stale) const;
  void RebuildTiles(const std::set<int>& indices);
  void Carve(const Footprint& carving, const TileLayer& layer, std::vector<unsigned char>& areas) const;
  bool AddPolygons(TileLayer& layer, std::vector<unsigned char>& areas);
  std::optional<Spot> NearestWithin(Vec3 local, float reach, const dtQueryFilter& filter) const;
  bool Sees(Vec3 from, Vec3 to, const dtQueryFilter& filter, std::vector<dtPolyRef>* crossed = nullptr) const;
  Vec3 SlideCorner(Vec3 eye, Vec3 corner, Vec3 beyond, const dtQueryFilter& filter) const;
  void Straighten(std::vector<Vec3>& corners, const dtQueryFilter& filter) const;
  Vec3 OntoFloor(Vec3 local) const;

  void Begin();

  const float clearance, headroom, maxStep;
  std::unique_ptr<TileMaker> maker;  // until every tile is filled
  TileGrid grid;
  std::set<int> unplaced;  // tiles filled but not yet turned into polygons
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter anyArea;
  Vec3 origin;
  std::map<std::uint32_t, Footprint> carved;  // relative to the origin
  int carvedVersion = -1, version = 0;
};

}  // namespace Engine::Internal
