/*
 * Plays the figures' work with brush, hose and can, and adds the backyard's rules on top. Each
 * chore's StartWatering runs the base start, then plays a timed action if the figure holds a
 * pouring tool; the end of the action reaches an ended handler, which stops the work.
 * BackyardChore wraps any of the three chores and asks whether the figure is frozen before passing
 * most calls on. In the backyard the ended handlers also call KeepWorking, which turns a single
 * action into a chain of targets.
 */
#include "Playpacks/AroundTheHouse/Backyard/BackyardChores.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/foam/FoamBubbles.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

// Until the figure lets go of the tool or the tool stops pouring.
std::function<bool()> StopsUsing(const WateringTargetActivity& chore, Ref<Tokkel> figure) {
  // The refs are copied into the returned test, so it never reads the chore again, and a later
  // change of pouringProp does not alter what a running action watches. DraggableBrick is used
  // unchecked here, so callers ask IsWorking first.
  const Ref<PouringProp> tool = chore.pouringProp;
  const Ref<BrickConnectivity> brick = chore.DraggableBrick()->GetBrickConnectivity();
  return [figure, tool, brick] {
    return !figure || !tool || !brick || !Contains(figure->HeldBricks(), brick) || !tool->IsPouring();
  };
}

// The holding test stands first and guards the use of pouringProp.
bool IsWorking(const WateringTargetActivity& chore, Ref<Tokkel> figure) {
  return chore.IsHoldingWateringProp(figure) && chore.pouringProp->IsPouring();
}

// The look target of the target that stands nearest the destination.
Vec3 NearestLook(const std::vector<WateringTargetActivity::WateringTargets>& targets, Vec3 destination) {
  // A target that lacks either node is skipped. The strict comparison keeps the earlier of two
  // equals: distances 3, 1.5 and 1.5 pick the second. With no usable target the destination itself
  // is returned.
  const WateringTargetActivity::WateringTargets* nearest = nullptr;
  float best = Infinity;
  for (const auto& target : targets) {
    if (!target.TargetPosition || !target.LookTarget) continue;
    const float distance = Magnitude(target.TargetPosition->Position() - destination);
    if (distance < best) {
      best = distance;
      nearest = &target;
    }
  }
  return nearest ? nearest->LookTarget->Position() : destination;
}

// The car chores go where the finger touched the car, facing what the nearest target faces.
void GoWhereTapped(WateringTargetActivity& chore, PointerEvent pointer,
                   const WateringTargetActivity::WateringTargets* target) {
  // The random pick below needs at least one figure in the activity.
  if (chore.TokkelsInThisActivity().empty()) return;
  Vec3 destination;
  // The touched point wins over the target's own position. With neither there is nowhere to go,
  // and the timeout is left running too.
  if (pointer && pointer->hit.node) {
    destination = pointer->hit.worldPosition;
  } else if (target && target->TargetPosition) {
    destination = target->TargetPosition->Position();
  } else {
    return;
  }
  chore.ResetTimeout();
  chore.GoToTargetDestination(chore.GetRandomTokkel(), destination, NearestLook(chore.wateringTargets, destination));
}

}  // namespace

// ---- Scrubbing

void CarBubblesActivity::HandleWateringTargetTapped(PointerEvent pointer, const WateringTargets* target) {
  GoWhereTapped(*this, pointer, target);
}

// The base start comes first because IsWorking asks whether the tool pours after it. The
// completion tests the figure again, since it may be gone by the time the action ends.
void CarBubblesActivity::StartWatering(Ref<Tokkel> figure) {
  WateringTargetActivity::StartWatering(figure);
  if (!IsWorking(*this, figure)) return;
  figure->PerformAction(std::make_shared<BrushWashingAction>(BrushSeconds, true, StopsUsing(*this, figure)),
                        {this, [this, figure] {
                           if (figure) BrushActionEnded(figure);
                         }});
  // Stopping the old loop keeps to one stream of bubbles. The new one must start after
  // PerformAction, because SpawnBubbles takes the number of the action then in progress.
  spawnParticle.Stop();
  spawnParticle = StartRoutine(SpawnBubbles(figure));
}

// Lives as long as the action it was started for: another action, or the loss of the figure, ends
// the loop. At one bubble every 0.1 seconds, a full 2.5 second scrub gives about 25. Without a
// spawner or a tool the loop runs on but makes none.
Routine CarBubblesActivity::SpawnBubbles(Ref<Tokkel> figure) {
  const int action = figure->ContinueCurrentAction();
  while (figure && figure->IsPerformingAction(action)) {
    if (sudsBubbleSpawner && pouringProp) {
      // A random point of a flat disc around the tool, so the depth of the bubble is the tool's
      // own.
      const Vec2 disc = Random::InsideUnitCircle() * bubbleSpawnRadius;
      sudsBubbleSpawner->SpawnBubbleAt(pouringProp->Position() + Vec3(disc.x, disc.y, 0));
    }
    co_await WaitForSeconds(BubbleInterval);
  }
}

