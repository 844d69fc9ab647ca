/*
 * Seats a figure in the car, lets it jump out and back in, and plays its gestures. Being seated is
 * a brick connection between the figure's body and its seat: the handlers for connecting and
 * disconnecting set the sitting animation, so the jumps change the connection and leave the flag
 * to them. The navigation agent starts off, goes on when the figure jumps out and off when it
 * jumps back. Between those jumps a late tick shifts a standing figure along with the stop.
 * HandToMouthAction works apart from the seat and animates whichever hand holds an item.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using namespace GoForADrive_AudioID;

const AnimatorId Drive("Drive"), IsDriving("isDriving");
constexpr float SeatedStoppingDistance = 0.025f;

// Skips a missing animator and one without the parameter, so callers need not know which figure's
// animator has it.
void SetBoolIfAny(Ref<Animator> animator, AnimatorId id, bool value) {
  if (animator && animator->HasParameter(id)) animator->SetBool(id, value);
}

}  // namespace

// ---- Lifetime

void DriveTimeTokkel::OnCreate() {
  KanvoZorbinTokkel::OnCreate();
  SetNavigating(false);
  NavAgent()->stoppingDistance = SeatedStoppingDistance;
  // Listening starts here, before OnStart makes the first connection, so that the handlers are in
  // place when the figure is seated.
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  body->onConnectedToOther.Add(this, &DriveTimeTokkel::HandleConnected);
  body->onDisconnectedFromOther.Add(this, &DriveTimeTokkel::HandleDisconnected);
}

void DriveTimeTokkel::OnStart() {
  KanvoZorbinTokkel::OnStart();
  SetTouchable(false);
  // Without a free seat the figure stays where the scene put it.
  if (!carAttachPoint || carAttachPoint->IsOccupied()) return;
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  const Pose seat = body->EvaluateAttachedPositionAndRotation(carAttachPoint->SitPeg(), body->holes.at(0));
  GetNode()->SetPositionAndRotation(seat.position, seat.rotation);
  body->Connect(carAttachPoint->SitPeg(), body->holes.at(0), true);
}

void DriveTimeTokkel::OnLateTick() {
  KanvoZorbinTokkel::OnLateTick();
  KeepUpWithTheStop();
}

// Adds the stop's own movement since the last tick to the figure. If the stop goes from x 4.0 to
// 3.9, moved is -0.1 and a figure at x 2.0 ends at 1.9.
void DriveTimeTokkel::KeepUpWithTheStop() {
  const auto scene = DriveTimeSceneController::Instance();
  const auto stop = scene ? scene->ActiveStoppingBackground() : nullptr;
  const Ref<Node> ground = stop ? stop->GetNode() : nullptr;
  // A new stop is just noted, with no shift in this tick: stopX still belongs to the previous one,
  // and the difference between the two would throw the figure across the scene.
  if (ground != stopUnderfoot) {
    stopUnderfoot = ground;
    if (ground) stopX = ground->Position().x;
    return;
  }
  if (!ground) return;
  // The exchange stores the new x before the checks below can return. Movement made while the
  // figure walks or is dragged is thus dropped, not saved up and applied in one leap afterwards.
  const float moved = ground->Position().x - std::exchange(stopX, ground->Position().x);
  const bool isWalking = NavAgent()->IsEnabled() && !NavAgent()->IsStopped();
  if (moved == 0 || scene->GameState() == DriveTimeSceneController::GameStates::Driving || IsInCar() || IsDragging() ||
      isWalking || IsAboveTheGround()) {
    return;
  }
  GetNode()->SetPosition(Position() + Right * moved);
}

void DriveTimeTokkel::OnDestroy() {
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  body->onConnectedToOther.Remove(this, &DriveTimeTokkel::HandleConnected);
  body->onDisconnectedFromOther.Remove(this, &DriveTimeTokkel::HandleDisconnected);
  KanvoZorbinTokkel::OnDestroy();
}

// ---- The seat

bool DriveTimeTokkel::IsSeat(Ref<BrickConnectivity> brick) const {
  // Bricks that are not the seat, such as an item in a paw, must not change the sitting state, so
  // both handlers ask this first.
  return carAttachPoint && brick && brick == carAttachPoint->GetBrickConnectivity();
}

bool DriveTimeTokkel::IsSitting() const { return AnimationDriver()->GetBool(Tokkels::AnimationId::IsSitting); }

void DriveTimeTokkel::SetIsSitting(bool value) {
  SetBoolIfAny(AnimationDriver(), Tokkels::AnimationId::IsSitting, value);
}

// Asks the seat's peg which brick is on it, so a seat filled by another figure gives false. This
// is separate from IsSitting, which reads the animator's flag.
bool DriveTimeTokkel::IsInCar() const {
  return carAttachPoint && carAttachPoint->SitPeg()->AttachedBrick() == GetBrickConnectivity();
}

// Goes by the current activity and not by the peg: a figure that still has the car activity counts
// as taken even when it is off its seat.
bool DriveTimeTokkel::IsAvailable() const {
  const Ref<AbstractActivityController> activity = CurrentActivity();
  return !IsDragging() && !activity.As<DriveTimeToiletActivity>() && !activity.As<DriveTimeCarActivity>();
}

void DriveTimeTokkel::HandleConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (IsSeat(other)) SetIsSitting(true);
}

// Undoes what the seat brought about: the sitting flag, the halt that StartDriving put on looking
// around and, for Koshel, the driving flag.
void DriveTimeTokkel::HandleDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (!IsSeat(other)) return;
  SetIsSitting(false);
  if (const auto looking = GetLookingController()) looking->LookAround();
  if (character == Tokkels::Character::Koshel) SetBoolIfAny(AnimationDriver(), IsDriving, false);
}

// The argument decides about the agent alone; the obstacle is switched off either way.
void DriveTimeTokkel::SetNavigating(bool agent) {
  NavAgent()->SetEnabled(agent);
  if (const auto navigation = GetNavigation()) navigation->NavObstacle()->SetEnabled(false);
}

void DriveTimeTokkel::JumpOutOfCar(Vec3 point, Quat rotation, Callback<> callback) {
  GetBrickConnectivity()->Disconnect(true);
  SetNavigating(true);
  JumpTo(point, rotation, callback);
}

// With no seat, or a taken one, the figure does not jump and the callback does not come.
void DriveTimeTokkel::JumpIntoCar(Callback<> callback) {
  // A seat that the child has filled with another figure is no place to land.
  if (!carAttachPoint || carAttachPoint->IsOccupied()) return;
  SetNavigating(false);
  // The starting place is copied into the landing callback, since by then the figure's own
  // position is that of the seat.
  const Vec3 from = Position();
  const Quat facing = GetNode()->Rotation();
  const Ref<BrickConnectivity> body = GetBrickConnectivity();
  const Pose seat = body->EvaluateAttachedPositionAndRotation(carAttachPoint->SitPeg(), body->holes.at(0));
  // The caller's callback runs first, whichever way the landing ends. If the figure is sent back
  // down, JumpOutOfCar gets an empty callback, so the caller does not hear of a second landing,
  // and it turns the agent on again.
  JumpTo(seat.position, seat.rotation, {this, [this, callback, from, facing] {
                                          callback();
                                          // The child may have seated it by hand on the way.
                                          if (IsInCar()) return;
                                          // Or filled the seat meanwhile, or be carrying the other over it: then it
                                          // gets back down, as it would have stayed had the seat been taken before it
                                          // jumped, rather than stand in the car unseated, where nothing moves it on.
                                          if (carAttachPoint->IsOccupied()) return JumpOutOfCar(from, facing, {});
                                          const Ref<BrickConnectivity> body = GetBrickConnectivity();
                                          body->Connect(carAttachPoint->SitPeg(), body->holes.at(0), true);
                                        }});
}

// ---- Gestures

void DriveTimeTokkel::StartDriving() {
  // The flag lasts beyond the trigger; for Koshel, HandleDisconnected clears it when the seat is
  // left.
  SetBoolIfAny(AnimationDriver(), IsDriving, true);
  if (AnimationDriver()->HasParameter(Drive)) AnimationDriver()->SetTrigger(Drive);
  if (const auto looking = GetLookingController()) looking->Stop();
}

void DriveTimeTokkel::Triumph(Callback<> callback) {
  PerformAction(std::make_shared<DriveTimeTriumphAction>(false), callback);
}

void DriveTimeTokkel::CarCheer(Callback<> callback) {
  PerformAction(std::make_shared<DriveTimeCarCheerAction>(false), callback);
}

void DriveTimeTokkel::Frustrated(Callback<> callback) {
  PerformAction(std::make_shared<DriveTimeFrustratedAction>(false), callback);
}

void DriveTimeTokkel::StartPeeing(Callback<> callback) {
  // The sound runs in its own routine beside the action, one second into its 3.4. The scene is
  // looked up when the sound is due, because it may be gone by then.
  StartRoutine(Utils::DoAfter(peeingSoundDelay, {this, [] {
                                                   if (const auto scene = DriveTimeSceneController::Instance()) {
                                                     scene->PlaySound(SFX::gfd_drivetime_zorbin_urinating, nullptr);
                                                   }
                                                 }}));
  PerformAction(std::make_shared<PeeingAction>(false), callback);
}

// Koshel's wave also takes carLookTarget, to bring the gaze back afterwards; the others use the
// ordinary wave.
void DriveTimeTokkel::WaveWhileInCar(Ref<Node> waveTarget) {
  if (character == Tokkels::Character::Koshel) {
    PerformAction(std::make_shared<Tokkels::DriveTimeDrivingWave>(waveTarget, carLookTarget));
  } else {
    WaveAt(waveTarget);
  }
}

void DriveTimeTokkel::PerformDefaultTapReaction(Callback<> callback) {
  if (HeldBricks().empty()) KanvoZorbinTokkel::PerformDefaultTapReaction(callback);
}

void HandToMouthAction::Perform(Ref<Tokkels::Tokkel> figure, Callback<> onComplete) {
  if (interruptCurrentAction) figure->InterruptCurrentAction();
  // Counts an item that sits directly on the hand's pegs. One stacked on another held brick does
  // not count, nor does a missing hand or item.
  const auto holds = [&](Ref<BrickConnectivity> hand) {
    return hand && item && Contains(hand->DirectlyAttachedBricksToPegs(), item);
  };
  const Ref<Animator> animator = figure->AnimationDriver();
  if (holds(figure->VirtualBrick_RightHand())) {
    animator->SetTrigger(right);
  } else if (holds(figure->VirtualBrick_LeftHand())) {
    animator->SetTrigger(left);
  } else if (holds(figure->VirtualBrick_BothHands())) {
    animator->SetTrigger(left);
    animator->SetTrigger(right);
  }
  // Completion goes by the clock and not by the animation, so it comes in every case above: 0.55
  // seconds after the start for a bite or a sip.
  figure->DoAfter(seconds, onComplete, false);
}

}  // namespace KanvoVesko::GoForADrive
