#include "content/samples/SampleScenes.h"

#include "bricks/blueprints/Blueprint.h"
#include "bricks/dispenser/BYODispenser.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/Palette.h"
#include "content/sidegames/photo/PhotoScene.h"
#include "content/sidegames/stickers/StickerBook.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/accessories/HeadAccessoryItem.h"
#include "figures/food/DrinkPourer.h"
#include "shell/ShellScenes.h"
#include "sidegames/samples/BrickSandboxes.h"
#include "sidegames/samples/HoldingBricksAndPropsSceneController.h"
#include "tests/support/TouchStage.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content::Samples;
using namespace Scratch;
using Brick = Ref<BaseDraggableBrick>;

class SampleJourney : public testing::Test {
 protected:
  explicit SampleJourney(const App::Options& options) : app(options) { app.Step(1.5f); }
  explicit SampleJourney(const char* scene) : SampleJourney(App::Options{.scene = scene}) {}

  template <class T>
  static Ref<T> Find(const char* name) {
    return Drive::Target(name).RequireNode()->Get<T>();
  }
  // Carries the brick under the finger so that its pivot is seen at `seat`, and lets go.
  void PutDown(Brick brick, Vec3 seat) {
    finger.MoveTo(seat + Up * 0.3f, 0.4f);
    finger.MoveTo(XY(Camera::Main()->WorldToScreen(seat)) - brick->GetTouchInput()->TouchOffset(), 0.1f);
    finger.Hold(0.4f);
    finger.Up();
  }
  void ExpectAMonkeyToBreakNothing() {
    app.Monkey(12);
    EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
  }

  Drive::Driver app;
  Drive::Finger& finger = app.GetFinger();
  Ref<Tokkel> zorbin = Find<Tokkel>("Zorbin");
};

class DispenserSample : public SampleJourney {
 protected:
  DispenserSample() : SampleJourney(DispenserScene) {}

  Brick PullOut(const Drive::Target& item) {
    finger.Down(item);
    finger.MoveBy({0, -140}, 0.2f);
    return sample->BricksInScene().back();
  }

  Ref<SampleBYODispenserController> sample = Find<SampleBYODispenserController>("Sample");
};

TEST_F(DispenserSample, BuildingTheHouseEarnsACheerAndTheHooverClearsIt) {
  Vec3 seat{0.6f, 0.16f, 0.2f};
  for (const char* part : {"Wall", "Window", "Roof"}) {
    EXPECT_THAT(app.TakeJournal().log, testing::Not(testing::Contains(HasSubstr("BUILD IS COMPLETE!"))));
    const Brick brick = PullOut(part);
    PutDown(brick, seat);
    ASSERT_TRUE(Near(brick->Position(), seat)) << part;
    seat.y += 0.48f;
  }
  app.WaitForLog("BUILD IS COMPLETE!", 0.1f);
  app.WaitForSound("vo_emb_zorbin_celebration", 1);

  const std::vector<Brick> bricks = sample->BricksInScene();
  app.Tap("Hoover");
  app.WaitUntil([&] { return !bricks.back(); }, 1);
  EXPECT_EQ(std::ranges::count_if(bricks, [](Brick brick) { return !brick; }), 1) << "the roof goes first";
  app.WaitForLog("All bricks hoovered up", 1);
  app.StepOnce();
  EXPECT_TRUE(std::ranges::none_of(bricks, [](Brick brick) { return static_cast<bool>(brick); }));
  EXPECT_FALSE(sample->dispenser->hooverButton->IsInteractable());
}

TEST_F(DispenserSample, OnlyAnUpwardFlickThrowsABrickAway) {
  const auto flick = [&](Vec2 pixels) {
    const Brick brick = PullOut("Wall");
    finger.MoveTo("0.2,0.6", 0.3f);
    finger.MoveBy(pixels, 0.15f);
    finger.Up();
    app.Step(2.5f);
    return brick;
  };
  EXPECT_TRUE(flick({450, -60}));
  const std::size_t count = sample->BricksInScene().size();
  EXPECT_FALSE(flick({450, 200}));
  EXPECT_EQ(sample->BricksInScene().size(), count);
}

