/*
 * Moves the car along its lanes and plays its part at stops. While it drives, three sources move
 * it, told apart by drivingState: taps, swipes and lane taps start a navigation run through
 * TapPlayMovement, a drag places the car in SetPositionAndRotation, and an idle car drifts back in
 * OnLateTick. CancelMovement hands the car to the scene and EnableMovement takes it back; the
 * steps between switch colliders and run the petrol gauge. Each kind of motion keeps one routine
 * handle, and stopping a routine also drops the callback at its end, so whoever stops one must
 * leave drivingState right.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTraffic.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using Stops = AbstractDriveTimeOneShotBackground::StoppingTypes;
const AnimatorId Lean("Lean"), BoostTrigger("Boost"), TimeoutTrigger("Timeout"), SmallWobbleTrigger("SmallWobble"),
    LargeWobbleTrigger("LargeWobble");

// How far a tap leaps, and a lane change drops back.
constexpr float ForwardTapDistance = 2.5f, LaneChangeDropBack = 2;
// The trailing offset's range, and how long it holds at its farthest.
constexpr float MaxPositionOffset = 2.6f, OffsetHold = 2;
// Where a petrol stop's gauge starts, and how long after arriving it shows.
constexpr float PetrolStopFill = 0.3f, GaugeRevealDelay = 3;

Ref<DriveTimeSceneController> Scene() { return DriveTimeSceneController::Instance(); }

}  // namespace

// ---- Lifetime

void DriveTimeCar::OnCreate() {
  BaseDraggable3DVehicle::OnCreate();
  isBoostAvailable = true;
  drivingState = DrivingStates::Idle;
  // The agent only supplies the position; the rotation belongs to RotateTo and the drag, which the
  // agent would otherwise work against.
  navAgent->turnsNode = false;
  swippable = Get<DriveTimeSwipable>();
  for (Ref<DriveTimeLane> lane : lanes) {
    lane->onTap.Add(this, &DriveTimeCar::HandleLaneTapped);
    lane->onDragBegin.Add(this, &DriveTimeCar::HandleLaneDragBegin);
  }
  if (swippable) swippable->onSwipe.Add(this, &DriveTimeCar::HandleSwipe);
  // The swipe input, the petrol cap and the trigger are optional, and a car lacking one merely
  // misses that behaviour.
  if (petrolCapBrickConnectivity) {
    petrolCapBrickConnectivity->onOtherBrickConnected.Add(this, &DriveTimeCar::HandlePetrolHoseConnected);
    petrolCapBrickConnectivity->onOtherBrickDisconnected.Add(this, &DriveTimeCar::HandlePetrolHoseDisconnected);
  }
  if (trigger) {
    trigger->triggerStayEvent.Add(this, &DriveTimeCar::HandleTriggerStay);
    trigger->triggerExitEvent.Add(this, &DriveTimeCar::HandleTriggerExit);
  }
}

void DriveTimeCar::OnStart() {
  SetColliders(true);
  // The field and the bus are set to 1 together, because PitchRoutine takes currentPitch as its
  // starting value and never reads the bus.
  currentPitch = 1;
  Audio::SoundPlayer::Instance()->PitchShift(enginePitchBus, 1);
  EnableMovement();
}

bool DriveTimeCar::IsFilled() const { return chargingUI && chargingUI->IsFilled(); }

// The groups are opposites: one call switches one on and the other off, so driving and stopping
// colliders are not active together.
void DriveTimeCar::SetColliders(bool driving) {
  if (drivingColliderGroup) drivingColliderGroup->SetActive(driving);
  if (stoppingColliderGroup) stoppingColliderGroup->SetActive(!driving);
}

// ---- The stop cycle

void DriveTimeCar::EnableMovement() {
  SetTappable(true);
  SetDraggable(true);
  // The agent must be on again before the car can move, as both the drift and the drag return
  // early while it is off. Idle then lets the drift begin.
  navAgent->SetEnabled(true);
  drivingState = DrivingStates::Idle;
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->StartFreeSpinning();
}

// The engine's pitch, the boost's cooldown and the lean carry on. A stopped run doesn't reach its
// end callback, so it won't set Idle; the caller sets the state.
void DriveTimeCar::StopMoving() {
  movementRoutine.Stop();
  rotationRoutine.Stop();
  offsetRoutine.Stop();
}

void DriveTimeCar::CancelMovement() {
  StopMoving();
  // Cancelling the touch can run HandleDragEnd, which may set Idle, so the state below is set only
  // afterwards.
  GetTouchInput()->CancelTouch(true);
  // The drag's end, just run, turns the car back; from here on the scene steers it.
  StopMoving();
  SetTappable(false);
  SetDraggable(false);
  navAgent->SetEnabled(false);
  movementIntention = 0;
  // Override keeps OnLateTick from drifting the car back while the scene moves it.
  drivingState = DrivingStates::Override;
  dragVelocity = Zero;
  // The wheels now turn by how the node really moves, instead of spinning freely as they do on the
  // road.
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->FollowTargetVelocity(GetNode());
  ResetLeanAnimation();
}

void DriveTimeCar::ArriveAtStoppingArea() {
  // The gauge is emptied at every stop, whatever its type, so a tank filled earlier does not make
  // IsFilled true here. A petrol stop then raises it to 0.3.
  if (chargingUI) chargingUI->SetFillAmount(0);
  drivingState = DrivingStates::Stopped;
  SetColliders(false);
  const auto scene = Scene();
  const auto stop = scene ? scene->ActiveStoppingBackground() : nullptr;
  if (!chargingUI || !stop || stop->StoppingType() != Stops::Petrol) return;
  chargingUI->SetFillAmount(PetrolStopFill);
  gaugeRoutine.Stop();
  // The gauge shows itself after 3 seconds if nobody has connected the hose; a hose put in earlier
  // stops this routine and shows the gauge at once.
  gaugeRoutine = StartRoutine(Utils::DoAfter(GaugeRevealDelay, {this, [this] {
                                                                  if (!chargingUI->IsActive && !chargingUI->IsFilled())
                                                                    chargingUI->Reveal({});
                                                                }}));
}

void DriveTimeCar::LeaveStoppingArea() {
  // Stopped before the hiding: leaving 2 seconds after arrival, the gauge would otherwise pop up a
  // second later on the road.
  gaugeRoutine.Stop();
  if (chargingUI) chargingUI->HideUI();
  SetColliders(true);
}

void DriveTimeCar::OvertakingGreyNomad() {
  // Setting the flag gets past a running cooldown, though a held-up car still won't boost. Boost
  // uses the flag up again, so the second Boost inside ForwardTap's run does nothing, while the
  // leap itself does not depend on the flag.
  isBoostAvailable = true;
  Boost();
  ForwardTap();
}

void DriveTimeCar::HandleTimeout() {
  // This prompt is for a car that can't be driven at the moment; an interactive one ignores it.
  if (IsInteractive()) return;
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->FollowTargetVelocity(group ? group : GetNode());
  if (animator) animator->SetTrigger(TimeoutTrigger);
}

void DriveTimeCar::SmallWobble() {
  if (animator) animator->SetTrigger(SmallWobbleTrigger);
}

void DriveTimeCar::LargeWobble() {
  if (const auto scene = Scene()) scene->PlaySound(GoForADrive_AudioID::SFX::gfd_drivetime_car_shakes, GetNode());
  if (animator) animator->SetTrigger(LargeWobbleTrigger);
}

void DriveTimeCar::TimeoutAudio() {
  if (const auto scene = Scene()) {
    scene->PlaySound(GoForADrive_AudioID::SFX::gfd_drivetime_fennick_car_prompt_movement, GetNode());
  }
}

void DriveTimeCar::ChargingUITimeout() {
  if (chargingUI) chargingUI->Timeout();
}

// ---- Refuelling

void DriveTimeCar::HandlePetrolHoseConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {
  // A full tank is not filled again, but the resume event and the wobble below happen on every
  // connection.
  if (chargingUI && !chargingUI->IsFilled()) {
    // The delayed reveal is no longer needed, since the gauge is brought up here.
    gaugeRoutine.Stop();
    if (chargingUI->IsActive) {
      chargingUI->Filled({});
    } else {
      chargingUI->Reveal({});
    }
    chargingUI->StartFilling(1, {this, &DriveTimeCar::HandleFilledComplete});
  }
  if (const auto scene = Scene()) scene->TriggerCustomEvent(resumePetrolRefill, GetNode());
  LargeWobble();
}

void DriveTimeCar::HandlePetrolHoseDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {
  if (chargingUI) chargingUI->StopFilling();
  if (const auto scene = Scene()) scene->TriggerCustomEvent(pausePetrolRefill, GetNode());
  SmallWobble();
}

// Hidden, the gauge is switched off too, and costs no drawing while the car drives.
void DriveTimeCar::HandleFilledComplete() {
  // The gauge goes away as the last step of its own ending, and this happens even without a scene,
  // when the cheer and the mark on the stop are skipped.
  chargingUI->Filled({chargingUI, &DriveTimeChargingUI::HideUI});
  const auto scene = Scene();
  if (!scene) return;
  scene->TokkelsCheer();
  if (const auto stop = scene->ActiveStoppingBackground()) stop->IsComplete = true;
}

// ---- The engine's pitch

void DriveTimeCar::ChangePitch(const std::string& busName, float targetPitch, float duration, Callback<> completion) {
  // One change runs at a time, from wherever the pitch is now, so there is no jump. The replaced
  // change never calls its completion, so an old return to 1 cannot cut into the new rise.
  pitchRoutine.Stop();
  pitchRoutine = StartRoutine(PitchRoutine(busName, targetPitch, duration, completion));
}

// The name is taken by value because the coroutine lives on past the call, when a reference to the
// caller's string might no longer hold.
Routine DriveTimeCar::PitchRoutine(std::string busName, float targetPitch, float duration, Callback<> completion) {
  const float start = currentPitch;
  for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
    // The pitch moves in a straight line: from 1 to 2 over 2 seconds, it is 1.25 after half a
    // second. A duration of 0 makes the share 1, so the single pass sets the target.
    currentPitch = start + Clamp01(duration > 0 ? elapsed / duration : 1) * (targetPitch - start);
    Audio::SoundPlayer::Instance()->PitchShift(busName, currentPitch);
    co_await NextFrame();
  }
  completion();
}

// ---- Boosts and leaps

void DriveTimeCar::Boost() {
  if (isCursed || !isBoostAvailable) return;
  isBoostAvailable = false;
  if (animator) animator->SetTrigger(BoostTrigger);
  // Drags and overtaking can make a boost available early, while the last cooldown still runs.
  // Left alone, one with a second to go would free the next boost after that second.
  boostCooldownRoutine.Stop();
  boostCooldownRoutine = StartRoutine(Utils::DoAfter(boostCooldown, {this, [this] { isBoostAvailable = true; }}));
  ChangePitch(enginePitchBus, fastPitch, 2, {this, [this] { ChangePitch(enginePitchBus, 1, 2.2f); }});
  // The driving line is kept back while the triumph line plays, so the two voices don't overlap.
  if (const auto scene = Scene(); scene && !scene->IsPlayingSound(GoForADrive_AudioID::VO::emb_koshel_triumph)) {
    scene->PlaySound(GoForADrive_AudioID::VO::emb_koshel_driving, GetNode());
  }
  OnBoost.Invoke();
}

// The boost's cooldown also spaces the taps out.
void DriveTimeCar::HandleTap(PointerEvent) {
  if (!isCursed && isBoostAvailable) ForwardTap();
}

void DriveTimeCar::ForwardTap() {
  // The leap is 2.5 along the car's present heading, before the goal is fitted to the road and
  // lanes.
  if (IsInteractive()) TapPlayMovement(Position() + GetNode()->Forward() * ForwardTapDistance);
}

void DriveTimeCar::TapPlayMovement(Vec3 target) {
  if (!IsInteractive()) return;
  // Leaving Idle at once keeps OnLateTick from pulling the car back against the run.
  drivingState = DrivingStates::Tapping;
  Boost();
  // The drift after this run begins gently again, from speed 0.
  pullbackSpeed = 0;
  leanResetRoutine.Stop();
  offsetRoutine.Stop();
  // First the nearest point on the navigation mesh, then the car's own height, and last the lanes'
  // limits on z, so the height of the mesh or of the tap has no effect.
  const Vec3 goal = ClampToLanes(WithY(GetClosestPositionOnNavMesh(target, Infinity), Position().y));
  // The sign comes from the wished target, not the fitted goal. A lane change at the car's own x
  // drops back 2, so with the car facing right the direction is -1 and the intention -6, while a
  // forward tap gives 6.
  dragDirection = Dot(GetNode()->Forward(), target - Position()) >= 0 ? 1.f : -1.f;
  movementIntention = 6 * dragDirection;

  // The old run must end first, or its completion would set Idle while the new one is under way.
  movementRoutine.Stop();
  movementRoutine = StartRoutine(MovementRoutine(goal, {this, [this] {
                                                          drivingState = DrivingStates::Idle;
                                                          isSwippableMovement = false;
                                                          ResetLeanAnimation();
                                                        }}));
  // Longer runs turn more slowly, between 0.6 and 1.6 seconds: a distance of 2.5 gives 0.6, one of
  // 5.5 gives 0.6 + 0.5 = 1.1, and from 8 on it stays 1.6.
  const float turnTime = 0.6f + Clamp01((Distance(Position(), goal) - 3) / 5);
  // The point looked at is pushed to the right of the goal, so a larger offset makes a shallower
  // turn. The end of the turn brings the car back to its base rotation.
  RotateTo(LookRotation(goal + Right * rotaionTargetOffset - Position()), turnTime,
           {this, &DriveTimeCar::ResetRotation});
  // This replaces the pitch rise that Boost has just started with a quicker one, and runs even
  // when Boost did nothing.
  ChangePitch(enginePitchBus, fastPitch, 1.4f, {this, [this] { ChangePitch(enginePitchBus, 1, 1.8f); }});
}

Routine DriveTimeCar::MovementRoutine(Vec3 target, Callback<> completion) {
  navAgent->SetStopped(false);
  navAgent->SetDestination(target);
  // The agent gets a frame to take up the new destination before its remaining distance is read.
  co_await NextFrame();
  navAgent->stoppingDistance = 0.05f;
  while (navAgent->IsEnabled() && navAgent->RemainingDistance() >= navAgent->stoppingDistance) {
    ApplyLeanAnimation(target);
    co_await NextFrame();
  }
  // An agent switched off ends the loop too, but then the completion is skipped, so it can't put
  // Idle over the state set by whoever switched it off.
  if (navAgent->IsEnabled()) completion();
}

void DriveTimeCar::ResetRotation() { RotateTo(Euler(baseRotation), 1.2f, {}); }

void DriveTimeCar::RotateTo(Quat target, float duration, Callback<> completion) {
  // Ending the old turn also drops its follow-up, so an earlier leap's ResetRotation cannot pull
  // against the new turn.
  rotationRoutine.Stop();
  rotationRoutine = StartRoutine(RotationRoutine(target, duration, completion));
}

Routine DriveTimeCar::RotationRoutine(Quat target, float duration, Callback<> completion) {
  const Quat from = GetNode()->Rotation();
  // The blend runs from the rotation at the start, not from the current one, and slows towards the
  // end: at half the time the turn is three quarters done.
  co_await Utils::DoActionForDuration(duration, {this, [this, from, target](float t) {
                                                   GetNode()->SetRotation(Slerp(from, target, Eased(Ease::OutQuad, t)));
                                                 }});
  completion();
}

// ---- Lanes and swipes

int DriveTimeCar::CurrentLane() const {
  // With no lanes the result stays -1, which HandleSwipe checks for. With lanes at z 4, 0 and -4
  // and the car at 1.5, the distances are 2.5, 1.5 and 5.5, so it returns 1. On a tie the earlier
  // lane wins.
  int nearest = -1;
  for (int i = 0; i < CountOf(lanes); ++i) {
    if (nearest < 0 ||
        std::abs(Position().z - lanes[i]->ZOverride()) < std::abs(Position().z - lanes[nearest]->ZOverride())) {
      nearest = i;
    }
  }
  return nearest;
}

void DriveTimeCar::MoveToLane(Vec3 point, Ref<DriveTimeLane> lane) {
  // The lane decides z and the point only x: a tap at x 10 leads to x 8, so the car drops back a
  // little as it changes over.
  TapPlayMovement(Vec3(point.x, GetDragSettings()->minDragHeight, lane->ZOverride()) - Right * LaneChangeDropBack);
}

void DriveTimeCar::HandleSwipe(PointerEvent, float, TouchInput::SwipeDirection direction) {
  if (!IsInteractive()) return;
  const int lane = CurrentLane();
  if (lane < 0) return;
  using Direction = TouchInput::SwipeDirection;
  switch (direction) {
    case Direction::Right:
      // The flag must be set before the move: the end of the same touch may reach HandleDragEnd,
      // which would otherwise set Idle and turn the car back in the middle of the run. The run's
      // completion clears it.
      isSwippableMovement = true;
      ForwardTap();
      break;
    case Direction::Down:
      // Lanes are counted from the top, so down raises the index and up lowers it; at the
      // outermost lane the swipe is ignored and the flag left as it was.
      if (lane == CountOf(lanes) - 1) break;
      isSwippableMovement = true;
      MoveToLane(Position(), lanes[lane + 1]);
      break;
    case Direction::Up:
      if (lane == 0) break;
      isSwippableMovement = true;
      MoveToLane(Position(), lanes[lane - 1]);
      break;
    case Direction::Left: break;
  }
}

void DriveTimeCar::HandleLaneTapped(Ref<ITappable> lane, PointerEvent pointer) {
  if (IsDragging() || !IsInteractive()) return;
  if (const auto tapped = lane.As<DriveTimeLane>()) MoveToLane(pointer->hit.worldPosition, tapped);
}

// A drag that starts on the road drags the car.
void DriveTimeCar::HandleLaneDragBegin(Ref<IDraggable> lane, PointerEvent pointer) {
  lane->GetTouchInput()->CancelTouch(true);
  const Ref<TouchInput> input = GetTouchInput();
  input->TransferTouch(pointer, input->TouchOffset(), input->InputCamera());
}

// ---- Leaning

void DriveTimeCar::ApplyLeanAnimation(Vec3 targetPosition) {
  // The reset writes the same animator value each frame, so it must stop before the lean is
  // steered from here.
  leanResetRoutine.Stop();
  if (!animator) return;
  const float d = targetPosition.z - Position().z;
  // Sideways distances below the threshold count as straight ahead, which keeps the car from
  // rocking between left and right near its target.
  const float target = std::abs(d) < leanThreshold ? leanCentre : d > 0 ? leanRight : leanLeft;
  const float lean = animator->GetFloat(Lean);
  // Each frame closes a share of the gap: at a speed of 5 and 0.02 seconds a frame, a tenth. The
  // clamp keeps a long frame from overshooting.
  animator->SetFloat(Lean, lean + (target - lean) * Clamp01(Time::Delta() * leanSpeed));
}

void DriveTimeCar::ResetLeanAnimation() {
  leanResetRoutine.Stop();
  leanResetRoutine = StartRoutine(LeanResetRoutine());
}

Routine DriveTimeCar::LeanResetRoutine() {
  if (!animator) co_return;
  const float from = animator->GetFloat(Lean);
  co_await Utils::DoActionForDuration(
      1.2f, {this, [this, from](float t) { animator->SetFloat(Lean, from + (leanCentre - from) * Clamp01(t)); }});
}

// ---- Dragging

Vec3 DriveTimeCar::GetClosestPositionOnNavMesh(Vec3 position, float maxDistance) const {
  // With no mesh point in reach the position comes back unchanged, so callers always get a usable
  // point.
  return NavMesh::NearestPoint(position, maxDistance, areaMask.AreaMask()).value_or(position);
}

Vec3 DriveTimeCar::ClampToLanes(Vec3 position) const {
  if (lanes.empty()) return position;
  // This relies on the lane order, the highest z first and the lowest last; std::clamp has no
  // defined result if the lower limit exceeds the upper. With lanes from 4 to -4, a z of 6 becomes
  // 4.
  return WithZ(position, std::clamp(position.z, lanes.back()->ZOverride(), lanes.front()->ZOverride()));
}

void DriveTimeCar::HandleDragBegin(PointerEvent pointer) {
  if (!IsInteractive()) return;
  BaseDraggable3DVehicle::HandleDragBegin(pointer);
  drivingState = DrivingStates::Dragging;
  // Cleared by hand, since StopMoving below ends a swipe's run without the completion that would
  // do it, and HandleDragEnd would then skip its work.
  isSwippableMovement = false;
  isBoostAvailable = true;
  leanResetRoutine.Stop();
  StopMoving();
  offsetRoutine = StartRoutine(OffsetCycleRoutine());
}

// Now and then the car drops back behind the finger, and then catches up again.
Routine DriveTimeCar::OffsetCycleRoutine() {
  while (true) {
    // One round drops back by up to 2.6, holds for 2 seconds and catches up, and the next starts
    // at once. The loop has no end of its own; a leap, StopMoving or the end of the drag stops it.
    co_await OffsetRoutine(MaxPositionOffset, Random::Range(1.2f, 3.2f));
    co_await WaitForSeconds(OffsetHold);
    co_await OffsetRoutine(0, Random::Range(1.2f, 2.4f));
  }
}

Routine DriveTimeCar::OffsetRoutine(float target, float duration) {
  const float from = positionOffset;
  co_await Utils::DoActionForDuration(
      duration, {this, [this, from, target](float t) { positionOffset = from + (target - from) * Clamp01(t); }});
  // Sets the exact end value, so the next leg starts from it however the last frame fell.
  positionOffset = target;
}

void DriveTimeCar::HandleDragUpdate(PointerEvent pointer) {
  if (!IsInteractive()) return;
  const Vec3 finger = GeometryClasses::GetPlaneAndRayIntersectionPoint(GetDragSettings()->DraggingPlane(),
                                                                       mainCam->ScreenRay(pointer->position));
  dragDirection = Dot(GetNode()->Forward(), finger - Position()) >= 0 ? 1.f : -1.f;
  // In a drag the intention is a plain distance, never negative; the direction is kept apart in
  // dragDirection.
  movementIntention = Distance(Position(), finger);
  if (!isCursed && movementIntention >= boostThreshold && isBoostAvailable) Boost();
  ApplyLeanAnimation(finger);
}

void DriveTimeCar::SetPositionAndRotation(Vec3 dragPosition, Quat) {
  if (!IsInteractive() || !navAgent->IsEnabled()) return;
  const Vec3 forward = GetNode()->Forward();
  // Backwards the car follows at 0.65 of its speed, so a maxSpeed of 10 becomes 6.5.
  const float speed = Dot(forward, DragVelocity()) < 0 ? 0.65f * maxSpeed : maxSpeed;
  const Vec3 trailing = dragPosition - forward * positionOffset;
  const Vec3 target = ClampToLanes(WithY(GetClosestPositionOnNavMesh(trailing, Infinity), Position().y));
  // The car covers a share of the remaining way each frame, 0.2 of it at a speed of 10 and 0.02
  // seconds, so it trails the finger and slows as it gets near.
  const Vec3 position = Lerp(Position(), target, Clamp01(speed * Time::Delta()));
  // It faces the unclamped trailing point, so it still turns towards a finger beyond the outer
  // lanes while its position stays within them.
  const Quat facing = LookRotation(trailing + Right * rotaionTargetOffset - Position());
  const Quat rotation = Lerp(GetNode()->Rotation(), facing, Time::Delta() * 2);
  // The agent is moved along with the node; otherwise the two would part and the next run would
  // start from the agent's old place.
  navAgent->Warp(position);
  GetNode()->SetPositionAndRotation(position, rotation);
  previousPosition = position;
}

void DriveTimeCar::HandleDragEnd(PointerEvent pointer) {
  BaseDraggable3DVehicle::HandleDragEnd(pointer);
  // After a swipe the run goes on by itself, so the state, rotation and lean are left to its
  // completion.
  if (!IsInteractive() || isSwippableMovement) return;
  drivingState = DrivingStates::Idle;
  pullbackSpeed = 0;
  positionOffset = 0;
  isBoostAvailable = true;
  offsetRoutine.Stop();
  ResetLeanAnimation();
  ResetRotation();
}

// Let go, the car drifts back, gently at first. At first it stands, as its agent does, until the road's ground is
// built: asked for in the step that built the road, the ground would be built at once, on top of the road.
void DriveTimeCar::OnLateTick() {
  if (drivingState != DrivingStates::Idle || !navAgent->IsEnabled()) return;
  // Once the ground has been found the flag stays set, and the agent is not asked again.
  if (!hasFoundTheGround && !(hasFoundTheGround = navAgent->IsOnGround())) return;
  const float dt = Time::Delta();
  const Vec3 back = ClampToLanes(GetClosestPositionOnNavMesh(Position() + Left * pullbackSpeed * dt, Infinity));
  navAgent->Warp(WithY(back, Position().y));
  GetNode()->SetPosition(WithY(back, Position().y));
  // The speed grows by 0.5 a second up to 2: it is 1 after two seconds and full after four. Leaps
  // and the end of a drag set it back to 0.
  pullbackSpeed = std::clamp(pullbackSpeed + 0.5f * dt, 0.0f, 2.0f);
  // The intention fades faster as the drift speeds up, and not at all while the drift speed is
  // still 0.
  movementIntention += (0 - movementIntention) * Clamp01(dt * pullbackSpeed);
}

// ---- Being held up

void DriveTimeCar::HandleTriggerStay(Ref<Collider> other) {
  // A held-up car can't boost and ignores a tap on itself, while swipes and lane taps still move
  // it, so it can get out from behind the other vehicle.
  if (other && other->GetNode()->Tag() == VehicleTag && !IsVerticalMovement()) isCursed = true;
}

void DriveTimeCar::HandleTriggerExit(Ref<Collider> other) {
  // One vehicle leaving clears the flag even if another is still inside; that one's next stay
  // event sets it again.
  if (other && other->GetNode()->Tag() == VehicleTag) isCursed = false;
}

}  // namespace KanvoVesko::GoForADrive
