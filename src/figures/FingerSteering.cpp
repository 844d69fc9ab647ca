/*
 * Answers from animator tags whether a figure may walk, and finds floor targets and rig positions
 * alike by meeting a ray with a level plane. The rig's routine moves once a frame and ends with
 * the activity it began in.
 */
#include "figures/FingerSteering.h"

#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels {

bool IsImmobile(Ref<Tokkel> figure) {
  return figure->AnimationDriver()->CurrentState(AnimationId::ImmobileLayer).tag == AnimationId::Immobile;
}

bool CanFollowFinger(Ref<Tokkel> figure) {
  // During a blend the current state is still the one being left, so the next one counts too.
  return !IsImmobile(figure) &&
         figure->AnimationDriver()->NextState(AnimationId::ImmobileLayer).tag != AnimationId::Immobile;
}

Vec3 FloorPointUnder(PointerEvent pointer, float floorLevel) {
  return Utils::GetPlaneAndRayIntersectionPoint(Plane(Up, Up * floorLevel),
                                                Camera::MainEvenIfOff()->ScreenRay(pointer->position));
}

Routine FollowWithRig(Ref<Node> rig, Ref<Tokkel> figure, float height, float lift) {
  constexpr float SmoothTime = 0.2f;
  const Ref<Node> eye = rig->GetInChildren<Camera>()->GetNode();
  const auto placeOverFigure = [figure, eye](float rigHeight) {
    // The figure's own height is left out: under so low a camera every jump would be a lurch forwards.
    const Ray backToCamera(WithY(figure->Position(), 1), -eye->Forward());
    // With the camera looking down at 45 degrees and a rigHeight of 11, the ray climbs 10 from y =
    // 1 and so goes 10 back.
    return Utils::GetPlaneAndRayIntersectionPoint(Plane(Up, Up * rigHeight), backToCamera);
  };
  const auto activity = figure->CurrentActivity();
  Vec3 velocity;
  while (figure && activity && figure->CurrentActivity() == activity) {
    const Vec3 target = placeOverFigure(height + lift) + ProjectOnPlane(figure->GetNode()->Forward(), Up);
    rig->SetPosition(SmoothDamp(rig->Position(), target, velocity, SmoothTime));
    co_await NextFrame();
  }
  // Drops the lift and the lead in one step, unsmoothed; a destroyed figure leaves the rig where
  // it was.
  if (figure) rig->SetPosition(placeOverFigure(height));
}

}  // namespace KanvoVesko::Tokkels
