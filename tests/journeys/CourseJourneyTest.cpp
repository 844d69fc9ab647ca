/*
 * Plays the tea party's obstacle course by touch and checks what a run leaves behind. A test
 * starts a run, steers the runner with a held finger, and then reads the obstacles' flags, the
 * stopwatch, the marks and the journal of sounds and events. Taking the journal empties it, so a
 * check on it speaks of what happened since the last take. Runs ended by the finish, the back
 * button or straying are held to the same picture of free play.
 */
#include "activity/sound/SoundPlayer.h"
#include "content/teaparty/course/Course.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/journeys/TeaPartyJourney.h"
#include "tools/drive/Hands.h"
#include "tools/drive/Target.h"
#include "tools/drive/TeaPartyPlays.h"

namespace Testing {
namespace {

using namespace TeaParty;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
namespace Plan = Content::TeaGarden::CoursePlan;

constexpr const char* Collision = "sfx_tp_obstacle_course_broom_jump_collision";

class CourseJourney : public TeaPartyJourney {
 protected:
  // Looked up on every call, since a test may leave the garden and open it again, and a kept
  // reference would belong to the scene before.
  static Ref<ObstacleCourseActivityController> Course() {
    return Scenes::FindFirst<ObstacleCourseActivityController>();
  }
  static Ref<CourseElement> Element(const std::string& name) { return Find<CourseElement>("Course/" + name); }
  static bool IsShown(const char* name) { return Drive::Target(name).RequireNode()->IsActive(); }
  static bool Is(const char* flag) { return Zorbin()->AnimationDriver()->GetBool(flag); }
  static std::string Clock() {
    return Course()->stopWatch->secondsText->Text() + "." + Course()->stopWatch->milisecondsText->Text();
  }
  // Counts a mark by its rect or its sprite, so that a node's other components of the same name
  // don't add to the number.
  static int CountShown(const std::string& name) {
    return std::ranges::count(Scenes::FindAll<Component>() | std::views::filter([](Ref<Component> each) {
                                return each.As<UiRect>() || each.As<SpriteRenderer>();
                              }),
                              name, [](Ref<Component> each) { return each->Name(); });
  }

  void StartRun() {
    PanTo(Plan::Start.position.x);
    app.Tap("StartCourse");
    app.Step(1);
  }

  void Steer(const std::function<Vec3()>& way, const std::function<bool()>& done) {
    app.Play(Drive::TeaPartyPlays::Steer(Course(), way, done));
  }
  void RunTo(Vec3 place, float within = 0.6f) { app.Play(Drive::TeaPartyPlays::RunTo(Course(), place, within)); }
  void PushOn(Ref<CourseElement> element, const std::function<bool()>& done) {
    Steer([&] { return element->GetNode()->Forward(); }, done);
  }
  void Overcome(const char* name) { app.Play(Drive::TeaPartyPlays::Overcome(Course(), Element(name))); }
  void Weave(int gates) { app.Play(Drive::TeaPartyPlays::Weave(Course(), Element("Slalom"), gates + 1)); }
  void CrossFinish() {
    app.Play(Drive::TeaPartyPlays::CrossFinish(Course()));
    app.StepOnce();
  }
  void LiftFinger() {
    Drive::Hands::Lift();
    app.StepOnce();
  }

