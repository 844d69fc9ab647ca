/*
 * Drives what figures do without a tool: standing idle and jumping in the puddle. Trigger volumes
 * keep tokkelsInPuddle up to date, and that list decides whether a figure jumps at once or walks
 * there first. The backyard's puddle overrides the virtual steps to hold frozen figures back, and
 * its HandleActionEnded closes the circle from one jump to the next. Much of the work runs in
 * delayed callbacks, which therefore test again for things that may have changed meanwhile.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/props/ColliderEvents.h"
#include "engine/physics/Collider.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

constexpr float WaveDelayMax = 0.45f;
constexpr float PuddleJoinDelay = 0.3f, PuddleRunningDistance = 0.2f;
constexpr float NextJumpDelayMin = 2, NextJumpDelayMax = 4, NextJumpSpread = 0.5f;

}  // namespace

void FaceAndWave(Ref<Tokkel> figure, Ref<Node> target) {
  if (!target) return;
  if (figure->GetBrickConnectivity()->IsAttached()) return figure->WaveAt(target);
  // The target is tested again in the callback because it may be gone once the turn is over.
  figure->TurnTo(target->Position(), {figure, [figure, target] {
                                        if (target) figure->WaveAt(target);
                                      }});
}

// A figure of any other kind is never frozen.
bool IsFrozenFigure(Ref<Tokkel> figure) {
  const auto backyard = figure.As<MagicXylophoneTokkel>();
  return backyard && backyard->IsFrozen();
}

// The upper bound is left out of the draw: four figures give 1 to 3, and two always give 1. No
// figures also give 1, so the caller must rule out an empty list first.
int IdlePromptCount(std::size_t figures) { return figures <= 1 ? 1 : Random::RangeInt(1, static_cast<int>(figures)); }

// ---- Idle

void MagicXylophoneIdleActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  AbstractActivityController::HandleActivityEnter(figure);
  figure->SetTouchable(true);
  if (cameraLookPosition) figure->TurnTo(cameraLookPosition->Position());
}

// Time stopped, it is not turned: a turn would take the place of the fall of a figure let go of in the air, and leave
// it hanging there.
void MagicXylophoneIdleActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  if (!IsFrozenFigure(figure)) figure->PerformDefaultTapReaction();
  AbstractActivityController::HandleTokkelTap(figure, pointer);
}

void MagicXylophoneIdleActivity::HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) {
  AbstractActivityController::HandleTokkelDragEnd(figure, pointer);
  // The freeze test sits inside the callback, since time may stop between letting go and being
  // able to walk.
  figure->DoWhenCanWalk({figure, [this, figure] {
                           if (cameraLookPosition && !IsFrozenFigure(figure))
                             figure->TurnTo(cameraLookPosition->Position());
                         }});
}

void MagicXylophoneIdleActivity::HandleTimeOut() {
  if (tokkelsInThisActivity.empty()) return;
  // Shuffling and then taking the first few picks figures without repeats. It reorders the
  // activity's own list, so nothing may rely on the order of joining.
  Wenmoor::Core::CoreExtensions::Shuffle(tokkelsInThisActivity);
  const int count = IdlePromptCount(tokkelsInThisActivity.size());
  for (int i = 0; i < count; ++i) {
    const Ref<Tokkel> figure = tokkelsInThisActivity.at(i);
    // A frozen pick is skipped and not replaced, so fewer than count may wave.
    if (!figure || IsFrozenFigure(figure)) continue;
    // Each figure draws its own delay of up to 0.45 seconds, which keeps the waves from starting
    // together.
    figure->DoAfter(Random::Range(0.f, WaveDelayMax),
                    {figure, [this, figure] { FaceAndWave(figure, cameraLookPosition); }}, true);
  }
}

// ---- The puddle

void MuddyPuddleActivity::OnCreate() {
  AbstractActivityController::OnCreate();
  for (Ref<Effects::ColliderEvents> volume : colliders) {
    volume->triggerEnterEvent.Add(this, &MuddyPuddleActivity::HandleTriggerEnter);
    volume->triggerExitEvent.Add(this, &MuddyPuddleActivity::HandleTriggerExit);
  }
}

void MuddyPuddleActivity::OnDestroy() {
  AbstractActivityController::OnDestroy();
  for (Ref<Effects::ColliderEvents> volume : colliders) {
    // A volume may be destroyed before the activity, and then there is nothing to unsubscribe
    // from.
    if (!volume) continue;
    volume->triggerEnterEvent.Remove(this, &MuddyPuddleActivity::HandleTriggerEnter);
    volume->triggerExitEvent.Remove(this, &MuddyPuddleActivity::HandleTriggerExit);
  }
}

// The figure's own collider, on its root, tells where it stands; those of its hands and what it holds do not.
Ref<Tokkel> MuddyPuddleActivity::FigureOf(Ref<Collider> collider) {
  return collider ? collider->GetNode()->Get<Tokkel>() : nullptr;
}

void MuddyPuddleActivity::HandleTriggerEnter(Ref<Collider> other) {
  const Ref<Tokkel> figure = FigureOf(other);
  // Listed at most once, so a single RemoveFirst takes the figure off again.
  if (figure && !Contains(tokkelsInPuddle, figure)) tokkelsInPuddle.push_back(figure);
}

void MuddyPuddleActivity::HandleTriggerExit(Ref<Collider> other) {
  if (const Ref<Tokkel> figure = FigureOf(other)) RemoveFirst(tokkelsInPuddle, figure);
}

void MuddyPuddleActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  AbstractActivityController::HandleActivityEnter(figure);
  // Joining alone makes no figure walk: only one that already stands in the puddle goes on to
  // jump.
  if (!Contains(tokkelsInPuddle, figure)) return;
  figure->DoAfter(PuddleJoinDelay,
                  {this,
                   [this, figure] {
                     if (figure) TurnToCameraAndJump(figure);
                   }},
                  true);
}

void MuddyPuddleActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  AbstractActivityController::HandleTokkelTap(figure, pointer);
  JumpInPuddle(figure);
}

// One callback serves both ways: called at once when there is no camera position, or handed to the
// turn to run when it is done.
void MuddyPuddleActivity::TurnToCameraAndJump(Ref<Tokkel> figure) {
  const Callback<> jump{this, [this, figure] {
                          if (figure) JumpAction(figure);
                        }};
  if (!cameraLookPosition) return jump();
  figure->TurnTo(cameraLookPosition->Position(), jump);
}

// A figure in the puddle jumps as it stands, without turning. Any other walks there, turns to the
// camera and then jumps.
void MuddyPuddleActivity::JumpInPuddle(Ref<Tokkel> figure) {
  if (Contains(tokkelsInPuddle, figure)) return JumpAction(figure);
  GoToActivity(figure, {this, [this, figure] {
                          if (figure) TurnToCameraAndJump(figure);
                        }});
}

// Without a target position the callback is never called, so the jump that waits on it does not
// happen either.
void MuddyPuddleActivity::GoToActivity(Ref<Tokkel> figure, Callback<> callback) {
  if (!activityTargetPosition) return;
  // The height is taken from the figure's drag settings and not from the target node.
  const Vec3 target = WithY(activityTargetPosition->Position(), figure->GetDragSettings()->minDragHeight);
  figure->GoToDestination(target, callback, PuddleRunningDistance);
}

void MuddyPuddleActivity::JumpAction(Ref<Tokkel> figure) {
  const Callback<> ended{this, [this, figure] {
                           if (figure) HandleActionEnded(figure);
                         }};
  // About three jumps in four are small: a draw of 0.4 gives a small one, 0.9 a big one. Both
  // report to the virtual HandleActionEnded.
  if (Random::Range(0.f, 1.f) <= SmallJumpChance) {
    figure->PerformAction(std::make_shared<MagicXylophoneSmallPuddleJumpAction>(true), ended);
  } else {
    figure->PerformAction(std::make_shared<MagicXylophoneBigPuddleJumpAction>(true), ended);
  }
}

void MagicXylophoneMuddyPuddleActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  if (!IsFrozenFigure(figure)) MuddyPuddleActivity::HandleActivityEnter(figure);
}

// For a frozen figure the callback is dropped along with the walk.
void MagicXylophoneMuddyPuddleActivity::GoToActivity(Ref<Tokkel> figure, Callback<> callback) {
  if (!IsFrozenFigure(figure)) MuddyPuddleActivity::GoToActivity(figure, callback);
}

void MagicXylophoneMuddyPuddleActivity::JumpInPuddle(Ref<Tokkel> figure) {
  if (!IsFrozenFigure(figure)) MuddyPuddleActivity::JumpInPuddle(figure);
}

// Asked again although JumpInPuddle has asked, because a walk and a turn may lie between the two
// and time can stop during either.
void MagicXylophoneMuddyPuddleActivity::JumpAction(Ref<Tokkel> figure) {
  if (!IsFrozenFigure(figure)) MuddyPuddleActivity::JumpAction(figure);
}

// Waits 2 to 4 seconds, moves a little and calls JumpInPuddle, whose jump ends here again. If the
// step took the figure out of the puddle, JumpInPuddle walks it back. One that is frozen at that
// point falls out of the circle, as nothing here schedules another round.
void MagicXylophoneMuddyPuddleActivity::HandleActionEnded(Ref<Tokkel> figure) {
  figure->DoAfter(Random::Range(NextJumpDelayMin, NextJumpDelayMax),
                  {this,
                   [this, figure] {
                     if (figure)
                       GoToRandomPosition(figure, {this, [this, figure] {
                                                     if (figure) JumpInPuddle(figure);
                                                   }});
                   }},
                  true);
}

// Moves up to 0.5 to either side of the target along Right. With no target position the callback
// is not called and the circle ends.
void MagicXylophoneMuddyPuddleActivity::GoToRandomPosition(Ref<Tokkel> figure, Callback<> callback) {
  if (!activityTargetPosition) return;
  const Vec3 target = activityTargetPosition->Position() + Right * Random::Range(-NextJumpSpread, NextJumpSpread);
  figure->GoToDestination(target, callback);
}

// ---- Jumps

void PuddleJumpAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  // The interruption must come before the trigger, or it would hit the jump being started.
  if (interruptCurrentAction) figure->InterruptCurrentAction();
  figure->AnimationDriver()->SetTrigger(trigger);
  // Completion hangs on a timer of 1.3 seconds and not on the animation, so small and big jumps
  // take equally long.
  figure->DoAfter(Seconds, onComplete, false);
}

}  // namespace KanvoVesko::AroundTheHouse
