/*
 * Checks walkable ground, the holes obstacles cut in it, path finding, agents and the gradual
 * building of ground, by comparing small scenes with numbers worked out by hand. MakeFloor gives
 * the ground, and Make and MakeWall put agents and obstacles on it. Queries go straight to
 * NavMesh, while agents walk as the tests step the simulation. Many expected numbers contain the
 * 0.4 that ground keeps from edges and obstacles by default, so a change to that margin shifts
 * them all over the tests.
 */
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using NavMesh::PathStatus;

Ref<Node> MakeFloor(float width = 24, float depth = 14) {
  const auto floor = Node::Create("Floor");
  // The slab is 1 thick and its centre hangs half a unit down, so its top is at y 0, the height
  // the tests expect of bare ground.
  floor->AddChild("Slab", Down / 2)->Add<BoxCollider>()->size = {width, 1, depth};
  floor->Add<NavigationSurface>();
  return floor;
}

template <class T>
Ref<T> Make(Vec3 position) {
  const auto node = Node::Create("Figure");
  node->SetPosition(position);
  return node->Add<T>();
}

Ref<NavigationObstacle> MakeWall(Vec3 position, Vec3 size) {
  const auto wall = Make<NavigationObstacle>(position);
  wall->form = NavigationObstacle::Form::Box;
  wall->size = size;
  return wall;
}

// Searches without a limit, so an empty result means there is no ground of those areas at all.
// value() then throws, which is why tests that expect to find nothing ask NavMesh directly.
Vec3 Nearest(Vec3 position, int areaMask = NavMesh::AllAreas) {
  return NavMesh::NearestPoint(position, Infinity, areaMask).value();
}

bool HasArrived(Ref<NavigationAgent> agent) { return agent->RemainingDistance() < 0.1f; }

TEST(NavMesh, FindsTheNearestGroundByRadiusAndArea) {
  const auto floor = MakeFloor();
  floor->AddChild("Shed", {-6, 2, 0})->Add<BoxCollider>()->size = {4, 4, 4};
  floor->AddChild("Rug", {0, 0.04f, 4})->Add<BoxCollider>()->size = {2, 0.08f, 2};
  floor->AddChild("Pond", {0, 0, -4})->Add<NavigationArea>()->size = {2, 1, 2};
  const auto road = floor->AddChild("Road", Right * 8)->Add<NavigationArea>();
  road->area = 3;
  road->size = {2, 1, 20};

  EXPECT_TRUE(Near(Nearest({1.23f, 2, 0.5f}), {1.23f, 0, 0.5f}, 1e-5f));
  EXPECT_TRUE(Near(Nearest({0, 0, 4}), {0, 0.08f, 4}));
  // The slab ends at x 12 and the ground 0.4 before it, hence 11.6. In the same way the shed's
  // side at -4 gives -3.6 and the pond's at 1 gives 1.4.
  EXPECT_TRUE(Near(Nearest({500, 0, 1}), {11.6f, 0, 1}, 0.05f));
  EXPECT_TRUE(Near(Nearest({-5, 0, 0}), {-3.6f, 0, 0}, 0.05f));
  EXPECT_TRUE(Near(Nearest({0.5f, 0, -4}), {1.4f, 0, -4}, 0.05f));
  // Bit 3 of the mask picks area 3, the road. It spans x 7 to 9, and its borders have no margin,
  // as walkable ground goes on across them.
  EXPECT_TRUE(Near(Nearest(Zero, 1 << 3), Right * 7, 0.05f));
  EXPECT_TRUE(Near(Nearest(Right * 8.5f, 1), Right * 9, 0.05f));
  // The nearest corner of the ground, (11.6, 6.6), is 0.8 away along both x and z, so about 1.13
  // in all: out of reach for a radius of 1, though each axis alone would pass.
  EXPECT_FALSE(NavMesh::NearestPoint({12.4f, 0, 7.4f}, 1));
  EXPECT_FALSE(NavMesh::NearestPoint(Zero, Infinity, 1 << 4));
  // The road is 20 long on a floor 14 deep, so a path that may not use area 3 cannot get past it.
  EXPECT_EQ(NavMesh::FindPath(Zero, Right * 10, 1).status, PathStatus::Partial);

  // The ground moves with its floor: the left edge is now at 100 - 12 + 0.4 = 88.4, and the height
  // is 1.
  floor->SetPosition({100, 1, 0});
  EXPECT_TRUE(Near(Nearest(Zero), {88.4f, 1, 0}, 0.05f));
  DestroyNow(floor);
  EXPECT_FALSE(NavMesh::NearestPoint(Zero));
  EXPECT_EQ(NavMesh::FindPath(Zero, Right).status, PathStatus::Invalid);
}

