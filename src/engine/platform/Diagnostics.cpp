/*
 * Reads processor and memory figures from the system and keeps the pacing of pictures: a target
 * rate and a short queue of frame timings. IsPictureDue turns the rate into a yes or no for each
 * moment asked about. Record drops timings until CaptureFrameTimings has been called, and
 * LatestTimings copies from the queue's front.
 */
#include "engine/platform/Diagnostics.h"

#include <malloc.h>
#include <unistd.h>

#include <deque>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"

namespace Engine {
namespace {

constexpr int StepsPerSecond = 60;
constexpr std::size_t KeptTimings = 120;

int targetFrameRate = StepsPerSecond;
bool capturesTimings = false;
std::deque<Pacing::FrameTiming> timings;  // newest first

}  // namespace

std::string Diagnostics::EngineVersion() { return Device::App().version; }

std::string Diagnostics::ProcessorName() {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    if (line.starts_with("model name")) return Texts::Trim(line.substr(line.find(':') + 1));
  }
  // Some processors list no such line in /proc/cpuinfo.
  return fmt::format("{} cores", Device::ProcessorCount());
}

std::string Diagnostics::Resolution() {
  return fmt::format("{} x {} @ {}Hz", Screen::Width(), Screen::Height(), StepsPerSecond);
}

Diagnostics::MemoryBytes Diagnostics::Memory() {
  std::uint64_t reservedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
  const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  const auto heap = mallinfo2();
  // Blocks that malloc maps on their own are not part of its arena, so they are added to both the
  // used and the whole size.
  return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd, residentPages * pageSize, reservedPages * pageSize};
}

int Pacing::TargetFrameRate() { return targetFrameRate; }

void Pacing::SetTargetFrameRate(int rate) { targetFrameRate = rate; }

bool Pacing::IsPictureDue(double secondsSinceLast) {
  if (targetFrameRate < 1 || targetFrameRate >= StepsPerSecond) return true;
  // Half a step of leeway absorbs jitter. At a target of 30, a picture is due after 0.0333
  // seconds; two steps measured as 0.0331 would otherwise miss it and wait for a third.
  return secondsSinceLast + Time::StepSeconds / 2 >= 1.0 / targetFrameRate;
}

void Pacing::CaptureFrameTimings() { capturesTimings = true; }

bool Pacing::IsCapturingFrameTimings() { return capturesTimings; }

void Pacing::Record(FrameTiming timing) {
  if (!capturesTimings) return;
  timings.push_front(timing);
  if (timings.size() > KeptTimings) timings.pop_back();
}

std::vector<Pacing::FrameTiming> Pacing::LatestTimings(int most) {
  // Clamped, since an iterator past the end is undefined: -5 gives none, and 500 with 120 kept
  // gives 120.
  return {timings.begin(), timings.begin() + std::clamp(most, 0, static_cast<int>(timings.size()))};
}

}  // namespace Engine
