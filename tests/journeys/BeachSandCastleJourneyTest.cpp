#include "Playpacks/BeachDay/SandCastle/SandCastleActivityController.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickDispenser.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleBrickRotateOutline.h"
#include "Playpacks/BeachDay/SandCastle/SandCastleCrab.h"
#include "content/beach/BeachDay.h"
#include "engine/render/Camera.h"
#include "figures/Tokkel.h"
#include "figures/navigation/Navigation.h"
#include "foundation/extensions/MiscExtensions.h"
#include "shell/ShellScenes.h"
#include "shell/coverflow/CoverFlowView.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using testing::Contains;
using testing::IsSupersetOf;
using Brick = Ref<SandCastleDraggableBrick>;
using Content::Beach::FreePlayView;

// The beach, opened from its cover on the home screen, and the castle's build mode.
class SandCastleJourney : public testing::Test {
 protected:
  void SetUp() override {
    constexpr float FadeInSeconds = 0.5f, CentringSeconds = 0.6f, BeachCover = 3;
    app.Step(FadeInSeconds);
    // A tap on a cover beside the middle one brings it to the middle.
    for (int cover = 1; cover <= BeachCover; ++cover) {
      for (const auto& cell : Scenes::FindFirst<CoverFlowView>()->Cells()) {
        if (cell->Index == cover) app.Tap(cell);
      }
      app.Step(CentringSeconds);
    }
    app.Tap("0.5,0.52");
    app.WaitForScene(Content::Beach::BeachDayScene);
    app.WaitUntil([&] { return !Scenes::FindNode("InputBlocker"); }, app.Patience, "the beach to take touches");
    app.Step(2);
  }
  void TearDown() override { TakeJournal(); }

  Drive::JournalPage TakeJournal() {
    Drive::JournalPage page = app.TakeJournal();
    EXPECT_THAT(page.missing, IsEmpty());
    return page;
  }

  static Ref<SandCastleBricksController> Bricks() {
    return Drive::Target("@SandCastleBricksController").RequireNode()->Get<SandCastleBricksController>();
  }
  static Ref<SandCastleBrickDispenser> List() { return Bricks()->brickDispenser.As<SandCastleBrickDispenser>(); }
  // The first of the list, and the crab.
  static Ref<Node> BlockItem() { return List()->Items().at(0)->GetNode(); }
  static Ref<Node> CrabItem() { return List()->Items().at(4)->GetNode(); }
  static Brick Newest() { return Bricks()->AllBricks().back(); }
  static Vec3 FreeStuds() {
    const auto base = Bricks()->baseBrick;
    return base->GetNode()->TransformPoint({-1.4f, 0.16f, -0.6f});
  }

  void StartBuilding() {
    app.PanTo(FreePlayView.maxX);
    TakeJournal();
    app.Tap("SandCastleStart");
    app.Step(0.6f);
  }

  // Out of the list to the right and on to that place, where the finger lets go.
  Brick Put(const Drive::Target& item, const Drive::Target& place) {
    Drive::Finger& finger = app.GetFinger();
    finger.Down(item);
    finger.MoveBy({200, 0}, 0.2f);
    finger.MoveTo(place, 0.3f);
    finger.Hold(0.4f);
    const Brick brick = Newest();
    finger.Up();
    return brick;
  }

  Drive::Driver app{ShellScenes::Home};
};

TEST_F(SandCastleJourney, BuildsTurnsFlicksHooversAndGoesBackToTheBeach) {
  const auto rig = Bricks()->GetNode()->Get<SandCastleActivityController>()->mainCameraController;
  StartBuilding();
  const Vec3 beach = WithX(FreePlayView.viewpoint, FreePlayView.maxX);
  Drive::JournalPage page = TakeJournal();
  EXPECT_THAT(page.sounds, Contains("sfx_bd_sandcastle_activity_start"));
  EXPECT_THAT(page.events, IsSupersetOf({"stopTheBeachMusicLoop", "playSandCastleMusicLoop"}));
  const auto list = List();
  EXPECT_TRUE(list->GetNode()->IsActive());
  EXPECT_NEAR(list->rect->AnchoredPosition().x, 0, 0.01f);
  EXPECT_FALSE(Drive::Target("Home").RequireNode()->IsActive());

  // A tapped item's brick hangs; the turn buttons turn it.
  const int before = CountOf(Bricks()->AllBricks());
  app.Tap(BlockItem());
  const Brick hanging = Newest();
  EXPECT_EQ(Bricks()->HangingBrick(), hanging);
  const Quat unturned = hanging->GetNode()->Rotation();
  app.Tap("RotateRight");
  app.Step(0.6f);
  EXPECT_TRUE(NearRotation(hanging->GetNode()->Rotation(), AngleAxis(90, Up) * unturned));

  // On the castle it clicks into place.
  TakeJournal();
  const Brick placed = Put(hanging, FreeStuds());
  app.WaitForSound("sfx_emb_kanvo_piece_connect", 0.2f);
  EXPECT_TRUE(placed->GetBrickConnectivity()->IsAttached());
  EXPECT_EQ(CountOf(Bricks()->AllBricks()), before + 1);

  // One thrown upward is gone.
  app.Tap(BlockItem());
  const Brick thrown = Newest();
  Drive::Finger& finger = app.GetFinger();
  finger.Down(thrown);
  finger.MoveBy({0, 400}, 0.15f);
  finger.Up();
  EXPECT_EQ(CountOf(Bricks()->AllBricks()), before + 1);
  app.WaitUntil([&] { return !thrown; }, 3);

  // The crab runs off as soon as it is let go.
  app.Tap(CrabItem());
  const Brick crab = Newest();
  app.Tap(BlockItem());
  app.Step(0.2f);
  EXPECT_TRUE(crab->Get<SandCastleCrab>()->HasEscaped());
  EXPECT_FALSE(crab->GetTouchInput()->IsTouchable());

  const auto built = Bricks()->AllBricks();
  TakeJournal();
  app.Tap("SandCastleHoover");
  app.WaitForSound("sfx_emb_hoover_oneshot", 0.2f);
  app.Step(2);
  for (const Brick& brick : built) EXPECT_FALSE(brick);
  EXPECT_THAT(Bricks()->AllBricks(), IsEmpty());

  app.Tap("SandCastleClose");
  app.Step(2);
  page = TakeJournal();
  EXPECT_THAT(page.events, IsSupersetOf({"stopSandCastleMusicLoop", "playTheBeachMusicLoop"}));
  EXPECT_TRUE(rig->IsEnabled());
  EXPECT_TRUE(Near(rig->Position(), beach, 0.05f));
  EXPECT_TRUE(Drive::Target("Home").RequireNode()->IsActive());
  EXPECT_TRUE(Drive::Target("SandCastleStart").RequireNode()->IsActive());
  EXPECT_FALSE(list->GetNode()->IsActive());
}