void CarBubblesActivity::StopWatering(Ref<Tokkel> figure) {
  WateringTargetActivity::StopWatering(figure);
  // A figure that has let go of the tool is not turned, and its bubble loop is left to end with
  // the action it watches.
  if (!IsHoldingWateringProp(figure)) return;
  spawnParticle.Stop();
  if (const Ref<Camera> camera = figure->GetTouchInput()->InputCamera()) figure->TurnTo(camera->GetNode()->Position());
}

// ---- Washing

void CarWashingActivity::HandleWateringTargetTapped(PointerEvent pointer, const WateringTargets* target) {
  GoWhereTapped(*this, pointer, target);
}

// Same order as the scrubbing: base start, test, then the action, here of 3.5 seconds.
// HoseActionEnded is virtual, so a subclass can carry on from there.
void CarWashingActivity::StartWatering(Ref<Tokkel> figure) {
  WateringTargetActivity::StartWatering(figure);
  if (!IsWorking(*this, figure)) return;
  figure->PerformAction(std::make_shared<HoseWashingAction>(HoseSeconds, true, StopsUsing(*this, figure)),
                        {this, [this, figure] {
                           if (figure) HoseActionEnded(figure);
                         }});
}

// The turn to the camera is for a figure that still holds the hose after the base stop. The
// backyard's hose chore overrides this with StopInPlace and does not come through here.
void CarWashingActivity::StopWatering(Ref<Tokkel> figure) {
  WateringTargetActivity::StopWatering(figure);
  if (!IsHoldingWateringProp(figure)) return;
  if (const Ref<Camera> camera = figure->GetTouchInput()->InputCamera()) figure->TurnTo(camera->GetNode()->Position());
}

// ---- Watering

void WateringFlowersActivity::StartWatering(Ref<Tokkel> figure) {
  // Whether the can pours is asked only after the base start; if it does not, no action is played
  // and WaterActionEnded is not called from here.
  WateringTargetActivity::StartWatering(figure);
  if (!IsWorking(*this, figure)) return;
  figure->PerformAction(std::make_shared<WateringFlowerAction>(WaterSeconds, true, StopsUsing(*this, figure)),
                        {this, [this, figure] {
                           if (figure) WaterActionEnded(figure);
                         }});
}

void WateringFlowersActivity::StopWatering(Ref<Tokkel> figure) {
  WateringTargetActivity::StopWatering(figure);
  if (!IsHoldingWateringProp(figure)) return;
  if (const Ref<Camera> camera = figure->GetTouchInput()->InputCamera()) figure->TurnTo(camera->GetNode()->Position());
}

// ---- The backyard's chores

template <class Chore>
void BackyardChore<Chore>::HandleActivityEnter(Ref<Tokkel> figure) {
  if (!IsFrozenFigure(figure)) Chore::HandleActivityEnter(figure);
}

// Unlike the end of a drag and a tap, the beginning reaches the chore even for a frozen figure.
// Only the stop after it is kept from one, so a tool pouring in a frozen hand is not stopped by
// this line.
template <class Chore>
void BackyardChore<Chore>::HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) {
  Chore::HandleTokkelDragBegin(figure, pointer);
  if (this->IsHoldingWateringProp(figure) && !IsFrozenFigure(figure)) this->StopWatering(figure);
}

template <class Chore>
void BackyardChore<Chore>::HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) {
  if (!IsFrozenFigure(figure)) Chore::HandleTokkelDragEnd(figure, pointer);
}

template <class Chore>
void BackyardChore<Chore>::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  if (!IsFrozenFigure(figure)) Chore::HandleTokkelTap(figure, pointer);
}

// GoWhereTapped does not ask whether its pick is frozen; its call is virtual and lands here, where
// a frozen or null figure is held back.
template <class Chore>
void BackyardChore<Chore>::GoToTargetDestination(Ref<Tokkel> figure, Vec3 targetPosition, Vec3 lookPosition) {
  if (figure && !IsFrozenFigure(figure)) Chore::GoToTargetDestination(figure, targetPosition, lookPosition);
}

// Time can stop between two steps of a chore, so turning, walking to the tool and picking it up
// each ask again.
template <class Chore>
void BackyardChore<Chore>::TurnToWateringTarget(Ref<Tokkel> figure, Vec3 targetPosition) {
  if (figure && !IsFrozenFigure(figure)) Chore::TurnToWateringTarget(figure, targetPosition);
}

