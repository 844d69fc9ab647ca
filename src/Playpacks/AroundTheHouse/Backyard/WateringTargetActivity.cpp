/*
 * Runs a chore in which a figure carries a pouring tool to a target and uses it there. Joining,
 * taps and the end of a drag lead to GoToTargetDestination, which walks the figure over, then to
 * TurnToWateringTarget and StartWatering, each begun by the callback of the step before. Who does
 * the work is read from the tool's brick connections and not stored, so pouring starts and stops
 * only for the figure that holds it. The connection events keep a figure's current activity in
 * step when the tool is put into or taken from a hand.
 */
#include "Playpacks/AroundTheHouse/Backyard/WateringTargetActivity.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "engine/navigation/NavMesh.h"
#include "figures/IHoldable.h"
#include "figures/Tokkel.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/camera/CameraEffects.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {
namespace {
constexpr float WaveDelayMax = 0.45f;
}

// ---- Queries

bool WateringTargetActivity::IsHeld(Ref<BaseDraggableBrick> brick) {
  if (!brick) return false;
  // A hand is a brick below its figure in the node tree, so a Tokkel among the parents of a brick
  // in the tool's holes means that the tool is carried. A tool that stands on ordinary bricks has
  // connections too, yet counts as free.
  for (Ref<BrickConnectivity> other : brick->GetBrickConnectivity()->DirectlyAttachedBricksToHoles()) {
    if (other && other->GetInParent<Tokkel>()) return true;
  }
  return false;
}

bool WateringTargetActivity::IsHoldingWateringProp(Ref<Tokkel> figure) const {
  if (!figure || !draggableBrick) return false;
  const BrickList held = figure->HeldBricks();
  return !held.empty() && Contains(held, draggableBrick->GetBrickConnectivity());
}

// Nothing is drawn at random here: the first figure in list order that holds the tool is returned.
// Null comes back when none does, and GoToProp and GoToTargetDestination both accept that and do
// nothing.
Ref<Tokkel> WateringTargetActivity::GetRandomTokkel() const {
  for (Ref<Tokkel> figure : tokkelsInThisActivity) {
    if (figure && !figure->HeldBricks().empty() && IsHoldingWateringProp(figure)) return figure;
  }
  return nullptr;
}

const WateringTargetActivity::WateringTargets* WateringTargetActivity::GetRandomTarget() const {
  if (wateringTargets.empty()) return nullptr;
  // The pointer leads into the vector itself, so it holds only as long as wateringTargets is not
  // resized.
  return &wateringTargets.at(Random::RangeInt(0, static_cast<int>(wateringTargets.size())));
}

// ---- Lifetime

void WateringTargetActivity::OnCreate() {
  AbstractActivityController::OnCreate();
  // Without a prop the brick stays null, and the methods that use it test for that.
  if (pouringProp) draggableBrick = pouringProp->GetNode()->Get<BaseDraggableBrick>();
}

void WateringTargetActivity::OnStart() {
  AbstractActivityController::OnStart();
  if (draggableBrick) {
    draggableBrick->onTap.Add(this, &WateringTargetActivity::HandleToolTap);
    const Ref<BrickConnectivity> brick = draggableBrick->GetBrickConnectivity();
    brick->onConnectedToOther.Add(this, &WateringTargetActivity::HandleWateringPropAttached);
    brick->onConnectedToOtherAndDragReleased.Add(this,
                                                 &WateringTargetActivity::HandleWateringPropAttachedOnDragReleased);
    brick->onDisconnectedFromOther.Add(this, &WateringTargetActivity::HandleWateringPropDetached);
  }
  // The handler keeps the index and looks the target up when the tap comes. The list must
  // therefore keep its length and order from here on: after a removal, at(i) would throw or give
  // another target.
  for (std::size_t i = 0; i < wateringTargets.size(); ++i) {
    if (const Ref<TouchInput> input = wateringTargets.at(i).TouchInput) {
      input->onTap.Add(
          this, [this, i](PointerEvent pointer) { HandleWateringTargetTapped(pointer, &wateringTargets.at(i)); });
    }
  }
}