  void ExpectFreePlay() {
    EXPECT_FALSE(Course()->RunningTokkel());
    EXPECT_TRUE(IsShown("Home") && IsShown("StartCourse") && Course()->cameraController->IsEnabled());
    EXPECT_FALSE(IsShown("CourseBack") || IsShown("StopWatch") || IsShown("CourseInterceptor"));
    EXPECT_EQ(CountShown("Clearing") + CountShown("Highlight"), 0);
    EXPECT_FALSE(SoundPlayer::Instance()->IsPlaying("mus_tp_obstacle_course_loop"));
  }
};

TEST_F(CourseJourney, AWholeRunEndsInTheDance) {
  StartRun();
  EXPECT_TRUE(Course()->startBrick->IsConnectedTo(Zorbin()->GetBrickConnectivity()));
  EXPECT_EQ(Clock(), "00.00");
  auto journal = TakeJournal();
  EXPECT_THAT(journal.sounds, Contains("sfx_tp_obstacle_course_activity_start"));
  EXPECT_THAT(journal.events, IsSupersetOf({"activity_obstacle_course", "stopTeaPartyMusicLoop"}));

  // The finger is lifted 1.4 before the hurdle, and the runner clears it unsteered within 0.6
  // seconds.
  RunTo(Plan::Hurdle.position, 1.4f);
  LiftFinger();
  app.Step(0.6f);
  EXPECT_TRUE(Element("Hurdle")->isCompleted);
  // Compared as text, which orders times rightly while both parts have two digits: "01.20" comes
  // after "01.00".
  EXPECT_GT(Clock(), "01.00");
  journal = TakeJournal();
  EXPECT_THAT(journal.events, Contains("playObstacleCourseMusicLoop"));
  EXPECT_THAT(journal.sounds, Not(Contains(Collision)));

  Overcome("Tunnel");
  EXPECT_THAT(TakeJournal().sounds, Not(Contains(Collision)));
  Overcome("Rope");
  Weave(3);
  PushOn(Element("Slalom"), [] { return Element("Slalom")->isCompleted; });
  Overcome("BouncyBall");
  EXPECT_EQ(CountShown("CheckMark"), 5);
  EXPECT_EQ(CountShown("GateMark"), 4);
  // The journal was last taken after the tunnel, so this covers the rope, the slalom and the ball:
  // they do not start the loop afresh.
  EXPECT_THAT(TakeJournal().events, Not(Contains("playObstacleCourseMusicLoop")));

  // Ramsa goes to watch at the finish round the ball, not through it.
  LiftFinger();
  float nearestToBall = Infinity;
  // Measured at every step, since the end of the walk alone would not tell a way round the ball
  // from one through it. Heights are dropped, so this is distance along the ground.
  for (int steps = 0; steps < Drive::StepsIn(4); ++steps) {
    app.StepOnce();
    nearestToBall = std::min(nearestToBall, Magnitude(WithY(Ramsa()->Position() - Plan::Ball.position, 0)));
  }
  EXPECT_GT(nearestToBall, 1.2f);

  CrossFinish();
  const std::string finalTime = Clock();
  journal = TakeJournal();
  EXPECT_THAT(journal.log, Contains(HasSubstr("Course Complete!!!!!!!")));
  EXPECT_THAT(journal.events, Contains("playObstacleCourseCompleteMusic"));
  app.WaitUntil([] { return Is("isDancing"); }, 3);
  app.Step(3);
  EXPECT_TRUE(Find<ParticleSystem>("FinaleConfetti/Emitters")->IsPlaying());
  EXPECT_TRUE(IsShown("StopWatch") && !IsShown("Home"));
  // At least three seconds after the finish the watch still shows the time read there, so it
  // stopped at the line.
  EXPECT_EQ(Clock(), finalTime);

  app.Step(3);
  ExpectFreePlay();
  EXPECT_FALSE(Zorbin()->CurrentActivity() || Ramsa()->CurrentActivity());
  EXPECT_TRUE(SoundPlayer::Instance()->IsPlaying("mus_tp_tea_party_loop"));
}

// The digits differ in width: "11" is much narrower than "08", and centred it stood apart from the point.
TEST_F(CourseJourney, TheStopwatchDigitsStandAgainstThePointWhateverTheirWidth) {
  StartRun();
  const auto watch = Course()->stopWatch;
  // Gives the two edges that face the point, both as x: where the seconds end, after their second
  // digit, and where the digits behind the point begin.
  const auto edgesBy = [&](const char* digits) {
    watch->secondsText->SetText(digits);
    watch->milisecondsText->SetText(digits);
    return Vec2(watch->secondsText->CaretAt(2).x, watch->milisecondsText->CaretAt(0).x);
  };
  const Vec2 wide = edgesBy("08");
  for (const char* digits : {"11", "17", "41"}) {
    SCOPED_TRACE(digits);
    EXPECT_NEAR(edgesBy(digits).x, wide.x, 0.5f);
    EXPECT_NEAR(edgesBy(digits).y, wide.y, 0.5f);
  }
}

// The first finish has no obstacle behind it, and the run goes on. The second has the hurdle and
// the tunnel, and the run ends without the finale. The third lacks just the slalom, and still gets
// the finale.
TEST_F(CourseJourney, TheFinishIgnoresCancelsOrForgivesByWhatIsLeft) {
  StartRun();
  CrossFinish();
  ASSERT_TRUE(Course()->RunningTokkel());

  // The first call comes from the finish, so the runner goes back to the start to meet the hurdle
  // from the front. With the finger kept down past it, the runner knocks it instead of jumping
  // clear.
  const auto knockHurdleAndCrawl = [this] {
    RunTo(Plan::Start.position);
    RunTo(Plan::Hurdle.position + Right);
    EXPECT_THAT(TakeJournal().sounds, Contains(Collision));
    Overcome("Tunnel");
  };
  knockHurdleAndCrawl();
  RunTo({24, 0, 3});
  CrossFinish();
  app.Step(1);
  ExpectFreePlay();
  EXPECT_THAT(TakeJournal().events, Not(Contains("playObstacleCourseCompleteMusic")));

  StartRun();
  knockHurdleAndCrawl();
  Overcome("Rope");
  Weave(2);
  RunTo({22, 0, 12.2f});
  RunTo({19, 0, 12.2f});
  RunTo(Plan::Ball.position, 2.3f);
  LiftFinger();
  app.WaitForSound("sfx_tp_obstacle_course_yoga_ball_bounce", 0.3f);  // out of a jump there is no wind-up
  app.Step(1);
  EXPECT_FALSE(Element("Slalom")->isCompleted);
  CrossFinish();
  app.WaitForEvent("playObstacleCourseCompleteMusic", 1);

  // Out of the middle of the dance, whose home button is hidden.
  app.WaitUntil([] { return Is("isDancing"); }, 3);
  LeaveGarden(Exit::BackKey);
  OpenGarden();
  StartRun();
  EXPECT_EQ(Course()->RunningTokkel(), Zorbin());
}

// Halfway through the tunnel, the ground beside it is nearer than either mouth, and the boxes hide what stands there.
TEST_F(CourseJourney, GoingBackInTheMiddleOfAnObstacleLeavesTheRunnerStandingFreeWithinReach) {
  // The last value is how far along the element the runner must get before the back button, 0
  // being its centre. For the ball sitting down is enough, so -Infinity lets the second push end
  // at once.
  const std::tuple<const char*, const char*, float> obstacles[]{
      {"Tunnel", "isCrawling", 0}, {"Rope", "isBalancing", 0}, {"BouncyBall", "isSitting", -Infinity}};
  for (const auto& [name, flag, middle] : obstacles) {
    SCOPED_TRACE(name);
    const Ref<CourseElement> element = Element(name);
    // Signed distance from the element's centre along its forward: 2 short of the centre is -2, 2
    // beyond it is 2.
    const auto along = [&] { return Dot(Zorbin()->Position() - element->Position(), element->GetNode()->Forward()); };
    StartRun();
    RunTo({16, 0, 3});
    RunTo(element->entry->Position(), 1);
    PushOn(element, [=] { return Is(flag); });
    PushOn(element, [&] { return along() > middle; });
    app.Step(0.2f);
    app.Tap("CourseBack");
    LiftFinger();
    app.Step(2);
    ExpectFreePlay();
    EXPECT_FALSE(Is(flag));
    EXPECT_TRUE(Near(Zorbin()->GetNode()->Up(), Up));
    // Standing off the mesh is accepted only while the agent is switched off; with an enabled one
    // there must be mesh within 0.1.
    EXPECT_TRUE(NavMesh::NearestPoint(Zorbin()->Position(), 0.1f) || !Zorbin()->NavAgent()->IsEnabled());
    EXPECT_NEAR(Zorbin()->Position().y, 0, 0.05f);
    PanTo(Zorbin()->Position().x);
    EXPECT_TRUE(Drive::ReachablePoint(Zorbin()->GetNode()));
  }
}

TEST_F(CourseJourney, AFingerBehindTakesTheRunnerBackButNeverOffTheRopeOrOutOfTheTunnel) {
  StartRun();
  RunTo({16, 0, 3});
  for (const auto& [name, flag] : {std::pair{"Tunnel", "isCrawling"}, {"Rope", "isBalancing"}}) {
    SCOPED_TRACE(name);
    const Ref<CourseElement> element = Element(name);
    const Vec3 ahead = element->GetNode()->Forward();
    const auto along = [&] { return Dot(Zorbin()->Position() - element->Position(), ahead); };
    RunTo(element->entry->Position(), 1);
    PushOn(element, [=] { return Is(flag); });
    // Where the runner stood when the flag went up. After going more than 1 further and then being
    // steered back for three seconds, the runner must be within 0.3 of it with the flag still up:
    // held at the mouth, not let out.
    const float mouth = along();
    PushOn(element, [&] { return along() > mouth + 1; });
    // The end is fixed once, when the lambda is made; worked out in its body it would move on with
    // the clock, and the steering would not stop.
    Steer([&] { return -ahead; }, [end = Time::Now() + 3] { return Time::Now() > end; });
    EXPECT_TRUE(Is(flag));
    EXPECT_NEAR(along(), mouth, 0.3f);
    PushOn(element, [&] { return element->isCompleted; });
  }
}

TEST_F(CourseJourney, AFigureGetsOnTheStartByATapOrADragAndStrayingEndsTheRun) {
  StartRun();
  app.Tap("CourseBack");
  app.Step(4);
  ExpectFreePlay();
  app.Tap("CourseStart");
  app.WaitUntil([] { return Course()->RunningTokkel() == Zorbin(); }, 5);

  RunTo({3.5f, 0, -3});
  LiftFinger();
  app.Step(1);
  ExpectFreePlay();

  PanTo(Plan::Start.position.x + 2);
  Drive::Finger& finger = app.GetFinger(1);
  finger.Down(Ramsa());
  finger.MoveTo(Plan::Start.position + Up * 1.3f, 0.6f);
  finger.Hold(0.6f);
  // The held figure already sits on the pegs, but the run waits for the finger: it begins with Up,
  // and Zorbin, who ran before, becomes the spectator.
  EXPECT_TRUE(Course()->startBrick->HasPegConnections());
  EXPECT_FALSE(Course()->RunningTokkel());
  finger.Up();
  EXPECT_EQ(Course()->RunningTokkel(), Ramsa());
  EXPECT_EQ(Course()->SpectatingTokkel(), Zorbin());
}

TEST_F(CourseJourney, LeavingInTheMiddleOfARunAndComingBackWorks) {
  StartRun();
  RunTo(Plan::Hurdle.position, 2);
  LeaveGarden(Exit::BackKey);
  LiftFinger();
  OpenGarden();
  StartRun();
  Overcome("Hurdle");
  app.Tap("CourseBack");  // in the middle of the stumble
  app.Step(1);
  ExpectFreePlay();
  LeaveGarden(Exit::HomeButton);
}

TEST_F(CourseJourney, SurvivesAToddler) {
  StartRun();
  for (int tap = 0; tap < 30; ++tap) {
    app.Tap(Zorbin());
    app.Step(0.1f);
    // The bound on height catches jumps that pile up when a tap lands during the one before.
    ASSERT_LT(Zorbin()->Position().y, 1.5f);
  }
  app.Monkey(12);
}

// Where the view is narrowest, the box that takes a finger for a bunch of balloons hid a bear who stood just behind it,
// and so did the start lights' box, as wide as their brick up to the lamps, for one let go over them.
TEST(Course, ABearJustBehindAPropIsWithinReach) {
  Drive::Driver app(App::Options{.scene = "SCN_TeaParty", .size = {1024, 768}});
  app.Step(4);
  const Ref<Node> bear = Drive::Target("Zorbin").RequireNode();
  for (Ref<Node> prop : Drive::Target("Course/Grounds").RequireNode()->Children()) {
    if (prop->Name() != "Balloons" && prop->Name() != "StartLights") continue;
    for (const float aside : {-3.f, 0.f, 3.f}) {
      app.PanTo(prop->Position().x + aside);
      // The bear is put in the same place for each pan, so what changes is the angle from which
      // the prop could cover it.
      bear->SetPosition(WithY(prop->Position(), 0) + Vec3{0.2f, 0, 0.75f});
      EXPECT_TRUE(Drive::ReachablePoint(bear))
          << fmt::format("behind {} at {}, seen from {}", prop->Name(), prop->Position(), aside);
    }
  }
}

}  // namespace
}  // namespace Testing
