#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::DebugServer {

// Sums up the rates and costs of the last frames. Nothing in the app starts it.
class FpsMonitor : public Component {
 public:
  static constexpr int FrameLookBack = 120;

  struct Snapshot {
    float mean = 0, min = std::numeric_limits<float>::max(), standardDeviation = 0;  // frames a second
    float snapshotTime = 0;                                                          // the seconds that they cover
    // Minus infinity while no picture has been timed.
    float maxCpuTimeMs = -Infinity, maxCpuMainThreadTimeMs = -Infinity;
    float maxCpuRenderTimeMs = -Infinity, maxGpuTimeMs = -Infinity;
  };

  // Replaces an earlier one.
  static void Create();
  static Ref<FpsMonitor> Instance() { return instance; }

  Snapshot GetSnapshot() const;

 protected:
  void OnTick() override;

 private:
  static inline Ref<FpsMonitor> instance;
  std::array<float, FrameLookBack> frameTimeBuffer{};  // a ring of rates
  int bufferIndex = 0;                                 // the slot written last
  int bufferLookBack = -1;                             // how many slots before it count
};

}  // namespace Wenmoor::DebugServer