void WateringTargetActivity::OnDestroy() {
  AbstractActivityController::OnDestroy();
  if (draggableBrick) {
    draggableBrick->onTap.Remove(this, &WateringTargetActivity::HandleToolTap);
    const Ref<BrickConnectivity> brick = draggableBrick->GetBrickConnectivity();
    brick->onConnectedToOther.Remove(this, &WateringTargetActivity::HandleWateringPropAttached);
    brick->onConnectedToOtherAndDragReleased.Remove(this,
                                                    &WateringTargetActivity::HandleWateringPropAttachedOnDragReleased);
    brick->onDisconnectedFromOther.Remove(this, &WateringTargetActivity::HandleWateringPropDetached);
  }
  // The tap handlers were added as lambdas, which leaves no method pointer to remove them by, so
  // everything this object added to the event goes at once.
  for (const WateringTargets& target : wateringTargets) {
    if (target.TouchInput) target.TouchInput->onTap.RemoveAllOf(this);
  }
}

// ---- Joining

void WateringTargetActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  AbstractActivityController::HandleActivityEnter(figure);
  // A tool in a hand or under a finger is not there to be picked up. The figure may stay only if
  // it is the holder itself, and goes straight to work; anyone else is sent out again.
  if (IsHeld(draggableBrick) || (draggableBrick && draggableBrick->IsDragging())) {
    if (IsHoldingWateringProp(figure)) {
      GoToRandomTarget(figure);
    } else {
      UnableToEnterActivity(figure);
    }
    return;
  }
  PickUpProp(figure);
}

// Leaving takes two steps, the activity's own exit handling and then the figure's current
// activity. HandleWateringPropDetached takes the same two in the same order.
void WateringTargetActivity::UnableToEnterActivity(Ref<Tokkel> figure) {
  HandleActivityExit(figure);
  figure->SetCurrentActivity(nullptr);
}

void WateringTargetActivity::PickUpProp(Ref<Tokkel> figure) {
  const auto holdable = draggableBrick.As<IHoldable>();
  const Ref<BrickConnectivity> hand = figure->VirtualBrick_RightHand();
  // These tests are made here and not only on joining, because GoToProp calls this at the end of a
  // walk, and by then the tool may be in another hand or the figure's own hand may be full.
  if (!holdable || IsHeld(draggableBrick) || !hand || hand->HasConnections() || hand->pegs.empty()) return;
  const Ref<BrickConnectivity> tool = draggableBrick->GetBrickConnectivity();
  // The tool first leaves whatever it stands on, then goes onto the hand's first peg by the hole
  // that the holdable itself names.
  tool->Disconnect(false);
  tool->Connect(hand->pegs.at(0), holdable->LogicalConnectionHole(), true);
  if (IsHoldingWateringProp(figure)) GoToRandomTarget(figure);
}

void WateringTargetActivity::GoToProp(Ref<Tokkel> figure) {
  // With the tool free, no figure of the chore holds it: the scene sends one instead.
  if (!figure || !draggableBrick) return;
  figure->GoToDestination(draggableBrick->Position(), {this, [this, figure] {
                                                         if (figure) PickUpProp(figure);
                                                       }});
}

// ---- Working

void WateringTargetActivity::GoToRandomTarget(Ref<Tokkel> figure) {
  const WateringTargets* target = GetRandomTarget();
  // One draw and no second try: if the drawn target lacks a node, the figure is not sent.
  if (!target || !target->TargetPosition || !target->LookTarget) return;
  GoToTargetDestination(figure, target->TargetPosition->Position(), target->LookTarget->Position());
}

