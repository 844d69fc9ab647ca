#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/drive/GoForADriveScenes.h"
#include "tests/journeys/CarouselJourney.h"
#include "tools/drive/DrivePlays.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using Controller = ImperfectPackingSceneController;
namespace SFX = GoForADrive_AudioID::SFX;

class PackingJourney : public testing::Test {
 protected:
  Vec3 PileTop(int x, int z) const { return Drive::DrivePlays::PileTop(scene, x, z); }
  std::vector<Ref<BaseDraggableBrick>> OffTheCar() const { return Drive::DrivePlays::OffTheCar(scene); }
  void WaitUntilAllCanBeTaken() {
    app.WaitUntil([&] {
      return !zorbin->IsRestockingBricks && !koshel->IsRestockingBricks &&
             std::ranges::all_of(OffTheCar(), [](Ref<BaseDraggableBrick> piece) {
               return piece->IsTouchable() && !piece.As<ImperfectPackingPackingItem>()->IsFlying();
             });
    });
  }
  void PileOnTheRight(Ref<BaseDraggableBrick> piece, int z) {
    app.Drag(piece, PileTop(8, z));
    app.WaitUntil([&] { return piece->GetNode()->IsWithin(car->GetNode()); }, 2);
  }
  void WaitForSounds(std::vector<std::string> ids, float limit) {
    for (const std::string& id : ids) app.WaitForSound(id, limit);
  }

  DriveApp app{Content::GoForADrive::Packing.index};
  Ref<Controller> scene = Controller::Instance();
  Ref<ImperfectPackingCar> car = scene->car;
  Ref<ImperfectPackingTokkel> zorbin = scene->ZorbinTokkel(), koshel = scene->KoshelTokkel();
};

TEST_F(PackingJourney, PacksTheCarForADriveAndTipsOverAnOverloadedOne) {
  // Zorbin fetches the first set and throws it out; Koshel puts one piece on the car, and Zorbin takes another.
  app.WaitUntil([&] { return scene->allSceneBricks.size() == 3 && car->NumAttachedPackingItems() == 1; });
  app.WaitUntil([&] { return !zorbin->HeldBricks().empty(); }, 10);
  WaitUntilAllCanBeTaken();

  // One dragged on, and the one in Zorbin's paws thrown on at a tap.
  const auto pieces = OffTheCar();
  const auto held = zorbin->HeldBricks().front()->Get<BaseDraggableBrick>();
  const auto loose = pieces.front() == held ? pieces.back() : pieces.front();
  app.TakeJournal();
  app.Drag(loose, PileTop(0, 2));
  app.WaitForSound(SFX::emb_brick_click_01, 1);
  app.Step(0.5f);
  app.Tap(held);
  app.WaitUntil([&] { return car->NumAttachedPackingItems() == 3; }, 3);

  // The car settles: the level is done, and the family drives off and back.
  WaitForSounds({SFX::gfd_imperfectpacking_confetti, SFX::gfd_imperfectpacking_car_driving_off,
                 SFX::gfd_imperfectpacking_car_driving_on},
                15);
  app.WaitUntil([&] { return scene->State() == Controller::SceneState::Balancing; }, 10);
  EXPECT_EQ(scene->difficultyManager->currentDifficultyIndex, 1);
  app.WaitUntil([&] { return scene->allSceneBricks.size() == 3 && car->NumAttachedPackingItems() == 1; }, 15);
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->HasHoleConnections() ||
               koshel->GetBrickConnectivity()->HasHoleConnections());

  // Everything else on the right: the first wave, then all but one of the second make it precarious, and the last
  // throws it all off.
  WaitUntilAllCanBeTaken();
  for (int i = 0; const auto& piece : OffTheCar()) PileOnTheRight(piece, 2 * (i++ % 2));
  app.WaitUntil([&] { return scene->difficultyManager->currentWave == 2 && scene->allSceneBricks.size() == 6; }, 20);
  WaitUntilAllCanBeTaken();
  app.TakeJournal();
  auto second = OffTheCar();
  ASSERT_EQ(second.size(), 3u);
  PileOnTheRight(second.at(0), 0);
  PileOnTheRight(second.at(1), 2);
  app.WaitForSound(SFX::gfd_imperfectpacking_car_leaning_precariously, 1);
  app.WaitUntil([&] { return car->IsTemporarilyBalanced(); }, 5);
  app.Drag(second.at(2), PileTop(8, 0));
  WaitForSounds({SFX::gfd_imperfectpacking_bricks_fly_off, SFX::emb_hoover_oneshot}, 3);
  app.WaitUntil([&] { return !scene->IsBuckarooHappening(); }, 3);
  EXPECT_EQ(scene->difficultyManager->currentDifficultyIndex, 1);
  EXPECT_EQ(scene->difficultyManager->currentWave, 1);
  app.WaitUntil([&] { return scene->allSceneBricks.size() == 3; }, 15);
}

// A finger that takes a piece just as the activity slides away would carry it along past the end of the lawn, where it
// would fall for good while nothing of the activity listens. It lets go of it, and the piece lies on the lawn on
// return.
TEST_F(PackingJourney, APieceTakenAsTheSlideBeginsStaysOnTheLawn) {
  app.WaitUntil([&] { return scene->allSceneBricks.size() == 3 && car->NumAttachedPackingItems() == 1; });
  WaitUntilAllCanBeTaken();
  const Ref<BaseDraggableBrick> piece = OffTheCar().front();
  const Vec3 before = piece->Position();
  app.Tap("RightArrow");
  Drive::Finger& finger = app.GetFinger(2);
  finger.Down(piece);
  finger.MoveBy({0, 40}, 0.1f);
  EXPECT_FALSE(piece->IsDragging());
  finger.MoveTo(Vec2{0.5f, 0.3f} * Screen::Size(), 0.5f);
  finger.Up();
  app.WaitUntil([&] { return !app.Carousel()->IsTransitionInProgress() && !Scenes::IsBusy(); });
  app.Step(1);

  app.SlideLeft();
  const auto visibility = piece->Get<KanvoVesko::Utilities::VisibilityChangeHandler>();
  EXPECT_TRUE(visibility->IsVisible());
  EXPECT_LT(Distance(piece->Position(), before), 1);
}

}  // namespace
}  // namespace Testing
