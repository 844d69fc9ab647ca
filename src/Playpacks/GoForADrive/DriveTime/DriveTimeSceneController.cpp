/*
 * Runs the drive as a cycle: a wave of traffic to overtake, a countdown, a stop that rolls in with
 * the road, and the drive away once the stop is complete and the figures are aboard. gameState
 * says which part is on, and many handlers refuse to act in the wrong one. Timed work lives in
 * routines held by handles; the two that set the road's speed share one handle, as do the two that
 * spawn traffic, so starting one ends the other. Leaving the activity cancels the countdown, and
 * coming back starts a new wave instead.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "engine/render/Camera.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraEffects.h"

namespace KanvoVesko::GoForADrive {
namespace {

using namespace GoForADrive_AudioID;
using Audio::SoundPlayer;

constexpr const char* EngineLoop = SFX::gfd_drivetime_fennick_car_engine_loop;
// Where vehicles wait off the road.
constexpr Vec3 ParkedPosition{0, 100, 0};

// Normalised linear interpolation: the short way round, at an even pace in t.
Quat Nlerp(Quat from, Quat to, float t) { return Lerp(from, to, t); }

void CopyPose(Ref<Node> to, Ref<Node> from) { to->SetPositionAndRotation(from->Position(), from->Rotation()); }

// PlaySound, StopSound and TriggerCustomEvent do nothing when this is false.
bool CarouselExists() { return static_cast<bool>(SceneTransitionController::Instance()); }

}  // namespace

// ---- Lifetime

void DriveTimeSceneController::OnCreate() {
  AbstractSceneController::OnCreate();
  mainCam = Camera::Main();
  gameState = GameStates::Driving;
  // PathRoutine sets the progress along the path itself, frame by frame.
  if (pathFollowerController) pathFollowerController->doFollowPath = false;
  isFirstPlay = true;
  isFirstWave = true;
  if (panelTransition) panelTransition->HideUIImmediately();
}

void DriveTimeSceneController::OnStart() {
  Scenes::SetActive(GetNode()->GetScene());
  // A copy of the camera's driving pose, taken before anything moves cameraRef. HandleTransitionIn
  // overwrites cameraRef with a stop's framing, so the way back to the road view has to come from
  // this copy.
  originalCameraRef = GetNode()->AddChild("Original Camera Ref");
  CopyPose(originalCameraRef, cameraRef);
  FillVehiclePool();
  roadSpeedRoutine.Stop();
  roadSpeedRoutine = StartRoutine(RoadSpeedRoutine());
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    figure->SetCurrentActivity(carActivity);
    figure->onTap.Add(this, &DriveTimeSceneController::HandleTokkelTapped);
    const Ref<BrickConnectivity> brick = figure->GetBrickConnectivity();
    brick->onConnectedToOther.Add(this, &DriveTimeSceneController::HandleTokkelConnected);
    brick->onConnectedToOtherAndDragReleased.Add(this, &DriveTimeSceneController::HandleTokkelOnConnectedDragReleased);
  }
  if (const auto koshel = Koshel()) koshel->StartDriving();
  // Switching off comes first, since the two ranges can overlap: the slots of the first wave must
  // end up on.
  counterUIController->DisableCounterUI(collectableAmount);
  counterUIController->EnableCounterUI(difficultyScale.at(0));
  AbstractSceneController::OnStart();
}

void DriveTimeSceneController::OnDestroy() {
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    // A figure may already be gone when the scene is torn down, so each is checked before its
    // handlers are taken off.
    if (!figure) continue;
    figure->onTap.Remove(this, &DriveTimeSceneController::HandleTokkelTapped);
    const Ref<BrickConnectivity> brick = figure->GetBrickConnectivity();
    brick->onConnectedToOther.Remove(this, &DriveTimeSceneController::HandleTokkelConnected);
    brick->onConnectedToOtherAndDragReleased.Remove(this,
                                                    &DriveTimeSceneController::HandleTokkelOnConnectedDragReleased);
  }
  AbstractSceneController::OnDestroy();
}

// ---- Sound

void DriveTimeSceneController::PlaySound(const std::string& id, Ref<Node> parent) {
  // Starting a sound needs the scene to be the active one. StopSound leaves that test out, so a
  // sound can still be ended after the scene has lost the screen.
  if (!IsActiveScene() || !CarouselExists()) return;
  if (parent) {
    SoundPlayer::Instance()->PlaySoundOnTransform(id, parent);
  } else {
    SoundPlayer::Instance()->PlaySound(id);
  }
}

void DriveTimeSceneController::StopSound(const std::string& id, Ref<Node> parent) {
  if (!CarouselExists()) return;
  if (parent) {
    SoundPlayer::Instance()->StopSoundOnTransform(id, parent);
  } else {
    SoundPlayer::Instance()->StopSound(id);
  }
}

void DriveTimeSceneController::TriggerCustomEvent(const std::string& id, Ref<Node> parent) {
  if (!CarouselExists()) return;
  SoundPlayer::Instance()->TriggerCustomEvent(id, parent ? parent : GetNode());
}

bool DriveTimeSceneController::IsPlayingSound(const std::string& id) const {
  return SoundPlayer::Instance()->IsPlaying(id);
}

bool DriveTimeSceneController::EngineIsRunning() const { return SoundPlayer::Instance()->IsPlaying(EngineLoop); }

void DriveTimeSceneController::ChangePitch(float pitch, float duration) {
  // A change asked for while the engine loop is silent is dropped, not kept for later. Start the
  // loop first, as LeaveStoppingArea does.
  if (EngineIsRunning() && CarouselExists()) car->ChangePitch(enginePitchBus, pitch, duration);
}

// ---- Figures

Ref<DriveTimeTokkel> DriveTimeSceneController::FirstOf(Tokkels::Character character) const {
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    if (figure && figure->GetCharacter() == character) return figure;
  }
  return nullptr;
}

void DriveTimeSceneController::TokkelsCheer() {
  // One up in a jump or a fall cheers on the way down: cut short, the move would leave it hanging in the air.
  for (Ref<DriveTimeTokkel> figure : tokkels) figure->Cheer(!figure->IsAboveTheGround());
}

bool DriveTimeSceneController::EveryTokkelIsInCar() const {
  return std::ranges::all_of(tokkels, [](Ref<DriveTimeTokkel> figure) { return figure->IsInCar(); });
}

// At a stop the point must be visible twice: from where the camera is now and from the framing it
// is heading for. A point at the edge that the moving camera is about to leave behind therefore
// counts as out of view.
bool DriveTimeSceneController::IsInView(Vec3 point) const {
  if (!mainCam || !Utils::IsVisibleByCamera(point, mainCam)) return false;
  if (gameState == GameStates::Driving || !activeStoppingBackground || !IsActiveScene()) return true;
  const Ref<Node> framing = activeStoppingBackground->CameraTarget();
  const Vec3 rest = transitionData->GetScreenRatioOffsetFromTarget(framing, mainCam->Aspect());
  return Utils::IsVisibleByCameraFrom(point, mainCam, rest, framing->Rotation());
}

bool DriveTimeSceneController::CarIsInteractive() const { return car->IsInteractive(); }

// Restarts the timers of the figures' current activities along with the scene's own, so that
// neither prompts right after the other was reset.
void DriveTimeSceneController::ResetTimeout() {
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    if (const auto activity = figure->CurrentActivity()) activity->ResetTimeout();
  }
  AbstractSceneController::ResetTimeout();
}

void DriveTimeSceneController::HandleTimeOut() {
  if (!IsActiveScene()) return;
  // An unfinished stop gives the prompt itself. Once it is complete, or there is none, the prompt
  // passes to the car, but not while the car is interactive.
  if (activeStoppingBackground && !activeStoppingBackground->IsComplete) {
    activeStoppingBackground->HandleTimeout();
  } else if (!CarIsInteractive()) {
    car->HandleTimeout();
  }
}

// ---- Transitions

void DriveTimeSceneController::HandleTransitionIn() {
  // Everything subscribed here is taken off again in HandleTransitionAway. Add to both together,
  // or a handler would be added once more on each return.
  AbstractSceneController::HandleTransitionIn();
  car->onTap.Add(this, &DriveTimeSceneController::HandleCarTapped);
  car->OnBoost.Add(this, &DriveTimeSceneController::HandleCarBoost);
  if (CarIsInteractive()) {
    SoundPlayer::Instance()->PlaySoundOnTransform(EngineLoop, car->GetNode());
    // The car is asked directly, with the loop started just before, so the engine comes back at
    // full driving pitch after a silence.
    if (EngineIsRunning()) car->ChangePitch(enginePitchBus, maxPitch, 1.2f);
  }
  if (chargingUI) chargingUI->audioPlayers.ShouldPlay = true;
  if (Audio::GlobalAudio::ShouldPlayBackgroundMusic()) {
    TriggerCustomEvent(startDriveTimeMusic, nullptr);
    if (!CarIsInteractive()) TriggerCustomEvent(startDriveTimeLaybyMusic, nullptr);
  }
  for (Ref<DriveTimeLane> lane : lanes) lane->onTap.Add(this, &DriveTimeSceneController::HandleLaneTapped);
  AddTimeoutHandlers(tokkels);
  AddTimeoutHandlers(std::array{Ref<AbstractTappable>(car)});
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    figure->onDragBegin.Add(this, &DriveTimeSceneController::HandleTokkelDragBegin);
    figure->onDragEnd.Add(this, &DriveTimeSceneController::HandleTokkelDragEnd);
  }
  // The camera reference must be in place before the carousel arrives: the driving pose on the
  // road, or the framing of the stop where the scene was left.
  if (gameState == GameStates::Driving || !activeStoppingBackground) {
    CopyPose(cameraRef, originalCameraRef);
  } else {
    const Ref<Node> framing = activeStoppingBackground->CameraTarget();
    cameraRef->SetPositionAndRotation(StopFramingAtRest(), framing->Rotation());
  }
}

// The carousel slides the camera to the reference and turns it to the activity's pivot. While the stop still creeps in,
// its framing stands far along the road, and the camera turned from there would look back down the road across the
// packing, whose figures a finger could take there and carry off onto the road, where nobody brings them home.
Vec3 DriveTimeSceneController::StopFramingAtRest() const {
  const Vec3 framing = activeStoppingBackground->CameraTarget()->Position();
  // With the road at a standstill the framing is already where it will stay. Otherwise it is
  // shifted by the distance the stop still has to travel: a stop at x 60 bound for x 10 moves a
  // framing at x 65 to x 15.
  if (scrollingBackgroundController->SpeedMultiplier == 0) return framing;
  return framing + Right * (stoppingAreaTarget->Position().x - activeStoppingBackground->Position().x);
}

void DriveTimeSceneController::HandleTransitionInComplete() {
  AbstractSceneController::HandleTransitionInComplete();
  // The lanes take their screen edge offset once, when the scene has first fully arrived, and keep
  // it on later visits.
  if (isFirstPlay) {
    for (Ref<DriveTimeLane> lane : lanes) lane->SetScreenEdgeOffset();
    isFirstPlay = false;
  }
  if (gameState != GameStates::Driving && activeStoppingBackground) {
    MoveCameraToTarget(activeStoppingBackground->CameraTarget(), 6);
  }
  // Takes up the traffic again after HandleTransitionAway has cancelled a countdown. The call
  // returns at once at a stop or while vehicles are still about, so it can be made on each
  // arrival.
  StartBlockingVehicles();
}

void DriveTimeSceneController::HandleTransitionAway() {
  AbstractSceneController::HandleTransitionAway();
  car->onTap.Remove(this, &DriveTimeSceneController::HandleCarTapped);
  car->OnBoost.Remove(this, &DriveTimeSceneController::HandleCarBoost);
  SoundPlayer::Instance()->StopSoundOnTransform(EngineLoop, car->GetNode());
  for (Ref<DriveTimeLane> lane : lanes) lane->onTap.Remove(this, &DriveTimeSceneController::HandleLaneTapped);
  RemoveTimeoutHandlers(tokkels);
  RemoveTimeoutHandlers(std::array{Ref<AbstractTappable>(car)});
  if (chargingUI) chargingUI->audioPlayers.ShouldPlay = false;
  SoundPlayer::Instance()->StopSound(SFX::gfd_drivetime_petrol_gauge_filling_up);
  TriggerCustomEvent(stopDriveTimeMusic, nullptr);
  TriggerCustomEvent(stopDriveTimeLaybyMusic, nullptr);
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    Tokkels::Tokkel::SetActiveTokkel(nullptr);
    figure->onDragBegin.Remove(this, &DriveTimeSceneController::HandleTokkelDragBegin);
    figure->onDragEnd.Remove(this, &DriveTimeSceneController::HandleTokkelDragEnd);
  }
  // With the countdown cancelled no stop is spawned while the scene is away. The next arrival
  // starts a wave, and the end of that wave starts the countdown anew.
  nextStopRoutine.Stop();
  cameraRoutine.Stop();
  if (const auto effects = CameraEffects::Instance()) effects->ResetCamera();
}

void DriveTimeSceneController::MoveCameraToTarget(Ref<Node> target, float duration) {
  // One camera move at a time: two running together would each set the pose every frame.
  cameraRoutine.Stop();
  cameraRoutine = StartRoutine(CameraRoutine(target, duration));
}

Routine DriveTimeSceneController::CameraRoutine(Ref<Node> target, float duration) {
  const auto effects = CameraEffects::Instance();
  if (!effects || !target) co_return;
  // The camera's own easing back to rest, begun when the scene was last left, would undo the stop's framing after us.
  effects->CancelMovement();
  const Vec3 p0 = effects->CamTransform()->Position();
  const Quat q0 = effects->CamTransform()->Rotation();
  const auto move = [&](float t) {
    if (!target) return;
    // The goal is worked out afresh each frame because the framing belongs to a stop that may
    // still be rolling with the road. The starting pose is taken once, so the blend runs from a
    // fixed point to a moving one.
    const Vec3 goal = transitionData->GetScreenRatioOffsetFromTarget(target, mainCam->Aspect());
    effects->OverrideCameraPositionRotation(Lerp(p0, goal, Clamp01(t)), Nlerp(q0, target->Rotation(), t));
  };
  co_await Utils::DoActionForDuration(duration, {this, move});
}

// ---- The road's speed

Routine DriveTimeSceneController::RoadSpeedRoutine() {
  float speedTimer = 0, stuckTimer = 0;
  // The lowest speed of a free road, four increments above the minimum. With a minimum of 0.5 and
  // an increment of 0.1 it is 0.9. Below it the road goes only through a curse or a car without
  // intent to move.
  const float resetSpeed = minBackgroundSpeed + 4 * backgroundSpeedIncrement;
  backgroundScrollingSpeed = resetSpeed;
  while (true) {
    const float dt = Time::Delta();
    if (car->IsCursed()) {
      speedTimer = 0;
      // While the curse lasts, each 4.8 seconds bring the stored speed down to the minimum and
      // Koshel's complaint, then the count starts again. Once the curse is over, the clamp below
      // lifts the speed back to resetSpeed in a single frame.
      if (stuckTimer >= 4.8f) {
        stuckTimer = 0;
        backgroundScrollingSpeed = std::min(minBackgroundSpeed, maxBackgroundSpeed);
        if (const auto koshel = Koshel()) PlaySound(VO::emb_koshel_annoyed, koshel->GetNode());
      } else {
        stuckTimer += dt;
        // The flag lets the pitch change once as the curse begins and once as it ends. Without it
        // a new glide would start each frame and not get anywhere.
        if (normalPitch) {
          normalPitch = false;
          ChangePitch(minPitch, 2);
        }
      }
    } else {
      if (!normalPitch) {
        normalPitch = true;
        ChangePitch(maxPitch, 1.2f);
      }
      stuckTimer = 0;
      // About every 6 seconds of free driving add one increment. From 1 with an increment of 0.25
      // and a maximum of 2, the top speed is reached after roughly 24 seconds. A curse sets this
      // timer back to zero.
      if (speedTimer >= 6) {
        speedTimer = 0;
        backgroundScrollingSpeed += backgroundSpeedIncrement;
      } else {
        speedTimer += dt;
      }
      // The upper bound is raised to resetSpeed where the maximum is set lower, because std::clamp
      // requires its low bound not to exceed the high one.
      backgroundScrollingSpeed =
          std::clamp(backgroundScrollingSpeed, resetSpeed, std::max(resetSpeed, maxBackgroundSpeed));
    }
    // A car that is dragged or means to move gets the built-up speed, and an idle one the base
    // speed. The curse, tested next, overrides both unless the car is moving vertically.
    float target = car->MovementIntention() >= minMovementIntention || car->IsDragging() ? backgroundScrollingSpeed
                                                                                         : baseSpeedMultiplier;
    if (car->IsCursed() && !car->IsVerticalMovement()) target = minBackgroundSpeed;
    float& m = scrollingBackgroundController->SpeedMultiplier;
    // Closes a share of the gap each frame: from 1 towards 2, with a frame of 0.02 and a factor of
    // 2.5, the share is 0.05 and the result 1.05. The clamp keeps a long frame from overshooting
    // the target.
    m += (target - m) * Clamp01(dt * overallSpeedTime);
    co_await NextFrame();
  }
}

// ---- The stop cycle

void DriveTimeSceneController::StartStoppingAreaCountdown() {
  nextStopRoutine.Stop();
  nextStopRoutine = StartRoutine(NextStopRoutine());
}

Routine DriveTimeSceneController::NextStopRoutine() {
  // The wave reports its end when its last vehicle has been sent off, not when it has left the
  // road. The stop waits for the road to clear, with a second's pause on either side.
  co_await WaitForSeconds(1);
  while (IsNPCVehicleBlocking()) co_await NextFrame();
  co_await WaitForSeconds(1);
  SpawnStoppingBackground();
}

void DriveTimeSceneController::SpawnStoppingBackground() {
  gameState = GameStates::Stopping;
  const StoppingTypes kind = stoppingOrder.at(stopCount);
  // Kinds are read from the prototypes, so nothing is instantiated just to be looked at. Templates
  // of other classes, pieces that are not one-shot and stops of another kind drop out, and one of
  // the rest is picked at random.
  std::vector<Template<Effects::AbstractScrollingBackground>> candidates;
  for (const auto& template_ : scrollingBackgroundController->backgroundTemplates) {
    const auto prototype = template_.As<AbstractDriveTimeOneShotBackground>().Prototype();
    if (prototype && prototype->type == Effects::AbstractScrollingBackground::Types::Oneshot &&
        prototype->StoppingType() == kind) {
      candidates.push_back(template_);
    }
  }
  // Moves on before the list is checked, so a kind without a template is not asked for again on
  // the next call. With three entries the order runs 0, 1, 2, 0.
  stopCount = (stopCount + 1) % CountOf(stoppingOrder);
  hasEnteredStoppingArea = false;
  if (candidates.empty()) {
    Log::Error("The road has no stop of kind {}", static_cast<int>(kind));
    gameState = GameStates::Driving;
    return;
  }

  // Read once, before the new piece joins the chain, and used both to create the stop and to line
  // up its start, so that it follows the last piece without a gap.
  const Vec3 end = scrollingBackgroundController->EndOfChain();
  const Ref<Node> node = RandomElement(candidates).Instantiate(end)->GetNode();
  node->MoveToScene(GetNode()->GetScene());
  activeStoppingBackground = node->Get<AbstractDriveTimeOneShotBackground>();
  activeStoppingBackground->Initialize(scrollingBackgroundController);
  activeStoppingBackground->onFinished.Add(this, &DriveTimeSceneController::HandleBackgroundFinished);
  activeStoppingBackground->PutStartAt(end);
  scrollingBackgroundController->AddBackground(activeStoppingBackground);

  // Hands the speed multiplier over to the slowdown. RoadSpeedRoutine has to end here, as it would
  // pull the speed back up each frame.
  roadSpeedRoutine.Stop();
  roadSpeedRoutine = StartRoutine(SlowdownRoutine());
}

Routine DriveTimeSceneController::SlowdownRoutine() {
  float& m = scrollingBackgroundController->SpeedMultiplier;
  const float m0 = m;
  const float x0 = activeStoppingBackground->Position().x, x1 = stoppingAreaTarget->Position().x;
  while (activeStoppingBackground) {
    // The speed falls with the distance left, so by itself it would creep ever more slowly and
    // hardly arrive. The last twentieth is cut to a full stop.
    if (m <= 0.05f) {
      m = 0;
      co_return;
    }
    // The share of the way covered. From x 100 to x 0 with a starting speed of 2, a stop at x 50
    // gives 0.5 and a speed of 1. A stop that starts on its target gives 0 rather than a division
    // by zero.
    const float c = x0 == x1 ? 0 : Clamp01((activeStoppingBackground->Position().x - x0) / (x1 - x0));
    m = m0 * (1 - c);
    // From halfway on the car is taken over, as soon as it is interactive. The flag makes this
    // happen once, though the test runs each frame.
    if (c >= 0.5f && CarIsInteractive() && !hasEnteredStoppingArea) EnterStoppingArea();
    co_await NextFrame();
  }
}

void DriveTimeSceneController::EnterStoppingArea() {
  hasEnteredStoppingArea = true;
  // The player's control ends before PathRoutine starts to place the car, or both would move it.
  car->CancelMovement();
  gameState = GameStates::Stopping;
  Tokkels::Tokkel::SetActiveTokkel(nullptr);
  StartRoutine(Utils::DoAfter(2, {this, &DriveTimeSceneController::StartOvertakingVehicles}));
  StartRoutine(PathRoutine(activeStoppingBackground->WayPath()));
  TriggerCustomEvent(startDriveTimeLaybyMusic, nullptr);
  ChangePitch(minPitch, 3.5f);
  // When the scene is not on screen the camera is left alone, and HandleTransitionIn and
  // HandleTransitionInComplete set the framing on return.
  if (IsActiveScene()) MoveCameraToTarget(activeStoppingBackground->CameraTarget(), 12);
}

Routine DriveTimeSceneController::PathRoutine(Ref<Paths::WayPath> path) {
  const Ref<Node> carNode = car->GetNode();
  const Vec3 start = carNode->Position();
  const Quat q0 = carNode->Rotation();
  const Vec3 first = path->GetPoint(0);
  // The heading comes from the first fiftieth of the path, so the car arrives at the path's start
  // already facing along it.
  const Quat facing = LookRotation(path->GetPoint(0.02f) - first);
  const auto approach = [&](float t) {
    // Read again each frame, because the path moves along with the stop while the road is still
    // slowing.
    const Vec3 point = path->GetPoint(0);
    carNode->SetPositionAndRotation(Lerp(start, point, Clamp01(t * t)), Nlerp(q0, facing, t));
    car->ApplyLeanAnimation(point);
  };
  // 0.15 seconds for each unit of distance: a car 10 units away takes 1.5 seconds.
  co_await Utils::DoActionForDuration(Distance(start, first) * 0.15f, {this, approach});

  car->ResetLeanAnimation();
  pathFollowerController->SetWayPath(path);
  // Eases in and out: a quarter of the time gives about 0.15 of the path, half gives 0.5 and the
  // whole gives 1.
  const auto follow = [&](float t) { pathFollowerController->SetProgress(0.5f * (1 - std::cos(Pi * t))); };
  co_await Utils::DoActionForDuration(2, {this, follow});
  pathFollowerController->SetProgress(1);

  // The road may still be creeping when the car reaches the path's end, so from here the car is
  // held to that end and travels with the stop.
  StartRoutine(LockRoutine(path));
  HandleStoppingAreaEntered();
}

Routine DriveTimeSceneController::LockRoutine(Ref<Paths::WayPath> path) {
  // Ends when gameState turns to Driving. LeaveRoute relies on that, since this loop would
  // otherwise drag the car back to the path each frame.
  while (path && (gameState == GameStates::Stopping || gameState == GameStates::Stopped)) {
    car->GetNode()->SetPosition(path->GetPoint(1));
    co_await NextFrame();
  }
}

void DriveTimeSceneController::HandleStoppingAreaEntered() {
  // Set before the figures jump out, as the ways to leave the stop are refused in any other state.
  gameState = GameStates::Stopped;
  ResetTimeout();
  PlaySound(SFX::gfd_drivetime_fennick_car_engine_stop, car->GetNode());
  SoundPlayer::Instance()->StopSoundOnTransform(EngineLoop, car->GetNode());
  if (activeStoppingBackground) activeStoppingBackground->Entering();
  car->ArriveAtStoppingArea();
  car->LargeWobble();
  // Walks over a copy, so the loop stays valid if a jump or its callback changes the list.
  for (Ref<DriveTimeTokkel> figure : Snapshot(tokkels)) {
    if (!figure->IsInCar()) continue;
    figure->SetTouchable(true);
    JumpOutOfCar(figure, {this, [this, figure] {
                            // Runs when the jump is over, by which time the stop may be gone, so
                            // it is checked again before it hands the figure an activity.
                            if (activeStoppingBackground) {
                              figure->SetCurrentActivity(activeStoppingBackground->GetTokkelActivity(figure));
                            }
                          }});
  }
}

// No stop at all counts as complete, so its absence does not block leaving.
bool DriveTimeSceneController::StopIsComplete() const {
  return !activeStoppingBackground || activeStoppingBackground->IsComplete;
}

// The answer to a tap that cannot set the car off yet: the unfinished stop shows its prompt at
// once instead of waiting for the timeout. Does nothing on the open road or once the stop is
// complete.
void DriveTimeSceneController::PromptStop() {
  if (activeStoppingBackground && !activeStoppingBackground->IsComplete &&
      car->DrivingState() == DriveTimeCar::DrivingStates::Stopped) {
    activeStoppingBackground->HandleTimeout();
  }
}

void DriveTimeSceneController::HandleCarTapped() {
  if (car->DrivingState() == DriveTimeCar::DrivingStates::Stopped) TriggerLeavingStoppingArea();
}

void DriveTimeSceneController::HandleLaneTapped() { TriggerLeavingStoppingArea(); }

void DriveTimeSceneController::TriggerLeavingStoppingArea() {
  // A tap has three outcomes. If leaving is not allowed yet, the stop prompts; with everyone
  // aboard, the car leaves; otherwise the available figures outside are sent to the car. In the
  // last case the departure waits for a later connection or tap that finds them all in.
  if (gameState != GameStates::Stopped || CarIsInteractive() || !StopIsComplete()) return PromptStop();
  if (EveryTokkelIsInCar()) return LeaveStoppingArea();
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    if (figure->IsAvailable() && !figure->IsInCar()) GoToJumpIntoCar(figure, {});
  }
}

void DriveTimeSceneController::HandleTokkelTapped(Ref<ITappable> tapped, PointerEvent) {
  const auto figure = tapped.As<DriveTimeTokkel>();
  if (figure && !figure->IsDragging() && EveryTokkelIsInCar()) LeaveStoppingArea();
}

void DriveTimeSceneController::HandleTokkelConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity>) {
  const auto figure = brick->Get<DriveTimeTokkel>();
  // A figure still under the finger is left to HandleTokkelOnConnectedDragReleased, so the car
  // does not drive off while the player is holding someone over a seat.
  if (figure && !figure->IsDragging() && EveryTokkelIsInCar()) LeaveStoppingArea();
}

void DriveTimeSceneController::HandleTokkelOnConnectedDragReleased(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {
  if (EveryTokkelIsInCar()) LeaveStoppingArea();
}

void DriveTimeSceneController::HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent) {
  const auto figure = Ref<IDraggable>(dragged).As<DriveTimeTokkel>();
  // A figure dropped onto a brick keeps its place there. The rest is for those let go in the open.
  if (!figure || figure->GetBrickConnectivity()->IsAttached()) return;
  // One already standing about stays where it was put down, unless no finger can find it there.
  const auto standAbout = [this, figure] {
    if (figure->CurrentActivity() != idleActivity) return figure->SetCurrentActivity(idleActivity);
    idleActivity->WalkToItsPlaceIfOutOfView(figure);
  };
  // The choice is made once the figure can walk, so it goes by the activity and position of that
  // moment, not those at release.
  figure->DoWhenCanWalk({this, standAbout});
}

void DriveTimeSceneController::LeaveStoppingArea() {
  // Several handlers can report the same full car. The first call sets Driving and later ones are
  // turned away here. Vehicles still passing also hold the car back, so it does not pull out into
  // them.
  if (!IsActiveScene() || IsNPCVehicleBlocking() || gameState == GameStates::Driving || !StopIsComplete()) {
    return PromptStop();
  }
  gameState = GameStates::Driving;
  // The move towards the stop's framing can still be running, and it would override the move home
  // each frame.
  cameraRoutine.Stop();
  if (const auto effects = CameraEffects::Instance()) {
    const Ref<Node> rest = effects->GetNode();
    // The goal is a pose in the world, but the camera effects take an offset from their own node,
    // so position and rotation are both converted. With the node turned 90 degrees and the driving
    // view 120 about the same axis, the offset is 30.
    const Vec3 goal = transitionData->GetScreenRatioOffsetFromTarget(originalCameraRef, mainCam->Aspect());
    effects->MoveCameraToOffset(rest->InverseTransformPoint(goal),
                                Inverse(rest->Rotation()) * originalCameraRef->Rotation(), 6);
  }
  for (Ref<DriveTimeTokkel> figure : tokkels) {
    // Whatever a figure holds is let go first and sent back to its origin where it has one, so
    // that props of the stop do not ride along in the car.
    for (Ref<BrickConnectivity> held : figure->HeldBricks()) {
      held->Disconnect(true);
      if (const auto origin = held->Get<ReturnToOrigin>()) origin->Return();
    }
    Tokkels::Tokkel::SetActiveTokkel(nullptr);
    figure->SetCurrentActivity(carActivity);
  }
  if (const auto koshel = Koshel()) koshel->StartDriving();
  // The loop has to be started before the pitch is changed, because ChangePitch ignores a silent
  // engine.
  PlaySound(EngineLoop, car->GetNode());
  ChangePitch(maxPitch, 2.4f);
  car->LeaveStoppingArea();
  // The drive out takes 3.2 seconds and the pause after it 2.5, so the next wave is asked for
  // about 5.7 seconds after departure.
  StartRoutine(LeaveRoute(
      lanes.at(1)->StartPoint(),
      {this,
       [this] { StartRoutine(Utils::DoAfter(2.5f, {this, &DriveTimeSceneController::StartBlockingVehicles})); }}));
  TriggerCustomEvent(stopDriveTimeLaybyMusic, nullptr);
  if (IsActiveScene() && panelTransition) panelTransition->ShowUI();
  StartRoutine(Utils::DoAfter(1.25f, {this, &DriveTimeSceneController::GrowCounterForNextWave}));
  if (activeStoppingBackground) activeStoppingBackground->Exiting();
  // The road starts from a standstill and RoadSpeedRoutine eases it up. Taking over the handle
  // also ends a slowdown that has not finished.
  scrollingBackgroundController->SpeedMultiplier = 0;
  roadSpeedRoutine.Stop();
  roadSpeedRoutine = StartRoutine(RoadSpeedRoutine());
}

Routine DriveTimeSceneController::LeaveRoute(Ref<Node> target, Callback<> completion) {
  const Ref<Node> carNode = car->GetNode();
  const Vec3 start = carNode->Position();
  const Quat q0 = carNode->Rotation();
  // The lane's start is moved to the nearest point of the navigation mesh, however far, so that
  // the car stands on ground it can drive on when movement is enabled again.
  const Vec3 goal = car->GetClosestPositionOnNavMesh(target->Position(), Infinity);
  const Quat goalRotation = AngleAxis(90, Up);
  const auto drive = [&](float t) {
    const float e = 0.5f * (1 - std::cos(Pi * t));
    // A swing about the upright axis is laid over the turn, so the car weaves out instead of
    // sliding along a straight line.
    carNode->SetPositionAndRotation(Lerp(start, goal, e),
                                    Nlerp(q0, goalRotation, e) * AngleAxis(Utils::Sin(e, 1, 30), Up));
  };
  co_await Utils::DoActionForDuration(3.2f, {this, drive});
  // Control goes back to the car before the caller is told, so the completion finds a car that can
  // already move.
  car->EnableMovement();
  completion();
}

void DriveTimeSceneController::HandleBackgroundFinished(Ref<Effects::AbstractScrollingBackground> piece) {
  piece->onFinished.Remove(this, &DriveTimeSceneController::HandleBackgroundFinished);
  scrollingBackgroundController->RemoveBackground(piece);
}

void DriveTimeSceneController::HandleCarBoost() {
  // Zorbin cheers at every other boost: the count alternates between 0 and 1, and the cheer comes
  // on 0.
  if (cheerCount == 0) {
    if (const auto zorbin = Zorbin()) zorbin->CarCheer({});
  }
  cheerCount = (cheerCount + 1) % 2;
}

void DriveTimeSceneController::GoToJumpIntoCar(Ref<DriveTimeTokkel> figure, Callback<> callback) {
  if (!activeStoppingBackground) return;
  const Vec3 point = activeStoppingBackground->GetTokkelJumpOutTarget(figure);
  const Callback<> completion{this, [this, callback] {
                                callback();
                                car->LargeWobble();
                              }};
  // Three steps in a chain, each started by the end of the one before: walk to the stop's jump
  // point, turn, jump in. The caller's callback runs after the jump, just before the car wobbles.
  figure->GoToDestination(point,
                          {this,
                           [figure, point, completion] {
                             figure->TurnTo(point - Forward,
                                            {figure, [figure, completion] { figure->JumpIntoCar(completion); }});
                           }},
                          2);
}

void DriveTimeSceneController::JumpOutOfCar(Ref<DriveTimeTokkel> figure, Callback<> callback) {
  // Takes the figure out of its activity for the length of the jump, so that nothing else directs
  // it in the air. The callback is the place to give it a new one.
  figure->SetCurrentActivity(nullptr);
  const Vec3 point = activeStoppingBackground->GetTokkelJumpOutTarget(figure);
  const float height = figure->GetDragSettings()->minDragHeight;
  // Both points are put at the same height before the direction is taken, so the figure turns
  // towards its landing point without tipping up or down.
  const Quat facing = LookRotation(WithY(point, height) - WithY(figure->Position(), height));
  figure->JumpOutOfCar(point, facing, callback);
}

// ---- Traffic

void DriveTimeSceneController::FillVehiclePool() {
  // The vehicles are made once, up front, and waves reuse them: each waits inactive at
  // ParkedPosition until TryGetVehicle picks it.
  const Quat parked = AngleAxis(90, Up);
  const auto park = [&](Vehicle vehicle, std::string name) {
    vehicle->GetNode()->SetName(std::move(name));
    vehicle->GetNode()->MoveToScene(GetNode()->GetScene());
    vehicle->Initialize(scrollingBackgroundController);
    vehicle->IsActive = false;
    vehicle->GetNode()->SetActive(false);
    npcVehiclePool.push_back(vehicle);
  };
  for (int i = 0; i < maxGreyNomads; ++i) {
    park(greyNomadTemplate.Instantiate(ParkedPosition, parked), fmt::format("Grey Nomad {}", i));
  }
  for (int i = 0; i < CountOf(additionalVehicles); ++i) {
    park(additionalVehicles[i].Instantiate(ParkedPosition, parked), fmt::format("NPCVehicle {}", i));
  }
}

// Takes the first idle vehicle; the variety comes from the shuffle at the start of each routine.
// The vehicle stays in the pool while it drives, so IsActive, not its place in the pool, tells
// whether it is free. On false the reference is null.
bool DriveTimeSceneController::TryGetVehicle(Vehicle& vehicle) {
  vehicle = nullptr;
  for (Vehicle candidate : npcVehiclePool) {
    if (candidate && !candidate->IsActive) {
      vehicle = candidate;
      break;
    }
  }
  if (!vehicle) return false;
  if (!Contains(activeNPCVehicles, vehicle)) activeNPCVehicles.push_back(vehicle);
  vehicle->GetNode()->SetActive(true);
  return true;
}

void DriveTimeSceneController::RecycleNPCVehicle(Vehicle vehicle) {
  // Taken off the active list and parked again. The check before adding it keeps a single entry in
  // the pool, which it normally never left.
  RemoveFirst(activeNPCVehicles, vehicle);
  vehicle->GetNode()->SetActive(false);
  vehicle->GetNode()->SetPositionAndRotation(ParkedPosition, AngleAxis(90, Up));
  if (!Contains(npcVehiclePool, vehicle)) npcVehiclePool.push_back(vehicle);
}

// The spawning flag covers the gaps within a wave, when no vehicle may be on the road though more
// are to come.
bool DriveTimeSceneController::IsNPCVehicleBlocking() const {
  return isSpawningVehicles ||
         std::ranges::any_of(activeNPCVehicles, [](Vehicle vehicle) { return vehicle && vehicle->IsActive; });
}

void DriveTimeSceneController::StartBlockingVehicles() {
  // Reached both after leaving a stop and on arriving from the carousel. This test keeps the two
  // from laying one wave over another.
  if (IsNPCVehicleBlocking() || gameState != GameStates::Driving) return;
  // The counter shows from the first wave on; leaving a stop slides it back in.
  if (IsActiveScene() && panelTransition) panelTransition->ShowUI();
  // Back from another activity that cut short the countdown to a stop, this wave comes with no stop before it to empty
  // the row and grow it: the row makes room for its vehicles beside the slots still filled, which they would otherwise
  // fill out of sight.
  GrowCounter(collectableCount + difficultyScale.at(difficultyCount));
  trafficRoutine.Stop();
  trafficRoutine = StartRoutine(BlockingWaveRoutine({this, &DriveTimeSceneController::StartStoppingAreaCountdown}));
  // Stays on the last entry once it is reached: four entries give 0, 1, 2, 3, 3.
  difficultyCount = std::min(difficultyCount + 1, CountOf(difficultyScale) - 1);
}

int DriveTimeSceneController::NearestLaneToCar() const {
  int nearest = 0;
  for (int i = 1; i < CountOf(lanes); ++i) {
    // Strictly nearer, so a tie keeps the lower index. With lanes at -3, 0 and 3, a car at 1.5 is
    // given the middle one.
    if (std::abs(car->Position().z - lanes[i]->ZOverride()) <
        std::abs(car->Position().z - lanes[nearest]->ZOverride())) {
      nearest = i;
    }
  }
  return nearest;
}

Routine DriveTimeSceneController::BlockingWaveRoutine(Callback<> completion) {
  isSpawningVehicles = true;
  bool playerLane = true;
  const int count = difficultyScale.at(difficultyCount);
  CoreExtensions::Shuffle(npcVehiclePool);
  Vehicle previous;
  int previousLane = -1;
  for (int i = 0; i < count; ++i) {
    while (!IsActiveScene()) co_await NextFrame();
    Vehicle vehicle;
    // When no vehicle is idle the wave waits 3 seconds and gives up this turn, so it can turn out
    // shorter than count.
    if (!TryGetVehicle(vehicle)) {
      co_await WaitForSeconds(3);
      continue;
    }
    // The first vehicle of all takes lane 1. After that the lanes alternate between a random one
    // and the one nearest the car, so that the player regularly has something to drive around.
    int lane = Random::RangeInt(0, 3);
    if (isFirstWave) {
      lane = 1;
    } else if (playerLane) {
      lane = NearestLaneToCar();
    }
    // A repeat of the previous lane moves one further and wraps around: with three lanes, a second
    // 2 becomes 3 and then 0.
    if (lane == previousLane) ++lane;
    lane %= CountOf(lanes);
    const Ref<DriveTimeLane> road = lanes.at(lane);
    const Vec3 start = WithZ(road->StartPoint()->Position(), road->ZOverride());
    playerLane = !playerLane;
    isFirstWave = false;
    previousLane = lane;
    if (previous) {
      // The next vehicle waits until the previous one is far enough from this starting point, with
      // a separate distance for a shared lane. The wait also ends if the previous one goes
      // inactive or is gone.
      const float safe = previous->Lane() == lane ? sameLaneSafeDistance : diffrentLaneSafeDistance;
      while (previous && previous->IsActive && Distance(previous->Position(), start) < safe) co_await NextFrame();
    }
    vehicle->IsOvertaken = false;
    vehicle->Spawn(start, road->EndPoint(), lane, GetAudioIndex(vehicle));
    previous = vehicle;
    if (Random::Value() < 0.3f) co_await WaitForSeconds(3);
  }
  // Cleared before the completion, which starts the countdown: from then on the vehicles still
  // driving are what holds up the next stop.
  isSpawningVehicles = false;
  completion();
}

void DriveTimeSceneController::StartOvertakingVehicles() {
  car->SetTappable(true);
  const std::vector<int> preset = CoreExtensions::Pick(overtakingLanesPresets);
  // The overtaking vehicles take over the handle of the wave, and a random preset gives the order
  // of their lanes. The counter is emptied 4 seconds later, while the car stands at the stop.
  trafficRoutine.Stop();
  trafficRoutine = StartRoutine(OvertakingRoutine(preset));
  StartRoutine(Utils::DoAfter(4, {this, &DriveTimeSceneController::RemoveAllCounters}));
}

Routine DriveTimeSceneController::OvertakingRoutine(std::vector<int> preset) {
  // While this is set LeaveStoppingArea refuses to go, so the car stays until the whole preset has
  // been sent.
  isSpawningVehicles = true;
  CoreExtensions::Shuffle(npcVehiclePool);
  ResetTimeout();
  for (int laneIndex : preset) {
    Vehicle vehicle;
    if (!TryGetVehicle(vehicle)) continue;
    const Ref<DriveTimeLane> lane = lanes.at(laneIndex);
    // The reverse of a wave: these enter at the lane's end point and drive to its start.
    const Vec3 start = WithZ(lane->EndPoint()->Position(), lane->ZOverride());
    vehicle->IsOvertaken = true;
    vehicle->Spawn(start, lane->StartPoint(), laneIndex, GetAudioIndex(vehicle));
    // Each vehicle has to clear its own starting point before the next is sent, so a preset that
    // names the same lane twice in a row still keeps the distance.
    while (vehicle && vehicle->IsActive && Distance(vehicle->Position(), start) < sameLaneSafeDistance) {
      co_await NextFrame();
    }
    co_await WaitForSeconds(Random::Range(0, 0.4f));
  }
  ResetTimeout();
  isSpawningVehicles = false;
}

namespace {

// The two lists go together by position: slot n, counted from 1, plays driving[n - 1] and is ended
// by stops[n - 1]. Keep them in the same order and of the same length.
struct EngineSounds {
  std::vector<const char*> driving, stops;
};

const EngineSounds& SoundsOf(DriveTimeParallaxingNPCVehicle::VehicleTypes type) {
  using Types = DriveTimeParallaxingNPCVehicle::VehicleTypes;
  static const EngineSounds cars{{SFX::gfd_drivetime_NPC_car_driving_01, SFX::gfd_drivetime_NPC_car_driving_02,
                                  SFX::gfd_drivetime_NPC_car_driving_03, SFX::gfd_drivetime_NPC_car_driving_04,
                                  SFX::gfd_drivetime_NPC_car_driving_05},
                                 {"stopNPCCar01", "stopNPCCar02", "stopNPCCar03", "stopNPCCar04", "stopNPCCar05"}};
  static const EngineSounds tractors{
      {SFX::gfd_drivetime_NPC_tractor_driving_01, SFX::gfd_drivetime_NPC_tractor_driving_02},
      {"stopNPCTractor01", "stopNPCTractor02"}};
  static const EngineSounds lorries{{SFX::gfd_drivetime_NPC_lorry_driving_01, SFX::gfd_drivetime_NPC_lorry_driving_02},
                                    {"stopNPCLorry01", "stopNPCLorry02"}};
  switch (type) {
    case Types::Tractor: return tractors;
    case Types::Truck:
    case Types::RecyleTruck: return lorries;
    default: return cars;
  }
}

}  // namespace

// Picks a sound slot, counted from 1, that is not already playing, so that vehicles on the road
// together sound different. With 1 and 2 busy a Basic vehicle gets 3; with all five busy it shares
// 1. Tractors and trucks have two slots and fall back to 1.
int DriveTimeSceneController::GetAudioIndex(Vehicle vehicle) const {
  using Types = DriveTimeParallaxingNPCVehicle::VehicleTypes;
  const auto& sounds = SoundsOf(vehicle->VehicleType()).driving;
  const auto playing = [&](int slot) { return IsPlayingSound(sounds.at(slot - 1)); };
  switch (vehicle->VehicleType()) {
    case Types::Basic:
      for (int slot = 1; slot <= 4; ++slot) {
        if (!playing(slot)) return slot;
      }
      return playing(5) ? 1 : 5;
    case Types::Tractor:
    case Types::Truck:
    case Types::RecyleTruck: return playing(1) && !playing(2) ? 2 : 1;
  }
  return 1;
}

void DriveTimeSceneController::StartSoundVehicleSFX(Vehicle vehicle, int slot) {
  const auto& sounds = SoundsOf(vehicle->VehicleType()).driving;
  // A slot outside the list is ignored, so 0 plays nothing.
  if (slot >= 1 && slot <= CountOf(sounds)) PlaySound(sounds[slot - 1], vehicle->GetNode());
}

void DriveTimeSceneController::StopSoundVehicleSFX(Vehicle vehicle, int slot) {
  const auto& stops = SoundsOf(vehicle->VehicleType()).stops;
  // Stopping goes by an event sent to the vehicle's own node, with the slot its sound was started
  // with.
  if (slot >= 1 && slot <= CountOf(stops)) TriggerCustomEvent(stops[slot - 1], vehicle->GetNode());
}

// ---- The counter

void DriveTimeSceneController::GreyNomadHasBeenPassed(Ref<Node> spawnWorldPosition) {
  // Passes count only while the car is in the player's hands, and no further than
  // collectableAmount.
  if (collectableCount >= collectableAmount || !CarIsInteractive()) return;
  collectableCount = std::min(collectableCount + 1, collectableAmount);
  if (!IsActiveScene()) {
    // Off screen there is no icon to fly, so the next slot is filled at once. A negative slot
    // means there is none to fill.
    counterUIController->IncreasePointer();
    if (const int slot = counterUIController->Next(); slot >= 0) counterUIController->Reveal(slot);
    return;
  }
  car->OvertakingGreyNomad();
  if (const auto koshel = Koshel()) koshel->Triumph({koshel, [koshel] { koshel->StartDriving(); }});
  // The count has already gone up, but the slot fills when the icon lands, so for a while
  // collectableCount runs ahead of the row.
  counterUIController->SpawnCollectableUI(spawnWorldPosition);
  PlaySound(SFX::gfd_drivetime_greynomad_horn, car->GetNode());
  PlaySound(SFX::gfd_drivetime_collectable_appear, nullptr);
  StartRoutine(Utils::DoAfter(collectedSoundDelay, {this, [this] {
                                                      // Asked again after the delay, as the scene may have
                                                      // been left in the meantime.
                                                      if (IsActiveScene())
                                                        PlaySound(SFX::gfd_drivetime_collectable_collected, nullptr);
                                                    }}));
}

void DriveTimeSceneController::GreyNomadHasTakenBackItsRightfulPlaceInTheOrderOfHumanity() {
  if (collectableCount <= 0 || !CarIsInteractive()) return;
  --collectableCount;
  // Undoes one pass: the pointer steps back first, then Previous gives the slot to empty.
  counterUIController->DecreasePointer();
  const int slot = counterUIController->Previous();
  // Its icon may still be on its way, with no slot filled yet: then that icon must not fill one.
  if (slot < 0) {
    counterUIController->VoidPendingFill();
    return;
  }
  EmptySlot(slot);
}

void DriveTimeSceneController::EmptySlot(int slot) {
  counterUIController->Hide(slot);
  // The slot is emptied in either case; the fall is just for show and is left out when nobody can
  // see it.
  if (IsActiveScene()) counterUIController->Slot(slot)->Fall();
}

void DriveTimeSceneController::RemoveAllCounters() {
  collectableCount = 0;
  // The slots empty in random order, each up to 0.3 seconds late. Each asks again at its own
  // moment whether it is still filled, and its index is looked up because the shuffle has lost it.
  for (Ref<Effects::CounterUIElement> slot : CoreExtensions::Shuffle(Snapshot(counterUIController->counterUI))) {
    StartRoutine(Utils::DoAfter(Random::Range(0, 0.3f), {this, [this, slot] {
                                                           if (!slot || !slot->IsFilled()) return;
                                                           counterUIController->DecreasePointer();
                                                           EmptySlot(IndexOf(counterUIController->counterUI, slot));
                                                         }}));
  }
  // The last fall starts by 0.3 seconds and takes 0.8, so at 1.6 the row is empty before the panel
  // slides out.
  StartRoutine(Utils::DoAfter(1.6f, {this, [this] {
                                       if (IsActiveScene() && panelTransition) panelTransition->HideUI();
                                     }}));
}

// StartBlockingVehicles has already moved difficultyCount on, so this is the size of the coming
// wave, not of the last one.
void DriveTimeSceneController::GrowCounterForNextWave() { GrowCounter(difficultyScale.at(difficultyCount)); }

void DriveTimeSceneController::GrowCounter(int size) {
  for (int i = 0; i < std::min(size, CountOf(counterUIController->counterUI)); ++i) {
    // Slots already showing are left as they are, so just the new ones pop in. Growing from 3 to 5
    // scales up slots 3 and 4.
    if (!counterUIController->Slot(i)->IsActive) counterUIController->ScaleUpCounterUI(i);
  }
}

}  // namespace KanvoVesko::GoForADrive
