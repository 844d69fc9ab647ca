/*
 * Steers the runner from the touch interceptor and moves it through its jumps. While a finger is
 * down, InterceptorTouchRoutine keeps sending the runner to the floor under it; lifting the finger
 * starts RunningTokkelJumpRoutine, and a runner too far from the course then loses its run.
 * StopInputControl cuts the touch handlers and the steering loop but not a jump under way, which
 * is tied to its action token instead.
 */
#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

// From the ground a jump rises about 10 * 10 / (2 * 40) = 1.25 units and lasts about 2 * 10 / 40 =
// 0.5 seconds.
constexpr float TakeOffSpeed = 10, Gravity = 40;
constexpr float StrayDistance = 8;
constexpr float FollowLift = 1;
constexpr int PantingOdds = 6;

// A jump that begins in the air tops out where one from the ground does, or quick taps would fly the runner away.
float RiseFrom(float height) { return std::sqrt(std::max(TakeOffSpeed * TakeOffSpeed - 2 * Gravity * height, 0.f)); }

// A runner that landed far from the walkable ground could never walk again.
Vec3 KeptOverTheGround(Vec3 position) {
  return WithY(NavMesh::NearestPoint(WithY(position, 0)).value_or(position), position.y);
}

}  // namespace

void ObstacleCourseActivityController::StopInputControl() {
  inputControlRoutine.Stop();
  inputInterceptor->onTouchBegin.RemoveAll();
  inputInterceptor->onTouchEnd.RemoveAll();
}

void ObstacleCourseActivityController::ResetTouchInterceptorInput(PointerEvent transferTouchData) {
  // Clearing first keeps a repeated call from registering the handlers twice.
  StopInputControl();
  inputInterceptor->onTouchBegin.Add(this, &ObstacleCourseActivityController::HandleInterceptorTouchBegin);
  inputInterceptor->onTouchEnd.Add(this, &ObstacleCourseActivityController::HandleInterceptorTouchEnd);
  if (transferTouchData) HandleInterceptorTouchBegin(transferTouchData);
}

void ObstacleCourseActivityController::HandleInterceptorTouchBegin(PointerEvent eventData) {
  if (stopWatch->ElapsedTime() == 0) {
    stopWatch->Play();
    PlayMusic("playObstacleCourseMusicLoop", GetNode());
  }
  inputControlRoutine = StartRoutine(InterceptorTouchRoutine(eventData));
}

Routine ObstacleCourseActivityController::InterceptorTouchRoutine(PointerEvent eventData) {
  // Ends when the interceptor's touch is no longer this one, or when the run is over. A continue
  // still passes through the co_await, so a runner that cannot follow now is tried again next
  // frame.
  for (; runningTokkel && inputInterceptor->TouchData() == eventData; co_await NextFrame()) {
    if (!CanFollowFinger(runningTokkel)) continue;
    PantNowAndThen();
    runningTokkel->GoToDestination(FloorPointUnder(eventData), {}, 0);
  }
}

void ObstacleCourseActivityController::PantNowAndThen() {
  if (Distance(runningTokkel->Position(), prevPosOfLastPantingTrigger) <= pantingSpacing) return;
  // Moved on before the draw, so a draw that fails also has to wait for another pantingSpacing.
  prevPosOfLastPantingTrigger = runningTokkel->Position();
  if (Random::RangeInt(0, PantingOdds) == 0) VoiceOf(runningTokkel)->PlayPanting(false);
}

void ObstacleCourseActivityController::HandleInterceptorTouchEnd() {
  if (!runningTokkel || IsImmobile(runningTokkel)) return;
  StartRoutine(RunningTokkelJumpRoutine());
  if (DidTokkelStrayedTooFar(runningTokkel)) CancelActivity();
}

Routine ObstacleCourseActivityController::RunningTokkelJumpRoutine() {
  // The run may end while the figure is in the air, which empties runningTokkel.
  const Ref<Tokkel> figure = runningTokkel;
  const Ref<Node> node = figure->GetNode();
  const Vec3 run = WithY(figure->NavAgent()->DesiredVelocity(), 0);
  const int token = TakeOffTheGround(figure);
  // A standing runner has no direction to turn to, and keeps its facing.
  if (!Approximately(run, Zero)) node->SetRotation(LookRotation(run));
  VoiceOf(figure)->PlayJump(true);

  // From height 1 the rise starts at sqrt(100 - 80), about 4.5, which also tops out near 1.25.
  for (float rise = RiseFrom(node->Position().y); figure->IsPerformingAction(token); rise -= Gravity * Time::Delta()) {
    node->SetPosition(KeptOverTheGround(node->Position() + (run + Up * rise) * Time::Delta()));
    if (node->Position().y <= 0) break;
    figure->AnimationDriver()->SetBool(AnimationId::IsJumping, true);
    co_await NextFrame();
  }
  figure->AnimationDriver()->SetBool(AnimationId::IsJumping, false);
  VoiceOf(figure)->PlayLand(false);
  // Another action has the figure by now, and setting it down would disturb that.
  if (!figure->IsPerformingAction(token)) co_return;
  node->SetPosition(WithY(node->Position(), 0));
  PutBackOnTheGround(figure);
}

bool ObstacleCourseActivityController::DidTokkelStrayedTooFar(Ref<Tokkel> figure) const {
  const auto& elements = courseTrack->CourseElements();
  for (int i = 1; i < CountOf(elements); ++i) {
    const Vec2 from = XZ(elements[i - 1]->Position()), to = XZ(elements[i]->Position());
    // Squares are compared: 7 units off gives 49, which is below 64. One segment that is near
    // enough settles it.
    if (Utils::SqrDistanceToSegment2D(XZ(figure->Position()), from, to) < StrayDistance * StrayDistance) return false;
  }
  return true;
}

Routine ObstacleCourseActivityController::CameraFollowRunnerRoutine() {
  cameraController->SetEnabled(false);
  co_await FollowWithRig(cameraController->GetNode(), runningTokkel, originalCamYPos, FollowLift);
  cameraController->SetEnabled(true);
}

}  // namespace KanvoVesko::TeaParty
