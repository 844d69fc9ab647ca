#include "Playpacks/BeachDay/BeachDayChildPlayIntro.h"
#include "Playpacks/BeachDay/BeachDayEntranceController.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleActivityController.h"
#include "activity/voices/TokkelProvider.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/figures/Voices.h"
#include "content/sounds/SoundAssets.h"
#include "engine/render/Camera.h"
#include "figures/navigation/Navigation.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraController.h"
#include "services/analytics/ReportingDataCollector.h"
#include "tests/figures/FigureStage.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using Intro = BeachDayChildPlayIntro;

bool FacesCamera(Ref<Tokkel> figure) {
  const Vec3 toCamera = WithY(Camera::Main()->GetNode()->Position() - figure->Position(), 0);
  return Angle(WithY(figure->GetNode()->Forward(), 0), toCamera) < 10;
}

bool IsMoving(Ref<Tokkel> figure) { return Magnitude(figure->NavAgent()->Velocity()) > 0.05f; }

TEST(BeachWaypointPath, HandsOutThePointsInTurnForeverAndStartsOverOnReset) {
  const auto stage = Node::Create("Stage");
  const std::vector<Ref<Node>> points{stage->AddChild("A", {1, 0, 0}), stage->AddChild("B", {2, 0, 0}),
                                      stage->AddChild("C", {3, 0, 0})};
  Intro::WaypointPath path(points);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) xs.push_back(path.GetNextPosition().x);
  EXPECT_THAT(xs, ElementsAre(1, 2, 3, 1, 2));
  path.Reset();
  EXPECT_EQ(path.GetNextPosition().x, 1);
}

// Zorbin and Tuvva on a floor of their own, with the intro's waypoints; no loading scene, so it runs from the start.
class ChildPlayIntro : public FigureStage {
 protected:
  ChildPlayIntro() {
    Content::RegisterSoundAssets();
    tuvva = Content::AddFigure(stage, Content::Bear::Tuvva, {4, 0, 0});
    Content::AddTokkelProvider(stage);
    intro = stage->AddChild("Intro")->Add<Intro>();
  }

  Ref<Tokkel> tuvva;
  Ref<Intro> intro;
};

// A single waypoint, or two at one place, is a leg that has arrived as soon as it begins: the next one must wait for
// the next step, or the figure would set off again and again within the one step.
TEST_F(ChildPlayIntro, WithOneWaypointTheChildrenRunThereUntilTheTimeIsUpAndThenFaceTheCamera) {
  intro->waypoints = {stage->AddChild("Waypoint", {0, 0, 1.5f})};
  Start();
  StepSeconds(4);
  EXPECT_TRUE(intro->IsPlaying());
  for (const Ref<Tokkel>& child : {Ref<Tokkel>(zorbin), tuvva}) EXPECT_LT(Distance(child->Position(), {0, 0, 1.5f}), 1);
  StepSeconds(Intro::PlaySeconds);
  EXPECT_FALSE(intro->IsPlaying());
  for (const Ref<Tokkel>& child : {Ref<Tokkel>(zorbin), tuvva})
    EXPECT_TRUE(FacesCamera(child)) << child->GetNode()->Name();
}

TEST_F(ChildPlayIntro, TwoEqualWaypointsKeepTheRunGoingWithoutARunawayLoop) {
  const auto point = stage->AddChild("Waypoint", {-1, 0, 1});
  intro->waypoints = {point, point};
  Start();
  StepSeconds(Intro::PlaySeconds + 2);
  EXPECT_FALSE(intro->IsPlaying());
  EXPECT_LT(Distance(zorbin->Position(), point->Position()), 1);
}

TEST_F(ChildPlayIntro, ATouchOnOneChildStopsTheRunAndTurnsTheOtherToTheCamera) {
  intro->waypoints = {stage->AddChild("Left", {-5, 0, 2}), stage->AddChild("Right", {5, 0, 2})};
  Start();
  StepSeconds(1.5f);
  EXPECT_TRUE(IsMoving(intro->FirstChild()));
  const Ref<Tokkel> touched = intro->SecondChild(), other = intro->FirstChild();
  finger.Tap(touched);
  EXPECT_FALSE(intro->IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return !IsMoving(other); }, 8));
  StepSeconds(1.5f);
  EXPECT_TRUE(FacesCamera(other));
  // The listeners are gone: a second touch leaves the other where it is.
  const Vec3 stood = other->Position();
  finger.Tap(touched);
  StepSeconds(2);
  EXPECT_TRUE(Near(other->Position(), stood, 0.05f));
}

TEST_F(ChildPlayIntro, AChildInAnActivityKeepsBothChildrenFromJumping) {
  intro->waypoints = {stage->AddChild("Far", {-5, 0, 3})};
  const auto busy = stage->AddChild("Busy")->Add<BaseActivityController>();
  Start();
  tuvva->SetCurrentActivity(busy);
  const Vec3 zorbinAt = zorbin->Position(), tuvvaAt = tuvva->Position();
  StepSeconds(3);
  EXPECT_TRUE(Near(zorbin->Position(), zorbinAt, 0.05f));
  EXPECT_TRUE(Near(tuvva->Position(), tuvvaAt, 0.05f));
}

