#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Backyard/BackyardChores.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/sound/SoundPlayer.h"
#include "content/common/Carousel.h"
#include "content/effects/WaterTools.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/house/BackyardScene.h"
#include "content/scenery/Outdoors.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using Scene = MagicXylophoneSceneController;
namespace SFX = AroundTheHouse_AudioID::SFX;

bool Holds(Ref<Tokkel> figure, Ref<BaseDraggableBrick> tool) {
  return Contains(figure->HeldBricks(), tool->GetBrickConnectivity());
}

// The backyard alone, once every figure has its tool or its puddle.
class Backyard : public testing::Test {
 protected:
  Backyard() {
    app.WaitUntil(
        [&] {
          return Holds(scene->Koshel(), scene->hoseHandle) && Holds(scene->Zorbin(), scene->brush) &&
                 Holds(scene->Tuvva(), scene->wateringCan) &&
                 scene->muddyPuddleActivity->IsInThisActivity(scene->Ramsa());
        },
        10, "everyone at work");
  }

  Drive::Driver app{Content::House::BackyardScene};
  Ref<Scene> scene = Scene::Instance();
};

TEST_F(Backyard, AFigureGetsItsFavouriteChoreWhenItIsFreeAndThePuddleWhenNoneIs) {
  const auto tuvva = scene->Tuvva();
  for (int draw = 0; draw < 20; ++draw) {
    Ref<AbstractActivityController> chore;
    ASSERT_TRUE(scene->TryGetAvailableActivityFor(tuvva, chore));
    EXPECT_EQ(chore, scene->muddyPuddleActivity) << "each tool is in use";
  }
  // Her can let go of, and her place in its chore given up, it is hers again.
  scene->wateringCan->GetBrickConnectivity()->Disconnect(true);
  for (int draw = 0; draw < 20; ++draw) {
    Ref<AbstractActivityController> chore;
    ASSERT_TRUE(scene->TryGetAvailableActivityFor(tuvva, chore));
    EXPECT_EQ(chore, scene->wateringFlowersActivity);
  }
}

// A free tool whose chore still counts a figure: the scene sends a free figure to fetch it.
TEST_F(Backyard, TappingAFreeToolSendsAFreeFigureToFetchIt) {
  const auto zorbin = scene->Zorbin();
  scene->brush->GetBrickConnectivity()->Disconnect(false);
  ASSERT_TRUE(scene->carBubblesActivity->IsInThisActivity(zorbin));
  app.Step(0.5f);
  app.Tap(scene->brush);
  app.WaitUntil([&] { return Holds(zorbin, scene->brush); }, 10, "Zorbin, whose paws were empty, took the brush");
  EXPECT_EQ(app.ErrorCount(), 0);
}

// The chore itself has nobody to send for a free tool, as no figure of its holds it.
TEST(ToolChore, TappingItsFreeToolSendsNobody) {
  Ref<CarWashingActivity> chore;
  Ref<KanvoZorbinTokkel> figure;
  Ref<BaseDraggableBrick> tool;
  Drive::Driver app([&](Ref<Node> stage) {
    Content::Outdoors::AddCamera(stage, {0, 5, -10}, {0, 0.8f, 0});
    Content::AddWalkableFloor(stage, {12, 8});
    figure = Content::AddFigure(stage, Content::Bear::Koshel, {-3, 0, 0});
    const auto can = Content::AddWateringCan(stage, {2, 0, -1});
    tool = can->GetNode()->Get<BaseDraggableBrick>();
    chore = stage->AddChild("Chore")->Add<CarWashingActivity>();
    chore->pouringProp = can;
  });
  figure->SetCurrentActivity(chore);
  const Vec3 at = figure->Position();
  app.Tap(tool);
  app.Step(2);
  EXPECT_TRUE(Near(figure->Position(), at, 0.05f));
  EXPECT_EQ(app.ErrorCount(), 0);
}

