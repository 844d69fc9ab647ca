/*
 * Carries the runner along a spline, over a rope or through a tunnel, while the finger sets the
 * pace. Entering the trigger stops normal steering and starts the obstacle's own routine, which
 * brings the figure to the start, then each frame turns the finger into a distance walked and
 * places the figure at that fraction of the path. Both routines end in the shared release, which
 * completes the element or, if the figure is no longer the runner, gets it off. The spline is in
 * the node's own space, so its points are transformed before a figure is placed on them.
 */
#include "Playpacks/00_TeaParty/course/obstacles/PathObstacles.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/render/Renderer.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

const AnimatorId IsBalancing{"isBalancing"}, Lean{"balance"}, IsCrawling{"isCrawling"};
const AnimatorId Pace{"specialStateFloatParameter"}, RattleIntensity{"rattleIntensity"};

// The runner on the rope goes on for this long after the finger lifts.
constexpr float CoastSeconds = 0.5f;

Vec3 StepAhead(Ref<Tokkel> figure) { return WithY(figure->Position() + figure->GetNode()->Forward(), 0); }

// The run is over, and the obstacle is solid again. A figure that is walking or has been claimed is left alone.
void HopOff(Ref<Tokkel> figure, Vec3 ground) {
  if (figure->NavAgent()->IsEnabled() || figure->IsDragging() || figure->GetBrickConnectivity()->IsAttached()) return;
  // The landing point is the nearest one on the nav mesh, or the given ground if there is none.
  // The figure is put back on the ground only when the jump calls back.
  figure->JumpTo(NavMesh::NearestPoint(ground).value_or(ground), LookRotation(WithY(figure->GetNode()->Forward(), 0)),
                 {figure, [=] { PutBackOnTheGround(figure); }});
}

// Behind counts as ahead.
float Folded(float degrees) { return std::abs(degrees) > 90 ? Sign(degrees) * 180 - degrees : degrees; }

void VoiceWobble(Ref<TeaPartyVOPlayer> voice, float before, float now) {
  constexpr float Steady = 0.2f, Shaky = 0.5f, Falling = 0.9f;
  if (now > Shaky && before < Shaky) voice->PlayEffortShort(true);
  if (now > Falling && before < Falling) voice->PlayEffortMedium(true);
  if (now < Steady && before > Steady) voice->PlaySurprised(true);
}

// Comes due at the first step after a halt, and again each time `interval` has been covered forwards.
struct Milestone {
  bool IsReachedBy(float step) {
    // A halt fills the counter to the brim, so the next forward step is enough. With an interval
    // of 0.33, a step of 0.02 makes 0.35, reports true and leaves 0.02 to count on from. Backward
    // steps lower the counter and put off the next report.
    covered = step == 0 ? interval : covered + step;
    if (covered <= interval) return false;
    covered -= interval;
    return true;
  }

  float interval;
  float covered = interval;
};

}  // namespace

// ---- PathObstacle

void PathObstacle::OnStart() {
  entryTrigger->onOtherTransformEnter.Add(this, [this](Ref<Node> other) {
    if (IsRunner(other)) HandleRuningTokkelEnter(Runner());
  });
}

void PathObstacle::GenerateSpline(Ref<Node> start, Ref<Node> end) {
  path = CurveBetween({start->LocalPosition(), start->LocalRotation()}, {end->LocalPosition(), end->LocalRotation()},
                      Distance(start->Position(), end->Position()) / 2);
}

void PathObstacle::HandleRuningTokkelEnter(Ref<Tokkel> figure) {
  obstacleCourseActivityController->StopInputControl();
  entryTrigger->SetEnabled(false);
  courseElement->SetHighlightFocusCircleActive(false);
  StartRoutine(OvercomingObstacleRoutine(figure));
}

// A walk that something interrupts never calls back, and counts as over too.
Routine PathObstacle::ApproachRoutine(Ref<Tokkel> figure) {
  // Arriving interrupts the action too, so the token goes stale whether the walk succeeds or is
  // broken off, and the loop below needs only one test for both.
  figure->GoToDestination(GetNode()->TransformPoint(path->PointAt(0)), {figure, &Tokkel::InterruptCurrentAction}, 0);
  const int walk = figure->ContinueCurrentAction();
  while (figure == Runner() && figure->IsPerformingAction(walk)) {
    co_await NextFrame();
  }
  if (figure == Runner()) TakeOffTheGround(figure);
}

void PathObstacle::PlaceOnPath(Ref<Tokkel> figure, float progress) const {
  figure->GetNode()->SetPositionAndRotation(GetNode()->TransformPoint(path->PointAt(progress)),
                                            LookRotation(GetNode()->TransformDirection(path->DirectionAt(progress))));
}

// Both outcomes need the trigger on again, since entry switched it off. Callers take false as the
// sign to stop and skip the celebration.
bool PathObstacle::Release(Ref<Tokkel> figure) {
  entryTrigger->SetEnabled(true);
  if (figure != Runner()) {
    HopOff(figure, WayOff(figure));
    return false;
  }
  PutBackOnTheGround(figure);
  ResumeSteering();
  courseElement->HandleSuccess();
  return true;
}

