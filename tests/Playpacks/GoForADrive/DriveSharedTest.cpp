/*
 * Checks two shared pieces of the drive: a sky that shifts the speed of its clouds by an offset,
 * and a scene shifter that carries an object out of an additively loaded scene so that it survives
 * the unload.
 */
#include "Playpacks/GoForADrive/GoForADriveSceneShifter.h"
#include "Playpacks/GoForADrive/GoForADriveSkyElements.h"
#include "content/effects/Backdrops.h"
#include "engine/core/Scene.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::GoForADrive;
using KanvoVesko::Effects::Cloud2022;

TEST(DriveSky, AnOffsetAddsToEachCloudsOwnSpeedAndNoOffsetGivesThemBack) {
  const auto sky = Node::CreateDormant("Sky");
  const auto slow = Content::AddRainCloud(sky, Left * 5);
  const auto fast = Content::AddRainCloud(sky, Right * 5);
  slow->cloudSpeed = -0.3f, fast->cloudSpeed = 0.5f;
  const auto elements = sky->Add<GoForADriveSkyElements>();
  elements->clouds = {slow, fast};
  sky->Wake();

  // Each offset replaces the one before: after 1, an offset of 2 takes the slow cloud to -0.3 + 2
  // = 1.7, not 2.7. Zero comes last, to show that the earlier offsets left nothing behind.
  for (const auto& [offset, slowSpeed, fastSpeed] :
       {std::tuple{1.f, 0.7f, 1.5f}, {2.f, 1.7f, 2.5f}, {-1.f, -1.3f, -0.5f}, {0.f, -0.3f, 0.5f}}) {
    elements->AdjustCloudSpeed(offset);
    EXPECT_FLOAT_EQ(slow->Speed(), slowSpeed) << offset;
    EXPECT_FLOAT_EQ(fast->Speed(), fastSpeed) << offset;
  }
}

TEST(DriveSceneShifter, AnObjectMovedToTheMasterSceneOutlastsItsActivity) {
  Ref<Node> luggage;
  Scenes::Register({"Master", [](Ref<Node> stage) { stage->AddChild("Shifter")->Add<GoForADriveSceneShifter>(); }});
  Scenes::Register({"Activity", [&](Ref<Node> stage) { luggage = stage->AddChild("Car")->AddChild("Luggage"); }});
  Scenes::Load("Master");
  // Additive, so that Master and its shifter stay loaded beside it.
  const auto activity = Scenes::Load("Activity", LoadMode::Additive);
  Step(2);
  ASSERT_TRUE(GoForADriveSceneShifter::Instance());
  ASSERT_TRUE(luggage);

  GoForADriveSceneShifter::Instance()->MoveToMasterScene(luggage);
  EXPECT_FALSE(luggage->IsActiveSelf());
  EXPECT_FALSE(luggage->Parent());
  EXPECT_EQ(luggage->GetScene(), Scenes::Find("Master"));

  // The luggage began under the car in this scene, and would go with it had the move not detached
  // it.
  Scenes::Unload(activity->scene);
  Step(2);
  EXPECT_FALSE(Scenes::Find("Activity"));
  EXPECT_TRUE(luggage);

  Scenes::Register({"Home", [](Ref<Node>) {}});
  // Not additive, so it replaces Master, and the shifter's instance must go too.
  Scenes::Load("Home");
  Step(2);
  EXPECT_FALSE(GoForADriveSceneShifter::Instance());
}

}  // namespace
}  // namespace Testing
