/*
 * Gives each kind of prop its own effect on top of the shared pouring logic. StartPouring and
 * StopPouring overrides call their base and then switch a liquid arc, a water jet or a swinging
 * motion of the visible part. The brush finds its target by casting a ray, and the hose keeps to
 * the finger, but both still ease through EaseTowards. Jet hits travel from the WaterStream's
 * event to the PouringTargetCollision on the node that was hit.
 */
#include "activity/water/PouringProps.h"

#include "activity/foam/FoamBubbles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "figures/food/LiquidStream.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Bricks {
namespace {

void PutAtRest(Ref<Node> group) {
  group->SetLocalPosition(Zero);
  group->SetLocalRotation(Identity);
}

}  // namespace

void LiquidStreamPouringProp::StartPouring() {
  const Ref<Node> target = CurrentTarget();
  // Returning before the base call leaves IsPouring() false, so a caller outside the drag has to
  // set a target first.
  if (!target) return;
  PouringProp::StartPouring();
  liquidStream->PourTo(target);
}

void LiquidStreamPouringProp::StopPouring() {
  PouringProp::StopPouring();
  liquidStream->Stop();
}

void WorkingMotion::Start(Ref<PouringProp> prop, Ref<Node> group) {
  // StartPouring can be called repeatedly; without the first check a second routine would move the
  // same group.
  if (animationRoutine.IsRunning() || prop->GetBrickConnectivity()->IsAttached()) return;
  animationRoutine = prop->StartRoutine(Run(group, prop->GetNode()->Up() * reach, strokes, rocking));
}

void WorkingMotion::Stop(Ref<Node> group) {
  if (!animationRoutine.IsRunning()) return;
  animationRoutine.Stop();
  // The routine can be stopped in mid-swing, which would leave the group displaced.
  PutAtRest(group);
}

// Runs until Stop ends it. The parameters are taken by value because the coroutine outlives the
// call that starts it.
Routine WorkingMotion::Run(Ref<Node> group, Vec3 stroke, float strokes, Vec3 rocking) {
  constexpr float Pace = 1.2f;
  // At 60 steps a second the clock gains 1.2 / 60 = 0.02 a step. The pose is set from the clock,
  // not added up, so no drift builds up.
  for (float time = 0;; time += Pace * Time::Delta()) {
    group->SetLocalPosition(stroke * Utils::Sin(time, strokes));
    group->SetLocalEulerAngles(rocking * Utils::Sin(time));
    co_await NextFrame();
  }
}

void BrushPouringProp::StartPouring() {
  PouringProp::StartPouring();
  scrubbing.Start(this, group);
}

void BrushPouringProp::StopPouring() {
  PouringProp::StopPouring();
  scrubbing.Stop(group);
}

void BrushPouringProp::HandleDragBegin(Ref<IDraggable> draggable, PointerEvent eventData) {
  PouringProp::HandleDragBegin(draggable, eventData);
  // Unconditional, since WorkingMotion::Stop leaves the group alone when no motion is running.
  PutAtRest(group);
}

Ray BrushPouringProp::ViewRay() const {
  const Vec3 eye = InputCamera()->Position();
  return {eye, Position() - eye};
}

// Anything on the layer mask counts as a target; pouringTargets and maxDistance play no part here.
Ref<Node> BrushPouringProp::GetCurrentTarget(PointerEvent) {
  const auto hit = Physics::Raycast(ViewRay(), ViewRange, layerMask);
  return hit ? hit->node : nullptr;
}

Pose BrushPouringProp::GetPositionAndRotation(Ref<Node>, PointerEvent) {
  const Ray ray = ViewRay();
  // Cast again, because the pose needs the point and normal of the hit and the target node carries
  // neither.
  const auto hit = Physics::Raycast(ray, ViewRange, layerMask);
  if (!hit) return CurrentPose();
  // Facing against the normal turns the bristles onto the surface.
  const Pose pose = EaseTowards({hit->point - ray.direction * offset, LookRotation(-hit->normal)});
  if (const auto foam = hit->node->Get<SudsBubbleSpawner>()) foam->SpawnBubbleAt(bubbleSpawnPosition->Position());
  return pose;
}

void WaterStreamPouringProp::OnCreate() {
  PouringProp::OnCreate();
  waterStream->onStreamHit.Add(this, &WaterStreamPouringProp::HandleHitByWaterStream);
}

void WaterStreamPouringProp::OnTick() {
  PouringProp::OnTick();
  // Also runs when nothing pours, so that water already in the air can finish its flight.
  waterStream->UpdateStream();
}

void WaterStreamPouringProp::StartPouring() {
  PouringProp::StartPouring();
  waterStream->SetActive(IsPouring());
  for (Ref<ParticleSystem> spray : pouringParticles) spray->Play();
}

void WaterStreamPouringProp::StopPouring() {
  PouringProp::StopPouring();
  waterStream->SetActive(false);
  for (Ref<ParticleSystem> spray : pouringParticles) spray->Stop();
}

void WaterStreamPouringProp::HandleDragBegin(Ref<IDraggable> draggable, PointerEvent eventData) {
  PouringProp::HandleDragBegin(draggable, eventData);
  // Starts before a target has been looked for; the next late update stops it again if there is
  // none or the prop is attached.
  StartPouring();
}

void WaterStreamPouringProp::HandleDragEnd(Ref<IDraggable> draggable, PointerEvent eventData) {
  PouringProp::HandleDragEnd(draggable, eventData);
  // The base stops only a brick that is still draggable, whereas the jet has to end with every
  // drag. StopPouring may therefore run twice.
  StopPouring();
}

void WaterStreamPouringProp::HandleHitByWaterStream(Ref<Node> hit) {
  // Comes in every step in which the jet is cut, so a target is told repeatedly while the water
  // stays on it.
  if (const auto target = hit->Get<PouringTargetCollision>()) target->HandleHitByWater(GetNode());
}

void WaterHosePouringProp::StartPouring() {
  WaterStreamPouringProp::StartPouring();
  nodding.Start(this, group);
}

void WaterHosePouringProp::StopPouring() {
  WaterStreamPouringProp::StopPouring();
  nodding.Stop(group);
}

Pose WaterHosePouringProp::GetPositionAndRotation(Ref<Node> target, PointerEvent eventData) {
  // The aim is taken from the position before this step, and pouringAngle is not used.
  return EaseTowards(
      {DraggableBrick()->EvaluateDragPosition(eventData->position), LookRotation(target->Position() - Position())});
}

}  // namespace KanvoVesko::Bricks
