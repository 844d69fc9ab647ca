#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Facts and figures that only the developer tools ask for.
namespace Diagnostics {

// The engine is released with the app.
std::string EngineVersion();
std::string ProcessorName();
// "1280 x 720 @ 60Hz"
std::string Resolution();
inline constexpr const char* GraphicsApi = "OpenGLES3";

struct MemoryBytes {
  std::uint64_t heapUsed = 0, heapSize = 0;
  std::uint64_t resident = 0, reserved = 0;  // by the whole process
};
MemoryBytes Memory();

}  // namespace Diagnostics

// How often the window shows a picture, and what the last ones cost. The simulation steps at 60 Hz regardless.
namespace Pacing {

// Pictures a second. Below 1 there is no limit.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
bool IsPictureDue(double secondsSinceLast);

// Milliseconds.
struct FrameTiming {
  float cpuMs = 0, mainThreadMs = 0, renderMs = 0, gpuMs = 0;
};

// Timings are kept from this call on.
void CaptureFrameTimings();
// For whoever shows the pictures.
bool IsCapturingFrameTimings();
void Record(FrameTiming timing);
// Newest first.
std::vector<FrameTiming> LatestTimings(int most);

}  // namespace Pacing
}  // namespace Engine