// The dome, easing onto the wall's studs, was let go just after the wall had been flicked away: it took that seat on
// the flying wall and went with it, and one that came down in sight, its own body on, held the wall under the lawn.
TEST_F(DispenserSample, ABrickLetGoOverOneFlickedAwayStaysBehind) {
  const Brick dome = sample->startingBricks.back();
  const Brick wall = PullOut("Wall");
  finger.MoveTo("0.2,0.6", 0.3f);
  Drive::Finger& other = app.GetFinger(1);
  other.Down(dome);
  other.MoveTo(wall->Position() + Up * 0.8f, 0.3f);
  other.Hold(0.3f);
  // Both fingers sweep up and to the right together, the dome easing onto the wall all the way.
  const Vec2 above = other.Position(), stroke{60, 30};
  for (int i = 1; i <= 6; ++i) {
    Input::Inject::FingerMove(1, above + stroke * float(i));
    finger.MoveBy(stroke);
  }
  ASSERT_TRUE(dome->GetBrickConnectivity()->IsSnapping());
  Input::Inject::FingerUp(0);  // in the same step, and heard first
  other.Up();
  app.Step(2.5f);
  EXPECT_FALSE(wall);
  ASSERT_TRUE(dome);
  EXPECT_FALSE(dome->GetBrickConnectivity()->HasHoleConnections());
  EXPECT_TRUE(dome->Get<VisibilityChangeHandler>()->IsRendererVisible());
}

// As in the fixed-bricks sample: a brick let go at the edge of the screen was pushed out of sight, and one carried
// with a brick on it was seated by that brick's hole, inside the lawn in front of the plate.
TEST_F(DispenserSample, NoBrickFitsInsideTheLawnOrIsLostAtTheEdgeOfTheScreen) {
  constexpr Vec3 InTheLawn{-0.5f, -0.32f, -1.2f}, AboveIt{-0.5f, 0.5f, -1.2f};
  std::vector<Brick> bricks = sample->startingBricks;
  bricks.push_back(PullOut("Wall"));
  finger.Up();
  for (Brick brick : bricks) {
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    EXPECT_FALSE(connectivity->TestPhysicalFitment(InTheLawn, Identity, false, nullptr)) << brick->GetNode()->Name();
    EXPECT_TRUE(connectivity->TestPhysicalFitment(AboveIt, Identity, false, nullptr)) << brick->GetNode()->Name();
  }

  const Brick dome = bricks.at(1);
  app.Drag(dome, "0.999,0.3");
  app.Step(3);
  EXPECT_LT(Camera::Main()->WorldToViewport(dome->Position()).x, 0.99f);
}

TEST_F(DispenserSample, AFigurePutOnABrickThatIsBeingHooveredUpStaysBehind) {
  const Brick brick = PullOut("Wall");
  PutDown(brick, {0.6f, 0.16f, 0.2f});
  finger.Down(zorbin);
  finger.MoveTo("0.2,0.8", 0.3f);
  app.Tap("Hoover");
  const Vec3 top = brick->Position() + Up * 0.48f;
  finger.MoveTo(top + Up * 0.7f, 0.1f);
  finger.Hold(0.2f);
  finger.Up();
  app.Step(2);
  EXPECT_FALSE(brick);
  ASSERT_TRUE(zorbin);
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->HasHoleConnections());
  EXPECT_LT(zorbin->Position().y, 0.3f);
  EXPECT_THAT(app.TakeJournal().errors, IsEmpty());
}

