/*
 * Checks the parts of an obstacle course: edge and line triggers, a balance needle, a stopwatch,
 * and a track whose elements can be dragged. The trigger tests move a walker by hand, step the
 * engine and compare the events recorded since the last look. The track tests share a fixture that
 * lays out start, two obstacles and finish before Start() is called, then drag elements with a
 * simulated finger and look at the order and path that result.
 */
#include "Playpacks/00_TeaParty/course/obstacles/PathObstacles.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/render/Texture.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace TeaParty;

TEST(CourseTriggers, AnAreaReportsEachCrossingOfItsEdgeOnce) {
  const auto walker = Node::Create("Walker");
  const auto area = Node::Create("Area")->Add<AreaTrigger>([](AreaTrigger& it) { it.invokeExitEventOnDisable = true; });
  area->AddOtherTransform(walker);
  // Added twice on purpose: the walk below must still give a single "in" or "out" for a crossing.
  area->AddOtherTransform(walker);
  Heard heard;
  heard.Note(area->onOtherTransformEnter, "in");
  heard.Note(area->onOtherTransformExit, "out");
  // The edge has some slack. At 5 nothing is reported on the way out or on the way back; leaving
  // shows at 6 and entering at 4.
  const std::pair<float, Strings> walk[]{{0, {"in"}}, {5, {}}, {6, {"out"}}, {5, {}}, {4, {"in"}}};
  for (const auto& [x, expected] : walk) {
    walker->SetPosition(Right * x);
    Step(2);
    EXPECT_EQ(heard.Take(), expected) << x;
  }
  area->SetEnabled(false);
  // The walker still stands inside at 4, so switching the area off sends the exit at once, without
  // a step.
  EXPECT_THAT(heard.Take(), ElementsAre("out"));
  // Removed while the area is off, so switching it on again must not report a walker that is still
  // within its edge.
  area->RemoveOtherTransform(walker);
  area->SetEnabled(true);
  Step(2);
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST(CourseTriggers, ALineCountsStepsOntoOffAndOverItButNotWhileDisabled) {
  const auto walker = Node::Create("Walker"), node = Node::Create("Line");
  walker->SetPosition(Backward);
  const auto line = node->Add<LineCrossTrigger>();
  line->lineStart = node->AddChild("Left", Left);
  line->lineEnd = node->AddChild("Right", Right);
  line->AddOtherTransform(walker);
  Step();
  Heard heard;
  heard.Note(line->onOtherTransformCross, "cross");
  // Stepping onto the line and off it count separately, and standing on it adds nothing. The move
  // from Forward to (5, 0, -1) passes z = 0 at x = 2.5, beyond the line's end at 1, so it does not
  // count. The last move crosses at x = 0 well above the ground and does, so height is ignored.
  const std::pair<Vec3, int> walk[]{{Zero, 1}, {Zero, 0}, {Forward, 1}, {{5, 0, -1}, 0}, {Backward, 0}, {{0, 3, 1}, 1}};
  for (const auto& [position, crossings] : walk) {
    walker->SetPosition(position);
    Step(2);
    EXPECT_EQ(CountOf(heard.Take()), crossings);
  }
  line->SetEnabled(false);
  // The walker changes sides while the trigger is off. Once on again, it must start from the new
  // side and not compare with the old one.
  walker->SetPosition(Backward);
  line->SetEnabled(true);
  Step(2);
  EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST(BalanceNeedle, SlowsTheWalkAsItSwingsAndStopsAtItsLimit) {
  BalanceNeedle needle;
  EXPECT_EQ(needle.WalkSpeed(), 2);
  for (int i = 0; i < 180; ++i) {
    const BalanceNeedle before = needle;
    needle.Swing(-10, Time::StepSeconds);
    // Equality is allowed because the needle reaches its limit within these 180 swings and then
    // stays put.
    ASSERT_LE(needle.angle, before.angle);
    ASSERT_LE(needle.WalkSpeed(), before.WalkSpeed());
  }
  EXPECT_EQ(needle.angle, -45);
  EXPECT_EQ(needle.WalkSpeed(), 0);
  // Pushes the other way must free the needle, so the limit holds it only in one direction.
  needle.Swing(10, Time::StepSeconds);
  needle.Swing(10, Time::StepSeconds);
  EXPECT_GT(needle.angle, -45);
}

TEST(StopWatch, CountsToNinetyNineBlinksWhenStoppedAndOutstaysACancelledHide) {
  namespace Ui = Content::Ui;
  // Dormant until the labels and the pulse parent are set, so the watch wakes with them in place.
  const auto stage = Node::CreateDormant("Stage");
  const auto root = Ui::Box(Ui::Canvas(stage, "Canvas"), "Watch").Pin(Anchor::Top, {}, {200, 100});
  const auto watch = root.GetNode()->Add<StopWatch>();
  watch->secondsText = Ui::Label(root, "Seconds");
  watch->milisecondsText = Ui::Label(root, "Hundredths");
  watch->pulseParent = root.GetNode();
  stage->Wake();
  const auto runUntil = [&](float seconds) {
    EXPECT_TRUE(StepUntil([&] { return watch->ElapsedTime() > seconds; }, 200));
    Step();
    return watch->secondsText->Text() + "." + watch->milisecondsText->Text();
  };

  watch->Play();
  EXPECT_EQ(runUntil(2.06f), "02.06");
  // Past 99 the seconds stand still while the hundredths run on: 101.36 shows as 99.36.
  EXPECT_EQ(runUntil(101.36f), "99.36");
  watch->Stop();
  EXPECT_TRUE(StepUntil([&] { return !watch->secondsText->IsEnabled(); }, 1.1f));
  EXPECT_TRUE(StepUntil([&] { return watch->secondsText->IsEnabled(); }, 0.6f));

  watch->Hide();
  watch->Show();
  // Longer than the half second in which the hide below completes, so a hide that Show() failed to
  // cancel would be noticed.
  StepSeconds(1);
  EXPECT_TRUE(root.GetNode()->IsActive());
  EXPECT_EQ(root->AnchoredPosition(), Vec2());
  watch->Hide();
  StepSeconds(0.5f);
  EXPECT_FALSE(root.GetNode()->IsActive());
}

// A course that can be dragged about. Its obstacles are listed out of order.
class CourseTrack : public FigureStage {
 protected:
  CourseTrack() : FigureStage({16, 10}) {
    zorbin->GetNode()->SetPosition({-7, 0, 4});
    track->startElement = AddElement(-5);
    // The track has to sort these by itself: second stands at x = 1 and first at x = -2, nearer
    // the start at -5.
    track->obstacleElements = {second, first};
    track->finishElement = AddElement(6);
    track->dots = stage->AddChild("Dots")->Add<DottedPath>();
    track->dots->dot = sprite;
    track->evaluateShortestTripOnStart = track->draggableCourseElements = true;
  }

  Ref<CourseElement> AddElement(float x) {
    const auto node = AddTouchBox(stage, "Element", Right * x, One);
    node->Add<TouchInput>();
    const auto element = node->Add<CourseElement>();
    // Entry and exit lie half a unit behind and ahead, so an element is passed through along its
    // forward direction.
    element->entry = node->AddChild("Entry", Backward / 2);
    element->exit = node->AddChild("Exit", Forward / 2);
    element->navMeshObstacles = {node->Add<NavigationObstacle>()};
    return element;
  }

  Template<SpriteRenderer> sprite{"Sprite", [](Ref<Node> root) { root->Add<SpriteRenderer>(); }};
  Ref<ObstacleCourseTrack> track = stage->Add<ObstacleCourseTrack>();
  // Members are initialised before the constructor's body runs, so the body can already list both
  // elements.
  Ref<CourseElement> first = AddElement(-2), second = AddElement(1);
};

TEST_F(CourseTrack, FollowsAnElementThatIsDraggedToOpenGroundButNotOntoAnother) {
  Start();
  EXPECT_EQ(track->GetFirstUnfinishedCourseElement(), first);
  EXPECT_TRUE(Near(first->GetNode()->Forward(), Right, 0.01f));

  finger.Drag(first, second->Position());
  // Dropped on the other element, it must come to rest clear of it.
  EXPECT_LT(first->Position().x, second->Position().x - 0.6f);

  const Vec3 lawn{4, 0, -2};
  finger.Drag(first, lawn);
  EXPECT_TRUE(Near(first->Position(), lawn, 0.2f));
  // The path into first now leaves from second's exit, so the trip has been reordered to second,
  // then first.
  EXPECT_TRUE(Near(first->InPath()->PointAt(0), second->exit->Position()));
  EXPECT_TRUE(Near(first->InPath()->PointAt(1), first->entry->Position()));
  EXPECT_TRUE(first->navMeshObstacles[0]->IsEnabled());
  EXPECT_EQ(track->GetFirstUnfinishedCourseElement(), second);
  first->isCompleted = second->isCompleted = true;
  EXPECT_EQ(track->GetFirstUnfinishedCourseElement(), track->finishElement);
}

TEST_F(CourseTrack, RunsOutOfDotsQuietly) {
  // Far enough away that the path wants more dots than the 500 at which the count must stop.
  track->finishElement->GetNode()->SetPosition(Right * 300);
  Start();
  track->AnimateDots();
  Step(5);
  EXPECT_EQ(track->dots->ActiveDotsCount(), 500);
}

TEST_F(CourseTrack, TheVignetteLeavesNothingBehindAfterThePathHasChanged) {
  const auto vignette = stage->AddChild("Vignette")->Add<ObstacleCourseFocusVignette>();
  vignette->obstacleCourseTrack = track;
  vignette->splineVignetteElementTemplate = sprite;
  vignette->vignetteUISceneObject = stage->AddChild("Overlay");
  vignette->vignetteCamera = stage->AddChild("Eye")->Add<Camera>();
  vignette->vignetteCamera->target = RenderTexture::Create(256, 256);
  Start();
  vignette->TurnOn();
  EXPECT_EQ(vignette->vignetteCamera->target->Width(), 455);
  EXPECT_GT(vignette->GetNode()->ChildCount(), 10);
  // Changes the path while the vignette is on, so the pieces laid along the old path must still be
  // found and removed by TurnOff.
  finger.Drag(first, Vec3{-2, 0, -2});
  vignette->TurnOff();
  Step();
  EXPECT_EQ(vignette->GetNode()->ChildCount(), 0);
}

}  // namespace
}  // namespace Testing
