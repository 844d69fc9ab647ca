/*
 * Lets an obstacle reach the run through the shared controller: who runs, who watches, and which
 * finger steers. Nothing is cached, so a routine that compares its figure with the runner after a
 * wait sees whether the run has moved on.
 */
#pragma once

#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/course/CourseTriggers.h"
#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"

namespace KanvoVesko::TeaParty {

// The rules of one piece of the course, on the node of its CourseElement.
class CourseObstacle : public Component, public ICourseElement {
 public:
  Ref<CourseElement> courseElement;
  Ref<ObstacleCourseActivityController> obstacleCourseActivityController;

 protected:
  Ref<Tokkel> Runner() const { return obstacleCourseActivityController->RunningTokkel(); }
  Ref<Tokkel> Spectator() const { return obstacleCourseActivityController->SpectatingTokkel(); }
  // Without a runner this is false, even for a null node.
  bool IsRunner(Ref<Node> node) const { return Runner() && Runner()->GetNode() == node; }
  // The one that steers, if any.
  PointerEvent Finger() const { return obstacleCourseActivityController->inputInterceptor->TouchData(); }
  void ResumeSteering() const { obstacleCourseActivityController->ResetTouchInterceptorInput(Finger()); }

  // The cheer animation stays the same whichever voice line is passed; without a spectator nothing
  // happens.
  void SpectatorCheers(void (TeaPartyVOPlayer::*line)(bool) = &TeaPartyVOPlayer::PlayCheer) const {
    if (!Spectator()) return;
    Spectator()->AnimationDriver()->SetTrigger(AnimationId::Cheer);
    ((*VoiceOf(Spectator())).*line)(true);
  }
};

}  // namespace KanvoVesko::TeaParty