// A brick carried above the top of the screen and flicked from there flew off and fell for good: it had left the view
// while it was carried, when a brick is kept, and so it never left it again.
TEST_F(DispenserSample, ABrickFlickedFromOutOfSightIsTakenAway) {
  const Brick brick = sample->startingBricks.front();
  // Held by its foot, it hangs above the finger.
  const auto isOnIt = [&](Vec2 point) {
    const Ref<Node> hit = EventSystem::HitTest(point).node;
    return hit && hit->IsWithin(brick->GetNode());
  };
  Vec2 foot = XY(Camera::Main()->WorldToScreen(brick->Position()));
  while (isOnIt(foot - Vec2{0, 1})) foot.y -= 1;
  finger.Down(foot);
  finger.MoveTo("0.4,0.99", 0.4f);
  finger.Hold(0.2f);
  ASSERT_FALSE(brick->Get<VisibilityChangeHandler>()->IsRendererVisible());
  finger.MoveTo("0.05,0.999", 0.05f);
  finger.Up();
  app.StepOnce();
  EXPECT_FALSE(brick);
  EXPECT_THAT(sample->BricksInScene(), testing::Not(testing::Contains(brick)));
}

TEST_F(DispenserSample, TappedItemsFallAndChangeAsTheirPicturesShow) {
  const auto take = [&](const char* item) {
    app.Tap(item);
    app.Step(0.4f);
    return sample->BricksInScene().back();
  };
  for (Color color : {Content::Palette::Green, Content::Palette::Blue}) {
    const Brick brick = take("@AlternatingDraggableBrickDragOutElement");
    EXPECT_EQ(brick->GetInChildren<KanvoBrickMaterial>()->GetColor(), color);
    EXPECT_LT(brick->Get<RigidBody>()->Velocity().y, -1);
  }
  for (const char* shape : {"SlopeLeft", "SlopeRight", "SlopeLeft"}) {
    EXPECT_THAT(take("Slopes")->Get<BrickDescriptor>()->brickId, HasSubstr(shape));
  }
  ExpectAMonkeyToBreakNothing();
}

class FixedBricksSample : public SampleJourney {
 protected:
  FixedBricksSample() : SampleJourney(FixedBricksScene) {}

  std::vector<Brick> bricks = Find<SampleBYOFixedBricksController>("Sample")->bricks;
};

TEST_F(FixedBricksSample, WhatIsBlownOffTheScreenRainsBackOneByOne) {
  app.Tap("BlowUp");
  std::vector<Brick> waiting;
  std::vector<float> returns;
  for (int step = 0; step < Drive::StepsIn(7); ++step) {
    app.StepOnce();
    for (Brick brick : bricks) {
      if (brick->Get<RigidBody>() && RemoveFirst(waiting, brick)) returns.push_back(Time::Now());
      if (!brick->Get<RigidBody>() && !Contains(waiting, brick)) waiting.push_back(brick);
    }
  }
  ASSERT_GE(returns.size(), 3u);
  EXPECT_NEAR(returns[1] - returns[0], 0.25f, 0.02f);
  for (std::size_t i = 1; i < returns.size(); ++i) EXPECT_GT(returns[i] - returns[i - 1], 0.24f);
  for (Brick brick : bricks) EXPECT_TRUE(brick->Position().y < 3 && !brick->GetBrickConnectivity()->HasConnections());
  ExpectAMonkeyToBreakNothing();
}

// Standing on the rocket when it was blown up, Tuvva flew off with her brick, still joined to it: only Zorbin was
// shaken off, and she stayed a part of whatever became of the brick.
TEST_F(FixedBricksSample, EveryFigureOnTheRocketJumpsOffWhenItIsBlownUp) {
  const auto slope =
      std::ranges::find_if(bricks, [](Brick brick) { return brick->GetNode()->Name() == "SlopeRight 2x2x3"; });
  ASSERT_NE(slope, bricks.end());
  for (Ref<Tokkel> figure : {zorbin, Find<Tokkel>("Tuvva")}) {
    const Ref<BrickConnectivity> under = (*slope)->GetBrickConnectivity();
    const auto peg = std::ranges::find_if(under->pegs, [](Ref<Peg> peg) { return !peg->attachedHole; });
    ASSERT_NE(peg, under->pegs.end());
    figure->GetBrickConnectivity()->Connect(*peg, figure->GetBrickConnectivity()->holes.front());
    ASSERT_TRUE(figure->GetBrickConnectivity()->IsConnectedTo(under));
  }
  app.Tap("BlowUp");
  app.Step(6);
  for (Ref<Tokkel> figure : {zorbin, Find<Tokkel>("Tuvva")}) {
    EXPECT_FALSE(figure->GetBrickConnectivity()->HasHoleConnections()) << figure->GetNode()->Name();
    EXPECT_FALSE(figure->GetNode()->Parent()) << figure->GetNode()->Name();
    EXPECT_LT(figure->Position().y, 0.3f) << figure->GetNode()->Name();
    const Vec3 seen = Camera::Main()->WorldToViewport(figure->Position());
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << figure->GetNode()->Name();
  }
}

