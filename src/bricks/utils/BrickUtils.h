#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "engine/streams/Subject.h"
#include "input/lists/DragOutElement.h"

// What the building activities do with whole models. What also needs a figure is in figures/TokkelExtensions.h.
namespace KanvoVesko::BrickUtils {

// Held in place by the scene, by a finger or by its own body.
bool IsRootBrick(Ref<BrickConnectivity> brick);

// The model that the brick is part of. The walk does not go down into a root brick, and lists `brick` itself only when
// it comes back to it: a lone brick, or one that is only on a base plate, gives nothing.
BrickList GetAllAttachedBricksIncludingRooted(Ref<BrickConnectivity> brick);

// False if the brick, or any that it is joined to, is seen, dragged or a ground brick. Appends those that passed.
bool AreAllConnectedBricksOffScreen(Ref<BrickConnectivity> brick, BrickList& connectedBricks);

// Let go inside something that does not move, such as the plate under a build, a brick that is given a body would be
// pushed on through it and lost. This lifts the node out on top of what its bricks' bodies are in, to fall from there.
void RiseOutOfFixedShapes(Ref<Node> node);
// Before the brick is taken out of play: what a finger carried along with it hangs under it as its children, with no
// body but the brick's, the bricks that it rests on and what stands on those. Each goes onto another brick that it
// rests on, and those that rest on nothing are returned, to `LetFallFromWhereItWasLeft` once the brick is gone. Left
// under it, they would go with it, or hang where the finger had left them with no body to fall by. What rides on its
// studs alone is the caller's to take off.
std::vector<Ref<Node>> TakeOutWhatHangsUnder(Ref<BrickConnectivity> brick);
// Each falls with a body of its own, from on top of anything that does not move that a finger had carried it into.
void LetFallFromWhereItWasLeft(const std::vector<Ref<Node>>& nodes);
// Whether a body of its bricks lies more than 5 cm deep in something that does not move: the physics cannot push it
// out of there, and puts it to sleep where it is.
bool IsJammedInFixedShapes(Ref<Node> node);

// The brick and every brick attached to it.
BrickList WithAttachedBricks(Ref<BrickConnectivity> brick);

// It, or a brick that it carries, rests on one that it does not carry: a long brick laid across it and another.
bool IsSeatedByWhatItCarries(Ref<Node> carried);
// Before it is taken away by other means than a finger, which does this itself: it leaves whatever it rests on, and so
// does every brick that it carries. One that it carries still seated on another brick beside it would go on hanging
// from that one, and go wherever a finger then took that.
void LeaveEverySeat(Ref<BrickConnectivity> brick, bool triggerEvents);

// Dropped with a body, it may be carried or thrown where no ground reaches, and would fall for ever. Once it sinks
// below anything a brick could rest on, `lost` is told and the brick destroyed. The watch ends when the brick loses its
// body, as when a finger takes it again; a new drop starts a new one.
Routine FallPastTheGroundRoutine(Ref<Component> brick, Callback<> lost);

// Thrown: it flies under a strong pull downward, with what rides on it, and is destroyed once out of the camera's view.
Routine FlyAwayRoutine(Ref<Node> brick, Vec3 velocity, Ref<Camera> camera);

// Of every brick material at or below its node.
void SetBrickColor(Ref<Component> brick, Color color);

// Empty for an element that creates something else.
template <class T>
Template<T> GetTemplateFromDragOutElement(Ref<UI::IDragOutElement> element) {
  const auto typed = element.As<UI::AbstractDragOutElement<T>>();
  return typed ? typed->GetTemplate() : nullptr;
}

// Shakes the brick and lifts it off the top of the screen, then completes `finished`. One that is destroyed on the way
// counts as finished.
Routine SuckUpBrickRoutine(Ref<Component> brick, Ref<Camera> camera, bool doDestroy, Subject<int> finished = {});
// Starts that on `runner` for each brick in turn, the highest first.
Routine ClearBricksRoutine(std::vector<Ref<Component>> bricks, Ref<Component> runner, Ref<Camera> camera,
                           bool doDestroy, Callback<> onComplete);

// Clears a build in under a second. It stops, with no callback, if `runner` is switched off.
template <class T>
void HooverUpBricks(const std::vector<Ref<T>>& bricks, Ref<Component> runner, Ref<Camera> camera, bool doDestroy,
                    Callback<> onComplete = {}) {
  if (bricks.empty()) return onComplete();
  runner->StartRoutine(ClearBricksRoutine({bricks.begin(), bricks.end()}, runner, camera, doDestroy, onComplete));
}

}  // namespace KanvoVesko::BrickUtils

namespace KanvoVesko::BrickConnectivityExtensions {

// Whether it is, or rests at any depth on, a ground brick that nobody is dragging.
bool IsOnGroundBrick(Ref<BrickConnectivity> brick);

// Where a thrown brick can land. When there is nowhere it tests false, and the pose is the brick's present one.
struct Landing {
  Vec3 position;
  Quat rotation;
  Ref<Peg> peg;
  Ref<Hole> hole;

  explicit operator bool() const { return peg && hole; }
};

// A random free stud, on the first of the targets that has one where the brick fits with its whole stack.
Landing TryGetThrowingBrickPegAndHole(Ref<BrickConnectivity> throwingBrick, const BrickList& possibleBrickTargets);

}  // namespace KanvoVesko::BrickConnectivityExtensions
