/*
 * Drives figures off a patch of hot sand. The trigger turns collider contacts into HandleEnter and
 * HandleExit on the hotspot, which keeps the list of occupants. An occupant that stands still, or
 * has stopped walking, goes through Flee, which plays the jump, sends it running and sets a timer
 * for the next round. Delayed steps check the list again, so leaving the patch ends the cycle.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDaySandHotspot.h"

#include "bricks/utils/DragUtils.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {

using HierarchyExtensions::TryGetComponentInParentAtDepth;

// ---- The patch

Routine BeachDaySandHotspot::TimingUtils::DoWhen(std::function<bool()> condition, Callback<> action) {
  while (!condition()) co_await NextFrame();
  if (action) action();
}

void BeachDaySandHotspot::OnCreate() { mainCamera = Camera::Main(); }

void BeachDaySandHotspot::HandleEnter(Ref<Tokkel> figure) {
  // Several colliders of one figure can enter, and only the first may start the cycle.
  if (!figure || IsOccupant(figure)) return;
  occupants.push_back(figure);
  const auto walkSpeed = [figure] {
    return figure ? figure->AnimationDriver()->GetFloat(Tokkels::AnimationId::WalkSpeed) : 0.f;
  };
  if (walkSpeed() > StillWalkSpeed) {
    StopPending(waitUntilNotWalkingCoroutines, figure);
    // The wait reads the walking speed again each frame. A figure that has gone away reads as 0,
    // which ends the wait, and Flee then ignores it.
    const RoutineHandle wait = StartRoutine(TimingUtils::DoWhen([walkSpeed] { return walkSpeed() <= StillWalkSpeed; },
                                                                {this, [this, figure] { Flee(figure); }}));
    waitUntilNotWalkingCoroutines.push_back({figure, wait});
  } else {
    Flee(figure);
  }
}

void BeachDaySandHotspot::HandleExit(Ref<Tokkel> figure) {
  std::erase(occupants, figure);
  StopFleeCoroutine(figure);
  StopPending(waitUntilNotWalkingCoroutines, figure);
}

void BeachDaySandHotspot::Flee(Ref<Tokkel> figure) {
  if (!figure || !IsOccupant(figure)) return;
  figure->DoWhenCanWalk({this, [this, figure] {
                           // The figure may have left while it was waiting to be able to walk.
                           if (!IsOccupant(figure)) return;
                           figure->PerformAction(std::make_shared<BeachDayJumpAndFreakAction>(),
                                                 {this, [this, figure] { RunOff(figure); }});
                         }});
  // Any earlier timer is replaced, so a figure has one repeat pending. The 1.25 seconds count from
  // here, not from the end of the jump.
  StopFleeCoroutine(figure);
  const RoutineHandle repeat = StartRoutine(Utils::DoAfter(FleeInterval, {this, [this, figure] {
                                                                            if (IsOccupant(figure)) Flee(figure);
                                                                          }}));
  fleeCoroutines.push_back({figure, repeat});
}

void BeachDaySandHotspot::RunOff(Ref<Tokkel> figure) {
  if (!figure || figure->IsDragging() || !IsOccupant(figure)) return;
  const Vec2 around = GeometryUtils::RandomOnUnitCircle() * FleeRadius;
  // The circle's two coordinates become x and z, so the target lies 2.5 units from the patch's
  // centre at its own height: (0, 2.5) means 2.5 further along z.
  const Vec3 target = GetNode()->Position() + Vec3(around.x, 0, around.y);
  const Ref<Camera> camera = mainCamera.Get();
  figure->GoToDestination(target,
                          {figure,
                           [figure, camera] {
                             if (camera) figure->TurnTo(camera->GetNode()->Position());
                           }},
                          0);
}

void BeachDaySandHotspot::StopFleeCoroutine(Ref<Tokkel> figure) { StopPending(fleeCoroutines, figure); }

void BeachDaySandHotspot::StopPending(std::vector<Pending>& pending, Ref<Tokkel> figure) {
  for (const Pending& each : pending) {
    if (each.figure == figure) each.routine.Stop();
  }
  // Entries whose figure no longer exists are cleared out in the same pass.
  std::erase_if(pending, [&](const Pending& each) { return each.figure == figure || !each.figure; });
}

// ---- The trigger volume

void BeachDaySandHotSpotTrigger::OnTriggerEnter(Ref<Collider> other) {
  Ref<Tokkel> figure;
  if (!other || !TryGetComponentInParentAtDepth(other->GetNode(), FigureDepth, figure)) return;
  if (std::ranges::none_of(currentColliders, [&](const Inside& inside) { return inside.collider == other; }))
    currentColliders.push_back({other, other->GetNode()});
  if (hotspot) hotspot->HandleEnter(figure);
}

void BeachDaySandHotSpotTrigger::OnTriggerExit(Ref<Collider> other) {
  if (other) Leave(other, other->GetNode());
}

void BeachDaySandHotSpotTrigger::Leave(Ref<Collider> collider, Ref<Node> node) {
  std::erase_if(currentColliders, [&](const Inside& inside) { return inside.collider == collider; });
  Ref<Tokkel> figure;
  // The figure is looked up from the node because the collider itself may already be gone.
  if (node && hotspot && TryGetComponentInParentAtDepth(node, FigureDepth, figure)) hotspot->HandleExit(figure);
}

void BeachDaySandHotSpotTrigger::OnLateTick() {
  // Works on a copy, because Leave erases from currentColliders during the loop.
  const std::vector<Inside> inside = currentColliders;
  for (const Inside& each : inside) {
    if (each.collider && each.collider->GetNode()->IsActive()) continue;
    Leave(each.collider, each.node);
  }
}

}  // namespace KanvoVesko::BeachDay
