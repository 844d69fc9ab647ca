/*
 * Times one frame step with animated figures or with a particle system. StepWith has the function
 * it is handed build the load under a root, then steps it; the names from JointName tie the clips
 * to the nodes they turn.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/Frame.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using namespace Engine;

constexpr int Joints = 16;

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
  // At 0.5, midway between the blend's positions 0 and 1, neither clip drops out.
  graph.Declare("speed", 0.5f);
  graph.Layer().Blend("Move", "speed", {{0, BusyClip("Walk", Clip::Loop)}, {1, BusyClip("Run", Clip::Loop)}});
  graph.Layer("Over").Weight(0.5f).Play(BusyClip("Wave", Clip::Loop));
  for (int i = 0; i < count; ++i) {
    const auto figure = root->AddChild("Figure");
    // The children must carry the names that BusyClip used, or its tracks would have no joint to
    // move.
    for (int joint = 0; joint < Joints; ++joint) figure->AddChild(JointName(joint));
    figure->Add<Animator>()->SetGraph(graph);
  }
}

void AddParticles(Ref<Node> root, int count) {
  const auto system = root->Add<ParticleSystem>();
  system->loop = system->prewarm = true;
  system->maxParticles = count;
  system->rate = count;
  // All three are nonzero, so that each adds its share to the step.
  system->gravity = system->drag = system->flutter = 2;
  system->collisions.floor = 0;
  system->Play();
}

void StepWith(benchmark::State& state, void (*add)(Ref<Node>, int), int count) {
  const auto root = Node::Create("Bench");
  add(root, count);
  // Keeps the setup work of the first frame out of the timing.
  Frame::Step();
  for (auto _ : state) Frame::Step();
  DestroyNow(root);
}

BENCHMARK_CAPTURE(StepWith, 10_animators, AddAnimators, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepWith, 2000_particles, AddParticles, 2000)->Unit(benchmark::kMicrosecond);

}  // namespace