TEST(NavMesh, ObstaclesCarveTrueHolesWhereverTheyStand) {
  MakeFloor();
  const auto post = Make<NavigationObstacle>(Zero);
  for (int i = 0; i < 150; ++i) {
    const Vec3 center{Random::Range(-8, 8), 0, Random::Range(-4, 4)};
    post->radius = Random::Range(0.3f, 0.8f);
    post->GetNode()->SetPosition(center);
    // A hole is the obstacle grown by the margin. With a radius of 0.5 it reaches 0.9, and the
    // probes below stand at 1.08, where there must be ground, and at 0.75, where there must be
    // none.
    const float hole = post->radius + 0.4f;
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Vec3 outwards = Euler(0, degrees, 0) * Forward;
      ASSERT_TRUE(NavMesh::NearestPoint(center + outwards * hole * 1.2f, 0.05f)) << i;
      ASSERT_FALSE(NavMesh::NearestPoint(center + outwards * (hole - 0.15f), 0.01f)) << i;
    }
    const auto path = NavMesh::FindPath(center + Left * 2, center + Right * 2);
    ASSERT_EQ(path.status, PathStatus::Complete);
    // The straight way is 4. Round the largest hole, 1.2, the shortest way is about 4.74, so the
    // limit leaves some room for a hole with corners but none for a wide detour.
    ASSERT_LT(path.Length(), 5.2f) << i;
  }
}

TEST(NavMesh, ALongWallCutsTheGroundUntilItTurnsOrMoves) {
  MakeFloor();
  // Longer than the floor is deep, 18 against 14, so no way is left round its ends. The path stops
  // at half its thickness plus the margin, 0.5 + 0.4.
  const auto wall = MakeWall(Zero, {1, 1, 18});
  const auto crossing = [] { return NavMesh::FindPath({-5, 0, 3}, {5, 0, 3}); };
  EXPECT_EQ(crossing().status, PathStatus::Partial);
  EXPECT_NEAR(crossing().corners.back().x, -0.9f, 0.05f);
  // Turned, the wall lies along x and its hole covers z -0.9 to 0.9, clear of the straight line at
  // z 3.
  wall->GetNode()->SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(crossing().Length(), 10, 1e-3f);

  wall->SetCarvesOnlyWhenStill(true);
  wall->GetNode()->SetRotation(Identity);
  // The turned wall has to stay still for a while before it cuts again: not yet after 0.4 seconds,
  // but by 0.6.
  StepSeconds(0.4f);
  EXPECT_EQ(crossing().status, PathStatus::Complete);
  StepSeconds(0.2f);
  EXPECT_EQ(crossing().status, PathStatus::Partial);
}

TEST(NavigationAgent, WalksRoundAnObstacleSwitchedOnAStepEarlier) {
  MakeFloor();
  const auto post = Make<NavigationObstacle>(Zero);
  post->SetEnabled(false);
  const auto agent = Make<NavigationAgent>(Left * 6);
  Step();
  post->SetEnabled(true);
  Step();
  ASSERT_TRUE(agent->SetDestination(Right * 6));
  EXPECT_FALSE(agent->IsPathPending());
  // Straight across it would be 12, so anything longer shows that the path already bends round the
  // post, although that was switched on only a step before.
  EXPECT_GT(agent->RemainingDistance(), 12.05f);

  float closest = Infinity;
  ASSERT_TRUE(StepUntil(
      [&] {
        closest = std::min(closest, Magnitude(agent->Position()));
        return HasArrived(agent);
      },
      4));
  EXPECT_GT(closest, 0.8f);
  EXPECT_TRUE(Near(agent->Position(), Right * 6, 0.1f));
  EXPECT_GT(agent->GetNode()->Forward().x, 0.9f);
  Step(30);
  EXPECT_TRUE(Near(agent->Position(), Right * 6, 0.01f));
  EXPECT_EQ(agent->Velocity(), Zero);
}

