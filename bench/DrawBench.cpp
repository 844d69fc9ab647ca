#include <benchmark/benchmark.h>

#include "content/scenery/Showcase.h"
#include "content/toybox/BrickShaders.h"
#include "engine/render/Graphics.h"

namespace {

using namespace Engine;

// Finished 1280x720 pictures of the showcase, with one thing moving so that shadows are drawn as in play.
void Draw(benchmark::State& state, int bricks, GraphicsQuality quality) {
  if (!Graphics::EnsureContext()) return state.SkipWithError("no GL");
  Screen::SetSize(1280, 720);
  Graphics::SetQuality(quality);
  Content::RegisterBrickShaders();
  const Ref<Node> stage = Node::CreateDormant("Showcase");
  Content::Showcase::Build(stage, bricks);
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

void DrawShowcase(benchmark::State& state) { Draw(state, 0, static_cast<GraphicsQuality>(state.range(0))); }
void DrawBricks(benchmark::State& state) { Draw(state, state.range(0), GraphicsQuality::Medium); }

void TimePictures(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->Iterations(20)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(DrawShowcase)->ArgName("quality")->DenseRange(0, 2)->Apply(TimePictures);
BENCHMARK(DrawBricks)->Arg(300)->Apply(TimePictures);

}  // namespace
