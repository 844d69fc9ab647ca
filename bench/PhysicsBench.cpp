/*
 * Times frame steps with resting or woken bodies and with agents steering round an obstacle, and
 * also a single raycast and a navigation rebuild. Each benchmark builds its own Garden, whose
 * destructor takes down the whole tree, so no bodies carry over to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/core/Frame.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace Engine;

constexpr Vec3 BrickSize{1.6f, 0.48f, 0.8f};

// A floor of 60 by 30, and whatever a benchmark puts on it.
struct Garden {
  Garden() { floor->Add<BoxCollider>()->size = {60, 1, 30}; }
  ~Garden() { DestroyNow(root); }

  // In stacks of three, and asleep.
  void AddRestingBodies() {
    for (int i = 0; i < 300; ++i) {
      // Twenty columns, five rows and three layers. Brick 145 lands at x = 5 * 2.5 - 24 = -11.5, y
      // = 1.5 * 0.48 = 0.72 and z = 2 * 2 = 4, right on top of brick 45.
      const auto brick =
          root->AddChild("Brick", {i % 20 * 2.5f - 24, (i / 100 + 0.5f) * BrickSize.y, i / 20 % 5 * 2.f});
      bricks.push_back(brick->Add<BoxCollider>());
      bricks.back()->size = BrickSize;
      brick->Add<RigidBody>();
    }
    for (int i = 0; i < 120; ++i) Frame::Step();
  }

  // `root` must stay declared before `floor`, whose initialiser uses it.
  Ref<Node> root = Node::Create("Garden");
  Ref<Node> floor = root->AddChild("Floor", Down / 2);
  std::vector<Ref<BoxCollider>> bricks;
};

void RestingBodies(benchmark::State& state) {
  Garden garden;
  garden.AddRestingBodies();
  for (auto _ : state) Frame::Step();
}

void RestingBodiesWithOneStackAwake(benchmark::State& state) {
  Garden garden;
  garden.AddRestingBodies();
  for (auto _ : state) {
    // Brick 0 is the bottom one of its stack. It is woken in each iteration so that it cannot stay
    // asleep.
    garden.bricks.front()->Body()->WakeUp();
    Frame::Step();
  }
}

void RaycastAmongBricks(benchmark::State& state) {
  Garden garden;
  garden.AddRestingBodies();
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{1, 8, -8}, {0, -8, 12}}));
}

void AgentsWithAMovingObstacle(benchmark::State& state) {
  Garden garden;
  garden.floor->Add<NavigationSurface>();
  const auto obstacle = garden.root->AddChild("Obstacle")->Add<NavigationObstacle>()->GetNode();
  std::vector<Ref<NavigationAgent>> agents;
  for (int i = 0; i < 5; ++i)
    agents.push_back(garden.root->AddChild("Agent", Euler(0, i * 72, 0) * Forward * 8)->Add<NavigationAgent>());
  Frame::Step();
  for (auto _ : state) {
    // Two degrees a frame at radius 2, so a full circle takes 180 frames.
    obstacle->SetPosition(Euler(0, Time::FrameCount() * 2 % 360, 0) * Forward * 2);
    for (auto agent : agents) {
      // An agent that arrives is sent to the opposite point of the circle of radius 8, such as
      // from (8, 0, 0) to (-8, 0, 0).
      if (agent->RemainingDistance() < 0.1f) agent->SetDestination(Normalized(agent->Position()) * -8);
    }
    Frame::Step();
  }
}

void BuildGardenGround(benchmark::State& state) {
  Garden garden;
  const auto surface = garden.floor->Add<NavigationSurface>();
  for (auto _ : state) {
    surface->Rebuild();
    benchmark::DoNotOptimize(NavMesh::NearestPoint(Zero));
  }
}

BENCHMARK(RestingBodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestingBodiesWithOneStackAwake)->Unit(benchmark::kMicrosecond);
BENCHMARK(RaycastAmongBricks)->Unit(benchmark::kMicrosecond);
BENCHMARK(AgentsWithAMovingObstacle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildGardenGround)->Unit(benchmark::kMillisecond);

}  // namespace