// A brick that hangs below a carried one, by its studs, was seated in the lawn in front of the plate, out of reach; and
// so was a figure on the studs of a brick lying upside down there, which then sank with it.
TEST_F(FixedBricksSample, NothingFitsInsideTheLawn) {
  constexpr Vec3 InTheLawn{-0.5f, -0.32f, -0.2f}, AboveIt{-0.5f, 0.5f, -0.2f};
  std::vector<Ref<BaseDraggableBrick>> all = bricks;
  all.push_back(zorbin);
  for (Brick brick : all) {
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    EXPECT_FALSE(connectivity->TestPhysicalFitment(InTheLawn, Identity, false, nullptr)) << brick->GetNode()->Name();
    EXPECT_TRUE(connectivity->TestPhysicalFitment(AboveIt, Identity, false, nullptr)) << brick->GetNode()->Name();
  }
}

TEST_F(FixedBricksSample, ABrickCannotBeLostAtTheEdgeOfTheScreen) {
  const Brick nose = bricks.at(5);
  app.Drag(nose, "0.999,0.3");
  app.Step(3);
  EXPECT_LT(Camera::Main()->WorldToViewport(nose->Position()).x, 0.99f);
}

// A brick that came down between the sign and the back of the lawn lay where the sign caught every finger meant for
// it, and a figure let go over it was seated on it there, out of reach.
TEST_F(FixedBricksSample, ABrickThatFallsBehindTheSignComesToRestWhereAFingerReachesIt) {
  app.Tap("BlowUp");
  app.Step(7);
  const auto loose = std::ranges::find_if(bricks, [](Brick brick) { return bool(brick->Get<RigidBody>()); });
  ASSERT_NE(loose, bricks.end());
  const Brick brick = *loose;
  for (const Vec3& from : {Vec3{-3.8f, 1, 2.75f}, Vec3{-4.5f, 2, 3}, Vec3{-3.1f, 0.6f, 2.6f}}) {
    brick->GetNode()->SetPosition(from);
    brick->Get<RigidBody>()->SetVelocity(Zero);
    app.Step(3);
    EXPECT_TRUE(Drive::ReachablePoint(brick->GetNode()))
        << fmt::format("{} came to rest at {}", from, brick->Position());
  }
}

TEST_F(FixedBricksSample, AStackThatLeavesTheScreenComesBackInPieces) {
  const Brick foot = bricks.at(6), top = bricks.at(8);
  foot->GetBrickConnectivity()->Disconnect();
  foot->GetNode()->Translate(Up * 30);  // all of it leaves in one step
  for (int step = 0; step < Drive::StepsIn(5); ++step) {
    const std::array heights{foot->Position().y, top->Position().y};
    const std::array wasFalling{bool(foot->Get<RigidBody>()), bool(top->Get<RigidBody>())};
    app.StepOnce();
    ASSERT_FALSE(wasFalling[0] && foot->Position().y > heights[0] + 0.5f) << "dropped twice";
    ASSERT_FALSE(wasFalling[1] && top->Position().y > heights[1] + 0.5f) << "dropped twice";
  }
  EXPECT_FALSE(top->GetBrickConnectivity()->HasConnections());
  EXPECT_LT(top->Position().y, 2);
}

TEST_F(FixedBricksSample, PuttingTheNoseBackCompletesTheRocket) {
  const Brick nose = bricks.at(5);
  const Vec3 seat = nose->Position();
  app.Drag(nose, "0.35,0.3");
  app.Step(2);
  finger.Down(nose);
  PutDown(nose, seat);
  app.WaitForLog("BUILD IS COMPLETE!", 0.1f);
}

