#pragma once

#include <benchmark/benchmark.h>

#include "tools/drive/Driver.h"

// For the benchmarks that need the whole app, which a process can start only once.
namespace Bench {

// A scene, opened through the loading screen and past its introduction. An empty one is left behind.
class OpenScene {
 public:
  static constexpr const char* Empty = "Empty";

  explicit OpenScene(const char* address);
  ~OpenScene();

  Drive::Driver& app;
};

// Times finished pictures of 1280x720 at the benchmark's quality, but not what `change` does before each.
void TimePictures(benchmark::State& state, const std::function<void()>& change);
// Registers a run of 30 such pictures at each quality: 0 is Low, 1 Medium and 2 High.
void AtEachQuality(benchmark::internal::Benchmark* run);

}  // namespace Bench
