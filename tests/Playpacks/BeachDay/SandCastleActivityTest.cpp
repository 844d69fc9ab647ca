#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleActivityController.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickDispenser.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBucket.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleCrab.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/beach/BeachDay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "foundation/app/PlayerPrefKeys.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/services/ServiceContainer.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains;
using testing::Not;
using Brick = Ref<SandCastleDraggableBrick>;

// The beach on its own, with the castle's parts at hand.
class SandCastleScene : public testing::Test {
 protected:
  SandCastleScene() { app.Step(1); }

  template <class T>
  static Ref<T> Find(const char* target) {
    return Drive::Target(target).RequireNode()->Get<T>();
  }
  static Ref<SandCastleActivityController> Activity() {
    return Find<SandCastleActivityController>("@SandCastleActivityController");
  }
  static Ref<SandCastleBricksController> Bricks() { return Activity()->bController; }
  static Ref<SandCastleBrickDispenser> List() { return Bricks()->brickDispenser.As<SandCastleBrickDispenser>(); }
  static Brick Newest() { return Bricks()->AllBricks().back(); }
  // As its button does, with the castle's lens.
  void StartBuilding() {
    SandCastleUIController::Instance()->floatingStartButton->Click();
    app.Step(0.6f);
  }
  static Color ColourOf(Ref<Component> item) { return item->GetInChildren<KanvoBrickMaterial>()->color; }

  Drive::Driver app{Content::Beach::BeachDayScene};
};

TEST_F(SandCastleScene, ClosingDuringTheGlideInGlidesBackFromThereWithoutTheCastleCamera) {
  const auto rig = Activity()->mainCameraController;
  const Vec3 beach = rig->Position();
  const auto ui = SandCastleUIController::Instance();
  ui->floatingStartButton->Click();
  app.Step(0.2f);
  const Vec3 halfway = rig->Position();
  EXPECT_FALSE(Near(halfway, beach, 0.1f));
  ui->closeButton->Click();
  app.StepOnce();
  EXPECT_LT(Distance(rig->Position(), halfway), 0.5f);
  for (int i = 0; i < 60; ++i) {
    app.StepOnce();
    ASSERT_FALSE(Activity()->byoCameraController->IsEnabled());
  }
  EXPECT_TRUE(rig->IsEnabled());
  // The castle's default view, and then the beach's track.
  app.Step(2);
  EXPECT_TRUE(Near(rig->Position(), WithX(beach, Content::Beach::FreePlayView.maxX), 0.05f));

  // Opened to the end, the castle's camera takes over.
  StartBuilding();
  EXPECT_TRUE(Activity()->byoCameraController->IsEnabled() && !rig->IsEnabled());
}

TEST_F(SandCastleScene, WithoutMusicTheBeachsLoopStopsAndNeitherLoopStarts) {
  ServiceContainer::GetService<SettingsService>()->StoreSetting(PlayerPrefKeys::BackgroundMusic, false);
  app.TakeJournal();
  Activity()->SetUpActivity();
  Activity()->CloseActivity();
  const auto events = app.TakeJournal().events;
  EXPECT_THAT(events, Contains("stopTheBeachMusicLoop"));
  EXPECT_THAT(events, Contains("stopSandCastleMusicLoop"));
  EXPECT_THAT(events, Not(Contains("playSandCastleMusicLoop")));
  EXPECT_THAT(events, Not(Contains("playTheBeachMusicLoop")));
}

TEST_F(SandCastleScene, ASecondSwitchboardRemovesItselfAndTheFirstPlaysTheConfetti) {
  const auto first = SandCastleUIController::Instance();
  first->StartUIConfetti();
  app.Step(0.2f);
  EXPECT_TRUE(first->fullScreenConfettiAnimator->Get<ParticleSystem>()->IsPlaying());
  const auto second = Node::Create("Second")->Add<SandCastleUIController>();
  app.StepOnce();
  EXPECT_FALSE(second);
  EXPECT_EQ(SandCastleUIController::Instance(), first);
}

