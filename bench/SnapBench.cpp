/*
 * Times the search for a matching peg and hole while a loose brick is dragged across a solid
 * block. The block is seated brick by brick and the camera placed to suit its size; then the brick
 * follows a fixed path, with one search at each place.
 */
#include <benchmark/benchmark.h>

#include "tests/bricks/BrickYard.h"

namespace Bench {

using namespace Testing;

// Drags an eight-stud brick to and fro across a solid block of such bricks.
void DragAcrossBuild(benchmark::State& state, BrickConnectivity::Search search) {
  constexpr BrickSize Size{4, 2};
  constexpr int PlaceCount = 97;
  const int count = static_cast<int>(state.range(0));
  // For 300 bricks this gives cbrt(125) = 5 across and 10 deep, so 50 to a layer, 6 layers and 20
  // studs a side.
  const int across = RoundToInt(std::cbrt(count / 2.4f)), deep = 2 * across, studs = across * Size.width;
  const BrickYard yard(studs);

  BrickList build;
  for (int i = 0; i < count; ++i) {
    // Studs are numbered row by row: brick 7 of 300 gets 2 * 4 + 1 * 2 * 20 = 48, which is column
    // 8 of row 2.
    const int perLayer = across * deep, stud = i % across * Size.width + i / across * Size.depth * studs;
    build.push_back(i < perLayer ? yard.Seated("Brick", yard.plate, stud, Size)
                                 : yard.Seated("Brick", build[i - perLayer], 0, Size));
  }
  const float reach = studs * StudPitch / 2, top = build.back()->Position().y + LayerHeight;
  yard.camera->GetNode()->SetPosition(Vec3{0, 1.6f, -2.6f} * std::max(reach, 3.5f) + Up * top / 2);
  yard.camera->GetNode()->LookAt(Up * top / 2);

  const auto dragged = yard.Loose("Dragged", {}, Size);
  dragged->BeginConnectivityCheck();
  int place = 0, snaps = 0;
  for (auto _ : state) {
    // The path repeats after 97 places, however many iterations are run.
    const float t = static_cast<float>(place++ % PlaceCount) / PlaceCount;
    dragged->GetNode()->SetPosition({Lerp(-reach, reach, t), top * PingPong(5 * t, 1), reach * std::sin(9 * t)});
    const Vec2 pointer = XY(yard.camera->WorldToScreen(dragged->Position()));
    snaps += dragged->TryFindClosestPegAndHolePair(pointer, yard.camera, search) ? 1 : 0;
  }
  // The share of searches that found a pair, from 0 to 1.
  state.counters["snapped"] = benchmark::Counter(snaps, benchmark::Counter::kAvgIterations);
  for (Ref<Node> node : {dragged->GetNode(), yard.root, yard.camera->GetNode()}) DestroyNow(node);
}

void SnapSearch(benchmark::State& state) { DragAcrossBuild(state, BrickConnectivity::Search::Fast); }
void SnapSearchPlain(benchmark::State& state) { DragAcrossBuild(state, BrickConnectivity::Search::Plain); }

BENCHMARK(SnapSearch)->Arg(30)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapSearchPlain)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace Bench