template <class Chore>
void BackyardChore<Chore>::GoToProp(Ref<Tokkel> figure) {
  if (figure && !IsFrozenFigure(figure)) Chore::GoToProp(figure);
}

template <class Chore>
void BackyardChore<Chore>::PickUpProp(Ref<Tokkel> figure) {
  if (figure && !IsFrozenFigure(figure)) Chore::PickUpProp(figure);
}

// The figure must not be null. It turns to the camera when it is no backyard figure, when there is
// no scene, or when the scene has no activity free for it.
template <class Chore>
void BackyardChore<Chore>::UnableToEnterActivity(Ref<Tokkel> figure) {
  Chore::UnableToEnterActivity(figure);
  const auto backyardFigure = figure.template As<MagicXylophoneTokkel>();
  const Ref<MagicXylophoneSceneController> scene = MagicXylophoneSceneController::Instance();
  Ref<AbstractActivityController> next;
  if (backyardFigure && scene && scene->TryGetAvailableActivityFor(backyardFigure, next)) {
    backyardFigure->GoToActivity(next, true);
  } else if (const Ref<Camera> camera = figure->GetTouchInput()->InputCamera()) {
    figure->TurnTo(camera->GetNode()->Position());
  }
}

// The chain ends here for a figure that has dropped its tool or is frozen, as it gets no further
// target.
template <class Chore>
void BackyardChore<Chore>::KeepWorking(Ref<Tokkel> figure) {
  if (this->IsHoldingWateringProp(figure) && !IsFrozenFigure(figure)) this->GoToRandomTarget(figure);
}

// Pours directly only if the tapped thing is a held brick with a PouringProp and its holder is
// frozen; other taps take the chore's usual way. That call must stay qualified with Chore, because
// the overrides of HandlePropTapped call this method and a virtual call would recurse without end.
template <class Chore>
void BackyardChore<Chore>::PourForFrozenHolder(Ref<ITappable> tappable, PointerEvent pointer) {
  const auto brick = tappable.template As<BaseDraggableBrick>();
  const auto prop = brick ? brick->GetNode()->template Get<PouringProp>() : nullptr;
  const auto holder =
      brick && this->IsHeld(brick) ? brick->GetNode()->template GetInParent<MagicXylophoneTokkel>() : nullptr;
  if (holder && holder->IsFrozen() && prop) return prop->StartPouring();
  Chore::HandlePropTapped(tappable, pointer);
}

// Stands in for the chore's StopWatering and does not call it, so no turn to the camera follows. A
// frozen figure keeps its action and its tool keeps pouring.
template <class Chore>
void BackyardChore<Chore>::StopInPlace(Ref<Tokkel> figure) {
  if (!this->IsHoldingWateringProp(figure) || IsFrozenFigure(figure)) return;
  figure->InterruptCurrentAction();
  this->pouringProp->StopPouring();
}

// The template's methods are defined in this source file, so other files can link only against the
// chores instantiated here. A new kind of chore needs its own line.
template class BackyardChore<CarBubblesActivity>;
template class BackyardChore<CarWashingActivity>;
template class BackyardChore<WateringFlowersActivity>;

// The base handler stops the work first; in the other order the stop would hit a figure already
// sent to its next target.
void MagicXylophoneCarBubblesActivity::BrushActionEnded(Ref<Tokkel> figure) {
  CarBubblesActivity::BrushActionEnded(figure);
  KeepWorking(figure);
}

// The test precedes the base call, so while either tool is dragged not even the base start runs. A
// tool that is not set counts as not dragged.
void MagicXylophoneCarWashingActivity::StartWatering(Ref<Tokkel> figure) {
  // The hose rests while the child scrubs.
  if ((brush && brush->IsDragging()) || (bubbleSpawner && bubbleSpawner->IsDragging())) return;
  CarWashingActivity::StartWatering(figure);
}

// The base handler ends in StopInPlace through the virtual StopWatering, so the hose is shut off
// before the figure is sent on.
void MagicXylophoneCarWashingActivity::HoseActionEnded(Ref<Tokkel> figure) {
  CarWashingActivity::HoseActionEnded(figure);
  KeepWorking(figure);
}

// As with the hose, the can stops pouring before the next target is chosen.
void MagicXylophoneWateringFlowersActivity::WaterActionEnded(Ref<Tokkel> figure) {
  WateringFlowersActivity::WaterActionEnded(figure);
  KeepWorking(figure);
}

}  // namespace KanvoVesko::AroundTheHouse