// The castle closed while one finger still carries a brick: the brick drops onto the sand, and no later move or lift of
// that finger takes it through the sand. Its ring and turn buttons go with the castle, and leave nothing covered.
TEST_F(SandCastleJourney, ABrickCarriedWhenTheCastleClosesFallsOntoTheSand) {
  StartBuilding();
  Drive::Finger& carrier = app.GetFinger(1);
  carrier.Down(BlockItem());
  carrier.MoveBy({200, 0}, 0.2f);
  carrier.MoveTo(FreeStuds() + Up * 1.f, 0.3f);
  const Brick carried = Newest();
  ASSERT_TRUE(carried->IsDragging());
  app.GetFinger(2).Tap("SandCastleClose");
  app.Step(2);
  EXPECT_FALSE(carried->IsDragging());
  EXPECT_FALSE(Bricks()->rotateOutline->GetNode()->IsActiveSelf());
  EXPECT_FALSE(Bricks()->rotateLeftButton->GetNode()->IsActive());
  carrier.MoveBy({0, -150}, 0.3f);
  carrier.Up();
  app.Step(2);
  const float sand = Bricks()->baseBrick->Position().y - 0.5f;
  EXPECT_GT(carried->Position().y, sand);
}

// A castle brick that came to rest studs down on the sand between free play and the hunt's strip: a figure carried
// there and let go by it, as a finger lifts and puts her back, is not seated on those studs, inside the sand, where the
// brick's body would take her in and both would be pushed down through the sand, out of reach for good.
TEST_F(SandCastleJourney, AFigureLetGoByTheStudsOfABrickLyingUpsideDownStaysOnTheSandWithIt) {
  StartBuilding();
  const Brick slope = List()->SpawnNewBrick(List()->brickTemplates.at(6)).As<SandCastleDraggableBrick>();
  Bricks()->HangBrick(slope);  // until the castle closes, which drops it
  app.Tap("SandCastleClose");
  app.Step(3);
  const Quat upsideDown = Bricks()->baseBrick->GetNode()->Rotation() * AngleAxis(180, Forward);
  slope->GetNode()->SetPositionAndRotation({8.9f, 0.6f, 0.55f}, upsideDown);
  app.Step(2);
  const Ref<Peg> stud = slope->GetBrickConnectivity()->pegs.at(0);
  ASSERT_NEAR(stud->Position().y, 0, 0.05f);

  const Ref<Tokkel> koshel = Drive::Target("Koshel").RequireNode()->Get<Tokkel>();
  const Vec3 stand{8, 0, 0.4f};
  koshel->GetNavigation()->PlaceAgent(stand, true);
  app.Step(0.5f);
  const Ref<Camera> camera = Camera::Main();
  const Vec2 lift{0, 72}, toStud = XY(camera->WorldToScreen(stud->Position()) - camera->WorldToScreen(stand));
  Drive::Finger& finger = app.GetFinger();
  finger.Down(koshel);
  finger.MoveBy(lift, 0.2f);
  finger.MoveBy(toStud - lift, 0.4f);
  finger.Hold(0.4f);
  finger.Up();
  app.Step(3);
  ASSERT_TRUE(koshel && slope) << "gone down past the bottom of the world";
  EXPECT_FALSE(koshel->GetNode()->IsWithin(slope->GetNode()));
  EXPECT_GT(koshel->Position().y, -0.05f);
  EXPECT_GT(slope->Position().y, 0.3f);
}

}  // namespace
}  // namespace Testing