TEST_F(SandCastleScene, AnItemOfSeveralColoursGivesThemInTurnAndShowsTheNext) {
  StartBuilding();
  const auto alternating = List()->Items().at(0).As<SandCastleAlternatingDraggableBrickDragOutElement>();
  ASSERT_TRUE(alternating);
  const std::vector<Color> colours =
      alternating->GetTemplate().Prototype().As<SandCastleDraggableBrick>()->alternativeColors;
  ASSERT_EQ(colours.size(), 4u);
  // A brick of one colour only has a plain item.
  EXPECT_FALSE(List()->Items().at(1).As<SandCastleAlternatingDraggableBrickDragOutElement>());

  for (std::size_t k = 0; k < colours.size() + 1; ++k) {
    app.Tap(alternating->GetNode());
    EXPECT_EQ(Newest()->GetInChildren<KanvoBrickMaterial>()->color, colours[k % colours.size()]);
    EXPECT_EQ(ColourOf(alternating), colours[(k + 1) % colours.size()]);
    // In the middle of the screen, hanging.
    EXPECT_EQ(Bricks()->HangingBrick(), Newest());
  }
}

TEST_F(SandCastleScene, LockedTheListGivesNothingAndGreysItsItems) {
  StartBuilding();
  const auto item = List()->Items().at(1);
  const Color unlocked = ColourOf(item);
  List()->SetLocked(true);
  EXPECT_NE(ColourOf(item), unlocked);
  const int count = CountOf(Bricks()->AllBricks());
  app.Tap(item->GetNode());
  app.GetFinger().Down(item->GetNode());
  app.GetFinger().MoveBy({300, 0}, 0.3f);
  app.GetFinger().Up();
  EXPECT_EQ(CountOf(Bricks()->AllBricks()), count);
  app.TakeJournal();
  app.Step(9);
  EXPECT_THAT(app.TakeJournal().sounds, Not(Contains("sfx_emb_prompt_01")));
  List()->SetLocked(false);
  EXPECT_EQ(ColourOf(item), unlocked);
  app.WaitForSound("sfx_emb_prompt_01", 3.2f);
}

// Bricks are carried as low as the beach, which is below the top of the castle's mound; a hanging one is dropped
// when the next one is hung or the building ends, from the castle's camera or from the beach's. On the widest screens
// a finger takes one far to the side, by the car park.
TEST_F(SandCastleScene, ABrickLetGoLowOverTheSandLandsOnIt) {
  StartBuilding();
  const auto item = List()->Items().at(1);
  std::vector<Brick> bricks;
  for (const float aside : {0.f, 0.8f, -2.5f, 3.5f, -14.f}) {
    app.Tap(item->GetNode());
    const Brick brick = Newest();
    const Vec3 over = Bricks()->baseBrick->Position() + Right * aside;
    brick->GetNode()->SetPosition({over.x, 0.05f, brick->Position().z});
    Bricks()->HangBrick(brick);
    bricks.push_back(brick);
  }
  SandCastleUIController::Instance()->closeButton->Click();
  app.Step(4);
  for (const Brick& brick : bricks) {
    EXPECT_GT(brick->Position().y, -0.1f) << fmt::format("{}", brick->Position());
  }
}

// Pushed off the back of the sand, over the sea, a brick would fall for ever: it is gone as if thrown, and the castle
// counts it no more.
TEST_F(SandCastleScene, ABrickFallingPastTheSandIsGone) {
  StartBuilding();
  app.Tap(List()->Items().at(1)->GetNode());
  const Brick brick = Newest();
  const int count = CountOf(Bricks()->AllBricks());
  SandCastleUIController::Instance()->closeButton->Click();
  app.StepOnce();
  ASSERT_TRUE(brick->Get<RigidBody>());
  brick->GetNode()->SetPosition(Bricks()->baseBrick->Position() + Vec3{0, 1, 12});
  app.Step(3);
  EXPECT_FALSE(brick);
  EXPECT_EQ(CountOf(Bricks()->AllBricks()), count - 1);
}

