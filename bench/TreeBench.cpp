#include <benchmark/benchmark.h>

#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "bricks/utils/BrickUtils.h"
#include "tools/drive/Driver.h"

namespace Bench {

using namespace KanvoVesko;
using TeaParty::TeaPartyBYOController;

// Seats bricks on the tree, the lowest places first, until it has `count`. Ornaments have no studs, so they come last.
void GrowTree(Ref<TeaPartyBYOController> tree, int count) {
  constexpr int OrnamentCount = 40;
  constexpr float Reach = 2;  // towards the camera and away from it
  const auto& kinds = tree->brickDispenser->brickTemplates;
  BrickList supports = tree->baseBrick->GetAllInChildren<BrickConnectivity>();
  for (std::size_t next = 0; CountOf(tree->AllBricks()) < count; ++next) {
    const auto& kind = kinds[next % kinds.size()];
    const bool isOrnament = kind.Prototype()->GetBrickConnectivity()->pegs.empty();
    if (isOrnament != (count - CountOf(tree->AllBricks()) <= OrnamentCount)) continue;

    const Ref<BrickConnectivity> brick = kind.Instantiate()->GetBrickConnectivity();
    BrickConnectivityExtensions::Landing landing;
    std::ranges::stable_sort(supports, {}, [](auto support) { return support->Position().y; });
    while (!(landing = BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(brick, {supports.at(0)})))
      supports.erase(supports.begin());
    brick->Connect(landing.peg, landing.hole, false);
    tree->AddNewKanvoBrick(brick->Get<BaseDraggableBrick>());
    if (std::abs(brick->Position().z - tree->baseBrick->Position().z) < Reach) supports.push_back(brick);
  }
}

// Unlike the clock on the wall, it stands still while other programs have the processor.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Whole steps of the garden, while a finger carries the 300th brick to and fro across the big tree.
void DragOnFullTree(benchmark::State& state) {
  constexpr int Sweeps = 24, Steps = 60 * Sweeps;
  Drive::Driver app("SCN_TeaParty");
  const auto tree = Drive::Target("@TeaPartyBYOController").RequireNode()->Get<TeaPartyBYOController>();
  app.Step(4);  // the garden's introduction
  app.PanTo(tree->baseBrick->Position().x);
  app.Tap("StartTree");
  GrowTree(tree, TeaPartyBYOController::brickLimit - 1);
  app.Step(10);

  Drive::Finger& finger = app.GetFinger();
  finger.Down("@TeaPartyTreeDraggableBrickDragOutElement");
  finger.MoveBy({Screen::Size().x / 4, 0}, 0.3f);
  app.TakeStatistics();
  std::vector<double> cpuMs;
  for (auto _ : state) {
    for (int step = 0; step < Steps; ++step) {
      const float t = static_cast<float>(step) / Steps;
      const double before = ThreadMs();
      finger.MoveTo(Screen::Size() * Vec2(Lerp(0.2f, 0.8f, PingPong(t * Sweeps, 1)), Lerp(0.15f, 0.9f, t)));
      cpuMs.push_back(ThreadMs() - before);
    }
  }

  std::ranges::sort(cpuMs);
  const Drive::Statistics figures = app.TakeStatistics();
  state.counters["bricks"] = CountOf(tree->AllBricks());
  state.counters["p50_ms"] = figures.stepMedianMs;
  state.counters["p99_ms"] = figures.stepP99Ms;
  state.counters["p99_cpu_ms"] = cpuMs.at(cpuMs.size() * 99 / 100);
  state.counters["draw_calls"] = figures.drawCalls;
  state.counters["triangles"] = figures.triangles;
}

BENCHMARK(DragOnFullTree)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace Bench
