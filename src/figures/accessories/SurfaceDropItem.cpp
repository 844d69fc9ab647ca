/*
 * Finds a walkable landing point for an item with a ray and a search of the navigation mesh, then
 * moves the item there in a routine that falls and hops. Drags, new connections and new drops all
 * raise one shared counter, and a running routine gives up once the counter no longer matches its
 * own number. A drag switches the navigation obstacles off; they come back on when a drop ends, or
 * when the item is joined to something that no agent carries.
 */
#include "figures/accessories/SurfaceDropItem.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels::Accessories {
namespace {

constexpr float Gravity = 40;
constexpr float RayLength = 100;
constexpr float StepPastOwnCollider = 0.05f;
constexpr float SearchStep = 0.5f;
constexpr int SearchAttempts = 39;
// The hop, for each second of the fall. The run-up only gives the curve a length: the item hops on the spot.
constexpr float HopRunUp = 0.5f, HopHeight = 0.3f, HopSeconds = 0.6f;

}  // namespace

void SurfaceDropItem::OnCreate() {
  floorDropObstacle = Get<NavigationObstacle>();
  mainCamera = Camera::Main();
}

void SurfaceDropItem::OnStart() {
  touchInput = Get<TouchInput>();
  if (touchInput) {
    touchInput->onDragBegin.Add(this, &SurfaceDropItem::HandleDragBegin);
    touchInput->onDragEnd.Add(this, &SurfaceDropItem::HandleDragEnd);
  }
  brickConnectivity = Get<BrickConnectivity>();
  if (brickConnectivity) brickConnectivity->onConnectedToOther.Add(this, &SurfaceDropItem::HandleConnectedToOtherBrick);
}

// The result can be ignored because `target` is filled in either way, at worst with the point at
// height 0 below the item.
void SurfaceDropItem::DropDown() {
  Vec3 target;
  GetProjectedNavMeshPosition(Position(), {Position(), Down}, target);
  DropToPosition(target);
}

void SurfaceDropItem::SetNavObstaclesActive(bool value) {
  for (Ref<SurfaceDropItem> item : GetAllInChildren<SurfaceDropItem>()) {
    const auto walker = item->GetInParent<NavigationAgent>();
    // An agent higher up the tree means that a figure carries the item, while one on the item's
    // own node doesn't count. Switching off applies to held items too; only switching on skips
    // them, or a figure would carry an obstacle along with it.
    const bool isHeld = walker && walker->GetNode() != item->GetNode();
    if (!value || !isHeld) item->floorDropObstacle->SetEnabled(value);
  }
}

void SurfaceDropItem::HandleDragBegin() {
  ++dropOnFloorRoutineID;
  SetNavObstaclesActive(false);
}

void SurfaceDropItem::HandleDragEnd() {
  if (brickConnectivity && brickConnectivity->HasHoleConnections()) {
    // A connection made during the drag left the obstacles off, so it is handled once more now
    // that the drag has ended.
    HandleConnectedToOtherBrick(nullptr, brickConnectivity->DirectlyAttachedBricksToHoles().front());
  } else {
    DropToPosition(ReleaseTarget());
  }
}

void SurfaceDropItem::HandleConnectedToOtherBrick(Ref<BrickConnectivity>, Ref<BrickConnectivity> otherBrick) {
  // Ends a drop under way, which would otherwise go on moving the item away from the brick it has
  // just joined.
  ++dropOnFloorRoutineID;
  const bool isDragged = touchInput && touchInput->IsDragging();
  if (!isDragged && !otherBrick->GetInParent<NavigationAgent>()) SetNavObstaclesActive(true);
}

// What the child sees behind the item comes first, so that it lands where it seemed to be.
Vec3 SurfaceDropItem::ReleaseTarget() const {
  const Vec3 position = Position();
  for (Vec3 direction : {Normalized(position - mainCamera->Position()), Down}) {
    Vec3 target;
    if (GetProjectedNavMeshPosition(position, {position, direction}, target)) return target;
  }
  return WithY(position, 0);
}

bool SurfaceDropItem::GetProjectedNavMeshPosition(Vec3 worldPos, Ray ray, Vec3& hitPoint) const {
  std::optional<RayHit> hit = Physics::Raycast(ray, RayLength, dropLayerMask);
  // The ray starts inside the item and can meet its own colliders or those of its children. Each
  // such hit restarts it 0.05 further on: straight down, a hit on itself at height 2 continues
  // from 1.95.
  while (hit && hit->node->IsWithin(GetNode())) {
    ray.origin = hit->point + ray.direction * StepPastOwnCollider;
    hit = Physics::Raycast(ray, RayLength, dropLayerMask);
  }
  hitPoint = hit ? hit->point : WithY(worldPos, 0);
  const auto walkable =
      Utils::TryFindNavMeshPosition(hitPoint, SearchAttempts, SearchStep, SearchStep, NavMesh::AllAreas);
  hitPoint = walkable.value_or(hitPoint);
  return walkable.has_value();
}

Routine SurfaceDropItem::DropToPosRoutine(Vec3 target) {
  // Taking a new number also ends any earlier drop, so two routines never move the node at once.
  const int id = ++dropOnFloorRoutineID;
  const Ref<Node> node = GetNode();
  const Pose start{node->Position(), node->Rotation()};
  target.y += dropHeightOffset;

  const float fallSeconds = Utils::CalculateFallDuration(std::abs(target.y - start.position.y), Gravity);
  for (float elapsed = 0; elapsed < fallSeconds; elapsed += Time::Delta()) {
    const float t = elapsed / fallSeconds;
    // Sideways motion is even while the height eases in: at t = 0.5 the item is halfway across but
    // has come down only a quarter of the way.
    node->SetPosition(
        WithY(Lerp(start.position, target, t), Lerp(start.position.y, target.y, Easing::Quadratic::In(t))));
    co_await NextFrame();
    // Checked after each wait, as the counter may have moved on meanwhile. Leaving here skips the
    // obstacles and the event.
    if (id != dropOnFloorRoutineID) co_return;
  }

  // The hop grows with the fall: after 0.5 seconds of falling it is 0.15 high and lasts 0.3
  // seconds.
  const JumpCurve hop(target + Forward * HopRunUp * fallSeconds, target, HopHeight * fallSeconds);
  const float hopSeconds = HopSeconds * fallSeconds;
  const Quat landingRotation = overrideDropAngle ? Euler(dropAngle) : node->Rotation();
  for (float elapsed = 0; elapsed < hopSeconds; elapsed += Time::Delta()) {
    const float t = elapsed / hopSeconds;
    node->SetPositionAndRotation(WithZ(hop.Evaluate(t), target.z), Slerp(start.rotation, landingRotation, t));
    co_await NextFrame();
    if (id != dropOnFloorRoutineID) co_return;
  }

  // The loop stops before t reaches 1, so the exact pose is set here. The obstacles come on before
  // the event, so listeners find the item already in place.
  node->SetPositionAndRotation(target, landingRotation);
  SetNavObstaclesActive(true);
  onDroppedOnSurface.Invoke();
}

}  // namespace KanvoVesko::Tokkels::Accessories
