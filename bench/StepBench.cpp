#include <benchmark/benchmark.h>
#include <time.h>

#include <numeric>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Frame.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace Engine;

constexpr Vec3 BrickSize{1.6f, 0.48f, 0.8f};

constexpr int Joints = 16;

double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::string JointName(int joint) { return fmt::format("Joint{}", joint); }

Clip BusyClip(std::string name, Clip::Ending ending) {
  Clip clip(std::move(name), 1, ending);
  for (int joint = 0; joint < Joints; ++joint) {
    clip.Turn(JointName(joint), {{0.2f, {20, 0, 0}}, {0.5f, {0, 30, 0}, Ease::OutBack}, {0.8f, {0, 0, 10}}});
  }
  return clip.Squash(JointName(0), Tracks::Swing(0.1f)).Move(JointName(0), Tracks::Hops(Up));
}

// A blend of two clips and a layer over it, each on every joint: more than a figure ever plays.
void AddAnimators(Ref<Node> root, int count) {
  AnimationGraph graph;
  graph.Declare("speed", 0.5f);
  graph.Layer().Blend("Move", "speed", {{0, BusyClip("Walk", Clip::Loop)}, {1, BusyClip("Run", Clip::Loop)}});
  graph.Layer("Over").Weight(0.5f).Play(BusyClip("Wave", Clip::Loop));
  for (int i = 0; i < count; ++i) {
    const auto figure = root->AddChild("Figure");
    for (int joint = 0; joint < Joints; ++joint) figure->AddChild(JointName(joint));
    figure->Add<Animator>()->SetGraph(graph);
  }
}

void AddParticles(Ref<Node> root, int count) {
  const auto system = root->Add<ParticleSystem>();
  system->loop = system->prewarm = true;
  system->maxParticles = count;
  system->rate = count;
  system->gravity = system->drag = system->flutter = 2;
  system->collisions.floor = 0;
  system->Play();
}

void StepWith(benchmark::State& state, void (*add)(Ref<Node>, int), int count) {
  const auto root = Node::Create("Bench");
  add(root, count);
  Frame::Step();
  for (auto _ : state) Frame::Step();
  DestroyNow(root);
}

// A floor of 60 by 30, and whatever a benchmark puts on it.
struct Garden {
  Garden() { floor->Add<BoxCollider>()->size = {60, 1, 30}; }
  ~Garden() { DestroyNow(root); }

  // In stacks of three, and asleep.
  void AddRestingBodies() {
    for (int i = 0; i < 300; ++i) {
      const auto brick =
          root->AddChild("Brick", {i % 20 * 2.5f - 24, (i / 100 + 0.5f) * BrickSize.y, i / 20 % 5 * 2.f});
      bricks.push_back(brick->Add<BoxCollider>());
      bricks.back()->size = BrickSize;
      brick->Add<RigidBody>();
    }
    for (int i = 0; i < 120; ++i) Frame::Step();
  }

  // Dropped one after another onto one spot, as a child drops bricks that miss the studs, and left to settle. Each has
  // its collider on a child and a listener on its own node, as a draggable brick has.
  // Gives the processor time of each step, in ms, to `steps` if it is given.
  void AddLooseHeap(int count = 300, std::vector<double>* steps = nullptr, double* awake = nullptr, int seed = 7) {
    constexpr int StepsApart = 3, Landed = 20;  // bricks dropped before this one that have surely landed
    RandomGenerator random(seed);
    const auto step = [&] {
      const double start = ProcessorMs();
      Frame::Step();
      if (steps) steps->push_back(ProcessorMs() - start);
      if (awake) *awake += AwakeBodies();
    };
    for (int i = 0; i < count; ++i) {
      float top = 0;
      for (int landed = 0; landed < i - Landed; ++landed) top = std::max(top, bricks[landed]->WorldBounds().max.y);
      const Vec3 spot{random.Range(-3, 3), top + 1.5f, random.Range(-2, 2)};
      const auto brick = root->AddChild("LooseBrick", spot);
      brick->SetRotation(random.Rotation());
      const auto body = brick->AddChild("Body")->Add<BoxCollider>();
      body->size = BrickSize;
      bricks.push_back(body);
      brick->Add<Thud>();
      brick->Add<RigidBody>();
      for (int n = 0; n < StepsApart; ++n) step();
    }
    for (int i = 0; i < 600; ++i) step();
  }

  int AwakeBodies() const {
    return static_cast<int>(std::ranges::count_if(bricks, [](auto brick) { return !brick->Body()->IsSleeping(); }));
  }

  // Hears the first knock of each contact, as a brick's sound does.
  struct Thud : Component, ICollisionListener {
    void OnCollisionEnter(const Collision&) override { ++knocks; }
    int knocks = 0;
  };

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
    garden.bricks.front()->Body()->WakeUp();
    Frame::Step();
  }
}

// The heap's steps, from the first brick dropped until ten seconds after the last, in processor time.
void DropLooseHeap(benchmark::State& state) {
  for (auto _ : state) {
    Garden garden;
    garden.AddLooseHeap();
    state.counters["awake_after"] = garden.AwakeBodies();
  }
}

// Once it has gone to sleep, or a minute after the heap was dropped if it never does.
void LooseHeapAtRest(benchmark::State& state) {
  Garden garden;
  garden.AddLooseHeap();
  int seconds = 0;
  for (; seconds < 50 && garden.AwakeBodies() > 0; ++seconds) {
    for (int step = 0; step < 60; ++step) Frame::Step();
  }
  state.counters["settled_s"] = seconds + 10;
  state.counters["awake"] = garden.AwakeBodies();
  for (auto _ : state) Frame::Step();
}

