/*
 * Brings a figure onto the start brick, turns that into a run, and clears up after it. Button, tap
 * and drag lead to a brick connection, which HandleTokkelPlacedOnStart turns into the figure's
 * current activity; HandleActivityEnter then sets up the runner, spectator, camera, input and
 * course. An obstacle's onSuccess moves the highlight and the spectator on.
 * HandleBackButtonPressed clears the runner's activity, and HandleActivityExit undoes the setup.
 * runningTokkel doubles as the sign that a run is on, so delayed callbacks test it first.
 */
#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr float FinalTimeSeconds = 6;

std::vector<Ref<ICourseElement>> PartsOf(Ref<CourseElement> element) {
  return element->GetNode()->GetAll<ICourseElement>();
}

}  // namespace

void ObstacleCourseActivityController::OnStart() {
  using Self = ObstacleCourseActivityController;
  originalCamYPos = cameraController->Position().y;
  characterCircle->SetEnabled(false);
  floatingUIStartButton->onClick.Add(this, &Self::HandleFloatingUIButtonPressed);
  backButton->onClick.Add(this, &Self::HandleBackButtonPressed);
  courseTrack->StartElement()->GetTouchInput()->onTap.Add(this, &Self::HandleStartTapped);

  const auto placed = [this](Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
    if (const auto figure = other->Get<Tokkel>()) HandleTokkelPlacedOnStart(figure);
  };
  // Both events are needed: a figure that is still in the hand is turned away on connecting, and
  // taken when it is let go.
  startBrick->onOtherBrickConnected.Add(this, placed);
  startBrick->onOtherConnectedAndDragReleased.Add(this, placed);
  for (Ref<CourseElement> obstacle : courseTrack->ObstacleElements()) {
    obstacle->onSuccess.Add(this, &Self::HighlightNextObstacle);
  }
}

// ---- Getting to the start

void ObstacleCourseActivityController::HandleFloatingUIButtonPressed() {
  if (!startBrick->HasPegConnections() && !zorbinTokkel->IsDragging()) ConnectToStart(zorbinTokkel);
}

void ObstacleCourseActivityController::HandleStartTapped() {
  constexpr float MinRunningDistance = 3, StoppingDistance = 1;
  const Ref<Tokkel> figure = Tokkel::ActiveTokkel();
  if (!figure || figure->IsDragging()) return;
  const auto jumpOn = [=, this] {
    const Ref<Node> peg = startBrick->pegs.at(0)->GetNode();
    figure->JumpTo(peg->Position(), peg->Rotation(), {this, [=, this] { HandleLandedOnStart(figure); }});
  };
  const Vec3 start = courseTrack->StartElement()->Position();
  figure->GoToDestination(start, {this, jumpOn}, MinRunningDistance, StoppingDistance);
}

// Getting here takes time, so the brick may have been taken meanwhile. A latecomer is set down on
// the walkable ground nearest to a point one unit behind the start, or on that point itself if the
// search finds nothing.
void ObstacleCourseActivityController::HandleLandedOnStart(Ref<Tokkel> figure) {
  constexpr float SearchRadius = 2;
  if (!runningTokkel && !startBrick->HasPegConnections()) return ConnectToStart(figure);
  const Ref<Node> start = courseTrack->StartElement()->GetNode();
  const Vec3 behind = start->Position() - start->Forward();
  figure->GetNode()->SetPosition(NavMesh::NearestPoint(behind, SearchRadius).value_or(behind));
}

void ObstacleCourseActivityController::ConnectToStart(Ref<Tokkel> figure) {
  TakeOffTheGround(figure);
  const Ref<BrickConnectivity> feet = figure->GetBrickConnectivity();
  feet->Connect(startBrick->pegs.at(0), feet->holes.at(0));
}

void ObstacleCourseActivityController::HandleTokkelPlacedOnStart(Ref<Tokkel> figure) {
  if (figure->IsDragging() || runningTokkel) return;
  // HandleFloatingUIButtonPressed hears this click too, but does nothing while the start brick
  // holds a figure.
  floatingUIStartButton->onClick.Invoke();
  figure->SetCurrentActivity(this);
}

// ---- A run

void ObstacleCourseActivityController::HandleActivityEnter(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityEnter(figure);
  onActivityStart.Invoke();
  // Both figures are set before the camera, the input and the highlight are started, since those
  // read them.
  runningTokkel = figure;
  spectatingTokkel = figure == zorbinTokkel ? ramsaTokkel : zorbinTokkel;
  spectatingTokkel->SetCurrentActivity(nullptr);
  TokkelDropHeldItems(spectatingTokkel);

  characterCircle->SetTargetTokkel(figure);
  characterCircle->SetEnabled(true);
  inputInterceptor->GetNode()->SetActive(true);
  StartRoutine(CameraFollowRunnerRoutine());
  ResetTouchInterceptorInput(nullptr);
  WakeCourse();

  stopWatch->Show();
  // An elapsed time of 0 is what the first touch looks for to start the clock and the run's music.
  stopWatch->Reset();
  homeButton->GetNode()->SetActive(false);
  backButton->GetNode()->SetActive(true);
  Tokkel::SetActiveTokkel(figure);
  floatingUIStartButton->GetNode()->SetActive(false);
  focusVignette->TurnOn();
  courseTrack->AnimateDots();
  // Comes after WakeCourse, so that the choice is made on a course that has been reset.
  HighlightNextObstacle();

  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::tp_obstacle_course_activity_start);
  StopMusic("stopTeaPartyMusicLoop", GetNode());
}

