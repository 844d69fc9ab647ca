/*
 * Measures the cost of one frame step over a flat crowd of nodes; comparing the three runs
 * separates the bare step, idle nodes and moving ones.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Frame.h"
#include "foundation/Prelude.h"

namespace {

using namespace Engine;

struct Still : Component {};

struct Wanderer : Component {
  void OnTick() override { GetNode()->Translate(Right * Time::Delta()); }
};

// Arguments: nodes in all, and how many of them tick and move.
void Step(benchmark::State& state) {
  const auto root = Node::Create("Crowd");
  for (int i = 0; i < state.range(0); ++i) {
    const auto node = root->AddChild("Member");
    node->Add<Still>();
    if (i < state.range(1)) node->Add<Wanderer>();
  }
  // One step runs untimed, so that first-frame work stays out of the figures.
  Frame::Step();
  for (auto _ : state) Frame::Step();
  DestroyNow(root);
}

BENCHMARK(Step)->Args({0, 0})->Args({10'000, 0})->Args({10'000, 1'000})->Unit(benchmark::kMicrosecond);

}  // namespace