// The settled heap, with a brick let go at its edge that hangs and bobs, as the last brick let go at the tree does, and
// another lying on that one: whatever the pair touches is pushed and let down again, all the time.
void LooseHeapByABobbingBrick(benchmark::State& state) {
  Garden garden;
  garden.AddLooseHeap();
  for (int seconds = 0; seconds < 50 && garden.AwakeBodies() > 0; ++seconds) {
    for (int step = 0; step < 60; ++step) Frame::Step();
  }
  float top = 0;  // of the heap's middle
  for (auto brick : garden.bricks) {
    const Bounds bounds = brick->WorldBounds();
    if (std::abs(bounds.Center().x) < 1 && std::abs(bounds.Center().z) < 1) top = std::max(top, bounds.max.y);
  }
  const Vec3 hangs = Up * (top + BrickSize.y / 2);
  const auto hanging = garden.root->AddChild("HangingBrick", hangs)->Add<BoxCollider>();
  hanging->size = BrickSize;
  const auto rider = garden.root->AddChild("Rider", hangs + Up * BrickSize.y * 1.5f);
  rider->AddChild("Body")->Add<BoxCollider>()->size = BrickSize;
  rider->Add<RigidBody>();
  float seconds = 0, awake = 0;
  for (auto _ : state) {
    seconds += Time::StepSeconds;
    hanging->GetNode()->SetPosition(hangs + Up * std::sin(1.5f * seconds) * 0.2f);
    Frame::Step();
    awake += static_cast<float>(garden.AwakeBodies());
  }
  state.counters["awake"] = awake / static_cast<float>(state.iterations());
}

// The heap with every brick woken in every step: what each brick that still slides or topples costs.
void LooseHeapAllAwake(benchmark::State& state) {
  Garden garden;
  garden.AddLooseHeap();
  for (auto _ : state) {
    for (auto brick : garden.bricks) brick->Body()->WakeUp();
    Frame::Step();
  }
}

// Heaps of each size dropped as above, one for each iteration, each from a seed of its own: a step while they fall and
// pile up, in processor time, on average and at worst, and for each brick.
void LooseHeapOf(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<double> steps;
  double awake = 0;
  int seed = 7;
  for (auto _ : state) {
    Garden garden;
    garden.AddLooseHeap(count, &steps, &awake, seed++);
  }
  state.counters["awake"] = awake / static_cast<double>(steps.size());
  const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
  std::ranges::sort(steps);
  state.counters["step_cpu_ms"] = total / static_cast<double>(steps.size());
  state.counters["p99_cpu_ms"] = steps.at(steps.size() * 99 / 100);
  state.counters["max_cpu_ms"] = steps.back();
  state.counters["brick_cpu_us"] = 1e3 * total / static_cast<double>(steps.size()) / count;
}

// The settled heap of each size, with every brick woken in every step: what the heap costs while it all slides.
void LooseHeapOfAllAwake(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Garden garden;
  garden.AddLooseHeap(count);
  const double start = ProcessorMs();
  for (auto _ : state) {
    for (auto brick : garden.bricks) brick->Body()->WakeUp();
    Frame::Step();
  }
  const double step = (ProcessorMs() - start) / static_cast<double>(state.iterations());
  state.counters["step_cpu_ms"] = step;
  state.counters["brick_cpu_us"] = 1e3 * step / count;
}

void RaycastAmongBricks(benchmark::State& state) {
  Garden garden;
  garden.AddRestingBodies();
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{1, 8, -8}, {0, -8, 12}}));
}

// Five agents cross the garden, to and fro, round an obstacle that circles in its middle.
void StepWithAgents(benchmark::State& state, const Garden& garden) {
  garden.floor->Add<NavigationSurface>();
  const auto obstacle = garden.root->AddChild("Obstacle")->Add<NavigationObstacle>()->GetNode();
  std::vector<Ref<NavigationAgent>> agents;
  for (int i = 0; i < 5; ++i)
    agents.push_back(garden.root->AddChild("Agent", Euler(0, i * 72, 0) * Forward * 8)->Add<NavigationAgent>());
  Frame::Step();
  for (auto _ : state) {
    obstacle->SetPosition(Euler(0, Time::FrameCount() * 2 % 360, 0) * Forward * 2);
    for (auto agent : agents) {
      if (agent->RemainingDistance() < 0.1f) agent->SetDestination(Normalized(agent->Position()) * -8);
    }
    Frame::Step();
  }
}

void AgentsWithAMovingObstacle(benchmark::State& state) { StepWithAgents(state, Garden()); }

void EverythingTogether(benchmark::State& state) {
  Garden garden;
  garden.AddRestingBodies();
  AddAnimators(garden.root, 10);
  AddParticles(garden.root, 2000);
  StepWithAgents(state, garden);
}

void BuildGardenGround(benchmark::State& state) {
  Garden garden;
  const auto surface = garden.floor->Add<NavigationSurface>();
  for (auto _ : state) {
    surface->Rebuild();
    benchmark::DoNotOptimize(NavMesh::NearestPoint(Zero));
  }
}

BENCHMARK_CAPTURE(StepWith, 10_animators, AddAnimators, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepWith, 2000_particles, AddParticles, 2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestingBodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(RestingBodiesWithOneStackAwake)->Unit(benchmark::kMicrosecond);
BENCHMARK(DropLooseHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LooseHeapAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(LooseHeapByABobbingBrick)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(LooseHeapAllAwake)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(LooseHeapOf)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LooseHeapOfAllAwake)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RaycastAmongBricks)->Unit(benchmark::kMicrosecond);
BENCHMARK(AgentsWithAMovingObstacle)->Unit(benchmark::kMicrosecond);
BENCHMARK(EverythingTogether)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildGardenGround)->Unit(benchmark::kMillisecond);

}  // namespace