void WateringTargetActivity::GoToTargetDestination(Ref<Tokkel> figure, Vec3 targetPosition, Vec3 lookPosition) {
  if (!figure) return;
  if (figure->CurrentActivity() != this) figure->SetCurrentActivity(this);
  ResetTimeout();
  // Nothing in this class ends pouring by time, so without this the tool would go on pouring along
  // the way to the next target.
  StopWatering(figure);
  // The target's height is replaced before the mesh is searched: (2, 4, 1) with a minDragHeight of
  // 0 becomes (2, 0, 1). If the mesh has no point within NavMeshReach, the figure is sent to that
  // position as it is.
  Vec3 destination = WithY(targetPosition, figure->GetDragSettings()->minDragHeight);
  if (const auto onMesh = NavMesh::NearestPoint(destination, NavMeshReach)) destination = *onMesh;
  figure->GoToDestination(destination,
                          {this,
                           [this, figure, lookPosition] {
                             // The look position was copied when the walk began, so a look target
                             // that moves meanwhile is faced where it stood then.
                             if (figure) TurnToWateringTarget(figure, lookPosition);
                           }},
                          minRunDistance);
}

void WateringTargetActivity::TurnToWateringTarget(Ref<Tokkel> figure, Vec3 targetPosition) {
  if (!figure) return;
  StopWatering(figure);
  // Height is taken out so that the figure turns without leaning: from (1, 0, 1) to (4, 2, 5) the
  // direction is (3, 0, 4). A target straight above or below leaves zero, which gives no direction
  // to look in, so the present rotation is kept and the turn's callback still starts the pouring.
  const Vec3 toward = WithY(targetPosition - figure->Position(), 0);
  const Quat facing = toward == Zero ? figure->GetNode()->Rotation() : LookRotation(toward);
  figure->Turn(facing, {this, [this, figure] {
                          if (figure) StartWatering(figure);
                        }});
}

void WateringTargetActivity::StartWatering(Ref<Tokkel> figure) {
  // The tool can be taken away during the walk or the turn, so the holder is checked again. The
  // brick was found on pouringProp's node, so a holder also means that there is a prop to call.
  if (IsHoldingWateringProp(figure)) pouringProp->StartPouring();
}

void WateringTargetActivity::StopWatering(Ref<Tokkel> figure) {
  if (IsHoldingWateringProp(figure)) pouringProp->StopPouring();
}

// ---- The child

void WateringTargetActivity::HandlePropTapped(Ref<ITappable>, PointerEvent) {
  if (tokkelsInThisActivity.empty()) return;
  if (!IsHeld(draggableBrick)) return GoToProp(GetRandomTokkel());
  // A tap on the carried tool counts as a tap on a random target. The handler does not use its
  // pointer, so null will do.
  HandleWateringTargetTapped(nullptr, GetRandomTarget());
}

void WateringTargetActivity::HandleWateringTargetTapped(PointerEvent, const WateringTargets* target) {
  if (tokkelsInThisActivity.empty() || !target || !target->TargetPosition || !target->LookTarget) return;
  ResetTimeout();
  // With the tool in no figure's hand there is no one to send, and the tap only resets the
  // timeout.
  GoToTargetDestination(GetRandomTokkel(), target->TargetPosition->Position(), target->LookTarget->Position());
}

void WateringTargetActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  AbstractActivityController::HandleTokkelTap(figure, pointer);
  if (IsHoldingWateringProp(figure)) HandleWateringTargetTapped(nullptr, GetRandomTarget());
}

void WateringTargetActivity::HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) {
  AbstractActivityController::HandleTokkelDragBegin(figure, pointer);
  if (IsHoldingWateringProp(figure)) StopWatering(figure);
}

void WateringTargetActivity::HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) {
  AbstractActivityController::HandleTokkelDragEnd(figure, pointer);
  if (!IsHoldingWateringProp(figure)) return;
  // The figure may not be able to walk at the moment the finger lets go, so the next target waits
  // until it can.
  figure->DoWhenCanWalk({this, [this, figure] {
                           if (figure) GoToRandomTarget(figure);
                         }});
}