TEST(NavigationAgent, FindsItsWayThroughShiftingClutter) {
  MakeFloor();
  std::vector<Ref<NavigationObstacle>> clutter;
  for (int i = 0; i < 14; ++i) clutter.push_back(i % 2 ? Make<NavigationObstacle>(Zero) : MakeWall(Zero, {3, 1, 0.4f}));
  const auto anywhere = [] { return Vec3{Random::Range(-11, 11), 0, Random::Range(-6, 6)}; };
  for (auto thing : clutter) thing->GetNode()->SetPositionAndRotation(anywhere(), Euler(0, Random::Range(0, 360), 0));
  // The clutter may cover the origin, so the agent starts at the nearest free ground.
  const auto agent = Make<NavigationAgent>(Nearest(Zero));
  agent->speed = 5;

  for (int walk = 0; walk < 100; ++walk) {
    const Vec3 goal = anywhere();
    agent->SetDestination(goal);
    Step(10);
    clutter[walk % clutter.size()]->GetNode()->SetPosition(anywhere());
    // Time for the way left at full speed, with 30% for detours and a second to spare: 10 units at
    // speed 5 allow 3.6 seconds.
    const float allowed = agent->RemainingDistance() / agent->speed * 1.3f + 1;
    ASSERT_TRUE(StepUntil([&] { return HasArrived(agent); }, allowed)) << walk;
    // A goal under clutter counts as reached at the ground nearest to it. A partial path ends
    // elsewhere, so there only the arrival is checked.
    if (agent->GetPathStatus() == PathStatus::Complete)
      ASSERT_TRUE(Near(agent->Position(), Nearest(goal), 0.1f)) << walk;
  }
}

TEST(NavigationAgent, TakesTurnsWithItsOwnObstacleAndObeysScripts) {
  MakeFloor();
  const auto agent = Make<NavigationAgent>(Zero);
  const auto node = agent->GetNode();
  node->Add<NavigationObstacle>();
  Step(5);
  EXPECT_EQ(node->Position(), Zero) << "does not flee from itself";
  agent->SetEnabled(false);
  // With the agent off, the obstacle on the same node cuts its hole; while the agent was on, it
  // did not.
  EXPECT_FALSE(NavMesh::NearestPoint(Zero, 0.7f));
  EXPECT_FALSE(agent->SetDestination(Right));
  agent->SetEnabled(true);

  agent->stoppingDistance = 1;
  // Asking for the same goal in every step must not hold the agent back: it still gets up to full
  // speed.
  for (int i = 0; i < 30; ++i) {
    agent->SetDestination(Right * 10);
    Step();
  }
  EXPECT_TRUE(Near(agent->DesiredVelocity(), Right * agent->speed));
  agent->SetStopped(true);
  // Takes away the speed left from the walk, so that the agent stays exactly where the script puts
  // it.
  agent->SetVelocity(Zero);
  node->SetPosition({10, 0, 5});
  Step(10);
  EXPECT_TRUE(Near(node->Position(), {10, 0, 5}));
  agent->SetStopped(false);
  StepSeconds(2);
  // The goal is still (10, 0, 0), kept through the stop, and the agent halts just inside its
  // stopping distance of 1.
  EXPECT_TRUE(Near(node->Position(), {10, 0, 0.9f}, 0.02f));

  // This place is above the floor and beyond its edge at z 7, so the agent lands on the nearest
  // ground, at 7 - 0.4.
  EXPECT_TRUE(agent->Warp({-3, 1, 8}));
  Step(10);
  EXPECT_TRUE(Near(node->Position(), {-3, 0, 6.6f}, 0.05f));
  EXPECT_FALSE(agent->Warp(Up * 50));
  EXPECT_FALSE(agent->SetDestination(Zero));
  // Off the ground the destination is refused, yet the path counts as pending.
  EXPECT_TRUE(agent->IsPathPending());
}

TEST(NavigationAgent, EqualsDodgeEachOtherAndLessersAreNudgedAside) {
  MakeFloor();
  const auto east = Make<NavigationAgent>(Left * 5), west = Make<NavigationAgent>(Right * 5);
  east->SetDestination(Right * 5);
  west->SetDestination(Left * 5);
  float closest = Infinity;
  ASSERT_TRUE(StepUntil(
      [&] {
        closest = std::min(closest, Distance(east->Position(), west->Position()));
        return HasArrived(east) && HasArrived(west);
      },
      4.5f));
  EXPECT_GT(closest, 0.7f);

  west->Warp(Zero);
  east->Warp(Right * 5);
  // The lower number goes first: east keeps to its line at z 0, and west, standing in the way, has
  // to move aside.
  east->avoidancePriority = 0;
  east->SetDestination(Left * 5);
  ASSERT_TRUE(StepUntil([&] { return HasArrived(east); }, 3.5f));
  EXPECT_NEAR(east->Position().z, 0, 1e-3f);
  EXPECT_THAT(Magnitude(west->Position()), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.5f)));
}

