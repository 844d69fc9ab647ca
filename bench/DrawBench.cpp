#include <benchmark/benchmark.h>

#include "content/scenery/Showcase.h"
#include "engine/render/Graphics.h"

namespace {

using namespace Engine;

// Finished 1280x720 pictures of the showcase, with one thing moving so that shadows are drawn as in play.
void DrawShowcase(benchmark::State& state) {
  if (!Graphics::EnsureContext()) return state.SkipWithError("no GL");
  Screen::SetSize(1280, 720);
  Graphics::SetQuality(static_cast<GraphicsQuality>(state.range(1)));
  const Ref<Node> stage = Node::CreateDormant("Showcase");
  Content::Showcase::Build(stage, state.range(0));
  stage->Wake();
  const auto draw = [brick = stage->Children().back()] {
    brick->Translate(Up * 0.001f);
    Graphics::DrawAndFinish();
  };

  for (int warmUp = 0; warmUp < 3; ++warmUp) draw();
  for (auto _ : state) draw();
  state.counters["draw_calls"] = Graphics::Statistics().drawCalls;
  state.counters["triangles"] = Graphics::Statistics().triangles;
  DestroyNow(stage);
}

BENCHMARK(DrawShowcase)
    ->ArgNames({"bricks", "quality"})
    ->ArgsProduct({{0, 300}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
