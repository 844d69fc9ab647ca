/*
 * Drags a vehicle over the navigation mesh. Each late update casts the finger's ray onto the
 * dragging plane, takes the nearest mesh point and warps the agent there; previousPosition holds
 * the last accepted place as a fallback. The agent runs free during a drag and is stopped at its
 * end.
 */
#include "bricks/behaviours/BaseDraggable3DVehicle.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/GeometryClasses.h"

namespace KanvoVesko::Bricks {

void BaseDraggable3DVehicle::OnCreate() {
  AbstractDraggable3D::OnCreate();
  mainCam = Camera::Main();
  navAgent = Get<NavigationAgent>();
  navAgent->SetEnabled(true);
}

// The end of a drag leaves the agent stopped, so each new drag has to release it.
void BaseDraggable3DVehicle::FreeAgent() {
  navAgent->SetEnabled(true);
  navAgent->SetStopped(false);
}

void BaseDraggable3DVehicle::HandleDragBegin(PointerEvent) {
  FreeAgent();
  // Gives the first update somewhere to fall back to if it finds no mesh.
  previousPosition = WithY(Position(), GetDragSettings()->minDragHeight);
}

void BaseDraggable3DVehicle::HandleDragLateUpdate(PointerEvent pointer) {
  UpdateDragging(pointer, EvaluateDragPosition(pointer->position));
  EvaluateDragVelocity();
}

void BaseDraggable3DVehicle::HandleDragEnd(PointerEvent pointer) {
  if (GetTouchInput()->InputCamera()->GetNode()->Tag() != Camera::MainTag) return;
  EndDragging(pointer, EvaluateDragPosition(pointer->position));
}

void BaseDraggable3DVehicle::UpdateDragging(PointerEvent pointer, Vec3) {
  const Vec3 underFinger = GeometryClasses::GetPlaneAndRayIntersectionPoint(GetDragSettings()->DraggingPlane(),
                                                                            mainCam->ScreenRay(pointer->position));
  Vec3 target;
  // With no limit on the distance, a finger far off the mesh still pulls the vehicle along its
  // edge. If nothing is found, target is previousPosition and the vehicle stays.
  if (TryGetPointOnNavigationMesh(underFinger, Infinity, target)) FreeAgent();
  SetPositionAndRotation(target, GetDragSettings()->DragRotation());
}

void BaseDraggable3DVehicle::EndDragging(PointerEvent, Vec3) { navAgent->SetStopped(true); }

void BaseDraggable3DVehicle::SetPositionAndRotation(Vec3 targetPosition, Quat) {
  // A disabled agent leaves the node and previousPosition as they were.
  if (!navAgent->IsEnabled()) return;
  navAgent->Warp(targetPosition);
  GetNode()->SetPositionAndRotation(targetPosition, GetDragSettings()->DragRotation());
  previousPosition = Position();
}

bool BaseDraggable3DVehicle::TryGetPointOnNavigationMesh(Vec3 position, float maxDistance, Vec3& point) const {
  const std::optional<Vec3> nearest = NavMesh::NearestPoint(position, maxDistance, areaMask.AreaMask());
  // At a minDragHeight of 0.5, a mesh point (2, 0, 3) becomes (2, 0.5, 3).
  point = nearest ? WithY(*nearest, GetDragSettings()->minDragHeight) : previousPosition;
  return nearest.has_value();
}

}  // namespace KanvoVesko::Bricks