class HoldingSample : public SampleJourney {
 protected:
  HoldingSample() : SampleJourney(HoldingScene) {}
};

// A carried figure pressed an upside-down block a little way into the lawn. Seated on its studs, hanging wholly below
// the lawn, the figure fitted, and it fell for ever with the block. And a block hanging by its studs below a carried
// one, put on the edge of the plate, was seated in the lawn beside it.
TEST_F(HoldingSample, NothingFitsJustUnderTheLawn) {
  const Ref<BrickConnectivity> figure = zorbin->GetBrickConnectivity();
  EXPECT_FALSE(figure->TestPhysicalFitment({-1, -0.3f, 0}, Euler(180, 0, 0), false, nullptr));
  EXPECT_TRUE(figure->TestPhysicalFitment({-1, 2.3f, 0}, Euler(180, 0, 0), false, nullptr));
  for (Brick brick : Find<HoldingBricksAndPropsSceneController>("Sample")->holdableBricks) {
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    EXPECT_FALSE(connectivity->TestPhysicalFitment({0, -0.32f, 0}, Identity, false, nullptr))
        << brick->GetNode()->Name();
    EXPECT_TRUE(connectivity->TestPhysicalFitment({0, 0.5f, 0}, Identity, false, nullptr)) << brick->GetNode()->Name();
  }
}

TEST_F(HoldingSample, ACupGoesInAHandAndTheJugPoursIntoIt) {
  const auto cup = Find<HandAccessoryItem>("YellowCup");
  const auto tuvva = Find<Tokkel>("Tuvva");
  app.Drag(cup, tuvva->handParent_Left->Position());
  EXPECT_EQ(cup->GetNode()->Parent(), tuvva->handParent_Left);
  EXPECT_FALSE(tuvva->VirtualBrick_BothHands()->GetNode()->IsActive());
  EXPECT_EQ(Tokkel::ActiveTokkel(), tuvva);

  const auto jug = Find<DrinkPourer>("Jug");
  const auto line = jug->liquidStream->Get<LineRenderer>();
  Heard heard;
  heard.Note(jug->onPourAudioBegin, "begin");
  heard.Note(jug->onPourAudioEnd, "end");
  finger.Down(jug);
  for (const char* clearOfTheCups : {"0.1,0.3", "0.1,0.8", "0.8,0.8"}) finger.MoveTo(clearOfTheCups, 0.2f);
  finger.MoveTo(cup, 0.3f);
  finger.Hold(1);
  EXPECT_THAT(heard.Take(), ElementsAre("begin"));
  EXPECT_TRUE(line->IsEnabled());
  EXPECT_EQ(line->points.size(), 11u);

  finger.Up();
  app.Step(1);
  EXPECT_THAT(heard.Take(), ElementsAre("end"));
  EXPECT_FALSE(line->IsEnabled());
  EXPECT_FALSE(jug->Get<BrickConnectivity>()->HasConnections());
  EXPECT_NEAR(jug->Position().y, 0, 0.06f);

  app.Tap(cup);
  app.WaitForSound("vo_emb_tuvva_drinking", 1);
}

TEST_F(HoldingSample, ATappedBrickIsFetchedAndNothingStacksOnIt) {
  const auto brick = Find<HoldingBricksAndPropsSceneController>("Sample")->holdableBricks.front();
  const Ref<Peg> stud = brick->GetBrickConnectivity()->pegs.front();
  app.Tap(brick);
  app.WaitUntil([&] { return brick->GetNode()->Parent() == zorbin->handParent_Both; }, 5);
  EXPECT_FALSE(stud->IsEnabled());
  app.Step(1);
  app.Drag(brick, "0.2,0.7");
  EXPECT_THAT(zorbin->HeldBricks(), IsEmpty());
  EXPECT_TRUE(stud->IsEnabled());
  ExpectAMonkeyToBreakNothing();
}

