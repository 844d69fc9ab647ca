/*
 * Moves a carried figure and decides what becomes of it on release. Each update first puts the
 * figure at the drag position, then either stands it on the floor seen behind that point or takes
 * it off the floor. On release the same floor search comes first, and a fall to the NavMesh is the
 * fallback. Both strategies share this search and differ only in how far they look for a landing
 * place.
 */
#include "figures/dragging/DragStrategies.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels::Dragging {
namespace {

constexpr float FloorRayLength = 100, FloorSearchRadius = 3;
constexpr float SlowestSteeringSpeed = 1, MaxAnimatedSpeed = 4;
constexpr float TurnSmoothTime = 0.1f;
constexpr int LandingAttempts = 10;
constexpr float LandingRadius = 10, LandingRadiusStep = 2;

}  // namespace

std::optional<Vec3> FindFloorBehind(Ref<Tokkel> figure, Vec3 position) {
  const Vec3 eye = figure->MainCam()->Position();
  // The ray runs from the camera's eye through the position and on to a length of 100, so it finds
  // floor that lies behind the figure on the screen. The NavMesh point may then lie up to 3 away
  // from the hit.
  const auto hit = Physics::Raycast(Ray(eye, position - eye), FloorRayLength, figure->dragWalkableLayerMask);
  if (!hit) return std::nullopt;
  return NavMesh::NearestPoint(hit->point, FloorSearchRadius, figure->GetNavigation()->AreaMask());
}

void DefaultTokkelDragStrategy::BeginDragging(Ref<Tokkel> figure, PointerEvent) {
  // With both rotations equal and no turning velocity, the figure keeps its facing until it moves
  // fast enough to steer.
  walkRotation = targetWalkRotation = figure->GetNode()->Rotation();
  walkRotationChangeVelocity = 0;
  initFramePos = figure->Position();
}

void DefaultTokkelDragStrategy::UpdateDragging(Ref<Tokkel> figure, PointerEvent pointer, Vec3 currentDragPosition) {
  const Ref<BrickConnectivity> brick = figure->GetBrickConnectivity();
  // The pose must be set before the checks below, since the floor search starts from the figure's
  // position.
  figure->GetNode()->SetPositionAndRotation(currentDragPosition, figure->GetDragSettings()->DragRotation());
  brick->UpdateConnectivityCheck(pointer, figure->GetTouchInput()->InputCamera());

  if (brick->IsSnapping() || !figure->IsSeenThroughMainCamera()) {
    LeaveFloor(figure, false);
  } else if (!figure->HasWaitedOneFrame()) {
    // Until a frame has passed, the figure is put back where the drag began, with its agent off
    // and no hanging pose.
    figure->GetNode()->SetPosition(initFramePos);
    LeaveFloor(figure, false);
  } else if (const auto floor = FindFloorBehind(figure, figure->Position())) {
    WalkOn(figure, *floor);
  } else {
    LeaveFloor(figure, true);
  }
}

void DefaultTokkelDragStrategy::WalkOn(Ref<Tokkel> figure, Vec3 floorPoint) {
  const Vec3 velocity = WithY(figure->LocalVelocity(), 0);
  const float speed = Magnitude(velocity);
  // Slow movement gives no reliable direction, so at a speed of 1 or less the last target stays
  // and the figure finishes turning towards it.
  if (speed > SlowestSteeringSpeed) targetWalkRotation = LookRotation(velocity);
  walkRotation =
      Utils::SmoothDampRotation(walkRotation, targetWalkRotation, walkRotationChangeVelocity, TurnSmoothTime);

  // Replaces the drag rotation that UpdateDragging has just set.
  figure->GetNode()->SetRotation(walkRotation);
  figure->GetNavigation()->PlaceAgent(floorPoint, false);
  figure->GetBrickConnectivity()->ResetClickAnimation();
  // The animation speed is capped, not the movement: at a speed of 6 the animator gets 4.
  figure->AnimationDriver()->SetFloat(AnimationId::WalkSpeed, std::min(speed, MaxAnimatedSpeed));
  figure->AnimationDriver()->SetBool(AnimationId::IsDragHanging, false);
}

void DefaultTokkelDragStrategy::LeaveFloor(Ref<Tokkel> figure, bool isHanging) {
  figure->NavAgent()->SetEnabled(false);
  figure->AnimationDriver()->SetFloat(AnimationId::WalkSpeed, 0);
  figure->AnimationDriver()->SetBool(AnimationId::IsDragHanging, isHanging);
}

bool DefaultTokkelDragStrategy::TryStandBehind(Ref<Tokkel> figure, Vec3 position) {
  const auto floor = FindFloorBehind(figure, position);
  floor ? figure->GetNavigation()->PlaceAgent(*floor, true) : figure->NavAgent()->SetEnabled(false);
  return floor.has_value();
}

void DefaultTokkelDragStrategy::EndDragging(Ref<Tokkel> figure, PointerEvent, Vec3 endDragPosition) {
  if (TryStandBehind(figure, endDragPosition)) return;
  // The search for a landing place starts at height 0 under the figure, not at the point behind it
  // on the screen.
  const Vec3 below = WithY(figure->Position(), 0);
  const int areas = figure->GetNavigation()->AreaMask();
  auto landing = Utils::TryFindNavMeshPosition(below, LandingAttempts, LandingRadius, LandingRadiusStep, areas);
  // Where the finger's line meets the drag plane at a slant, it may have carried the figure far beyond the world. Left
  // there, she could never be reached again.
  if (!landing) landing = NavMesh::NearestPoint(below, Infinity, areas);
  if (landing) return figure->FallToPosition(*landing);
  Log::Error("[DefaultTokkelDragStrategy::EndDragging] No NavMesh found near tokkel position.");
}

void MagicXylophoneFrozenDragStrategy::EndDragging(Ref<Tokkel> figure, PointerEvent, Vec3 endDragPosition) {
  if (TryStandBehind(figure, endDragPosition)) return;
  const Vec3 below = WithY(figure->Position(), 0);
  // There is one search, within 10. If it finds nothing, the figure keeps its position, with the
  // agent already disabled by TryStandBehind.
  if (const auto landing = NavMesh::NearestPoint(below, LandingRadius, figure->GetNavigation()->AreaMask())) {
    figure->FallToPosition(*landing);
  }
}

}  // namespace KanvoVesko::Tokkels::Dragging