TEST_F(FigureStage, TheBeachsEntranceGlidesTheRigInFromItsStartPointAndStartsTheSurf) {
  Content::RegisterSoundAssets();
  const Vec3 home = rig->Position();
  const auto entrance = stage->AddChild("Entrance")->Add<BeachDayEntranceController>();
  entrance->analytics = stage->AddChild("Report")->Add<ReportingDataCollector>();
  entrance->cameraIntroStartPoint = stage->AddChild("From", home + Vec3(-6, 2, -4));
  stage->Wake();
  Step();
  EXPECT_LT(Distance(rig->Position(), entrance->cameraIntroStartPoint->Position()), 0.5f);
  StepSeconds(6);
  EXPECT_TRUE(Near(rig->Position(), home, 0.01f));
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), testing::Contains("playBeachAmbienceLoop"));
}

TEST(BeachDayScene, OpensWithTheBeachsSoundsAndTheChildrenRunningToTheirWaypoints) {
  Drive::Driver app{Content::Beach::BeachDayScene};
  const auto rig = CameraInput::CameraController::Instance();
  app.Step(6);
  EXPECT_TRUE(Near(rig->Position(), Content::Beach::FreePlayViewpoint, 0.05f));
  const Strings events = TakeJournal(Journal::Kind::Event);
  EXPECT_THAT(events, testing::Contains("playBeachAmbienceLoop"));
  EXPECT_THAT(events, testing::Contains("playTheBeachMusicLoop"));
  // The waypoints lie either side of the cool box, on the left; the children start on the right.
  const Vec3 coolBox = app.WaitForNode("FreePlay/CoolBox")->Position();
  const auto provider = Tokkels::TokkelProvider::Instance();
  for (const Ref<Tokkel>& child : {provider->Zorbin(), provider->Tuvva()})
    EXPECT_LT(Distance(child->Position(), coolBox), 2.5f) << child->GetNode()->Name();
}

// One finger carries it to the right edge at that height while another drags the sky on past the pan's right end,
// which stretches the view over the hunt's shore; the first lets go there, and then the view springs back.
void LetGoWhereTheViewIsStretchedPastItsEnd(Drive::Driver& app, Ref<Node> carried, float height) {
  const Vec2 screen = Screen::Size();
  Drive::Finger& holder = app.GetFinger(0);
  Drive::Finger& panner = app.GetFinger(1);
  holder.Down(carried);
  holder.MoveTo(Vec2{screen.x - 10, screen.y * height}, 0.3f);
  panner.Down(Vec2{0.9f, 0.97f} * screen);
  panner.MoveBy({-0.85f * screen.x, 0}, 0.6f);
  ASSERT_GT(CameraInput::CameraController::Instance()->Position().x, Content::Beach::FreePlayView.maxX + 4);
  holder.Up();
  app.Step(1);
  panner.Up();
  app.Step(4);
}

// A drag on the sky that goes on past the pan's right end stretches the view over the hunt's shore. A figure carried
// along and let go at the edge of that view is back on sand in view once the view has sprung back.
TEST(BeachDayScene, AFigureLetGoWhereTheViewWasStretchedPastItsEndIsInViewOnceItSpringsBack) {
  Drive::Driver app{Content::Beach::BeachDayScene};
  const auto rig = CameraInput::CameraController::Instance();
  app.Step(6);
  const Ref<Tokkel> zorbin = Tokkels::TokkelProvider::Instance()->Zorbin();
  LetGoWhereTheViewIsStretchedPastItsEnd(app, zorbin->GetNode(), 0.4f);
  EXPECT_NEAR(rig->Position().x, Content::Beach::FreePlayView.maxX, 0.1f);
  EXPECT_FALSE(zorbin->IsDragging());
  EXPECT_TRUE(Utils::IsVisibleByCamera(zorbin->Position() + Up * 0.5f, Camera::Main()))
      << fmt::format("{}", zorbin->Position());
  EXPECT_LT(zorbin->Position().x, 8) << "on free play's sand";
}

// Stretched that way, the view shows the sand on towards the hunt's strip, and a tap there sends the figure last
// touched walking to it. On every screen she stops where free play's view shows her, so that a finger finds her once
// it springs back.
class BeachDayStretchedView : public testing::TestWithParam<Vec2i> {};