// Let go in the air, she is the active figure as she falls. A tap on a toy sent her off from up there, and she was left
// standing in mid-air with it.
TEST_F(HoldingSample, AFigureFallingBesideAToyLandsBeforeSheFetchesIt) {
  const auto brick = Find<HoldingBricksAndPropsSceneController>("Sample")->holdableBricks.front();
  const Vec3 landing = brick->Position() + Right * 1.5f;
  zorbin->GetNavigation()->NavObstacle()->SetEnabled(false);
  zorbin->GetNode()->SetPosition(landing + Up * 3.5f);
  zorbin->FallToPosition(landing);
  Tokkel::SetActiveTokkel(zorbin);
  app.Tap(brick);
  app.Step(2);
  EXPECT_NEAR(zorbin->Position().y, 0, 0.05f);
  EXPECT_THAT(zorbin->HeldBricks(), IsEmpty());

  app.Tap(brick);
  app.WaitUntil([&] { return brick->GetNode()->Parent() == zorbin->handParent_Both; }, 5);
}

TEST_F(HoldingSample, ABrickLiftedOffOneThatWasNeverMovedLeavesItBehind) {
  const auto bricks = Find<HoldingBricksAndPropsSceneController>("Sample")->holdableBricks;
  const Brick lower = bricks[1], upper = bricks[2];
  const Vec3 place = lower->Position();
  finger.Down(upper);
  PutDown(upper, place + Up * 0.48f);
  ASSERT_TRUE(upper->GetBrickConnectivity()->IsConnectedTo(lower->GetBrickConnectivity()));
  app.Drag(upper, "0.5,0.3");
  app.Step(1);
  EXPECT_FALSE(lower->GetNode()->IsWithin(upper->GetNode()));
  EXPECT_TRUE(Near(lower->Position(), place, 0.05f));
  EXPECT_GT(upper->Position().y, -0.05f);
}

class HoldingSampleOnScreen : public SampleJourney, public testing::WithParamInterface<Vec2i> {
 protected:
  HoldingSampleOnScreen() : SampleJourney({.scene = HoldingScene, .size = GetParam()}) {}
};

// Carried in a bottom corner, a hat is raised out of the lawn onto it, and so nearer the camera and further out to the
// side. Let go there at 4:3, the sun hat came down on the front corner of the walkable lawn, which lay past the side of
// the view: half out of sight, behind the jug in Tuvva's hand.
TEST_P(HoldingSampleOnScreen, AHatLetGoInABottomCornerLandsWhollyInView) {
  constexpr float Brim = 0.43f;
  const auto hat = Find<HeadAccessoryItem>("SunHat");
  for (const char* corner : {"0.999,0.001", "0.001,0.001"}) {
    app.Drag(hat, corner);
    app.Step(1);
    EXPECT_NEAR(hat->Position().y, 0, 0.01f) << corner;
    EXPECT_LT(Camera::Main()->WorldToViewport(hat->Position() + Right * Brim).x, 1) << corner;
    EXPECT_GT(Camera::Main()->WorldToViewport(hat->Position() + Left * Brim).x, 0) << corner;
  }
}

class EverySample : public testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(EverySample, IsLeftByTheHomeButtonAndByTheBackKey) {
  Drive::Driver app(std::get<0>(GetParam()));
  app.Step(1);
  std::get<1>(GetParam()) ? app.Tap("Home") : app.Back();
  app.WaitForScene(ShellScenes::Home, 10);
}

INSTANTIATE_TEST_SUITE_P(, EverySample,
                         testing::Combine(testing::Values(DispenserScene, FixedBricksScene, HoldingScene,
                                                          ComponentsScene, SnapHappyScene, Content::Photo::PhotoScene,
                                                          Content::StickerBook::Scene),
                                          testing::Bool()),
                         [](const auto& info) {
                           const std::string scene = std::get<0>(info.param);
                           return scene.substr(4) + (std::get<1>(info.param) ? "_Home" : "_Back");
                         });

INSTANTIATE_TEST_SUITE_P(, HoldingSampleOnScreen, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Testing