TEST_F(Backyard, TheXylophoneFreezesAllButItsHolderAndHopsOnlyLyingFree) {
  const auto toy = scene->xylophone;
  const Ref<Node> model = toy->group;
  const Vec3 rest = model->LocalPosition();
  toy->Freeze();
  float highest = 0;
  for (float t = 0; t < MagicXylophone::HopDuration + 0.1f; t += 1 / 60.f) {
    app.StepOnce();
    highest = std::max(highest, model->LocalPosition().y - rest.y);
  }
  EXPECT_GT(highest, 0.5f);
  EXPECT_TRUE(Approximately(model->LocalPosition(), rest)) << "it ends at its rest pose";
  toy->Freeze();
  app.Step(1);

  // Ramsa, frozen, takes the toy: its tap lets her go while it freezes the rest.
  const auto ramsa = scene->Ramsa();
  ramsa->Freeze(true);
  toy->GetBrickConnectivity()->Connect(ramsa->VirtualBrick_LeftHand()->pegs.at(0), toy->hole, true);
  toy->Freeze();
  EXPECT_TRUE(toy->IsFrozen());
  EXPECT_FALSE(ramsa->IsFrozen());
  for (const auto figure : {scene->Koshel(), scene->Zorbin(), scene->Tuvva()}) EXPECT_TRUE(figure->IsFrozen());
  app.StepOnce();
  EXPECT_TRUE(Approximately(model->LocalPosition(), rest)) << "held, it does not hop";
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Let go in the big puddle while time stands still, the xylophone still takes the tap that lets it run again: the
// volume that hears feet and water in the puddle is not touched.
TEST_F(Backyard, TheXylophoneLetGoInThePuddleStillTakesATap) {
  const auto toy = scene->xylophone;
  app.Tap(toy);
  ASSERT_TRUE(toy->IsFrozen());
  const Ref<Node> puddle = Scenes::FindNode("Puddle2");
  app.Drag(toy, puddle->Position() + Left * 0.6f);  // clear of Ramsa, on its right
  app.Step(1);
  ASSERT_FALSE(toy->GetBrickConnectivity()->IsAttached());
  ASSERT_TRUE(Drive::Target(toy).TryPressPoint());
  app.Tap(toy);
  EXPECT_FALSE(toy->IsFrozen());
  EXPECT_EQ(app.ErrorCount(), 0);
}

// Time let run again in the middle of the hop with which a figure freezes: it lands, and goes back to work.
TEST_F(Backyard, TwoQuickTapsLeaveNobodyInTheAir) {
  scene->xylophone->Freeze();
  app.StepOnce();
  app.StepOnce();
  scene->xylophone->Freeze();
  for (const auto figure : scene->tokkels) EXPECT_FALSE(figure->IsInAir()) << figure->GetNode()->Name();
  app.Step(1);
  app.WaitUntil(
      [&] {
        return Holds(scene->Koshel(), scene->hoseHandle) && Holds(scene->Zorbin(), scene->brush) &&
               Holds(scene->Tuvva(), scene->wateringCan) && scene->Ramsa()->NavAgent()->IsEnabled();
      },
      10, "everyone back at work");
}

// Brought back on screen while it falls, a frozen figure first lands: a walk in the air would leave it hanging there.
TEST_F(Backyard, AFigureLetGoOfHighUpOffTheScreenLandsBeforeItIsBroughtBack) {
  scene->xylophone->Freeze();
  const auto tuvva = scene->Tuvva();
  const Vec3 ground = tuvva->Position();
  scene->HandleTokkelVisibilityChanged(tuvva->GetNode(), false);
  app.Step(1);
  tuvva->NavAgent()->SetEnabled(false);
  tuvva->GetNode()->SetPosition(ground + Up * 60);
  tuvva->FallToPosition(ground);  // 1.7 s, through the moment the scene would send it back
  app.Step(3);
  EXPECT_NEAR(tuvva->Position().y, ground.y, 0.01f);
}

// Wherever a figure can stand on the lawn, a finger can find it: the lawn's front corners lie beyond the view's sides,
// the more so on a narrow screen.
class BackyardView : public testing::TestWithParam<Vec2i> {};

TEST_P(BackyardView, EveryPlaceAFigureCanStandIsInView) {
  Drive::Driver app(App::Options{.scene = Content::House::BackyardScene, .size = GetParam()});
  app.Step(1);
  const Ref<Camera> camera = Camera::Main();
  const Vec3 yard = Scene::Instance()->GetNode()->Position();
  for (const float x : {-12.f, -8.f, -4.f, 4.f, 8.f, 12.f}) {
    for (const float z : {-6.5f, -4.f, -1.f, 2.f, 4.f}) {
      const auto standing = NavMesh::NearestPoint(yard + Vec3{x, 0, z});
      ASSERT_TRUE(standing);
      for (const Vec3& part : {*standing, *standing + Up * 1.2f}) {  // feet and head
        EXPECT_TRUE(Utils::IsVisibleByCamera(part, camera)) << "near " << x << ", " << z;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackyardView, testing::Values(Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{1680, 720}));

// Water on a figure that falls startles it without stopping its fall.
TEST_F(Backyard, WaterOnAFallingFigureLeavesItToLand) {
  const auto koshel = scene->Koshel();
  const Vec3 ground = koshel->Position();
  koshel->NavAgent()->SetEnabled(false);
  koshel->GetNode()->SetPosition(ground + Up * 20);
  koshel->FallToPosition(ground);  // 1 s
  app.Step(0.3f);
  koshel->pouringCollision->HandleHitByWater(scene->hoseHandle->GetNode());
  app.Step(1.5f);
  EXPECT_NEAR(koshel->Position().y, ground.y, 0.01f);
}

// ---- In a carousel

class Neighbour : public AbstractSceneController<Neighbour> {
 public:
  void HandleTimeOut() override {}
};

// Three quiet activities before the backyard, which is the last of four.
void BuildYardCarousel(Ref<Node> stage) {
  std::vector<std::string> addresses;
  for (int i = 0; i < Content::AroundTheHouse::Backyard.index; ++i) {
    const Content::CarouselActivity neighbour{
        .address = fmt::format("YardNeighbour{}", i), .index = i, .gap = Content::AroundTheHouse::ActivityGap};
    Scenes::Register({neighbour.address, [=](Ref<Node> scene) { Content::AddActivity<Neighbour>(scene, neighbour); }});
    addresses.push_back(neighbour.address);
  }
  addresses.emplace_back(Content::House::BackyardScene);
  Content::AddCarousel(stage, addresses, Content::AroundTheHouse::ActivityGap);
}

TEST(BackyardInTheCarousel, TheXylophoneTogglesTheMusicAToolLoopEndsAfterTheChildHasLeftAndTimeStaysStopped) {
  Drive::Driver app{BuildYardCarousel};
  const auto carousel = SceneTransitionController::Instance();
  const auto settle = [&] { app.WaitUntil([&] { return !carousel->IsTransitionInProgress() && !Scenes::IsBusy(); }); };
  settle();
  app.Tap("LeftArrow");
  settle();
  const auto scene = Scene::Instance();
  ASSERT_TRUE(scene && scene->IsActive());

  app.TakeJournal();
  app.Tap(scene->xylophone);
  app.WaitForSound(SFX::ath_magic_xylophone_ontap, 1);
  app.WaitForEvent(Scene::stopMusicEvent, 1);
  app.Tap(scene->xylophone);
  app.WaitForEvent(Scene::playMusicEvent, 1);
  EXPECT_TRUE(scene->IsMusicPlaying());

  const auto sounds = Audio::SoundPlayer::Instance();
  const Ref<Node> hose = scene->hoseHandle->GetNode();
  const auto hosing = [&] { return sounds->IsPlaying(SFX::ath_magicxylophone_squirting_water_hose_loop, hose); };
  app.WaitUntil(hosing, 20, "Koshel sprays the car");
  app.Tap("RightArrow");
  settle();
  EXPECT_FALSE(scene->IsActive());
  // Koshel sprays on out of view, and the spray that was heard as the child left stops when he does.
  app.WaitUntil([&] { return !hosing(); }, 10, "the hose's loop ended");
  app.Step(8);
  EXPECT_FALSE(hosing()) << "nor does a new one start out of view";

  // Time stopped in the backyard is still stopped when the child comes back to it.
  app.Tap("LeftArrow");
  settle();
  app.Tap(scene->xylophone);
  app.Tap("RightArrow");
  settle();
  app.Tap("LeftArrow");
  settle();
  EXPECT_TRUE(std::ranges::all_of(scene->tokkels, [](auto figure) { return figure->IsFrozen(); }));
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