TEST_P(BeachDayStretchedView, AFigureSentWhereTheViewWasStretchedPastItsEndStopsInView) {
  Drive::Driver app(App::Options{.scene = Content::Beach::BeachDayScene, .size = GetParam()});
  app.Step(14);  // past the children's first run
  const Ref<Tokkel> tuvva = Tokkels::TokkelProvider::Instance()->Tuvva();
  app.Tap(tuvva->GetNode());
  ASSERT_EQ(Tokkel::ActiveTokkel(), tuvva);
  const Vec2 screen = Screen::Size();
  Drive::Finger& panner = app.GetFinger(1);
  panner.Down(Vec2{0.9f, 0.97f} * screen);
  panner.MoveBy({-0.85f * screen.x, 0}, 0.6f);
  ASSERT_GT(CameraInput::CameraController::Instance()->Position().x, Content::Beach::FreePlayView.maxX + 4);
  app.GetFinger(0).Tap(Vec2{0.8f, 0.4f} * screen);
  panner.Up();
  app.Step(12);
  ASSERT_FALSE(IsMoving(tuvva));
  app.PanTo(tuvva->Position().x);
  app.Step(2);  // for a pan that went on past the end to spring back
  EXPECT_TRUE(Drive::ReachablePoint(tuvva->GetNode())) << fmt::format("{}", tuvva->Position());
}

INSTANTIATE_TEST_SUITE_P(, BeachDayStretchedView, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// The hunt's shovel waits in its bucket in free play, where a finger may take it out when nothing stands before it.
// Carried the same way and let go over the hunt's shore, it hops back to where free play's view shows it once the view
// has sprung back.
TEST(BeachDayScene, TheHuntsShovelLetGoWhereTheViewWasStretchedPastItsEndHopsBackIntoView) {
  Drive::Driver app{Content::Beach::BeachDayScene};
  app.Step(6);
  const Ref<Node> shovel = app.WaitForNode("HuntShovel");
  // Ramsa in her chair and the parasol stand before it; once they are aside a finger finds it.
  const Ref<Tokkel> ramsa = Tokkels::TokkelProvider::Instance()->Ramsa();
  ramsa->GetBrickConnectivity()->Disconnect(true);
  ramsa->GetNavigation()->PlaceAgent({-4, 0, -2}, true);
  app.WaitForNode("FreePlay/Parasol")->SetPosition({-3, 0, -3});
  app.Step(0.5f);
  ASSERT_TRUE(Drive::ReachablePoint(shovel));
  LetGoWhereTheViewIsStretchedPastItsEnd(app, shovel, 0.6f);
  EXPECT_NEAR(shovel->Position().y, 0, 0.05f) << "down on the sand";
  app.PanTo(shovel->Position().x);
  EXPECT_TRUE(Drive::ReachablePoint(shovel)) << fmt::format("{}", shovel->Position());
}

// The castle's view shows sand far in front of the beach's, and a tap there sends a figure walking to it. Once the
// castle closes and the beach's view is back, a figure on its way there ends on sand in view.
TEST(BeachDayScene, AFigureSentOutOfTheBeachsViewWhileTheCastleWasOpenIsInViewOnceItCloses) {
  Drive::Driver app{Content::Beach::BeachDayScene};
  app.Step(6);
  const auto ui = SandCastleUIController::Instance();
  ui->floatingStartButton->Click();
  app.Step(2);
  const Ref<Tokkel> zorbin = Tokkels::TokkelProvider::Instance()->Zorbin();
  const Vec3 far{-7.5f, 0, -6.5f};
  ASSERT_GT(Distance(Content::Beach::NearestPropInView(far), far), 1);
  zorbin->GetNavigation()->GoToDestination(far, {}, 100, 0);
  app.Step(0.3f);
  ui->closeButton->Click();
  app.Step(8);
  app.PanTo(zorbin->Position().x);
  EXPECT_TRUE(Utils::IsVisibleByCamera(zorbin->Position() + Up * 0.5f, Camera::Main()))
      << fmt::format("{}", zorbin->Position());
}

// The castle's view looks over its bricks at the sand behind them, where a figure carried at the sand's height walks.
// Free play's view sees that sand only through the castle, so a figure left there is brought out where a finger finds
// her once that view is back.
TEST(BeachDayScene, AFigureLeftBehindTheCastleIsBroughtOutWhereAFingerFindsHer) {
  Drive::Driver app{Content::Beach::BeachDayScene};
  app.Step(14);  // past the children's first run
  const auto provider = Tokkels::TokkelProvider::Instance();
  const Ref<Tokkel> tuvva = provider->Tuvva();
  const auto rig = CameraInput::CameraController::Instance();
  const Vec3 behind{5.4f, 0, 2.8f};
  tuvva->GetNavigation()->PlaceAgent(behind, true);
  app.Step(0.5f);
  app.PanTo(tuvva->Position().x);
  ASSERT_FALSE(Drive::ReachablePoint(tuvva->GetNode()));
  Content::Beach::BringFamilyBackIntoView(provider, rig);
  app.Step(1);
  app.PanTo(tuvva->Position().x);
  EXPECT_TRUE(Drive::ReachablePoint(tuvva->GetNode())) << fmt::format("{}", tuvva->Position());
  EXPECT_LT(Distance(tuvva->Position(), behind), 3) << "near where she was left";
}

}  // namespace
}  // namespace Testing
