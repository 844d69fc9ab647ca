/*
 * Runs the traffic that the family's car overtakes. Spawn places a vehicle at the start of its
 * lane and starts a routine that moves it each frame, at a pace taken from the road's scrolling,
 * until it has passed the target; Remove then switches it off and hands it back to the scene for
 * reuse. Initialize has to supply the road before the first Spawn, because the routine reads its
 * speed. On the way the vehicle tells the scene when the car gets ahead of it or falls behind.
 * Wheels turn in routines of their own.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTraffic.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using Controller = DriveTimeSceneController;

Ref<Controller> Scene() { return Controller::Instance(); }

}  // namespace

// If the view runs from x -9 to 9, traffic comes in at 11.8 and leaves at -11.8, so vehicles
// appear and vanish out of sight.
void DriveTimeLane::SetScreenEdgeOffset() {
  const Ref<Camera> camera = Camera::MainEvenIfOff();
  startPoint->SetPosition(Utils::ScreenRightPosition(camera, startPoint->Position()) + Right * screenEdgeOffset);
  endPoint->SetPosition(Utils::ScreenLeftPosition(camera, endPoint->Position()) + Left * screenEdgeOffset);
}

bool DriveTimeParallaxingNPCVehicle::IsPassing() const {
  const auto scene = Scene();
  return scene && (scene->GameState() == Controller::GameStates::Stopping ||
                   scene->GameState() == Controller::GameStates::Stopped);
}

void DriveTimeParallaxingNPCVehicle::OnCreate() {
  visibilityChangeHandler = Get<Utilities::VisibilityChangeHandler>();
  if (visibilityChangeHandler) {
    visibilityChangeHandler->onVisibilityChanged.Add(this, &DriveTimeParallaxingNPCVehicle::HandleVisibilityChanged);
  }
}

void DriveTimeParallaxingNPCVehicle::OnStart() {
  if (childCollider) childCollider->GetNode()->SetActive(false);
}

void DriveTimeParallaxingNPCVehicle::Initialize(Ref<Effects::ScrollingBackgroundController> road) {
  scrollingBackgroundController = road;
  group->SetActive(false);
}

// A change that comes while the scene is not the active one is ignored, and the collider keeps its
// last state.
void DriveTimeParallaxingNPCVehicle::HandleVisibilityChanged(Ref<Node>, bool isVisible) {
  const auto scene = Scene();
  if (!scene || !scene->IsActiveScene() || !childCollider) return;
  childCollider->GetNode()->SetActive(isVisible);
}

void DriveTimeParallaxingNPCVehicle::Spawn(Vec3 startPosition, Ref<Node> target, int lanePointer, int) {
  IsActive = true;
  group->SetActive(true);
  lane = lanePointer;
  // Placed before its node is switched on, so a reused vehicle does not show up where its last run
  // ended.
  GetNode()->SetPosition(startPosition);
  for (Ref<DriveTimeSpinningWheels> set : wheels) set->StartFreeSpinning();
  GetNode()->SetActive(true);
  // A random starting phase keeps vehicles from idling in step.
  if (animator) animator->Play(IdleState, 0, Random::Value());
  movement.Stop();
  movement = StartRoutine(MovementRoutine(startPosition, target));
}

Routine DriveTimeParallaxingNPCVehicle::MovementRoutine(Vec3 start, Ref<Node> target) {
  GetNode()->SetPosition(start);
  // The way to the target at the vehicle's own depth. It is zero when they all but coincide, as so
  // short a vector has no usable direction.
  const auto towardsTarget = [&](Vec3 from) {
    const Vec3 to = WithZ(target->Position(), Position().z) - from;
    return Magnitude(to) < 1e-5f ? Zero : Normalized(to);
  };
  const Vec3 direction = towardsTarget(Position());
  bool passed = false;
  while (!passed) {
    const auto scene = Scene();
    // At a stop a fixed value replaces the road's multiplier, so the traffic's pace does not
    // depend on a road that is coming to rest.
    const float m = IsPassing() ? 3.4f : scrollingBackgroundController->SpeedMultiplier;
    const float low = scene->CurrentMinBackgroundSpeed() + 0.2f, high = scene->CurrentMaxBackgroundSpeed();
    // Maps m from the range low to high onto 0 to baseSpeed. With low 1, high 3 and m 2 the speed
    // is 10; at low or below it is 0. Equal bounds would divide by zero, hence the separate case.
    const float speed = low == high ? 0 : std::clamp((m - low) / (high - low), 0.0f, 1.0f) * baseSpeed;
    // The step is taken with a factor of 10 dt, so the distance a second depends on the frame rate; the traffic's
    // pace is tuned for 60 steps a second.
    const float dt = Time::Delta();
    // At speed 20 and 60 steps a second the factor is 1/6, which gives about 3.3 units a second;
    // at 30 steps it is 1/3 and gives about 6.7.
    GetNode()->Translate(direction * speed * dt * Clamp01(10 * dt));
    // The direction is fixed at the start, so once the target lies behind, the two vectors oppose
    // and the product turns negative.
    passed = Dot(direction, towardsTarget(Position())) < 0;
    CheckCounterUI();
    co_await NextFrame();
  }
  Remove();
}

// IsOvertaken makes each change of order count once, not every frame. Getting ahead needs an
// interactive car, falling back does not, and equal x changes nothing.
void DriveTimeParallaxingNPCVehicle::CheckCounterUI() {
  const auto scene = Scene();
  const Ref<DriveTimeCar> car = scene->Car();
  if (!IsOvertaken && car->IsInteractive() && car->Position().x > Position().x) {
    IsOvertaken = true;
    scene->GreyNomadHasBeenPassed(collectableCounterSpawnPosition);
  } else if (IsOvertaken && car->Position().x < Position().x) {
    IsOvertaken = false;
    scene->GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity();
  }
}

void DriveTimeParallaxingNPCVehicle::Remove() {
  IsActive = false;
  movement.Stop();
  GetNode()->SetActive(false);
  group->SetActive(false);
  // Handing back comes last: a vehicle reused at once would otherwise be switched off again by the
  // lines above.
  if (const auto scene = Scene()) scene->RecycleNPCVehicle(this);
}

void DriveTimeGreyNomad::OnCreate() {
  DriveTimeParallaxingNPCVehicle::OnCreate();
  touchInput = Get<TouchInput>();
  if (touchInput) touchInput->onTap.Add(this, &DriveTimeGreyNomad::HandleTap);
}

void DriveTimeGreyNomad::Spawn(Vec3 startPosition, Ref<Node> target, int lanePointer, int slot) {
  DriveTimeParallaxingNPCVehicle::Spawn(startPosition, target, lanePointer, slot);
  audioIndex = slot;
  Scene()->StartSoundVehicleSFX(this, slot);
}

void DriveTimeGreyNomad::Remove() {
  // Stops the sound while audioIndex still holds this run's slot; after recycling, a new Spawn may
  // overwrite it.
  if (const auto scene = Scene()) scene->StopSoundVehicleSFX(this, audioIndex);
  DriveTimeParallaxingNPCVehicle::Remove();
}

void DriveTimeGreyNomad::HandleTap(PointerEvent) {
  Scene()->PlaySound(GoForADrive_AudioID::SFX::gfd_drivetime_greynomad_horn, GetNode());
}

void DriveTimeSpinningWheels::StartFreeSpinning() {
  freeSpin.Stop();
  freeSpin = StartRoutine(FreeSpinRoutine());
}

void DriveTimeSpinningWheels::FollowTargetVelocity(Ref<Node> target) {
  freeSpin.Stop();
  follow.Stop();
  follow = StartRoutine(FollowRoutine(target));
}

// Rolls without slipping: radius 0.4585 gives a circumference of about 2.88, so a distance of 1
// turns the wheel by about 125 degrees.
void DriveTimeSpinningWheels::Turn(float distance) {
  const float degrees = distance / wheelCircumference * 360;
  for (Ref<Node> wheel : wheelTransforms) {
    wheel->SetLocalRotation(wheel->LocalRotation() * AngleAxis(degrees, wheelAxisLocalOrientation));
  }
}

Routine DriveTimeSpinningWheels::FreeSpinRoutine() {
  while (true) {
    Turn(baseSpeed * Time::Delta());
    co_await NextFrame();
  }
}

// The target must exist at the start; the routine ends once it is gone. Distance has no sign, so
// the wheels turn the same way whichever way the target moves.
Routine DriveTimeSpinningWheels::FollowRoutine(Ref<Node> target) {
  Vec3 last = target->Position();
  while (target) {
    Turn(Distance(target->Position(), last));
    last = target->Position();
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::GoForADrive
