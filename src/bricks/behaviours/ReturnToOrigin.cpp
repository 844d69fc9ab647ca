/*
 * Records where the brick stands or sits, and hops it back there when a drag ends with it
 * unattached. Return picks the target and starts the routine, which moves the brick frame by frame
 * and then seats it on its origin, if it has one. Picking the brick up stops the hop.
 */
#include "bricks/behaviours/ReturnToOrigin.h"

#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Bricks {

void ReturnToOrigin::OnStart() {
  baseDraggableBrick->onDragBegin.Add(this, [this] { returnToRoutine.Stop(); });
  baseDraggableBrick->onDragEnd.Add(this, [this] {
    if (!Brick()->IsAttached()) Return();
  });
  // A frame later, so that a seat taken while the scene starts is recorded as the origin.
  StartRoutine(Utils::DoNextFrame({this, &ReturnToOrigin::RecordOrigin}));
}

void ReturnToOrigin::RecordOrigin() {
  if (Brick()->IsAttached()) brickConnectivityOrigin = Brick()->DirectlyAttachedBricksToHoles().front();
  originalPosition = Position();
  originalRotation = GetNode()->Rotation();
}

void ReturnToOrigin::Return() {
  if (!returnToOrigin) return;
  // Must come before the routine, which gives up as soon as it finds the brick attached.
  if (Brick()->IsAttached()) Brick()->Disconnect(false);
  Pose target{originalPosition, originalRotation};
  // Worked out from the origin's first peg as it is now, since that brick may have moved since the
  // start.
  if (brickConnectivityOrigin) {
    target = Brick()->EvaluateAttachedPositionAndRotation(brickConnectivityOrigin->pegs.at(0), Brick()->holes.at(0));
  }
  returnToRoutine.Stop();
  returnToRoutine = StartRoutine(ReturnToRoutine(target));
}

Routine ReturnToOrigin::ReturnToRoutine(Pose target) {
  const Pose start{Position(), GetNode()->Rotation()};
  for (float time = 0; time <= ReturnDuration && !Brick()->IsAttached();) {
    // At 0.225 of the 0.45 seconds, way is 0.5: the brick is midway, raised by the hop.
    const float way = Easing::Sinusoidal::InOut(time / ReturnDuration);
    const Vec3 hop = Up * Utils::Sin(way, 1, ReturnJumpMultiplier);
    GetNode()->SetPositionAndRotation(Lerp(start.position, target.position, way) + hop,
                                      Lerp(start.rotation, target.rotation, way));
    time += Time::Delta();
    co_await NextFrame();
  }
  // Caught on its way, by a hand or on a stud, it stays where that put it: moved home, it would hang far from what
  // holds it.
  if (Brick()->IsAttached()) co_return;
  // The last frame seldom falls exactly on the duration, so the final pose is set outright.
  GetNode()->SetPositionAndRotation(target.position, target.rotation);
  AttachToOrigin();
}

void ReturnToOrigin::AttachToOrigin() {
  if (!brickConnectivityOrigin) return;
  const Ref<Peg> peg = brickConnectivityOrigin->pegs.at(0);
  const Ref<Hole> hole = Brick()->holes.at(0);
  // The brick then stays at the target pose, unconnected.
  if (peg->attachedHole && peg->attachedHole != hole) return;
  Brick()->Connect(peg, hole, true);
  GetNode()->SetParent(peg->GetNode());
}

}  // namespace KanvoVesko::Bricks