TEST(NavigationAgent, ClimbsARampWithItsFeetOnIt) {
  const auto floor = MakeFloor();
  floor->AddChild("Ramp")->Add<MeshCollider>()->SetMesh({{0, 0, -2}, {0, 0, 2}, {10, 3, 2}, {10, 3, -2}},
                                                        {0, 1, 2, 0, 2, 3});
  // The agent starts on the floor right below its goal, 2.7 under the ramp's surface, so it must
  // walk out to the low end at x 0 and come back up. The ramp rises 3 over 10, hence the 0.3
  // below.
  const auto agent = Make<NavigationAgent>({9, 0, 0});
  agent->SetDestination({9, 2.7f, 0});
  EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
  ASSERT_TRUE(StepUntil([&] { return HasArrived(agent); }, 8));
  EXPECT_NEAR(agent->Position().y, agent->Position().x * 0.3f, 0.01f);
}

// Grounds are built ahead of the first walk, one at a time and a few tiles a step, but not in the step that built
// their scene, which is dear enough already: a carousel builds its neighbours while it slides.
TEST(NavigationSurface, IsBuiltAFewTilesAStepAfterTheStepThatLoadsItsScene) {
  // In order of loading: 0 and 1 are the Yard's, 2 the Shed's and 3 the Barn's. They stand 100
  // apart, so a query near one cannot reach another.
  std::vector<Ref<NavigationSurface>> surfaces;
  Ref<NavigationAgent> agent;
  const auto addFloor = [&](Ref<Node> stage, float x) {
    const auto floor = stage->AddChild("Floor", Right * x);
    floor->AddChild("Slab", Down / 2)->Add<BoxCollider>()->size = {12, 1, 12};
    surfaces.push_back(floor->Add<NavigationSurface>());
  };
  Scenes::Register({"Yard", [&](Ref<Node> stage) { addFloor(stage, 0), addFloor(stage, 100); }});
  Scenes::Register({"Shed", [&](Ref<Node> stage) {
                      addFloor(stage, 200);
                      agent = stage->AddChild("Figure", Right * 203)->Add<NavigationAgent>();
                    }});
  Scenes::Register({"Barn", [&](Ref<Node> stage) { addFloor(stage, 300); }});

  Scenes::Load("Yard", LoadMode::Additive);
  Step();
  EXPECT_FALSE(surfaces[0]->IsBuilt() || surfaces[1]->IsBuilt());
  int steps = 0;
  for (; !surfaces[0]->IsBuilt() && steps < 100; ++steps) {
    EXPECT_FALSE(surfaces[1]->IsBuilt());
    Step();
  }
  EXPECT_GT(steps, 1);
  ASSERT_TRUE(StepUntil([&] { return surfaces[1]->IsBuilt(); }, 1));

  // An agent with nowhere to go stands until its ground is whole; one sent somewhere finishes it.
  Scenes::Load("Shed", LoadMode::Additive);
  Step(2);
  EXPECT_FALSE(surfaces[2]->IsBuilt() || agent->IsOnGround());
  EXPECT_TRUE(agent->SetDestination(Right * 206));
  EXPECT_TRUE(surfaces[2]->IsBuilt() && agent->IsOnGround());

  // A place asked for meanwhile is found, by finishing its ground then, but only where it may lie.
  Scenes::Load("Barn", LoadMode::Additive);
  Step(2);
  // The Barn lies far outside this search, so its ground must stay unfinished. Zero stands in for
  // a missing result and fails the comparison.
  EXPECT_TRUE(Near(NavMesh::NearestPoint({200, 1, 0}, 2).value_or(Zero), {200, 0, 0}, 0.1f));
  EXPECT_FALSE(surfaces[3]->IsBuilt());
  const std::optional<Vec3> found = NavMesh::NearestPoint({300, 1, 0}, 2);
  ASSERT_TRUE(found);
  EXPECT_TRUE(Near(*found, {300, 0, 0}, 0.1f));
  EXPECT_TRUE(surfaces[3]->IsBuilt());
}

}  // namespace
}  // namespace Testing
