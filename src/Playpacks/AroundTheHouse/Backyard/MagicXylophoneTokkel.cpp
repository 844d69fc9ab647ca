/*
 * Drives a backyard figure, which walks to chores, stops when time stops, reacts to water, suds
 * and puddles, and falls to the ground when let go. The reactions to water, suds and thawing all
 * return to GoToActivity through their callbacks, and it decides what comes next. Freeze sets
 * isFrozenNow, which most entry points ask first: a frozen figure on its feet takes no new action,
 * yet it can still be dragged and can still fall. A fall is marked by fallToken, and actions asked
 * for meanwhile wait for the landing. Countdowns such as the mud's fade keep a handle that is
 * stopped before the next start, so each runs once at a time.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"

#include "activity/foam/FoamBubbles.h"
#include "activity/water/PouringTarget.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "engine/navigation/NavMesh.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "figures/actions/Gestures.h"
#include "figures/face/EyeBlinks.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

using namespace Tokkels;
using Wenmoor::GameUtils::Easing::Back::Out;

// The frozen bounds are lower, so a figure that stands still blinks more often.
constexpr float FrozenBlinkMin = 0.8f, FrozenBlinkMax = 2, BlinkMin = 3, BlinkMax = 5;
constexpr float HopHeight = 0.3f;
constexpr float JoinDelayMin = 0.2f, JoinDelayMax = 0.6f, JoinRunningDistance = 0.2f;
// Shares of the full strength. Water takes mud from 1 to 0.66, 0.32 and then 0, so the third
// complete fade cleans it; suds need four.
constexpr float WaterMudFade = 0.34f, SudsMudFade = 0.25f;
constexpr float LookRayLength = 100, FloorReach = 3;

}  // namespace

// ---- Lifetime

void MagicXylophoneTokkel::OnStart() {
  KanvoZorbinTokkel::OnStart();
  eyeBlinking = Get<EyeBlinks>();
  if (pouringCollision) pouringCollision->onHandleHitByWater.Add(this, &MagicXylophoneTokkel::HandleHitByWater);
  for (Ref<Effects::CustomSudsParticleSpawner> spawner : particleSpawners) {
    spawner->onParticleSpawned.Add(this, &MagicXylophoneTokkel::HandleBubbleSpawned);
  }
  isWaterReactionAvailable = true;
  // FrozenTime is 1 while time runs and 0 while it stands still, the two values Freeze switches
  // between.
  AnimationDriver()->SetFloat(BackyardAnimationId::FrozenTime, 1);
  if (footstepSplash) footstepSplash->OnColliderExit.Add(this, &MagicXylophoneTokkel::HandleFootLeftPuddle);
  isLaughingAvailable = true;
  // Work begins last, when the handlers and flags above are in place.
  GoToActivity();
}

void MagicXylophoneTokkel::OnDestroy() {
  // Undoes the connections made in OnStart before the base class cleans up.
  if (pouringCollision) pouringCollision->onHandleHitByWater.Remove(this, &MagicXylophoneTokkel::HandleHitByWater);
  for (Ref<Effects::CustomSudsParticleSpawner> spawner : particleSpawners) {
    if (spawner) spawner->onParticleSpawned.Remove(this, &MagicXylophoneTokkel::HandleBubbleSpawned);
  }
  if (footstepSplash) footstepSplash->OnColliderExit.Remove(this, &MagicXylophoneTokkel::HandleFootLeftPuddle);
  KanvoZorbinTokkel::OnDestroy();
}

void MagicXylophoneTokkel::OnTick() {
  // Frozen, the base's whole tick is left out and only the weights of the hand layers are kept up
  // to date.
  if (isFrozenNow) return UpdateHandLayersWeights();
  KanvoZorbinTokkel::OnTick();
}

float MagicXylophoneTokkel::MinDragHeight() const { return GetDragSettings()->minDragHeight; }

// ---- Work

void MagicXylophoneTokkel::GoToActivity(Ref<AbstractActivityController> activity, bool shouldDropItems) {
  // A refused request is dropped, not stored. HandleTokkelDragEnd and ReactToUnfreezing ask again
  // later.
  if (isFrozenNow || IsDragging() || IsInAir()) return;
  const Ref<Camera> camera = GetTouchInput()->InputCamera() ? GetTouchInput()->InputCamera() : MainCam();
  // No activity means a turn to the camera and a wave in place of a walk.
  if (!activity && camera) {
    const Ref<Node> eye = camera->GetNode();
    TurnTo(eye->Position(), {this, [this, eye] { WaveAt(eye); }});
  }
  if (shouldDropItems) DropHeldItems(true);
  if (!activity) return;
  // Only an activity with a place to walk to can be joined this way. For another one the call ends
  // here, after the items were dropped.
  const auto* destination = dynamic_cast<const IDestinationActivity*>(&*activity);
  if (!destination) return;
  const Ref<Node> target = destination->ActivityTargetPosition();
  // The random wait keeps figures that GetBackToWork sends together from setting off in step. The
  // conditions are asked again after it, because time may have stopped in between.
  DoAfter(Random::Range(JoinDelayMin, JoinDelayMax),
          {this,
           [this, activity, target] {
             if (isFrozenNow || !activity || !target) return;
             const Vec3 goal = WithY(target->Position(), MinDragHeight());
             GoToDestination(goal,
                             {this,
                              [this, activity] {
                                if (!activity) return;
                                // Coming back to the activity it already has, the figure enters it
                                // again directly, since there is no change of activity to make.
                                if (CurrentActivity() == activity) {
                                  activity->HandleActivityEnter(this);
                                } else {
                                  SetCurrentActivity(activity);
                                }
                              }},
                             JoinRunningDistance);
           }},
          true);
}

void MagicXylophoneTokkel::GoToActivity() {
  if (isFrozenNow || IsDragging() || IsInAir()) return;
  // Full hands come first: the chore that goes with the held item starts where the figure stands,
  // and no other work is sought. With empty hands it returns to its present activity. Without one
  // it asks the scene, which answers by calling the other GoToActivity.
  if (!HeldBricks().empty()) {
    if (backyard) {
      if (const auto chore = backyard->GetPropActivity(this)) chore->HandleActivityEnter(this);
    }
    return;
  }
  if (CurrentActivity()) return GoToActivity(CurrentActivity(), true);
  if (backyard) backyard->GetBackToWork();
}

void MagicXylophoneTokkel::DropHeldItems(bool triggerEvents) {
  for (Ref<BrickConnectivity> held : HeldBricks()) {
    if (!held) continue;
    // The brick has to be loosened from the hand before it is sent home. One without
    // ReturnToOrigin is just let go.
    held->Disconnect(triggerEvents);
    if (const auto home = held->Get<ReturnToOrigin>()) home->Return();
  }
}

void MagicXylophoneTokkel::Flee(Vec3 fleePosition, float minRunningDistance, Callback<> callback) {
  GoToDestination(WithY(fleePosition, MinDragHeight()), callback, minRunningDistance);
}

// ---- Freezing

void MagicXylophoneTokkel::Freeze(bool isFrozen) {
  // Set first, because WobbleRoutine runs only while it is true and GoToActivity refuses to act
  // until it is false.
  isFrozenNow = isFrozen;
  const Ref<Animator> animator = AnimationDriver();
  animator->SetBool(BackyardAnimationId::IsFrozen, isFrozen);
  animator->SetFloat(BackyardAnimationId::FrozenTime, isFrozen ? 0 : 1);
  wobbleCoroutine.Stop();
  // An unfinished hop has to land before the IsInAir tests below, which would otherwise take it
  // for a fall.
  StopHop();

  const auto looking = Get<MagicXylophoneLookingController>();
  if (isFrozen) {
    if (spartickles) spartickles->Play();
    if (eyeBlinking) eyeBlinking->BlinkOccasionally(FrozenBlinkMin, FrozenBlinkMax);
    animator->SetFloat(AnimationId::WalkSpeed, 0);
    if (const Ref<Camera> camera = Camera::Main()) {
      const Vec3 toCamera = camera->GetNode()->Position() - Position();
      // Level, so that it faces the camera upright.
      const Vec3 level = WithY(toCamera, MinDragHeight());
      if (level != Zero) GetNode()->SetRotation(LookRotation(level));
    }
    // Taken after the turn to the camera, so the figure wobbles around the pose that faces it and
    // gets that pose back when it thaws.
    unfrozenRotation = GetNode()->Rotation();
    if (IsInAir()) {
      wobbleCoroutine = StartRoutine(WobbleRoutine());
    } else {
      // The wobble waits for the hop's end. In the air there is no hop, as it would move the
      // figure against its fall.
      hopCoroutine = StartRoutine(HopRoutine({this, [this] { wobbleCoroutine = StartRoutine(WobbleRoutine()); }}));
    }
    if (NavAgent()->IsEnabled()) NavAgent()->SetDestination(WithY(Position(), MinDragHeight()));
    // The interrupt below names the base class because the one in this class ignores a frozen
    // figure.
    GetNavigation()->Stop();
    // A walk ends only with its token, and would call back once it finds itself stuck. A jump or a fall goes on, so
    // that nobody is left hanging in the air.
    if (!IsInAir()) KanvoZorbinTokkel::InterruptCurrentAction();
    if (looking) {
      looking->StopLookAround();
      looking->AdditionalHorizontalLookDirection(Random::Range(-0.3f, 0.3f));
    }
  } else {
    if (spartickles) spartickles->Stop();
    if (eyeBlinking) eyeBlinking->BlinkOccasionally(BlinkMin, BlinkMax);
    // A wobble stopped halfway leaves the figure tilted, and this sets it upright again.
    GetNode()->SetRotation(unfrozenRotation);
    ReactToUnfreezing();
    if (looking) looking->LookAround();
  }
  // Comes last, so that listeners meet the figure in its new state. The scene controller, for one,
  // asks IsFrozen before it turns off the hose or the watering can.
  OnFrozen.Invoke(this);
}

void MagicXylophoneTokkel::ReactToUnfreezing() {
  // A figure in a hand or in the air gets no reaction. After a drag, HandleTokkelDragEnd sees to
  // its work.
  if (IsDragging() || IsInAir()) return;
  // The wait of up to 0.3 s spreads the reactions when several figures thaw together. Whether it
  // falls or freaks out, the same callback takes it back to work.
  DoAfter(Random::Range(0.f, 0.3f),
          {this,
           [this] {
             const Callback<> backToWork{this, [this] { GoToActivity(); }};
             if (Random::Range(0.f, 1.f) <= UnfrozenFallChance) {
               PerformAction(std::make_shared<MagicXylophoneBasicFallAction>(false), backToWork);
             } else {
               FreakOut(FreakOutAction::Seconds, false, backToWork);
             }
           }},
          true);
}

Routine MagicXylophoneTokkel::HopRoutine(Callback<> callback) {
  const float duration = Random::Range(0.2f, 0.4f);
  // On a brick it hops on the brick: from the ground's height it would sink into it, still attached.
  const Vec3 base = GetBrickConnectivity()->IsAttached() ? Position() : WithY(Position(), MinDragHeight());
  // Kept for StopHop, which in mid-hop could not tell from the position where the hop began.
  hopBase = base;
  for (float t = 0; t <= duration; t += Time::Delta()) {
    GetNode()->SetPosition(base + Up * Utils::Sin(t / duration, 1, HopHeight));
    co_await NextFrame();
  }
  // The loop's last frame comes somewhat before the end, so the landing is set exactly before the
  // callback starts the wobble.
  GetNode()->SetPosition(base);
  callback();
}

// A hop cut short lands at once: left in the air, the figure would count as in the air for good, and never go back
// to work.
void MagicXylophoneTokkel::StopHop() {
  if (!hopCoroutine.IsRunning()) return;
  hopCoroutine.Stop();
  // On a brick only the node is moved. On the ground the navigation agent must be placed with it.
  if (GetBrickConnectivity()->IsAttached()) {
    GetNode()->SetPosition(hopBase);
  } else {
    GetNavigation()->PlaceAgent(hopBase, true);
  }
}

Routine MagicXylophoneTokkel::WobbleRoutine() {
  // Asked only between two swings. Freeze and HandleDragBegin stop the routine through its handle
  // and do not wait for this.
  while (isFrozenNow) {
    const float duration = Random::Range(5.f, 6.5f);
    const float tiltX = Random::Range(2.f, 3.5f) * Utils::SignedRandomValue();
    const float tiltZ = Random::Range(3.5f, 6.f) * Utils::SignedRandomValue();
    for (float t = 0; t <= duration; t += Time::Delta()) {
      // The easing runs from 0 to 1, so the sine starts and ends at 0 and the figure upright. On
      // the way it overshoots 1, which tips the figure a little to the other side: at 1.1 the sine
      // is about -0.31, and a tilt of 3 becomes -0.93.
      const float a = std::sin(Out(t / duration) * Pi);
      GetNode()->SetRotation(unfrozenRotation * Euler(a * tiltX, 0, a * tiltZ));
      co_await NextFrame();
    }
    GetNode()->SetRotation(unfrozenRotation);
    co_await WaitForSeconds(Random::Range(0.8f, 1.4f));
  }
}

// Nor can anything but a finger stop a fall: cut short, the figure would hang in the air for good.
void MagicXylophoneTokkel::InterruptCurrentAction() {
  // A drag lifts the ban for a figure in the air, but not for a frozen one. Freeze therefore goes
  // to the base class directly.
  if (isFrozenNow || (IsInAir() && !IsDragging())) return;
  KanvoZorbinTokkel::InterruptCurrentAction();
}

// A chore's turn or walk asked for as it is let go would take the place of its fall, and leave it hanging in the air:
// what it is asked to do waits until it stands again.
void MagicXylophoneTokkel::PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) {
  if (IsFallingToPosition()) {
    StartRoutine(AfterTheFall(std::move(action), callback));
    return;
  }
  // A frozen figure on its feet drops the action and never calls back, so no caller may count on
  // the callback.
  if (!isFrozenNow || IsInAir()) KanvoZorbinTokkel::PerformAction(std::move(action), callback);
}

// The token alone is not enough: once another action has replaced the fall, the figure no longer
// counts as falling.
bool MagicXylophoneTokkel::IsFallingToPosition() const { return fallToken && IsPerformingAction(*fallToken); }

// A finger that takes it in the meantime has the last word.
Routine MagicXylophoneTokkel::AfterTheFall(std::shared_ptr<ITokkelAction> action, Callback<> callback) {
  // The ticket lets only the latest request through. Of two made during one fall, the first holds
  // 1 and the second 2, and after the landing the counter stands at 2, so the first gives up. The
  // token drops both if another action has begun by then.
  const int token = ContinueCurrentAction(), ticket = ++actionsAwaitingLanding;
  while (IsFallingToPosition()) co_await NextFrame();
  if (IsPerformingAction(token) && ticket == actionsAwaitingLanding) PerformAction(std::move(action), callback);
}

// Frozen, it still falls where it is put down, from the air or along the ground: let go on the ground beyond where
// the family walk, at the lawn's front corner on a narrow screen, it stayed there behind the carousel's arrow.
void MagicXylophoneTokkel::FallToPosition(Vec3 position, Callback<> callback) {
  // An earlier fall is forgotten. The base's PerformAction is called because the one here would
  // drop the fall of a frozen figure that stands on the ground.
  fallToken.reset();
  KanvoZorbinTokkel::PerformAction(
      std::make_shared<MagicXylophoneFallToPositionAction>(WithY(position, MinDragHeight())), callback);
}

void MagicXylophoneTokkel::WaveAt(Ref<Node> target, Callback<> callback) {
  if (!isFrozenNow) KanvoZorbinTokkel::WaveAt(target, callback);
}

// ---- Dragging

void MagicXylophoneTokkel::HandleDragBegin(PointerEvent pointer) {
  // A running wobble would overwrite the rotation that the drag sets.
  wobbleCoroutine.Stop();
  hopCoroutine.Stop();  // the finger has it
  // Frozen, the interrupt is ignored, so whatever it did goes on when time runs again.
  KanvoZorbinTokkel::HandleDragBegin(pointer);
  if (isFrozenNow) GetNode()->SetRotation(GetDragSettings()->DragRotation());
}

void MagicXylophoneTokkel::HandleDragLateUpdate(PointerEvent pointer) {
  // While time runs the base class does the whole drag. Frozen, the figure ends each frame in one
  // of three ways: attached or snapping to a brick, standing on the ground behind the finger, or
  // held at the finger with its agent off.
  if (!isFrozenNow) return KanvoZorbinTokkel::HandleDragLateUpdate(pointer);
  const Vec3 dragPosition = EvaluateDragPosition(pointer->position);
  const Quat dragRotation = GetDragSettings()->DragRotation();
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  // Moved first, because the connection check and the ray below both go by where the figure is
  // now.
  GetNode()->SetPosition(dragPosition);
  body->UpdateConnectivityCheck(pointer, GetTouchInput()->InputCamera());
  if (body->IsSnapping() || body->IsAttached()) {
    NavAgent()->SetEnabled(false);
    return;
  }
  // The ground under the finger, as the camera sees it through the figure.
  std::optional<Vec3> ground;
  if (const Ref<Camera> camera = MainCam()) {
    const Vec3 origin = camera->GetNode()->Position();
    const Vec3 toFigure = Position() - origin;
    // A vector without length cannot be normalised, so a figure at the camera's own position gets
    // a zero direction.
    const Vec3 direction = Magnitude(toFigure) < 0.00001f ? Zero : Normalized(toFigure);
    if (const auto hit = Physics::Raycast(Ray(origin, direction), LookRayLength, dragWalkableLayerMask)) {
      // A hit counts only with navigable ground within 3 of it. Otherwise the figure stays at the
      // finger.
      ground = NavMesh::NearestPoint(hit->point, FloorReach, GetNavigation()->AreaMask());
    }
  }
  if (ground) {
    GetNode()->SetRotation(dragRotation);
    GetNavigation()->PlaceAgent(*ground, false);
    body->ResetClickAnimation();
  } else {
    NavAgent()->SetEnabled(false);
    GetNode()->SetPositionAndRotation(dragPosition, dragRotation);
  }
  SetHasWaitedOneFrame(true);
  EvaluateDragVelocity();
}

void MagicXylophoneTokkel::HandleDragEnd(PointerEvent pointer) {
  // The pose it is let go in is the one it keeps when time runs again.
  if (isFrozenNow) unfrozenRotation = GetNode()->Rotation();
  // The base may let the figure fall from here, so the pose is stored before this call and the
  // wobble starts after it.
  KanvoZorbinTokkel::HandleDragEnd(pointer);
  if (isFrozenNow) wobbleCoroutine = StartRoutine(WobbleRoutine());
}

// ---- Water, suds and footprints

void MagicXylophoneTokkel::HandleHitByWater(Ref<Node>) {
  // During the cooldown a splash has no effect at all, not even on the mud.
  if (isFrozenNow || !isWaterReactionAvailable) return;
  waterCooldown.Stop();
  waterCooldown = StartRoutine(WaterCooldownRoutine());
  FreakOut(FreakOutAction::Seconds, true, {this, [this] { GoToActivity(); }});
  FadeAllMud(WaterMudFade);
}

Routine MagicXylophoneTokkel::WaterCooldownRoutine() {
  isWaterReactionAvailable = false;
  // The pegs are switched off and on together with the reaction. Stopping this routine halfway
  // would leave them off, but HandleHitByWater restarts it only after it has finished.
  for (Ref<Peg> peg : holdingPegs) {
    if (peg) peg->SetEnabled(false);
  }
  co_await WaitForSeconds(freakoutCooldown);
  isWaterReactionAvailable = true;
  for (Ref<Peg> peg : holdingPegs) {
    if (peg) peg->SetEnabled(true);
  }
}

void MagicXylophoneTokkel::HandleBubbleSpawned() {
  // Each new bubble starts the countdown again, so the figure shakes itself ShakeOffDelay seconds
  // after the last one.
  shakeOffCoroutine.Stop();
  shakeOffCoroutine = StartRoutine(AfterSeconds(ShakeOffDelay, {this, &MagicXylophoneTokkel::ShakeOffBubbles}));
  // Stands before the test below, so suds also clean a figure that is frozen or dragged. A fade of
  // 0.25 lasts 0.75 s and ignores others meanwhile, so a burst of bubbles counts as one.
  FadeAllMud(SudsMudFade);
  if (IsDragging() || IsInAir() || isFrozenNow || !isLaughingAvailable) return;
  laughCooldown.Stop();
  laughCooldown = StartRoutine(LaughCooldownRoutine());
  Laugh(false);
}

Routine MagicXylophoneTokkel::LaughCooldownRoutine() {
  isLaughingAvailable = false;
  co_await WaitForSeconds(laughingCooldown);
  isLaughingAvailable = true;
}

void MagicXylophoneTokkel::ShakeOffBubbles() {
  // While time stands still the bubbles stay on, and the figure looks again after another delay.
  if (isFrozenNow) {
    shakeOffCoroutine = StartRoutine(AfterSeconds(ShakeOffDelay, {this, &MagicXylophoneTokkel::ShakeOffBubbles}));
    return;
  }
  if (shakeOffBubbleParticleSystem) shakeOffBubbleParticleSystem->Play();
  Cheer(false, {this, [this] { GoToActivity(); }});
  for (Ref<Effects::CustomSudsParticleSpawner> spawner : particleSpawners) {
    if (!spawner) continue;
    // Recycling can change the spawner's own list, so the loop goes over a snapshot.
    for (Ref<Effects::CustomSudsParticle> bubble : Snapshot(spawner->Particles())) {
      if (bubble && bubble->IsActive()) spawner->RecycleParticle(bubble);
    }
  }
}

void MagicXylophoneTokkel::HandleFootLeftPuddle() {
  if (!footstepTrail) return;
  footstepTrail->SetIsActive(true);
  // Each further step out of a puddle starts the time again, so the footprints end
  // muddyClearTrigger seconds after the last one.
  muddyClearedCoroutine.Stop();
  muddyClearedCoroutine = StartRoutine(AfterSeconds(muddyClearTrigger, {this, [this] {
                                                                          if (footstepTrail)
                                                                            footstepTrail->SetIsActive(false);
                                                                        }}));
}

Routine MagicXylophoneTokkel::AfterSeconds(float seconds, Callback<> callback) {
  co_await WaitForSeconds(seconds);
  callback();
}

// ---- Mud

void MagicXylophoneTokkel::SetMuddyLevel(int amount) {
  mudAmount = amount;
  for (Ref<MagicXylophoneMuddyComponent> part : muddyComponents) part->SetMuddyAmount(amount);
  RestartMudFade();
}

void MagicXylophoneTokkel::IncreaseMuddyLevel() {
  mudAmount = (mudAmount + 1) % maxMudAmount;
  for (Ref<MagicXylophoneMuddyComponent> part : muddyComponents) part->IncreaseMuddyAmount();
  RestartMudFade();
}

void MagicXylophoneTokkel::DecreaseMuddyLevel() {
  mudAmount = std::max(mudAmount - 1, 0);
  for (Ref<MagicXylophoneMuddyComponent> part : muddyComponents) part->DecreaseMuddyAmount();
  RestartMudFade();
}

void MagicXylophoneTokkel::RestartMudFade() {
  // Each change of level puts off the full fade. When it comes, an amount of 1 reaches strength 0
  // from whatever strength is left and takes 3 s, after which each part resets its own level. A
  // part that is already fading ignores it.
  fadeMudCoroutine.Stop();
  fadeMudCoroutine = StartRoutine(AfterSeconds(MudFadeDelay, {this, [this] { FadeAllMud(1); }}));
}

void MagicXylophoneTokkel::FadeAllMud(float amount) {
  for (Ref<MagicXylophoneMuddyComponent> part : muddyComponents) {
    if (part) part->FadeAmount(amount);
  }
}

// ---- Looking

void MagicXylophoneLookingController::OnCreate() {
  LookingController::OnCreate();
  tokkel = Get<MagicXylophoneTokkel>();
}

void MagicXylophoneLookingController::OnLateTick() {
  // Frozen, the head keeps the angle that Freeze gave it.
  if (tokkel && tokkel->IsFrozen()) return;
  LookingController::OnLateTick();
}

void MagicXylophoneLookingController::AdditionalHorizontalLookDirection(float extra) {
  const Ref<Animator> driver = animator ? animator : Get<Animator>();
  if (!driver) return;
  // Added to the present value: a head at 0.2 with an extra of -0.3 ends at -0.1.
  driver->SetFloat(AnimationId::HeadRotation_Horizontal,
                   driver->GetFloat(AnimationId::HeadRotation_Horizontal) + extra);
}

// ---- Falling

void MagicXylophoneFallToPositionAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  // The routine needs the figure's fallToken and frozen state, so a figure of another kind is
  // refused with an error.
  const Ref<MagicXylophoneTokkel> backyardFigure = figure->Get<MagicXylophoneTokkel>();
  if (!backyardFigure) throw Error("MagicXylophoneFallToPositionAction needs a MagicXylophoneTokkel");
  figure->StartRoutine(FallRoutine(backyardFigure, onComplete));
}

Routine MagicXylophoneFallToPositionAction::FallRoutine(Ref<MagicXylophoneTokkel> figure, Callback<> onComplete) {
  const int token = figure->SetupNewAction();
  // From here on IsFallingToPosition is true and other actions wait for the landing.
  figure->fallToken = token;
  const Ref<Animator> animator = figure->AnimationDriver();
  const Vec3 start = figure->Position();
  const float duration = Utils::CalculateFallDuration(std::abs(targetFallPosition.y - start.y), Gravity);
  // With the agent off, navigation does not hold the figure to the ground during the fall.
  // PlaceAgent takes over at the landing.
  figure->NavAgent()->SetEnabled(false);
  if (!figure->IsFrozen()) animator->SetBool(AnimationId::IsFalling, true);

  for (float t = 0; t < duration && figure->IsPerformingAction(token); t += Time::Delta()) {
    const float d = Clamp01(t / duration);
    const Vec3 across = Lerp(start, targetFallPosition, d);
    // The way across is even, but the height follows the square of the time. Falling from 4 to 0,
    // the figure is halfway across at half the time and only down to 3.
    const float height = Lerp(start.y, targetFallPosition.y, Clamp01(Easing::Quadratic::In(d)));
    figure->GetNode()->SetPosition(WithY(across, height));
    co_await NextFrame();
  }
  if (!figure->IsFrozen()) animator->SetBool(AnimationId::IsFalling, false);
  // A newer fall may have stored its own token by now, and that one must stay.
  if (figure->fallToken == token) figure->fallToken.reset();
  // Replaced by another action, the fall neither places the figure nor calls back.
  if (!figure->IsPerformingAction(token)) co_return;
  if (!figure->IsFrozen()) animator->SetTrigger(AnimationId::Fall);
  figure->GetNavigation()->PlaceAgent(targetFallPosition, true);
  // No speed is left over, and the previous position becomes the landing place, so the fall does
  // not carry on as movement.
  figure->SetLocalVelocity(Zero);
  figure->SetPreviousLocalPosition(figure->GetNode()->LocalPosition());
  onComplete();
}

}  // namespace KanvoVesko::AroundTheHouse
