#include "Playpacks/BeachDay/Surfing/SurfsUpCollectables.h"
#include "activity/props/ColliderEvents.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;

template <class Kind>
Template<Component> Thing(std::string name, CollectableTypes type, int points) {
  return {std::move(name), [=](Ref<Node> root) {
            const auto reach = root->Add<SphereCollider>();
            reach->isTrigger = true;
            reach->radius = 0.4f;
            root->Add<Kind>([&](Kind& thing) {
              thing.collectableType = type;
              thing.points = points;
              thing.group = root->AddChild("Group");
              thing.colliderEvents = root->Add<Effects::ColliderEvents>();
            });
          }};
}

// A ride of shells worth 1, golden shells worth 3 and seaweed, that float left from x = 2 to x = -8, before a camera;
// and a board, far above them until a test brings it down.
class Ride : public testing::Test {
 protected:
  Ride() {
    const auto eye = stage->AddChild("Camera", Backward * 10);
    eye->SetTag(Camera::MainTag);
    eye->Add<Camera>();
    ride = stage->AddChild("Ride")->Add<SurfsUpMovingCollectableController>([&](auto& self) {
      self.maxBounds = stage->AddChild("LeftBound", Left * 8);
      self.spawnPoints = {stage->AddChild("Spawn", Right * 2)};
      self.spawnSpecialPoints = {stage->AddChild("Special", Up)};
      self.collectables = {Thing<SurfsUpMovingCollectable>("Shell", CollectableTypes::Basic, 1),
                           Thing<SurfsUpMovingCollectableSpecial>("Gold", CollectableTypes::Special, 3),
                           Thing<SurfsUpMovingCollectableObstacle>("Seaweed", CollectableTypes::Obstacle, 0)};
    });
    board = stage->AddChild("Board", Up * 50);
    board->SetTag(SurfsUpMovingCollectable::vehicleTag);
    board->Add<BoxCollider>([](BoxCollider& box) {
      box.isTrigger = true;
      box.size = {1, 1, 1};
    });
    stage->Wake();
    Step();
    ride->OnCompleted.Add(stage, [this] { ++completions; });
  }

  Ref<ISurfsUpCollectable> Shell(int index = 0) const { return ride->BasicCollectables().at(index); }

  // Counts them as the board's touch would, without the board.
  void Collect(Ref<ISurfsUpCollectable> thing, int times) {
    for (int i = 0; i < times; ++i) {
      thing->Collect();
      thing->Hide();
    }
  }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<SurfsUpMovingCollectableController> ride;
  Ref<Node> board;
  int completions = 0;
};

TEST_F(Ride, FillsItsPoolsAndSpawnsAShellAtOnceThenOneEachDelay) {
  EXPECT_EQ(ride->BasicCollectables().size(), 12);
  EXPECT_EQ(ride->SpecialCollectables().size(), 3);
  EXPECT_EQ(ride->ObstacleCollectables().size(), 12);
  ride->StartSpawning();
  Step();
  ASSERT_EQ(ride->ActiveCollectables().size(), 1);
  EXPECT_EQ(ride->ActiveCollectables()[0]->CollectableType(), CollectableTypes::Basic);
  StepSeconds(3.4f);
  EXPECT_EQ(ride->ActiveCollectables().size(), 2);
  // Drifting left at 1.5 a second, and gone past the left bound.
  const Vec3 first = Shell(0)->transform()->Position();
  EXPECT_NEAR(first.x, 2 - 1.5f * 3.4f, 0.1f);
  StepSeconds(4);
  EXPECT_FALSE(Shell(0)->IsActive());
}

// The board touching a shell takes it once, though it stays in reach until it is moved away.
TEST_F(Ride, AShellTouchedByTwoPartsOfTheBoardCountsOnce) {
  ride->StartSpawning();
  Step();
  const Vec3 at = Shell()->transform()->Position();
  board->SetPosition(at);
  Step();
  EXPECT_EQ(ride->CollectedCount(), 1);
  EXPECT_FALSE(Shell()->IsActive());
  // A second touch before the shell has gone.
  const auto second = stage->AddChild("Fin", at + Up * 3);
  second->SetTag(SurfsUpMovingCollectable::vehicleTag);
  second->Add<SphereCollider>()->isTrigger = true;
  second->SetPosition(at);
  Step();
  EXPECT_EQ(ride->CollectedCount(), 1);
}

TEST_F(Ride, AShellSpawnedAgainSoonAfterItWasHiddenStaysOnTheWater) {
  ride->StartSpawning();
  Step();
  Collect(Shell(), 1);
  StepSeconds(0.1f);
  Shell()->Spawn(Right * 2, Identity);
  StepSeconds(0.3f);
  EXPECT_TRUE(Shell()->IsActive());
  EXPECT_GT(Shell()->transform()->Position().y, -1);
  // One left hidden goes out of the way.
  Shell(1)->Spawn(Right * 2, Identity);
  Collect(Shell(1), 1);
  StepSeconds(0.3f);
  EXPECT_TRUE(Near(Shell(1)->transform()->Position(), SurfsUpMovingCollectable::HiddenPosition));
}

TEST_F(Ride, EachCompletedRideRaisesTheNextTargetUpTo100) {
  for (const int target : {30, 50, 75, 100, 100}) {
    ride->StartSpawning();
    EXPECT_EQ(ride->Target(), target);
    Collect(Shell(), target - 1);
    EXPECT_FALSE(ride->IsCompleted());
    Collect(Shell(), 1);
    EXPECT_TRUE(ride->IsCompleted());
    EXPECT_TRUE(ride->ActiveCollectables().empty());
    ride->StopSpawning();
  }
  EXPECT_EQ(completions, 5);
  // Past the last step of difficulty a further count changes nothing and fails nowhere.
  Collect(Shell(), 3);
  EXPECT_EQ(ride->DifficultyIndex(), 10);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Ride, AGoldenShellCountsAllItsPointsAtOnceAndARideLeftEarlyCarriesOn) {
  ride->StartSpawning();
  Collect(Shell(), 28);
  Collect(ride->SpecialCollectables().at(0), 1);
  EXPECT_EQ(ride->CollectedCount(), 31);
  EXPECT_TRUE(ride->IsCompleted());

  ride->StopSpawning();
  ride->StartSpawning();  // the next ride starts afresh
  EXPECT_EQ(ride->CollectedCount(), 0);
  Collect(Shell(), 12);
  ride->StopSpawning();
  ride->StartSpawning();  // one left early goes on from where it stopped
  EXPECT_EQ(ride->CollectedCount(), 12);
  EXPECT_EQ(ride->DifficultyIndex(), 1);
}

TEST_F(Ride, SeaweedComesOnlyFrom20Points) {
  ride->StartSpawning();
  Collect(Shell(), 19);
  for (int i = 0; i < 40; ++i) ride->ClearCollectables(), StepSeconds(3.3f);
  EXPECT_EQ(ride->ObstacleSpawnChance(), SurfsUpMovingCollectableController::baseObstacleSpawnChance);
  Collect(Shell(), 1);
  bool seaweed = false;
  for (int i = 0; i < 60 && !seaweed; ++i) {
    StepSeconds(3.3f);
    for (const auto& thing : ride->ActiveCollectables())
      seaweed |= thing->CollectableType() == CollectableTypes::Obstacle;
    ride->ClearCollectables();
  }
  EXPECT_TRUE(seaweed);
}

}  // namespace
}  // namespace Testing
