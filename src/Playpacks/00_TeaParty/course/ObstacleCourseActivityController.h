#pragma once

#include "Playpacks/00_TeaParty/DanceCelebrationActivityController.h"
#include "Playpacks/00_TeaParty/course/ObstacleCourseFocusVignette.h"
#include "Playpacks/00_TeaParty/course/StopWatch.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFloor.h"

namespace KanvoVesko::TeaParty {

// The obstacle course. The figure that is put on the start brick runs to wherever a finger is held, and jumps when it
// lifts; the other one watches. Obstacles take the runner over with StopInputControl and hand it back with
// ResetTouchInterceptorInput. Every run ends through the back button's click; hiding that button is left to the scene.
class ObstacleCourseActivityController : public BaseActivityController {
 public:
  Ref<BrickConnectivity> startBrick;  // the runner stands on its first peg
  Ref<CameraInput::CameraController> cameraController;
  Ref<TouchInput> inputInterceptor;  // covers the screen during a run
  Ref<ObstacleCourseTrack> courseTrack;
  Ref<StopWatch> stopWatch;
  Ref<UiButton> backButton, homeButton, floatingUIStartButton;
  Ref<Tokkel> zorbinTokkel, ramsaTokkel;
  Ref<TeaPartyActiveCharacterCircle> characterCircle;
  Ref<ObstacleCourseFocusVignette> focusVignette;
  Ref<DanceCelebrationActivityController> danceCelebrationActivity;
  float pantingSpacing = 1;  // the runner may pant each time it has come this far
  Event<> onActivityStart, onActivityExit;

  // Both are empty between runs.
  Ref<Tokkel> RunningTokkel() const { return runningTokkel; }
  Ref<Tokkel> SpectatingTokkel() const { return spectatingTokkel; }
  Ref<ObstacleCourseTrack> CourseTrack() const { return courseTrack; }

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkel> figure) override;

  // ---- For the obstacles
  void StopInputControl();
  // A finger that is given goes on steering at once.
  void ResetTouchInterceptorInput(PointerEvent transferTouchData);
  void HandleCourseComplete();
  void CancelActivity();

 protected:
  void OnStart() override;

 private:
  // ---- Starting and ending, in ObstacleCourseActivityController.cpp
  void HandleFloatingUIButtonPressed();
  void HandleStartTapped();
  void HandleLandedOnStart(Ref<Tokkel> figure);
  void ConnectToStart(Ref<Tokkel> figure);
  void HandleTokkelPlacedOnStart(Ref<Tokkel> figure);
  void HandleBackButtonPressed();
  void WakeCourse();
  void PutCourseToSleep();
  void HighlightNextObstacle();
  void SendSpectatorTo(Ref<Node> element);
  void KickOffCelebration(Ref<Tokkel> mainFocus, Ref<Tokkel> other);

  // ---- The run, in ObstacleCourseSteering.cpp
  void HandleInterceptorTouchBegin(PointerEvent eventData);
  void HandleInterceptorTouchEnd();
  void PantNowAndThen();
  bool DidTokkelStrayedTooFar(Ref<Tokkel> figure) const;
  Routine InterceptorTouchRoutine(PointerEvent eventData);
  Routine RunningTokkelJumpRoutine();
  Routine CameraFollowRunnerRoutine();

  Ref<Tokkel> runningTokkel, spectatingTokkel;
  float originalCamYPos = 0;
  RoutineHandle inputControlRoutine;
  Vec3 prevPosOfLastPantingTrigger;
};

}  // namespace KanvoVesko::TeaParty
