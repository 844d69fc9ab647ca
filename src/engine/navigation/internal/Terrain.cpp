#include "engine/navigation/internal/Terrain.h"

#include "engine/core/Frame.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationAgent.h"

namespace Engine::Internal {
namespace {

// An obstacle is still once it has kept within this distance for this long.
constexpr float StillDistance = 0.1f, StillSeconds = 0.5f;
// Some 4 ms of Recast's work on a desktop: the ground of a carousel's activity is whole within five steps.
constexpr int TilesPerStep = 40;

bool IsCarriedByAgent(Ref<NavigationObstacle> obstacle) {
  return std::ranges::any_of(obstacle->GetNode()->GetAllInParent<NavigationAgent>(),
                             [](Ref<NavigationAgent> agent) { return agent->IsEnabled(); });
}

}  // namespace

Terrain& Terrain::Get() {
  static auto* terrain = new Terrain;  // outlives every scene
  return *terrain;
}

Terrain::Terrain() {
  Frame::On(Phase::Navigation).Add(Unowned, [this] { Step(); });
  Scenes::OnLoaded().Add(Unowned, [this](Ref<Scene>, LoadMode) {
    lastLoadStep = Time::FrameCount();
    for (Ref<NavigationSurface> surface : surfaces) {
      if (!IsWhole(surface)) loaded.insert(surface);
    }
  });
}

// A new ground is built ahead of the first walk, which would otherwise stutter, but not in the step that built its
// scene, one at a time and a few tiles a step, so that loading a scene beside others costs no step much more than the
// scene itself. Until then an agent with nowhere to go does not find it, and stands, as any agent does in the step
// that built its scene; a place or a path asked of it, or an agent with somewhere to go, finishes it at once.
void Terrain::Step() {
  ReviewChanged();
  if (lastLoadStep == Time::FrameCount()) return;
  for (Ref<NavigationSurface> surface : surfaces) {
    if (IsWhole(surface)) continue;
    Ground& ground = surface->Built();
    ground.Update(surface->Position(), carvings, carvingsVersion, TilesPerStep);
    if (!ground.IsWhole()) return;
    loaded.erase(surface);
    if (ground.Version() != 0) return;  // an empty one costs nothing
  }
}

bool Terrain::IsWhole(Ref<NavigationSurface> surface) {
  const Ground* ground = surface->BuiltSoFar();
  return ground && ground->IsWhole();
}

bool Terrain::IsWaiting(Ref<NavigationSurface> surface, Asker asker) const {
  if (asker == Asker::Anyone || IsWhole(surface)) return false;
  return lastLoadStep == Time::FrameCount() || (asker == Asker::IdleAgent && loaded.contains(surface));
}

void Terrain::Remove(Ref<NavigationObstacle> obstacle) {
  const std::uint32_t serial = obstacle.Id().serial;
  changed.erase(obstacle);
  uncarved.erase(serial);
  rests.erase(serial);
  if (carvings.erase(serial)) ++carvingsVersion;
}

void Terrain::ReviewChanged() {
  std::erase_if(changed, [&](Ref<NavigationObstacle> obstacle) { return Review(obstacle); });
}

bool Terrain::Review(Ref<NavigationObstacle> obstacle) {
  const std::uint32_t serial = obstacle.Id().serial;
  const Footprint footprint = obstacle->WorldFootprint();
  Rest& rest = rests.try_emplace(serial, Rest{footprint, -Infinity}).first->second;
  if (!rest.footprint.IsNear(footprint, StillDistance)) rest = {footprint, Time::PreciseNow()};
  if (!obstacle->CarvesOnlyWhenStill()) rest.since = -Infinity;
  const bool settled = Time::PreciseNow() - rest.since >= StillSeconds;

  const bool inEffect = !IsCarriedByAgent(obstacle), carves = inEffect && obstacle->Carves() && settled;
  if (carvings.erase(serial) || carves) ++carvingsVersion;
  uncarved.erase(serial);
  if (inEffect) (carves ? carvings : uncarved)[serial] = footprint;
  return settled;
}

const Ground& Terrain::GroundOf(Ref<NavigationSurface> surface) {
  ReviewChanged();
  Ground& ground = surface->Built();
  ground.Update(surface->Position(), carvings, carvingsVersion);
  loaded.erase(surface);
  return ground;
}

std::optional<Location> Terrain::Nearest(Vec3 position, float maxDistance, int areaMask, Asker asker) {
  std::optional<Location> nearest;
  for (Ref<NavigationSurface> surface : surfaces) {
    if (IsWaiting(surface, asker)) continue;
    // One not yet whole is finished only if it may hold the answer.
    if (!IsWhole(surface) && !surface->Built().MayHold(position - surface->Position(), maxDistance)) continue;
    const auto spot = GroundOf(surface).Nearest(position, maxDistance, areaMask);
    if (!spot || (nearest && Distance(spot->point, position) >= maxDistance)) continue;
    nearest = {surface, *spot};
    maxDistance = Distance(spot->point, position);
  }
  return nearest;
}

const std::map<std::uint32_t, Footprint>& Terrain::Uncarved() {
  ReviewChanged();
  return uncarved;
}

}  // namespace Engine::Internal
