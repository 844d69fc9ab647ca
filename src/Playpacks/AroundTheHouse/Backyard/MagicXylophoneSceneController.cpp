/*
 * Runs the backyard scene by turning events from the figures, the tools and the xylophone into
 * chores, sounds and music. Listen connects most handlers at start and disconnects them at
 * destruction, while the xylophone's tap and the timeouts are connected anew for each visit.
 * Figures without work get a chore in GetBackToWork, and a tapped tool fetches a free figure
 * through SendToTool. Who holds a tool is read from the brick connections each time and not
 * stored, so a tool that changes hands needs no bookkeeping here. The flag isActive limits the
 * walking back of lost figures to the time the scene is shown.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Backyard/BackyardChores.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

using Audio::SoundPlayer;
using Utilities::VisibilityChangeHandler;
namespace SFX = AroundTheHouse_AudioID::SFX;

// Gives null for a missing tool as well as for one without the component, so a caller tests only
// the result.
Ref<PouringProp> PropOf(Ref<BaseDraggableBrick> tool) { return tool ? tool->GetNode()->Get<PouringProp>() : nullptr; }

// False when either is missing, so a true result also tells the caller that the tool may be used
// without a check.
bool Holds(Ref<Tokkel> figure, Ref<BaseDraggableBrick> tool) {
  return figure && tool && Contains(figure->HeldBricks(), tool->GetBrickConnectivity());
}

Ref<BrickConnectivity> BrickOf(Ref<BaseDraggableBrick> tool) { return tool ? tool->GetBrickConnectivity() : nullptr; }

}  // namespace

// ---- Figures

Ref<MagicXylophoneTokkel> MagicXylophoneSceneController::FigureOf(Tokkels::Character character) const {
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    if (figure && figure->character == character) return figure;
  }
  return nullptr;
}

Ref<MagicXylophoneTokkel> MagicXylophoneSceneController::Tuvva() const { return FigureOf(Character::Tuvva); }
Ref<MagicXylophoneTokkel> MagicXylophoneSceneController::Zorbin() const { return FigureOf(Character::Zorbin); }
Ref<MagicXylophoneTokkel> MagicXylophoneSceneController::Ramsa() const { return FigureOf(Character::Ramsa); }
Ref<MagicXylophoneTokkel> MagicXylophoneSceneController::Koshel() const { return FigureOf(Character::Koshel); }

bool MagicXylophoneSceneController::IsHeld(Ref<BrickConnectivity> brick) {
  if (!brick) return false;
  // The brick counts as held when something plugged into its holes sits below a figure in the node
  // tree. Another brick plugged in there without such a parent does not count.
  for (Ref<BrickConnectivity> other : brick->DirectlyAttachedBricksToHoles()) {
    if (other && other->GetInParent<Tokkel>()) return true;
  }
  return false;
}

// Holding a tool does not make a figure unfree. TryGetRandomTokkel looks at the hands separately.
bool MagicXylophoneSceneController::IsFree(Ref<MagicXylophoneTokkel> figure) const {
  return figure && !figure->IsDragging() && !figure->IsInAir() && !figure->IsFrozen();
}

// ---- Chores

Ref<AbstractActivityController> MagicXylophoneSceneController::GetPropActivity(Ref<MagicXylophoneTokkel> figure) {
  // The first match decides, so a figure with both the hose and the brush washes. Holding anything
  // else, a flower for instance, leads to the idle activity.
  if (Holds(figure, wateringCan)) return wateringFlowersActivity;
  if (Holds(figure, hoseHandle)) return carWashingActivity;
  if (Holds(figure, brush)) return carBubblesActivity;
  return idleActivity;
}

// The tool is asked as well as the activity, because it can be in a hand or under a finger while
// nobody has joined yet. Without a tool only the activity counts.
bool MagicXylophoneSceneController::IsOpen(Ref<AbstractActivityController> activity,
                                           Ref<BaseDraggableBrick> tool) const {
  return activity && activity->TokkelsInThisActivity().empty() && !IsHeld(BrickOf(tool)) &&
         !(tool && tool->IsDragging());
}

bool MagicXylophoneSceneController::TryGetAvailableActivityFor(Ref<MagicXylophoneTokkel> figure,
                                                               Ref<AbstractActivityController>& activity) {
  // The puddle needs no tool and is offered without a check, so it remains when the other three
  // are taken. With the hose held, the brush dragged and the watering can free, the choice is
  // between the puddle and the flowers. A favourite that is in the list wins over chance.
  std::vector<Ref<AbstractActivityController>> open{muddyPuddleActivity};
  if (IsOpen(carWashingActivity, hoseHandle)) open.emplace_back(carWashingActivity);
  if (IsOpen(carBubblesActivity, brush)) open.emplace_back(carBubblesActivity);
  if (IsOpen(wateringFlowersActivity, wateringCan)) open.emplace_back(wateringFlowersActivity);
  if (figure && figure->GenericActivity() && Contains(open, figure->GenericActivity())) {
    activity = figure->GenericActivity();
  } else {
    activity = RandomElement(open);
  }
  return static_cast<bool>(activity);
}

void MagicXylophoneSceneController::GetBackToWork() {
  // A figure with an activity is left alone, except in a puddle with two or more, and that one may
  // draw the puddle again. Frozen, dragged or airborne figures need no test here, since
  // GoToActivity refuses them itself.
  for (Ref<MagicXylophoneTokkel> figure : Snapshot(tokkels)) {
    if (!figure) continue;
    // A crowded puddle lets its figures go.
    const bool crowdedPuddle = muddyPuddleActivity && muddyPuddleActivity->TokkelsInThisActivity().size() >= 2 &&
                               muddyPuddleActivity->IsInThisActivity(figure);
    if (figure->CurrentActivity() && !crowdedPuddle) continue;
    Ref<AbstractActivityController> activity;
    if (TryGetAvailableActivityFor(figure, activity)) figure->GoToActivity(activity, true);
  }
}

bool MagicXylophoneSceneController::TryGetRandomTokkel(Ref<MagicXylophoneTokkel>& figure) {
  std::vector<Ref<MagicXylophoneTokkel>> candidates;
  for (Ref<MagicXylophoneTokkel> each : tokkels) {
    if (IsFree(each)) candidates.push_back(each);
  }
  // Empty hands come first, so that no tool is dropped while another free figure holds nothing.
  // Among those the first in the list is taken; chance enters only when each free figure holds
  // something.
  for (Ref<MagicXylophoneTokkel> each : candidates) {
    if (each->HeldBricks().empty()) {
      figure = each;
      return true;
    }
  }
  figure = RandomElement(candidates);
  return static_cast<bool>(figure);
}

void MagicXylophoneSceneController::SendToTool(Ref<BaseDraggableBrick> tool, Ref<AbstractActivityController> activity) {
  // A tool already in a figure's hand needs nobody sent. Otherwise the chosen figure drops what it
  // holds before it sets out.
  if (IsHeld(BrickOf(tool))) return;
  Ref<MagicXylophoneTokkel> figure;
  if (TryGetRandomTokkel(figure)) figure->GoToActivity(activity, true);
}

// Called when the brush or the suds pile is picked up. StartCarWashing looks the figures up in the
// same activity afterwards, so only those still in it resume.
void MagicXylophoneSceneController::StopCarWashing() {
  if (const auto hose = PropOf(hoseHandle)) hose->StopPouring();
  if (!carWashingActivity) return;
  // Looping over a snapshot keeps the loop valid if an interrupted figure leaves the activity.
  for (Ref<Tokkel> figure : Snapshot(carWashingActivity->TokkelsInThisActivity())) {
    if (figure) figure->InterruptCurrentAction();
  }
}

void MagicXylophoneSceneController::StartCarWashing() {
  if (!carWashingActivity) return;
  for (Ref<Tokkel> figure : Snapshot(carWashingActivity->TokkelsInThisActivity())) {
    // Without arguments, GoToActivity lets a washer that still holds the hose wash on where it
    // stands, and sends one with empty hands back to the activity.
    if (const auto backyardFigure = figure.As<MagicXylophoneTokkel>()) backyardFigure->GoToActivity();
  }
}

// ---- Sound

void MagicXylophoneSceneController::PlaySound(const std::string& id, Ref<Node> transform) {
  if (!IsActiveScene()) return;
  if (transform) {
    SoundPlayer::Instance()->PlaySoundOnTransform(id, transform);
  } else {
    SoundPlayer::Instance()->PlaySound(id);
  }
}

// Mirrors PlaySound, so a loop started on a node has to be stopped with that same node.
void MagicXylophoneSceneController::StopSound(const std::string& id, Ref<Node> transform) {
  if (transform) {
    SoundPlayer::Instance()->StopSoundOnTransform(id, transform);
  } else {
    SoundPlayer::Instance()->StopSound(id);
  }
}

void MagicXylophoneSceneController::TriggerCustomEvent(const std::string& name, Ref<Node> transform) {
  SoundPlayer::Instance()->TriggerCustomEvent(name, transform);
}

// A tool says so at every start and stop, also when nothing changes: only a loop that plays ends with its end.
void MagicXylophoneSceneController::Pouring(Ref<BaseDraggableBrick> tool, bool pouring, const char* loop,
                                            const char* loopEnd) {
  if (!tool) return;
  const Ref<Node> node = tool->GetNode();
  if (pouring) {
    // A repeated start is ignored, so that the loop is not laid over itself.
    if (!SoundPlayer::Instance()->IsPlaying(loop, node)) PlaySound(loop, node);
    return;
  }
  // This also keeps the brush silent when it stops after HandleFreezeChange has already ended its
  // loop.
  if (!SoundPlayer::Instance()->IsPlaying(loop, node)) return;
  StopSound(loop, node);
  PlaySound(loopEnd, node);
}

void MagicXylophoneSceneController::WateringCanPouring(bool pouring) {
  Pouring(wateringCan, pouring, SFX::ath_magicxylophone_watering_can_loop,
          SFX::ath_magicxylophone_watering_can_loop_end);
}

void MagicXylophoneSceneController::HoseHandlePouring(bool pouring) {
  Pouring(hoseHandle, pouring, SFX::ath_magicxylophone_squirting_water_hose_loop,
          SFX::ath_magicxylophone_squirting_water_hose_loop_end);
}

void MagicXylophoneSceneController::BrushPouring(bool pouring) {
  Pouring(brush, pouring, SFX::ath_magicxylophone_car_cleaning_scrubbing_loop,
          SFX::ath_magicxylophone_car_cleaning_scrubbing_loop_end);
}

// ---- What it hears

void MagicXylophoneSceneController::HandleWateringCanTapped(Ref<ITappable>, PointerEvent) {
  SendToTool(wateringCan, wateringFlowersActivity);
}

void MagicXylophoneSceneController::HandleHoseTapped(Ref<ITappable>, PointerEvent) {
  SendToTool(hoseHandle, carWashingActivity);
}

void MagicXylophoneSceneController::HandleBrushTapped(Ref<ITappable>, PointerEvent) {
  SendToTool(brush, carBubblesActivity);
}

void MagicXylophoneSceneController::HandleWateringCanDragEnd(Ref<IDraggable>, PointerEvent) {
  // A tool that ends up in a figure's hand changes nothing here. Put down elsewhere, it is the
  // occasion to offer chores to the figures without work.
  if (!IsHeld(BrickOf(wateringCan))) GetBackToWork();
}

void MagicXylophoneSceneController::HandleHoseDragEnd(Ref<IDraggable>, PointerEvent) {
  if (!IsHeld(BrickOf(hoseHandle))) GetBackToWork();
}

void MagicXylophoneSceneController::HandleBrushDragBegin(Ref<IDraggable>, PointerEvent) { StopCarWashing(); }

void MagicXylophoneSceneController::HandleBrushDragEnd(Ref<IDraggable>, PointerEvent) {
  // The washers stopped at the drag's start resume wherever the brush ends up. Only then are the
  // figures without work looked after.
  StartCarWashing();
  if (!IsHeld(BrickOf(brush))) GetBackToWork();
}

void MagicXylophoneSceneController::HandleBucketTapped(PointerEvent) {
  if (bucket) PlaySound(SFX::ath_magicxylophone_bucket_ontap, bucket->GetNode());
}

void MagicXylophoneSceneController::HandleBubbleSpawnerDragBegin(PointerEvent) {
  StopCarWashing();
  if (bucket) PlaySound(SFX::ath_magicxylophone_bucket_ontap, bucket->GetNode());
}

void MagicXylophoneSceneController::HandleBubbleSpawnerDragEnd(PointerEvent) { StartCarWashing(); }

void MagicXylophoneSceneController::HandleFreezeChange(bool freeze) {
  const auto prop = PropOf(brush);
  // Matters only at the moment of freezing, with a scrubbing brush in a figure's hand. The loop's
  // end is played from here because nothing stops the brush, so BrushPouring is not told of a
  // stop.
  if (!freeze || !IsHeld(BrickOf(brush)) || !prop || !prop->IsPouring()) return;
  // The brush keeps scrubbing, without a sound.
  StopSound(SFX::ath_magicxylophone_car_cleaning_scrubbing_loop, brush->GetNode());
  PlaySound(SFX::ath_magicxylophone_car_cleaning_scrubbing_loop_end, brush->GetNode());
}

void MagicXylophoneSceneController::HandleTokkelFrozenState(Ref<MagicXylophoneTokkel> figure) {
  // Thawing is ignored here, since the figure finds its own way back to its chore through
  // GoToActivity. The props are used unchecked, so the hose and the watering can must each carry
  // one.
  if (!figure || !figure->IsFrozen()) return;
  if (Holds(figure, hoseHandle)) {
    PropOf(hoseHandle)->StopPouring();
  } else if (Holds(figure, wateringCan)) {
    PropOf(wateringCan)->StopPouring();
  }
}

void MagicXylophoneSceneController::HandleTokkelDragEnd(Ref<IDraggable> draggable, PointerEvent) {
  const auto figure = Ref<IDraggable>(draggable).As<MagicXylophoneTokkel>();
  // The figure may still be falling when the finger lets go, and GoToActivity refuses a figure in
  // the air. Waiting until it can walk keeps the request from being lost.
  if (figure) figure->DoWhenCanWalk({figure, [figure] { figure->GoToActivity(); }});
}

void MagicXylophoneSceneController::HandleXylophoneTapped(Ref<ITappable>, PointerEvent) {
  if (!SceneTransitionController::Instance()) return;
  PlaySound(SFX::ath_magic_xylophone_ontap, nullptr);
  // The flag starts out true, so the first tap sends the stop event and the second the start
  // event. It must flip after the event is chosen, and it follows the taps, not the sound player.
  TriggerCustomEvent(isMusicPlaying ? stopMusicEvent : playMusicEvent, xylophone ? xylophone->GetNode() : nullptr);
  isMusicPlaying = !isMusicPlaying;
}

void MagicXylophoneSceneController::HandleCarMuddified() {
  if (const auto koshel = Koshel()) koshel->FreakOut(true);
}

// ---- Off the screen

void MagicXylophoneSceneController::HandleTokkelVisibilityChanged(Ref<Node> owner, bool visible) {
  // Catches a figure at the moment it leaves the view. The repeated check in RunBackOnScreen finds
  // those still missing later.
  if (visible || !isActive || !owner) return;
  BringBack(owner->Get<MagicXylophoneTokkel>());
}

// One that is frozen or falls stays: its walk would take the place of its fall. The next check finds it again.
void MagicXylophoneSceneController::BringBack(Ref<MagicXylophoneTokkel> figure) {
  if (!figure) return;
  // The target is drawn before the wait, up to 2 to either side of the controller's own position.
  // A draw of -1.2 sends the figure to a point 1.2 to the left, 1.5 s later.
  const Vec3 target = Position() + Right * Random::Range(-RunBackReach, RunBackReach);
  StartRoutine(Utils::DoAfter(RunBackDelay, {figure, [figure, target] {
                                               if (figure->IsFrozen() || figure->IsInAir()) return;
                                               figure->GoToDestination(target, {}, RunBackRunningDistance);
                                             }}));
}

void MagicXylophoneSceneController::RunBackOnScreen() {
  // Each check starts the next one, so the chain ends by itself once the scene is left. The first
  // comes 3 s after arrival and the others 4 s apart, and a figure still out of view gets a new
  // target each time.
  if (!isActive) return;
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    const auto visibility = figure ? figure->Get<VisibilityChangeHandler>() : nullptr;
    if (visibility && !visibility->IsVisible()) BringBack(figure);
  }
  runBack = StartRoutine(Utils::DoAfter(RunBackInterval, {this, &MagicXylophoneSceneController::RunBackOnScreen}));
}

// ---- Idle

void MagicXylophoneSceneController::HandleTimeOut() {
  if (!xylophone) return;
  const BrickList holders = xylophone->GetBrickConnectivity()->DirectlyAttachedBricksToHoles();
  // The first attached brick names the holder, who waves in place of the xylophone's own hint.
  // Without a holder the xylophone handles the timeout itself.
  const Ref<Tokkel> holder = holders.empty() || !holders.front() ? nullptr : holders.front()->GetInParent<Tokkel>();
  if (!IsHeld(xylophone->GetBrickConnectivity()) || !holder) return xylophone->HandleTimeout();
  holder->WaveAt(cameraLookTarget);
}

std::vector<Ref<AbstractActivityController>> MagicXylophoneSceneController::Activities() const {
  std::vector<Ref<AbstractActivityController>> activities;
  // Activities that are not set are left out, so callers can use each entry unchecked. The
  // conversions are needed because a braced list must have one element type.
  for (Ref<AbstractActivityController> activity :
       {Ref<AbstractActivityController>(idleActivity), Ref<AbstractActivityController>(carBubblesActivity),
        Ref<AbstractActivityController>(carWashingActivity), Ref<AbstractActivityController>(wateringFlowersActivity),
        Ref<AbstractActivityController>(muddyPuddleActivity)}) {
    if (activity) activities.push_back(activity);
  }
  return activities;
}

void MagicXylophoneSceneController::ResetTimeout() {
  // The activities have timeouts of their own, which have to restart together with the scene's.
  for (Ref<AbstractActivityController> activity : Activities()) activity->ResetTimeout();
  Base::ResetTimeout();
}

void MagicXylophoneSceneController::CancelTimeout() {
  for (Ref<AbstractActivityController> activity : Activities()) activity->CancelTimeout();
  Base::CancelTimeout();
}

// ---- Lifetime

std::vector<Ref<AbstractTappable>> MagicXylophoneSceneController::Touchables() const {
  // Collected afresh when the handlers are added and again when they are removed. What is taken
  // out of these fields during a visit would keep its handler.
  std::vector<Ref<AbstractTappable>> touchables;
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    if (figure) touchables.emplace_back(figure);
  }
  for (Ref<BaseDraggableBrick> tool : {hoseHandle, wateringCan, brush}) {
    if (tool) touchables.emplace_back(tool);
  }
  for (Ref<BaseDraggableBrick> flower : flowers) {
    if (flower) touchables.emplace_back(flower);
  }
  if (xylophone) touchables.emplace_back(xylophone);
  return touchables;
}

void MagicXylophoneSceneController::OnCreate() {
  Base::OnCreate();
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    if (const auto visibility = figure->Get<VisibilityChangeHandler>()) {
      // Connected outside Listen, so OnDestroy has to remove it separately.
      visibility->onVisibilityChanged.Add(this, &MagicXylophoneSceneController::HandleTokkelVisibilityChanged);
    }
  }
}

void MagicXylophoneSceneController::OnStart() {
  Base::OnStart();
  Listen(true);
  // Nothing should time out before the scene has come in. HandleTransitionIn starts these
  // timeouts.
  for (Ref<AbstractActivityController> activity : Activities()) activity->CancelTimeout();
}

void MagicXylophoneSceneController::OnDestroy() {
  Base::OnDestroy();
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    if (!figure) continue;
    if (const auto visibility = figure->Get<VisibilityChangeHandler>())
      visibility->onVisibilityChanged.RemoveAllOf(this);
  }
  Listen(false);
}

void MagicXylophoneSceneController::Listen(bool on) {
  // One list serves both directions, so a handler added here is also removed. The fields must hold
  // the same objects at both calls, or the old object keeps its handlers.
  const auto toggle = [this, on](auto& event, auto method) {
    if (on) {
      event.Add(this, method);
    } else {
      event.Remove(this, method);
    }
  };
  using Self = MagicXylophoneSceneController;
  for (Ref<MagicXylophoneTokkel> figure : tokkels) {
    if (!figure) continue;
    toggle(figure->onDragEnd, &Self::HandleTokkelDragEnd);
    toggle(figure->OnFrozen, &Self::HandleTokkelFrozenState);
  }
  if (xylophone) toggle(xylophone->OnFreezeStateChanged, &Self::HandleFreezeChange);
  if (wateringCan) {
    toggle(wateringCan->onTap, &Self::HandleWateringCanTapped);
    toggle(wateringCan->onDragEnd, &Self::HandleWateringCanDragEnd);
    if (const auto prop = PropOf(wateringCan)) toggle(prop->onPouring, &Self::WateringCanPouring);
  }
  if (hoseHandle) {
    toggle(hoseHandle->onTap, &Self::HandleHoseTapped);
    toggle(hoseHandle->onDragEnd, &Self::HandleHoseDragEnd);
    if (const auto prop = PropOf(hoseHandle)) toggle(prop->onPouring, &Self::HoseHandlePouring);
  }
  if (brush) {
    toggle(brush->onTap, &Self::HandleBrushTapped);
    toggle(brush->onDragBegin, &Self::HandleBrushDragBegin);
    toggle(brush->onDragEnd, &Self::HandleBrushDragEnd);
    if (const auto prop = PropOf(brush)) toggle(prop->onPouring, &Self::BrushPouring);
  }
  if (bucket) toggle(bucket->onTap, &Self::HandleBucketTapped);
  if (draggableBubbleSpawner) {
    toggle(draggableBubbleSpawner->onDragBegin, &Self::HandleBubbleSpawnerDragBegin);
    toggle(draggableBubbleSpawner->onDragEnd, &Self::HandleBubbleSpawnerDragEnd);
  }
}

void MagicXylophoneSceneController::HandleTransitionIn() {
  Base::HandleTransitionIn();
  AddTimeoutHandlers(Touchables());
  // Connected per visit and removed in HandleTransitionAway. Connected twice, one tap would flip
  // the music twice and change nothing.
  if (xylophone) xylophone->onTap.Add(this, &MagicXylophoneSceneController::HandleXylophoneTapped);
  for (Ref<AbstractActivityController> activity : Activities()) activity->ResetTimeout();
}

void MagicXylophoneSceneController::HandleTransitionInComplete() {
  Base::HandleTransitionInComplete();
  // Must be true before the first check comes, or RunBackOnScreen gives up and starts no other.
  // Stopping the old handle below leaves a single chain of checks.
  isActive = true;
  if (bucket) PlaySound(SFX::ath_magicxylophone_bucket_bubbles_loop, bucket->GetNode());
  runBack.Stop();
  runBack = StartRoutine(Utils::DoAfter(FirstRunBackCheck, {this, &MagicXylophoneSceneController::RunBackOnScreen}));
}

void MagicXylophoneSceneController::HandleTransitionAway() {
  Base::HandleTransitionAway();
  // Cleared before the rest is taken down, so that a figure going out of view from now on is not
  // called back.
  isActive = false;
  runBack.Stop();
  for (Ref<AbstractActivityController> activity : Activities()) activity->CancelTimeout();
  if (xylophone) xylophone->onTap.Remove(this, &MagicXylophoneSceneController::HandleXylophoneTapped);
  RemoveTimeoutHandlers(Touchables());
  if (bucket) StopSound(SFX::ath_magicxylophone_bucket_bubbles_loop, bucket->GetNode());
}

}  // namespace KanvoVesko::AroundTheHouse
