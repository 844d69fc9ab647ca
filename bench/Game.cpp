/*
 * Starts the app once per process, opens scenes in it and times finished pictures. Opening goes
 * through the scene loader and then steps past the introduction; an OpenScene loads the empty
 * scene again when it ends, so the next benchmark begins from there.
 */
#include "bench/Game.h"

#include "engine/render/Graphics.h"
#include "shell/navigation/NavigationUtils.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr float IntroductionSeconds = 6;
constexpr int WarmUpPictures = 3, Pictures = 30;

Drive::Driver& Game() {
  // The scene is registered before the driver is built, because the driver's options name it. The
  // driver is never deleted, so the reference stays valid until the process ends.
  static auto& app = *[] {
    Scenes::Register({.address = OpenScene::Empty, .build = [](Ref<Node>) {}});
    return new Drive::Driver(App::Options{.scene = OpenScene::Empty, .skipsLoadingScene = true});
  }();
  return app;
}

void Open(const char* address) {
  KanvoVesko::NavigationUtils::LoadScene(address, true, false, "", nullptr);
  Game().WaitForScene(address);
  Game().Step(IntroductionSeconds);
}

}  // namespace

OpenScene::OpenScene(const char* address) : app(Game()) { Open(address); }
OpenScene::~OpenScene() { Open(Empty); }

void TimePictures(benchmark::State& state, const std::function<void()>& change) {
  if (!Graphics::EnsureContext()) return state.SkipWithError("no GL");
  Graphics::SetQuality(static_cast<GraphicsQuality>(state.range(0)));
  // `change` runs here too, so a moving view has already taken three moves when timing starts.
  for (int i = 0; i < WarmUpPictures; ++i) change(), Graphics::DrawAndFinish();

  int mostDrawCalls = 0;
  double triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    change();
    state.ResumeTiming();
    Graphics::DrawAndFinish();
    // Draw calls are reported as a peak, triangles as a mean per picture.
    mostDrawCalls = std::max(mostDrawCalls, Graphics::Statistics().drawCalls);
    triangles += Graphics::Statistics().triangles;
  }
  state.counters["draw_calls"] = mostDrawCalls;
  state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}

void AtEachQuality(benchmark::internal::Benchmark* run) {
  run->ArgName("quality")->DenseRange(0, 2)->Iterations(Pictures);
  run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

}  // namespace Bench