Vec3 PathObstacle::WayOff(Ref<Tokkel> figure) const { return WithY(figure->Position(), 0); }

// ---- The rope

void BalanceNeedle::Swing(float degreesToFinger, float delta) {
  constexpr float Push = 90;  // degrees a second, each second
  // Speed into the limit is dropped, so none builds up there that would delay the swing back.
  const bool isAgainstLimit = std::abs(angle) >= MaxAngle && angle * angularVelocity > 0;
  angularVelocity = isAgainstLimit ? 0 : angularVelocity + Sign(degreesToFinger) * Push * delta;
  // Only an outward swing is slowed, and more so the further it leans. At 30 degrees and a delta
  // of 0.02, the push adds 1.8 and this takes off 0.6.
  if (angle * angularVelocity > 0) angularVelocity -= angle * delta;
  angle = Clamp(angle + angularVelocity * delta, -MaxAngle, MaxAngle);
}

float BalanceNeedle::WalkSpeed() const {
  constexpr float Upright = 2, Leaning = 0.5f;
  // At 15 degrees this gives 1.25, just under 30 it nears 0.5, and from 30 on the walk stops
  // altogether.
  return std::abs(angle) < WalkableAngle ? Lerp(Upright, Leaning, std::abs(angle) / WalkableAngle) : 0;
}

void BallanceRopeObstacle::OnStart() {
  PathObstacle::OnStart();
  GenerateSpline(ropeStart, ropeEnd);
  DrawSpline();
}

void BallanceRopeObstacle::DrawSpline() {
  constexpr float Spacing = 0.2f;
  lineRenderer->points.clear();
  for (int i = 0; i <= FloorToInt(path->Length() / Spacing); ++i) {
    lineRenderer->points.push_back(path->PointAt(i * Spacing / path->Length()));
  }
}

void BallanceRopeObstacle::WakeUp() {
  focusVignettesSprites = focusVignette->SpawnSplineVignetteElements(*path);
  for (Ref<SpriteRenderer> sprite : focusVignettesSprites) {
    sprite->GetNode()->SetPosition(GetNode()->TransformPoint(sprite->Position()));
  }
}

Routine BallanceRopeObstacle::OvercomingObstacleRoutine(Ref<Tokkel> figure) {
  constexpr float CheerDelay = 0.4f;
  Crossing crossing{.figure = figure,
                    .needleDir = Normalized(WithY(ropeStart->Position() - figure->Position(), 0)),
                    .aim = Finger() ? FloorPointUnder(Finger()) : StepAhead(figure),
                    .walkedLength = FirstStep * path->Length()};
  co_await ApproachRoutine(figure);
  crossing.startTime = Time::Now();
  VoiceOf(figure)->PlaySurprised(true);

  for (; crossing.progress < 1 && figure == Runner(); co_await NextFrame()) {
    // Placing comes first because it resets the rotation, to which the balance then adds its roll;
    // otherwise the roll would add up from frame to frame. Aiming precedes the two steps that read
    // the aim.
    PlaceOnPath(figure, crossing.progress);
    Aim(crossing);
    Balance(crossing);
    Walk(crossing);
  }

  figure->AnimationDriver()->SetBool(IsBalancing, false);
  figure->AnimationDriver()->SetFloat(Pace, 0);
  figure->AnimationDriver()->SetTrigger(AnimationId::JumpInstantly);
  if (!Release(figure)) co_return;
  VoiceOf(figure)->PlayLaugh(true);
  co_await WaitForSeconds(CheerDelay);
  SpectatorCheers(&TeaPartyVOPlayer::PlayAmazed);
}

// Left alone, it aims straight ahead: as the finger lifts, and again once it has stopped coasting.
void BallanceRopeObstacle::Aim(Crossing& crossing) const {
  constexpr float SettlingSeconds = 1, JustLiftedSeconds = 0.05f;
  if (Finger()) {
    crossing.aim = FloorPointUnder(Finger());
    crossing.timeOfLastInput = Time::Now();
  } else if (Time::Now() - crossing.startTime > SettlingSeconds) {
    const float alone = Time::Now() - crossing.timeOfLastInput;
    // For example, 0.03 seconds after the lift the aim is set ahead, at 0.2 it stays where it was,
    // and past 0.5 it moves along with the figure.
    if (alone > CoastSeconds || alone < JustLiftedSeconds) crossing.aim = StepAhead(crossing.figure);
  }
}

