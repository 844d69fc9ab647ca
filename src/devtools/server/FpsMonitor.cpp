/*
 * Keeps a ring of the last 120 frame rates and turns it into statistics on request. Create puts
 * one persistent component in place, each tick writes one rate, and GetSnapshot combines the ring
 * with the engine's own frame timings. The two sources are separate, so the costs and the rates
 * need not cover the same frames.
 */
#include "devtools/server/FpsMonitor.h"

#include "engine/platform/Diagnostics.h"

namespace Wenmoor::DebugServer {

void FpsMonitor::Create() {
  DestroyNow(NodeOf(instance));
  const Ref<Node> node = Node::Create("FpsMonitor");
  node->MakePersistent();
  instance = node->Add<FpsMonitor>();
  Pacing::CaptureFrameTimings();
}

FpsMonitor::Snapshot FpsMonitor::GetSnapshot() const {
  Snapshot snapshot;
  // Each maximum is taken on its own, so the four may come from different frames.
  for (const Pacing::FrameTiming& timing : Pacing::LatestTimings(FrameLookBack)) {
    snapshot.maxCpuTimeMs = std::max(snapshot.maxCpuTimeMs, timing.cpuMs);
    snapshot.maxCpuMainThreadTimeMs = std::max(snapshot.maxCpuMainThreadTimeMs, timing.mainThreadMs);
    snapshot.maxCpuRenderTimeMs = std::max(snapshot.maxCpuRenderTimeMs, timing.renderMs);
    snapshot.maxGpuTimeMs = std::max(snapshot.maxGpuTimeMs, timing.gpuMs);
  }

  std::vector<float> rates;
  // The slot written last is left out until the ring is full: with bufferIndex 2 and
  // bufferLookBack 1, only slot 1 is read. At 120, every slot counts.
  for (int age = bufferLookBack; age > 0; --age) {
    rates.push_back(frameTimeBuffer[(bufferIndex + FrameLookBack - age) % FrameLookBack]);
  }
  const float share = 1.f / bufferLookBack;
  for (const float rate : rates) {
    snapshot.mean += rate * share;
    snapshot.min = std::min(snapshot.min, rate);
  }
  float variance = 0;
  // Every rate weighs the same. Rates of 50 and 70 give a mean of 60, a variance of 100 and a
  // deviation of 10.
  for (const float rate : rates) variance += (rate - snapshot.mean) * (share * (rate - snapshot.mean));
  snapshot.standardDeviation = std::sqrt(variance);
  snapshot.snapshotTime = 1 / snapshot.mean * bufferLookBack;
  return snapshot;
}

void FpsMonitor::OnTick() {
  bufferIndex = (bufferIndex + 1) % FrameLookBack;
  // Starts at -1, so the first tick gives 0 and the second 1.
  bufferLookBack = std::min(bufferLookBack + 1, FrameLookBack);
  frameTimeBuffer[bufferIndex] = 1 / Time::PictureSeconds();
}

}  // namespace Wenmoor::DebugServer