void WateringTargetActivity::HandleWateringPropAttached(Ref<BrickConnectivity>, Ref<BrickConnectivity> otherBrick) {
  // Under a finger the connection is not final yet. HandleWateringPropAttachedOnDragReleased takes
  // the figure into the chore once the finger lets go.
  if (draggableBrick && draggableBrick->IsDragging()) return;
  ResetTimeout();
  if (const Ref<Tokkel> figure = otherBrick ? otherBrick->GetInParent<Tokkel>() : nullptr) {
    figure->SetCurrentActivity(this);
  }
}

void WateringTargetActivity::HandleWateringPropAttachedOnDragReleased(Ref<BrickConnectivity>,
                                                                      Ref<BrickConnectivity> otherBrick) {
  if (const Ref<Tokkel> figure = otherBrick ? otherBrick->GetInParent<Tokkel>() : nullptr) {
    figure->SetCurrentActivity(this);
  }
}

void WateringTargetActivity::HandleWateringPropDetached(Ref<BrickConnectivity>, Ref<BrickConnectivity> otherBrick) {
  ResetTimeout();
  // Losing the tool ends the holder's part in the chore. When the tool only leaves an ordinary
  // brick, there is no figure to release.
  if (const Ref<Tokkel> figure = otherBrick ? otherBrick->GetInParent<Tokkel>() : nullptr) {
    HandleActivityExit(figure);
    figure->SetCurrentActivity(nullptr);
  }
}

void WateringTargetActivity::HandleTimeOut() {
  if (tokkelsInThisActivity.empty()) return;
  const Ref<CameraEffects> effects = CameraEffects::Instance();
  const Ref<Node> waveTarget = effects ? effects->camTransform : nullptr;
  // This reorders the activity's own list, so that its first entries are a random choice without
  // repeats. The count must not exceed the list's size, or at() would throw.
  Wenmoor::Core::CoreExtensions::Shuffle(tokkelsInThisActivity);
  const int count = IdlePromptCount(tokkelsInThisActivity.size());
  for (int i = 0; i < count; ++i) {
    const Ref<Tokkel> figure = tokkelsInThisActivity.at(i);
    if (!figure) continue;
    if (IsHoldingWateringProp(figure)) StopWatering(figure);
    // Each figure gets a delay of its own, from 0 to 0.45, so that they do not all wave in unison.
    figure->DoAfter(Random::Range(0.f, WaveDelayMax),
                    {figure, [figure, waveTarget] { FaceAndWave(figure, waveTarget); }}, true);
  }
}

// ---- The tool actions

void WateringToolAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  if (interruptCurrentAction) figure->InterruptCurrentAction();
  // Use is static and gets its values as copies, so the running routine does not depend on this
  // action object.
  figure->StartRoutine(Use(figure, animation, duration, cancelCondition, onComplete));
}

Routine WateringToolAction::Use(Ref<Tokkel> figure, AnimatorId animation, float duration,
                                std::function<bool()> cancelCondition, Callback<> onComplete) {
  const int token = figure->SetupNewAction();
  figure->AnimationDriver()->SetBool(animation, true);
  float elapsed = 0;
  // The time is tested after the frame, so the flag stays up for at least one frame. With a
  // duration of 0.5 and frames of 0.2 the loop can run three times and end at 0.6.
  do {
    co_await NextFrame();
    elapsed += Time::Delta();
  } while (elapsed < duration && figure->IsPerformingAction(token) && cancelCondition && !cancelCondition());
  // The flag comes down however the loop ended. The callback is kept for an action that is still
  // the current one: time run out or a cancel reports completion, being replaced by another action
  // does not.
  figure->AnimationDriver()->SetBool(animation, false);
  if (figure->IsPerformingAction(token)) onComplete();
}

}  // namespace KanvoVesko::AroundTheHouse
