/*
 * Turns the runner's entry into the ball's trigger into an automatic bounce, during which the
 * child has no control. The entry handler picks a fast or a slow style, and one routine wraps
 * both: it stops input and takes an action token, then afterwards clears the pose and gives back
 * the figure, the steering and the trigger. Both styles use the same flight loop, which stops as
 * soon as the token is no longer current.
 */
#include "Playpacks/00_TeaParty/course/obstacles/BouncyBallObstacle.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "foundation/curves/JumpCurve.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr float InTheAirHeight = 0.8f, LandingDistance = 2;
constexpr float FastGravity = 40, SlowGravity = 20, HighArc = 0.5f, LowArc = 0.35f;
constexpr float WindUpSeconds = 0.33f, SuccessDelay = 0.5f;

void Face(Ref<Node> figure, Vec3 point) { figure->LookAt(WithY(point, figure->Position().y)); }

}  // namespace

void BouncyBallObstacle::OnStart() {
  areaTrigger_Bounce->onOtherTransformEnter.Add(this, &BouncyBallObstacle::HandleOtherTransformEnter);
}

void BouncyBallObstacle::HandleOtherTransformEnter(Ref<Node> other) {
  if (!IsRunner(other)) return;
  courseElement->SetHighlightFocusCircleActive(false);
  const Vec3 toBall = Position() - other->Position();
  // A negative dot product means the ball lies behind the runner's heading. Height is left out
  // here and tested on the next line: a runner 0.9 above the ball's node goes fast, one 0.5 above
  // it goes slowly unless the ball is behind.
  const bool isPast = Dot(WithY(toBall, 0), other->Forward()) < 0;
  StartRoutine(BounceRoutine(Runner(), isPast || -toBall.y > InTheAirHeight));
}

Routine BouncyBallObstacle::BounceRoutine(Ref<Tokkel> figure, bool isFast) {
  areaTrigger_Bounce->SetEnabled(false);
  obstacleCourseActivityController->StopInputControl();
  const int token = TakeOffTheGround(figure);
  co_await (isFast ? FastStyleOvercomeRoutine(figure, token) : SlowStyleOvercomeRoutine(figure, token));

  figure->AnimationDriver()->SetBool(AnimationId::IsJumping, false);
  figure->AnimationDriver()->SetBool(AnimationId::IsSitting, false);
  // Something else may have claimed the figure in flight, so it is grounded only under its own
  // token. Steering returns only for a figure that is still the runner, while the trigger is
  // enabled again in either case.
  if (figure->IsPerformingAction(token)) PutBackOnTheGround(figure);
  if (figure == Runner()) ResumeSteering();
  areaTrigger_Bounce->SetEnabled(true);
}

Routine BouncyBallObstacle::FastStyleOvercomeRoutine(Ref<Tokkel> figure, int token) {
  // The landing point lies on the heading halfway between the figure's and the ball's: if they are
  // 90 degrees apart, the figure turns by 45.
  const Vec3 target = Position() + Slerp(figure->GetNode()->Forward(), GetNode()->Forward(), 0.5f) * LandingDistance;
  Hit(figure);
  Face(figure->GetNode(), target);
  co_await FlyRoutine(figure, token, {Leg::Off, WithY(target, 0), HighArc, FastGravity});
}

Routine BouncyBallObstacle::SlowStyleOvercomeRoutine(Ref<Tokkel> figure, int token) {
  const Ref<Node> body = figure->GetNode();
  body->SetPosition(WithY(body->Position(), 0));
  Face(body, Position());
  figure->AnimationDriver()->SetTrigger(AnimationId::JumpOnSpot);
  VoiceOf(figure)->PlayEffortMedium(true);
  co_await WaitForSeconds(WindUpSeconds);

  co_await FlyRoutine(figure, token, {Leg::Onto, WithY(Position(), TopHeight), HighArc, SlowGravity});
  // A figure claimed on the way up never reaches the ball, so there is no hit and no success.
  if (!figure->IsPerformingAction(token)) co_return;
  Hit(figure);
  co_await FlyRoutine(figure, token, {Leg::Off, Position() + body->Forward() * LandingDistance, LowArc, SlowGravity});
}

// Once the run is over, the child can pick the figure out of the air.
Routine BouncyBallObstacle::FlyRoutine(Ref<Tokkel> figure, int token, Flight flight) {
  const JumpCurve curve(figure->Position(), flight.target, flight.heightMultiplier);
  const float duration = curve.CalculateTotalJumpDuration(flight.gravity);
  const bool isOff = flight.leg == Leg::Off;
  for (float t = 0; t < duration && figure->IsPerformingAction(token); t += Time::Delta()) {
    if (isOff) figure->AnimationDriver()->SetBool(AnimationId::IsJumping, true);
    // The comparison flips with the leg: in a flight of 1 second, Off sits before 0.5 and Onto
    // from 0.5.
    figure->AnimationDriver()->SetBool(AnimationId::IsSitting, (t < duration / 2) == isOff);
    figure->GetNode()->SetPosition(curve.Evaluate(t / duration));
    co_await NextFrame();
  }
  if (figure->IsPerformingAction(token)) figure->GetNode()->SetPosition(flight.target);
}

void BouncyBallObstacle::Hit(Ref<Tokkel> figure) {
  ballAnimator->SetTrigger("Hit");
  SoundPlayer::Instance()->PlaySoundOnTransform(TeaParty_AudioID::SFX::tp_obstacle_course_yoga_ball_bounce, GetNode());
  VoiceOf(figure)->PlayLaugh(true);
  const auto succeed = [this] {
    courseElement->HandleSuccess();
    SpectatorCheers();
  };
  StartRoutine(Utils::DoAfter(SuccessDelay, {this, succeed}));
}

}  // namespace KanvoVesko::TeaParty
