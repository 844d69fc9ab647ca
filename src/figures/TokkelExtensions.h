#pragma once

#include "figures/Tokkel.h"

// Where figures and loose bricks meet.
namespace KanvoVesko::TokkelExtensions {

// Far enough to clear the brick it stood on.
inline constexpr float StepOffDistance = 0.75f;

// Only a figure that is joined to the brick, or below its node, jumps; for any other there is no callback either.
void JumpFromBrick(Ref<Tokkel> figure, Ref<BrickConnectivity> brick, Vec3 targetPosition, Callback<> callback);
// To the floor, that far towards the viewer.
void JumpFromBrick(Ref<Tokkel> figure, Ref<BrickConnectivity> brick, Callback<> callback, float distanceToJump);

// Whether no figure has the item yet, and this one has the hands free that it needs.
bool CanHold(Ref<Tokkel> figure, Ref<IHoldable> holdable);

}  // namespace KanvoVesko::TokkelExtensions

namespace KanvoVesko::BaseDraggableBrickExtensions {

// Lifted off something loose, it leaves that behind, without a word to either: carried below it, a figure's brick or
// a toy would sink into the floor.
void LeaveLooseSupportsBehind(Ref<BrickConnectivity> brick);

// Figures on its stack jump off, and it flies in one arc. It is neither disconnected before nor connected after.
// `doAlways` follows `doOnComplete`, and also runs when the flight is cut short.
void ThrowToLocation(Ref<BaseDraggableBrick> brick, Vec3 targetPosition, float duration, float jumpHeight,
                     Callback<> doAlways = {}, Callback<> doOnComplete = {});

// Whether a thrown brick, come down, may still take the seat chosen before its flight: the peg's brick may have gone
// or been taken up meanwhile, the peg may be taken, or a finger may have put that brick on the thrown one's studs,
// where it moves along with it towards the seat and the two would hang wherever they were moved.
bool MayStillTakeSeat(Ref<BaseDraggableBrick> brick, Ref<Peg> peg, Ref<Hole> hole, Vec3 position, Quat rotation);

}  // namespace KanvoVesko::BaseDraggableBrickExtensions