void ObstacleCourseActivityController::HandleActivityExit(Ref<Tokkel> figure) {
  BaseActivityController::HandleActivityExit(figure);
  // Emptying these ends the steering loop at its next check and turns late spectator callbacks
  // away. From here on only the parameter names the runner.
  runningTokkel = spectatingTokkel = nullptr;
  characterCircle->SetTargetTokkel(nullptr);
  characterCircle->SetEnabled(false);
  StopInputControl();
  inputInterceptor->GetNode()->SetActive(false);
  PutCourseToSleep();
  // A run can end in the middle of a pose, and these flags would outlast it.
  for (const char* flag : {"isJumping", "isCrawling", "isBalancing"}) figure->AnimationDriver()->SetBool(flag, false);

  floatingUIStartButton->GetNode()->SetActive(true);
  focusVignette->TurnOff();
  courseTrack->StopAnimatingDots();
  onActivityExit.Invoke();
  ChangeMusic("stopObstacleCourseMusicLoop", "playTeaPartyMusicLoop", GetNode());
}

void ObstacleCourseActivityController::WakeCourse() {
  for (Ref<CourseElement> element : courseTrack->CourseElements()) {
    for (Ref<ICourseElement> part : PartsOf(element)) {
      part->ResetCourseElement();
      part->WakeUp();
    }
  }
}

// Only the obstacles are reset here; the start and the finish wait until WakeCourse resets the
// whole course for the next run.
void ObstacleCourseActivityController::PutCourseToSleep() {
  for (Ref<CourseElement> element : courseTrack->CourseElements()) {
    const bool isObstacle = Contains(courseTrack->ObstacleElements(), element);
    for (Ref<ICourseElement> part : PartsOf(element)) {
      part->Sleep();
      if (isObstacle) part->ResetCourseElement();
    }
  }
  // HighlightNextObstacle can light the finish, but it puts out only the obstacles' circles.
  courseTrack->FinishElement()->SetHighlightFocusCircleActive(false);
}

void ObstacleCourseActivityController::HighlightNextObstacle() {
  constexpr float SpectatorDelay = 0.5f;
  for (Ref<CourseElement> obstacle : courseTrack->ObstacleElements()) obstacle->SetHighlightFocusCircleActive(false);
  const Ref<CourseElement> next = courseTrack->GetFirstUnfinishedCourseElement();
  // There is no next element once the finish is completed too.
  if (!next || !runningTokkel) return;
  next->SetHighlightFocusCircleActive(true);
  if (spectatingTokkel->IsDragging()) return;
  // The run may end within this half second, so SendSpectatorTo checks again.
  spectatingTokkel->DoAfter(SpectatorDelay, {this, [=, this] { SendSpectatorTo(next->GetNode()); }}, true);
}

// It stands on the element's far side, out of the camera's way.
void ObstacleCourseActivityController::SendSpectatorTo(Ref<Node> element) {
  constexpr float Aside = 3;
  if (!runningTokkel) return;
  // Kept in a local, because the member may be empty by the time the walk and the turn are over.
  const Ref<Tokkel> spectator = spectatingTokkel;
  const auto watch = [=, this] {
    if (!runningTokkel) return;
    spectator->GetLookingController()->SetObjectOfInterestIndefinitely(runningTokkel->HeadBrick()->GetNode());
  };
  const auto turn = [=, this] { spectator->TurnTo(element->Position(), {this, watch}); };
  // Turning the element half round flips both the sign and Right(), so the place stays on the same
  // side, 3 units off.
  const Vec3 place = element->Position() - Sign(element->Forward().x) * element->Right() * Aside;
  spectator->GoToDestination(place, {this, turn}, 0);
}

// ---- The end

void ObstacleCourseActivityController::CancelActivity() { backButton->onClick.Invoke(); }

void ObstacleCourseActivityController::HandleBackButtonPressed() {
  if (const Ref<Tokkel> runner = runningTokkel) {
    // A runner still fixed to a brick is freed first, and hops to the ground one unit ahead.
    if (runner->GetBrickConnectivity()->HasHoleConnections()) {
      runner->GetBrickConnectivity()->Disconnect();
      const Vec3 ahead = runner->GetNode()->Forward();
      runner->JumpTo(WithY(runner->Position(), 0) + ahead, LookRotation(WithY(ahead, 0)));
    }
    runner->SetCurrentActivity(nullptr);
  }
  homeButton->GetNode()->SetActive(true);
  stopWatch->Hide();
}

void ObstacleCourseActivityController::HandleCourseComplete() {
  Log::Info("Course Complete!!!!!!!");
  stopWatch->Stop();
  // CancelActivity empties both members, and the celebration still needs the figures.
  const Ref<Tokkel> runner = runningTokkel, spectator = spectatingTokkel;
  CancelActivity();
  KickOffCelebration(runner, spectator);

  // The cancelled run has just begun to slide the watch away; showing it again replaces that slide
  // and keeps the final time in view.
  stopWatch->Show();
  const auto putAway = [this] {
    // A new run that began within the 6 seconds keeps its watch.
    if (!runningTokkel) stopWatch->Hide();
  };
  StartRoutine(Utils::DoAfter(FinalTimeSeconds, {this, putAway}));
  PlayMusic("playTeaPartyMusicLoop", GetNode());
}

void ObstacleCourseActivityController::KickOffCelebration(Ref<Tokkel> mainFocus, Ref<Tokkel> other) {
  mainFocus->SetCurrentActivity(danceCelebrationActivity);
  other->SetCurrentActivity(danceCelebrationActivity);
  const Vec3 spot = mainFocus->Position() + 2 * mainFocus->GetNode()->Forward();
  danceCelebrationActivity->StartDanceCelebration(mainFocus, spot, "playObstacleCourseCompleteMusic");
}

}  // namespace KanvoVesko::TeaParty
