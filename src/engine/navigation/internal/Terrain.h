#pragma once

#include <map>
#include <set>

#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/navigation/internal/Ground.h"

namespace Engine::Internal {

// How far from the ground an agent, or the start of a path, may be.
inline constexpr float GroundReach = 3;

// An agent passes over a ground not yet built in the step that built its scene, and one with nowhere to go also over
// a ground of a scene loaded that is not yet whole: what is built a few tiles a step waits for nobody who is walking.
enum class Asker { Anyone, Agent, IdleAgent };

struct Location {
  Ref<NavigationSurface> surface;
  Spot spot;
};

// Every enabled surface and obstacle. Changes to obstacles are only noted, and carved when a ground is next asked for.
class Terrain {
 public:
  static Terrain& Get();

  void Add(Ref<NavigationSurface> surface) { surfaces.insert(surface); }
  void Remove(Ref<NavigationSurface> surface) { surfaces.erase(surface), loaded.erase(surface); }
  void NoteChanged(Ref<NavigationObstacle> obstacle) { changed.insert(obstacle); }
  void Remove(Ref<NavigationObstacle> obstacle);

  // Up to date.
  const Ground& GroundOf(Ref<NavigationSurface> surface);
  std::optional<Location> Nearest(Vec3 position, float maxDistance, int areaMask, Asker asker = Asker::Anyone);
  // The obstacles that are in effect but do not carve.
  const std::map<std::uint32_t, Footprint>& Uncarved();

 private:
  struct Rest {
    Footprint footprint;
    double since;
  };

  Terrain();
  void Step();
  static bool IsWhole(Ref<NavigationSurface> surface);
  // Whether the asker passes over its ground for now.
  bool IsWaiting(Ref<NavigationSurface> surface, Asker asker) const;
  void ReviewChanged();
  // False while it waits to have stood long enough.
  bool Review(Ref<NavigationObstacle> obstacle);

  std::set<Ref<NavigationSurface>> surfaces;
  std::set<Ref<NavigationSurface>> loaded;  // with a scene, and not yet whole
  std::set<Ref<NavigationObstacle>> changed;
  std::map<std::uint32_t, Footprint> carvings, uncarved;  // by serial
  std::map<std::uint32_t, Rest> rests;
  int carvingsVersion = 0;
  int lastLoadStep = -1;
};

}  // namespace Engine::Internal
