/*
 * Puts the obstacle course together on the garden's stage. AddCourse makes the controller, gives
 * it the camera rig, the bears and the finale, and then lets the helpers build its track,
 * vignette, stopwatch and buttons. The helpers read fields of the controller that earlier steps
 * have filled, so the steps can't be freely reordered. From then on events do the work: a start
 * tilts the rig and reports the activity, and an exit levels the rig and puts the back button
 * away.
 */
#include "content/teaparty/course/Course.h"

#include "content/teaparty/GardenKit.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "services/analytics/ReportingDataCollector.h"

namespace Content::TeaGarden {
namespace {

using Controller = ObstacleCourseActivityController;

// The view looks down more steeply during a run, which brings the runner nearer and opens up the ground to steer on.
constexpr float RunTiltDegrees = 9, TiltSeconds = 0.9f;

// The digits of a number stand against the point, whatever their widths: the seconds end at `edge` on its left, the
// hundredths start at `edge` on its right.
Ref<UiText> AddDigits(Ui::Parent parent, std::string name, float size, TextAlign align, float edge) {
  const Ui::TextStyle style = Ui::Title.Aligned(align).Sized(size).In(Palette::Navy);
  const Vec2 box{1.5f * size, 1.4f * size};
  // The label is placed by its middle, so half the box is taken off or added to reach the edge.
  // Seconds of size 88 get a box 132 wide centred at -22, which ends at 44; hundredths of size 62
  // are centred at 114.5 and start at 68. The point, at 56, sits in the gap.
  const float middle = align == TextAlign::Right ? edge - box.x / 2 : edge + box.x / 2;
  return Ui::Label(parent, std::move(name), "00", style).Size(box.x, box.y).At(Anchor::Middle, {middle, 0});
}

Ref<StopWatch> AddStopWatch(const Garden& garden) {
  constexpr Vec2 Size{420, 190};
  const auto root = Ui::Box(garden.hud, "StopWatch").Pin(Anchor::Top, {0, Size.y}, Size).Hidden();
  const auto frame = Ui::Panel(root, "Frame", Palette::Yellow, Infinity).Size(400, 132).At(Anchor::Middle, {0, -8});
  frame->catchesTouches = false;
  Ui::Shape(frame, "Dial", Palette::White, Infinity).Fill(Insets::All(11));
  Ui::Icon(frame, "stopwatch", 92, Palette::Red).At(Anchor::Middle, {-124, 2});
  Ui::Shape(frame, "Point", Palette::Navy, Infinity).Size(13, 13).At(Anchor::Middle, {56, -20});

  const auto watch = root.GetNode()->Add<StopWatch>();
  watch->secondsText = AddDigits(frame, "Seconds", 88, TextAlign::Right, 44);
  watch->milisecondsText = AddDigits(frame, "Hundredths", 62, TextAlign::Left, 68);
  watch->pulseParent = frame.GetNode();
  // The swell peaks at 0.12, dips just below nothing at 0.35 and ends on 0, so a pulse leaves no
  // lasting change of size.
  watch->pulseCurve = {{0, 0, 0, 6}, {0.12f, 0.5f}, {0.35f, -0.08f}, {0.55f, 0}};
  return watch;
}

Ref<ObstacleCourseFocusVignette> AddVignette(const Garden& garden, Ref<Controller> course) {
  const FocusVignette parts = AddFocusVignette(garden, "CourseVignette");
  const auto vignette = course->GetNode()->AddChild("Clearings")->Add<ObstacleCourseFocusVignette>();
  // Read at this moment, so AddCourse has to make the track before it calls this.
  vignette->obstacleCourseTrack = course->courseTrack;
  vignette->splineVignetteElementTemplate = {"Clearing", [](Ref<Node> root) { MakeVignetteSprite(root, 4.5f); }};
  vignette->vignetteCamera = parts.camera;
  vignette->vignetteUISceneObject = parts.overlay;
  return vignette;
}

void AddButtons(const Garden& garden, Ref<Controller> course) {
  const auto overStart = course->GetNode()->AddChild("OverStart", CoursePlan::Start.position + Up * 1.25f);
  course->floatingUIStartButton = AddStartButton(garden, "StartCourse", "flag", Palette::Green, overStart);
  course->backButton = AddBackButton(garden, "CourseBack");
  course->homeButton = garden.homeButton;
  // The button fetches Zorbin from wherever he is. The tea things stay there.
  course->floatingUIStartButton->onClick.Wire(course, [course] {
    // The start brick is looked up at the click and not when wiring, because AddCoursePieces sets
    // it only after the buttons are made. If something is already pegged to the brick, nobody is
    // made to drop anything.
    if (!course->startBrick->HasPegConnections()) TokkelDropHeldItems(course->zorbinTokkel);
  });
}

// What a run changes in the rest of the garden.
void WireGarden(const Garden& garden, Ref<Controller> course) {
  const Ref<Node> rig = garden.rig->GetNode();
  course->onActivityStart.Wire(rig, [rig] { Tweens::Rotate(rig, Euler(RunTiltDegrees, 0, 0), TiltSeconds); });
  // Goes back to no rotation at all, not to an angle remembered from before the run, so the rig's
  // own node must rest level.
  course->onActivityExit.Wire(rig, [rig] { Tweens::Rotate(rig, Identity, TiltSeconds); });
  course->onActivityExit.Wire(course->backButton->GetNode(), &Node::SetActive, false);
  course->onActivityStart.Wire(AddActivityReport(course->GetNode(), "TeaParty/OC_header"),
                               &ReportingDataCollector::ReportActivityEntered);
}

}  // namespace

void AddCourse(Garden& garden) {
  const auto root = garden.stage->AddChild("Course");
  const auto course = root->Add<Controller>();
  course->cameraController = garden.rig;
  course->zorbinTokkel = garden.zorbin;
  course->ramsaTokkel = garden.ramsa;
  course->danceCelebrationActivity = garden.finale;
  // The track comes before AddVignette, the interceptor before AddCharacterCircle, and AddButtons
  // before WireGarden, which uses the back button's node.
  course->courseTrack = root->AddChild("Track")->Add<ObstacleCourseTrack>();
  course->inputInterceptor = AddInterceptor(garden, "CourseInterceptor");
  course->characterCircle = AddCharacterCircle(root, course->inputInterceptor);
  course->focusVignette = AddVignette(garden, course);
  course->stopWatch = AddStopWatch(garden);
  AddButtons(garden, course);
  WireGarden(garden, course);
  AddCoursePieces(garden, course);
  AddCourseGrounds(garden, root->AddChild("Grounds"));
}

}  // namespace Content::TeaGarden
