#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDragOutElements.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using Brick = Ref<BuildBigThingDraggableBrick>;

class Statue : public testing::Test {
 protected:
  static Ref<BuildBigThingSceneController> Scene() { return BuildBigThingSceneController::Instance(); }
  static Ref<BuildBigThingBricksController> Bricks() { return Scene()->BController(); }
  static Ref<BuildBigThingCharactersController> Figures() { return Scene()->Characters(); }
  static int CountOfBricks() { return CountOf(Bricks()->Bricks()); }

  // Once the intro is over and the figures are out of the car.
  void WaitForPlay() {
    app.WaitForSound("sfx_gfd_buildbigthing_car_crashing_peanut");
    app.WaitUntil([] { return Bricks()->Bricks().front()->IsTouchable(); });
  }

  std::vector<Brick> LooseBricks() const {
    std::vector<Brick> loose;
    for (Ref<BaseDraggableBrick> brick : Bricks()->Bricks()) {
      const auto ours = brick.As<BuildBigThingDraggableBrick>();
      if (ours && !ours->GetBrickConnectivity()->HasConnections()) loose.push_back(ours);
    }
    return loose;
  }

  Drive::Driver app{"SCN_GoForADrive_BuildBigThing"};
};

TEST_F(Statue, TheCarKnocksTheTopOffAndZorbinFetchesABrickForIt) {
  WaitForPlay();
  const auto zorbin = Figures()->Zorbin();
  EXPECT_FALSE(zorbin->GetBrickConnectivity()->IsAttached());
  EXPECT_FALSE(Figures()->Koshel()->GetBrickConnectivity()->IsAttached());
  app.WaitUntil([&] { return Figures()->IsHolding(zorbin); }, 10);
  app.WaitUntil([&] { return !Figures()->IsHolding(zorbin); }, 10);
  EXPECT_EQ(app.ErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
