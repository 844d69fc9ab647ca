/*
 * Animates a figure through animator triggers and flags, points its gaze, and reports completion
 * through a delayed callback on the figure. The plain gesture is the base that waving builds on,
 * while a tap chooses between a turn and a wave. The wave from a seat keeps its timer in a
 * component on the figure's node, so that successive waves share it.
 */
#include "figures/actions/Gestures.h"

#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "figures/actions/Moves.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels::Actions {
namespace {

constexpr float GazeSeconds = 3.5f;
constexpr float FacingToleranceDegrees = 15;
constexpr float SeatWaveSeconds = 1.8f, LookBackSeconds = 1, HeadRestDelay = 0.6f;

// Does nothing for a figure without a LookingController, so a tap works on those too.
void LookIntoCamera(Ref<Tokkel> figure, Ref<Camera> camera) {
  if (const auto looking = figure->GetLookingController()) looking->LookIntoCamera(camera, GazeSeconds);
}

// Lowers a figure's arm when its latest wave from a seat is over, whether or not that was interrupted.
class SeatWaveTimer : public Component {
 public:
  void Restart(AnimatorId flag) {
    const Ref<Animator> animator = Get<Animator>();
    animator->SetBool(flag, true);
    // Without this, the timer of an earlier wave would lower the arm in the middle of the new one.
    // A second wave 1 second after the first keeps the arm up until 2.8 seconds, not 1.8.
    timer.Stop();
    timer = StartRoutine(Utils::DoAfter(SeatWaveSeconds, {animator, [=] { animator->SetBool(flag, false); }}));
  }

 private:
  RoutineHandle timer;
};

}  // namespace

void GestureAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  if (interruptCurrentAction) figure->InterruptCurrentAction();
  figure->AnimationDriver()->SetTrigger(trigger);
  figure->DoAfter(seconds, onComplete, false);
}

void WaveAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  // The gaze is set for 3.5 seconds and so outlasts the wave, which completes after 1.2.
  figure->GetLookingController()->SetTemporaryObjectOfInterest(targetTransform, GazeSeconds);
  GestureAction::Perform(figure, onComplete);
}

void DefaultTapAction::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  const Ref<Camera> camera = figure->GetTouchInput()->InputCamera();
  const Quat facing = LevelLookRotation(-camera->GetNode()->Forward());
  // Up in a jump or a fall, a turn would cut the move short and leave her hanging in the air; she waves from there.
  const bool isOnTheFloor = !figure->GetBrickConnectivity()->HasHoleConnections() && !figure->IsAboveTheGround();
  // At 10 degrees off she counts as facing the camera and waves; at 40 she turns first, and looks
  // into it once the turn completes.
  if (isOnTheFloor && Angle(figure->GetNode()->Rotation(), facing) > FacingToleranceDegrees) {
    const auto finish = [=] {
      LookIntoCamera(figure, camera);
      onComplete();
    };
    figure->Turn(facing, {figure, finish});
  } else {
    figure->WaveAt(camera->GetNode(), onComplete);
    LookIntoCamera(figure, camera);
  }
}

void DriveTimeDrivingWave::Perform(Ref<Tokkel> figure, Callback<> onComplete) {
  figure->GetLookingController()->LookAround();
  figure->GetLookingController()->SetTemporaryObjectOfInterest(targetTransform, SeatWaveSeconds);
  figure->GetNode()->GetOrAdd<SeatWaveTimer>()->Restart(isWaving);
  const auto finish = [this, figure, onComplete] {
    LookBack(figure);
    onComplete();
  };
  figure->DoAfter(SeatWaveSeconds, {this, finish}, false);
}

void DriveTimeDrivingWave::LookBack(Ref<Tokkel> figure) const {
  const Ref<LookingController> looking = figure->GetLookingController();
  looking->SetTemporaryObjectOfInterest(resetTargetTransform, LookBackSeconds);
  // Comes 0.6 seconds into a look of 1 second, so the look back is stopped before it runs out.
  figure->DoAfter(HeadRestDelay, {looking, &LookingController::Stop}, true);
  figure->AnimationDriver()->SetBool(isWaving, false);
}

}  // namespace KanvoVesko::Tokkels::Actions
