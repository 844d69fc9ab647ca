/*
 * Owns a Ground that Built makes on first use, and tells the Terrain when the surface comes and
 * goes.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/navigation/internal/Terrain.h"

namespace Engine {

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

// References that Built gave out end here.
void NavigationSurface::Rebuild() { ground.reset(); }

Internal::Ground& NavigationSurface::Built() {
  if (!ground) ground = std::make_unique<Internal::Ground>(*this);
  return *ground;
}

// The version can leave 0 only once every tile is placed.
bool NavigationSurface::IsBuilt() const { return ground && ground->Version() != 0; }

void NavigationSurface::OnEnable() { Internal::Terrain::Get().Add(this); }
void NavigationSurface::OnDisable() { Internal::Terrain::Get().Remove(Ref(this)); }

}  // namespace Engine