// The crab's body at the drop is a new one: the one it was built with went when a finger took it.
TEST_F(SandCastleScene, TheCrabEscapesWhenDroppedOrPutOnABrickUnlessAFingerHoldsIt) {
  StartBuilding();
  const auto crabItem = List()->Items().at(4);
  const auto take = [&] {
    app.Tap(crabItem->GetNode());
    const Brick brick = Newest();
    return std::pair{brick, brick->Get<SandCastleCrab>()};
  };

  // Held by a finger as it comes to rest, it stays.
  const auto [held, inHand] = take();
  app.Step(0.3f);
  app.GetFinger().Down(held);
  app.GetFinger().MoveBy({150, 0}, 0.3f);
  ASSERT_TRUE(held->IsDragging());
  held->Drop();
  app.StepOnce();
  EXPECT_FALSE(inHand->HasEscaped());
  app.GetFinger().Up();

  const auto [dropped, crab] = take();
  dropped->GetNode()->Add<RigidBody>();
  Bricks()->HandleBrickDragBegin(dropped);  // takes the body away
  Bricks()->HangBrick(dropped);
  EXPECT_FALSE(crab->HasEscaped());
  Bricks()->DropBrick(dropped);
  EXPECT_TRUE(crab->HasEscaped());
  EXPECT_FALSE(dropped->GetTouchInput()->IsTouchable());

  const auto [seated, onBrick] = take();
  const auto castle = Bricks()->AllBricks().front()->GetBrickConnectivity();
  seated->GetBrickConnectivity()->Connect(castle->pegs.back(), seated->GetBrickConnectivity()->holes.front(), true);
  EXPECT_TRUE(onBrick->HasEscaped());
  EXPECT_FALSE(seated->GetBrickConnectivity()->IsAttached());
}

// The search grows in steps and stops at the first sphere that meets the floor, however near another lies beyond it.
TEST(SandCastleCrabPlace, TheFirstFloorMetGivesItsNearestPointAndNoneOrNoStepGivesZero) {
  constexpr int Floor = 9;
  const auto place = [](Vec3 at, Vec3 size, int layer) {
    const auto node = Node::Create("Sand");
    node->SetPosition(at);
    node->SetLayer(layer);
    node->Add<BoxCollider>()->size = size;
  };
  place({3, 0, 0}, One, Floor);            // its near face is 2.5 away
  place({0, 0, 2}, One, Layers::Default);  // nearer, but not floor
  place({0, 0, -2.7f}, One, Floor);        // 2.2 away: met by the same sphere as the first, and nearer
  Step();
  const LayerMask floor = Layers::Bit(Floor);
  EXPECT_TRUE(Near(SandCastleCrab::FindVacantPlace(Zero, 5, 1, floor), {0, 0, -2.2f}));
  EXPECT_TRUE(Near(SandCastleCrab::FindVacantPlace(Zero, 2, 1, floor), Zero)) << "nothing within reach";
  EXPECT_TRUE(Near(SandCastleCrab::FindVacantPlace(Zero, 5, 0, floor), Zero)) << "a step of nothing";
}

TEST_F(SandCastleScene, TheBucketSquirtsOnceASecondInAPaw) {
  const auto bucket = Find<SandCastleBucket>("Bucket");
  const auto count = [&] {
    const auto sounds = app.TakeJournal().sounds;
    return std::ranges::count(sounds, std::string(BeachDay_AudioID::SFX::bd_sandcastle_bucket_ontap));
  };
  app.Step(13);  // past the children's run
  app.TakeJournal();
  app.Drag(bucket, "Zorbin");
  app.Step(0.3f);
  ASSERT_TRUE(bucket->HoldingTokkel);
  EXPECT_EQ(count(), 1);
  bucket->PerformHeldTapAction();
  EXPECT_EQ(count(), 0);
  app.Step(1);
  bucket->PerformHeldTapAction();
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(bucket->squirtParticleSystem->IsPlaying());
}

}  // namespace
}  // namespace Testing