void BallanceRopeObstacle::Balance(Crossing& crossing) const {
  constexpr float RollPerNeedleDegree = -0.33f;
  const Ref<Node> body = crossing.figure->GetNode();
  BalanceNeedle& needle = crossing.needle;
  const float wobbleBefore = needle.Wobble();
  // A finger behind the figure is mirrored to the front, so 150 degrees becomes 30 and pushes to
  // the same side. Of the result, Swing uses only the sign.
  needle.Swing(Folded(SignedAngle(crossing.needleDir, crossing.aim - body->Position(), Up)), Time::Delta());
  crossing.needleDir = AngleAxis(needle.angle, Up) * body->Forward();
  body->Rotate(AngleAxis(RollPerNeedleDegree * needle.angle, Forward));

  crossing.figure->AnimationDriver()->SetBool(IsBalancing, true);
  crossing.figure->AnimationDriver()->SetFloat(Lean, Sign(needle.angle) * needle.Wobble());
  VoiceWobble(VoiceOf(crossing.figure), wobbleBefore, needle.Wobble());
}

// It never steps back off the start, but what it walked backwards there it has to walk forwards again.
void BallanceRopeObstacle::Walk(Crossing& crossing) const {
  constexpr float Behind = -0.8f, HeldAtStart = 0.05f;
  const Ref<Node> body = crossing.figure->GetNode();
  const float ahead = Dot(Normalized(crossing.aim - body->Position()), body->Forward());
  // A finger to the side or only partly behind, down to -0.8, does not move the figure, so it
  // walks back only when the finger is almost straight behind it.
  const bool isPushed = Time::Now() - crossing.timeOfLastInput < CoastSeconds && (ahead > 0 || ahead < Behind);
  const float speed = isPushed ? crossing.needle.WalkSpeed() : 0;
  crossing.figure->AnimationDriver()->SetFloat(Pace, speed);
  if (speed == 0) return;
  crossing.walkedLength += Sign(ahead) * speed * Time::Delta();
  crossing.progress = crossing.walkedLength > 0 ? crossing.walkedLength / path->Length() : HeldAtStart;
}

// ---- The tunnel

void TunnelObstacle::OnStart() {
  PathObstacle::OnStart();
  GenerateSpline(tunnelStart, tunnelEnd);
}

Routine TunnelObstacle::OvercomingObstacleRoutine(Ref<Tokkel> figure) {
  using namespace TeaParty_AudioID;
  constexpr float CheerDelay = 0.3f;
  co_await ApproachRoutine(figure);
  float walkedLength = FirstStep * path->Length();
  if (figure == Runner()) PlaceOnPath(figure, FirstStep);

  for (Milestone rattle{0.33f}, effort{0.4f}; walkedLength < path->Length() && figure == Runner();) {
    const float speed = CrawlSpeed(figure), step = speed * Time::Delta();
    // Crawling backwards stops at the entrance, so unlike on the rope there is no distance to make
    // up afterwards.
    walkedLength = std::max(walkedLength + step, 0.f);
    PlaceOnPath(figure, walkedLength / path->Length());
    Animate(figure, true, speed);
    if (rattle.IsReachedBy(step)) {
      SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_obstacle_course_cardboardbox, GetNode());
    }
    if (effort.IsReachedBy(step)) VoiceOf(figure)->PlayEffortShort(false);
    co_await NextFrame();
  }

  Animate(figure, false, 0);
  if (!Release(figure)) co_return;
  SoundPlayer::Instance()->PlaySound(SFX::tp_obstacle_course_check_point_clear);
  VoiceOf(Spectator())->PlayAmazed(true);
  co_await WaitForSeconds(CheerDelay);
  if (figure == Runner()) VoiceOf(figure)->PlayCheer(true);
}

// Beside the tunnel, the boxes would hide it from the camera and from every finger.
Vec3 TunnelObstacle::WayOff(Ref<Tokkel> figure) const {
  const Vec3 start = tunnelStart->Position(), end = tunnelEnd->Position();
  return WithY(Distance(figure->Position(), start) < Distance(figure->Position(), end) ? start : end, 0);
}

float TunnelObstacle::CrawlSpeed(Ref<Tokkel> figure) const {
  if (!Finger()) return 0;
  const Vec3 toFinger = WithY(FloorPointUnder(Finger()) - figure->Position(), 0);
  // This is the cosine of the angle between finger and heading: 60 degrees off gives 0.5, a right
  // angle gives 0, and how far away the finger is makes no difference.
  return Dot(Normalized(toFinger), Normalized(WithY(figure->GetNode()->Forward(), 0)));
}

void TunnelObstacle::Animate(Ref<Tokkel> figure, bool crawling, float speed) const {
  constexpr float RattleAtRest = -0.25f;
  figure->AnimationDriver()->SetBool(IsCrawling, crawling);
  figure->AnimationDriver()->SetFloat(Pace, std::abs(speed));
  // While crawling this works out as -0.25 + 1.25 * speed: full speed gives 1, a speed of 0.2
  // gives 0, and full speed backwards gives -1.5, since the lerp is unclamped.
  Get<Animator>()->SetFloat(RattleIntensity, crawling ? LerpUnclamped(RattleAtRest, 1, speed) : 0);
}

}  // namespace KanvoVesko::TeaParty
