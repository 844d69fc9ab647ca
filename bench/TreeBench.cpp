/*
 * Times the tea party's garden while its tree is one brick short of the limit and a finger holds
 * the last one. Both benchmarks open the scene and call CarryLastBrick, which has GrowTree fill
 * the tree and returns a finger that is still down. The caller moves that finger while it
 * measures, and must lift it afterwards.
 */
#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "bench/Game.h"
#include "bricks/utils/BrickUtils.h"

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
    // With a count of 299, a tree of 258 bricks lacks 41 and takes one with pegs; at 259 it lacks
    // 40 and takes ornaments from there on. A skipped kind still advances `next`, so the templates
    // must include both sorts for the loop to end.
    if (isOrnament != (count - CountOf(tree->AllBricks()) <= OrnamentCount)) continue;

    const Ref<BrickConnectivity> brick = kind.Instantiate()->GetBrickConnectivity();
    BrickConnectivityExtensions::Landing landing;
    std::ranges::stable_sort(supports, {}, [](auto support) { return support->Position().y; });
    // A support with no landing for this brick is dropped for good, for later kinds too, so the
    // search climbs.
    while (!(landing = BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(brick, {supports.at(0)})))
      supports.erase(supports.begin());
    brick->Connect(landing.peg, landing.hole, false);
    tree->AddNewKanvoBrick(brick->Get<BaseDraggableBrick>());
    // Bricks further out stay in the tree and count, but carry nothing, so it grows wide and tall
    // rather than deep.
    if (std::abs(brick->Position().z - tree->baseBrick->Position().z) < Reach) supports.push_back(brick);
  }
}

// Starts the big tree, and leaves a finger carrying its 300th brick.
Drive::Finger& CarryLastBrick(Drive::Driver& app) {
  const auto tree = Drive::Target("@TeaPartyBYOController").RequireNode()->Get<TeaPartyBYOController>();
  app.PanTo(tree->baseBrick->Position().x);
  app.Tap("StartTree");
  GrowTree(tree, TeaPartyBYOController::brickLimit - 1);
  app.Step(10);

  Drive::Finger& finger = app.GetFinger();
  finger.Down("@TeaPartyTreeDraggableBrickDragOutElement");
  finger.MoveBy({Screen::Size().x / 4, 0}, 0.3f);
  return finger;
}

// Whole steps of the garden, while the brick goes to and fro across the tree.
void DragOnFullTree(benchmark::State& state) {
  // 60 steps a sweep, 1440 in all. At step 90, t is 0.0625, PingPong(1.5, 1) gives 0.5, and the
  // finger is halfway across on its way back.
  constexpr int Sweeps = 24, Steps = 60 * Sweeps;
  const OpenScene garden("SCN_TeaParty");
  Drive::Finger& finger = CarryLastBrick(garden.app);
  // The result is dropped, so that the figures taken after the loop leave out the loading and
  // growing.
  garden.app.TakeStatistics();
  for (auto _ : state) {
    for (int step = 0; step < Steps; ++step) {
      const float t = static_cast<float>(step) / Steps;
      finger.MoveTo(Screen::Size() * Vec2(Lerp(0.2f, 0.8f, PingPong(t * Sweeps, 1)), Lerp(0.15f, 0.9f, t)));
    }
  }

  const Drive::Statistics figures = garden.app.TakeStatistics();
  state.counters["p50_ms"] = figures.steps.medianMs;
  state.counters["p99_ms"] = figures.steps.p99Ms;
  state.counters["p99_cpu_ms"] = figures.processorSteps.p99Ms;
  state.counters["max_cpu_ms"] = figures.processorSteps.maxMs;
  finger.Up();
}

void DrawFullTree(benchmark::State& state) {
  const OpenScene garden("SCN_TeaParty");
  Drive::Finger& finger = CarryLastBrick(garden.app);
  TimePictures(state, [&] { finger.MoveBy({2, 0}); });
  if (const char* shots = std::getenv("VESKO_BENCH_SHOTS")) {
    garden.app.Shot(std::filesystem::path(shots) / fmt::format("full-tree-quality{}.png", state.range(0)));
  }
  finger.Up();
}

// One iteration already holds 1440 moves, so its time is for them together; the counters give the
// times per step.
BENCHMARK(DragOnFullTree)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFullTree)->Apply(AtEachQuality);

}  // namespace Bench
