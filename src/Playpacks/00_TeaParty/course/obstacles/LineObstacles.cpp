/*
 * Decides what a crossed line means for a hurdle and for the finish. The hurdle reports success
 * first and then chooses between a chime and a stumble by the figure's height. The finish counts
 * the track's uncompleted elements, so it depends on the obstacles having reported their success
 * before the runner arrives.
 */
#include "Playpacks/00_TeaParty/course/obstacles/LineObstacles.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/course/obstacles/SlalomObstacle.h"
#include "activity/sound/SoundPlayer.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {

using namespace TeaParty_AudioID;

void HurdleObstacle::OnStart() {
  lineCrossTrigger->onOtherTransformCross.Add(this, &HurdleObstacle::HandleOtherTransformCross);
}

void HurdleObstacle::ResetCourseElement() {
  knockedOver = false;
  Get<Animator>()->SetTrigger("Reset");
}

// Clears the flag as well as enabling the line, since a set flag makes the handler ignore every
// crossing.
void HurdleObstacle::WakeUp() {
  knockedOver = false;
  lineCrossTrigger->SetEnabled(true);
}

void HurdleObstacle::HandleOtherTransformCross(Ref<Node> other) {
  const Ref<Tokkel> figure = other->Get<Tokkel>();
  if (knockedOver || !figure) return;
  courseElement->HandleSuccess();
  if (other->Position().y >= jumpHeight) {
    SoundPlayer::Instance()->PlaySound(SFX::tp_obstacle_course_check_point_clear);
  } else {
    StartRoutine(KnockHurdleDownRoutine(figure));
    lineCrossTrigger->SetEnabled(false);
  }
}

// A spectator's stumble leaves the steering alone, since another obstacle may have the runner.
Routine HurdleObstacle::KnockHurdleDownRoutine(Ref<Tokkel> figure) {
  constexpr float StumbleSeconds = 0.5f;
  const Ref<Node> body = figure->GetNode();
  knockedOver = true;
  figure->SetupNewAction();
  if (figure == Runner()) obstacleCourseActivityController->StopInputControl();
  figure->AnimationDriver()->SetTrigger(AnimationId::Land);
  body->SetPosition(WithY(body->Position(), 0));
  // A figure heading the same way as the hurdle's node knocks it forwards; one heading against it,
  // or exactly sideways, knocks it back.
  Get<Animator>()->SetTrigger(Dot(body->Forward(), GetNode()->Forward()) > 0 ? "Knock_FWD" : "Knock_Back");
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_obstacle_course_broom_jump_collision, GetNode());

  co_await WaitForSeconds(StumbleSeconds);
  // The run may have ended during the wait, so the runner is checked again before the child gets
  // control.
  if (figure == Runner()) ResumeSteering();
  VoiceOf(figure)->PlayFrustrated(true);
}

void FinishObstacle::OnStart() {
  lineCrossTrigger->onOtherTransformCross.Add(this, [this](Ref<Node> other) {
    if (IsRunner(other)) HandleRuningTokkelCross();
  });
}

void FinishObstacle::HandleRuningTokkelCross() {
  constexpr int EnoughGates = 2, HardlyBegun = 4;
  int unfinished = 0;
  for (Ref<CourseElement> element : obstacleCourseActivityController->CourseTrack()->ObstacleElements()) {
    const auto slalom = element->Get<SlalomObstacle>();
    // This comes before the count, so a slalom with two passed gates no longer adds to the
    // unfinished ones.
    if (!element->isCompleted && slalom && slalom->GetCountOfPassedCones() >= EnoughGates) element->HandleSuccess();
    if (!element->isCompleted) ++unfinished;
  }
  if (unfinished == 0) {
    courseElement->HandleSuccess();
    obstacleCourseActivityController->HandleCourseComplete();
  } else if (unfinished < HardlyBegun) {
    // One to three unfinished elements cancel the run; with four or more the crossing is ignored
    // and the run goes on.
    obstacleCourseActivityController->CancelActivity();
  }
}

}  // namespace KanvoVesko::TeaParty
