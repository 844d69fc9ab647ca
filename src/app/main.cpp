/*
 * Runs the windowed app: main parses the options, Play sets everything up in order, and
 * RunUntilQuit turns real time into fixed steps and pictures until the app is asked to quit. Each
 * pass pumps the window's events, runs the steps that the pacer grants, and presents only if a
 * picture is due. Exceptions that reach main end the run with one line on stderr and a failure
 * code.
 */
#include <set>
#include <thread>

#include "app/StartUp.h"
#include "app/StepPacer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Core.h"
#include "engine/core/Frame.h"
#include "engine/core/Journal.h"
#include "engine/platform/Device.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Links.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuTimer.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// Moves `last` on to now, so that successive calls measure adjoining spans with no gap between
// them.
double SecondsSince(RealClock::time_point& last) {
  const auto before = std::exchange(last, RealClock::now());
  return std::chrono::duration<double>(last - before).count();
}

// The start is taken by value, so the caller's clock stays put and the time spent drawing still
// counts towards the next pass's steps. With 4 ms of steps and 6 ms of drawing, cpuMs is 10.
void PresentAndTime(Window& window, RealClock::time_point passStart) {
  const auto present = [&] { window.Present(); };
  if (!Pacing::IsCapturingFrameTimings()) return Guarded(present);
  const auto stepsMs = static_cast<float>(1000 * SecondsSince(passStart));
  const float gpuMs = GpuTimer::Measure(present);
  const auto drawMs = static_cast<float>(1000 * SecondsSince(passStart));
  Pacing::Record({.cpuMs = stepsMs + drawMs, .mainThreadMs = stepsMs, .renderMs = drawMs, .gpuMs = gpuMs});
}

void RunUntilQuit(Window& window) {
  App::StepPacer pacer;
  auto lastPass = RealClock::now(), lastPicture = lastPass;
  while (!Application::IsQuitRequested()) {
    window.PumpEvents();
    if (Application::IsPaused()) {
      std::this_thread::sleep_for(50ms);
      // Both clocks start afresh, or the pause would come back as a burst of steps and as one very
      // long picture.
      lastPass = lastPicture = RealClock::now();
      continue;
    }
    const int steps = pacer.StepsFor(SecondsSince(lastPass));
    // The pacer keeps the fraction: if each pass lasts a quarter of a step, three sleep here and
    // the fourth steps.
    if (steps == 0) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    for (int i = 0; i < steps; ++i) Frame::Step();
    // Measured without moving lastPicture, so the time of pictures that are not due adds up until
    // one is.
    if (!Pacing::IsPictureDue(std::chrono::duration<double>(RealClock::now() - lastPicture).count())) continue;
    PresentAndTime(window, lastPass);
    Time::SetPictureSeconds(static_cast<float>(SecondsSince(lastPicture)));
  }
}

// The driver lists these in its journal; in a window nobody else would hear of them.
void WarnOfMissingContent() {
  static auto& seen = *new std::set<std::string>;  // outlives every scene
  Journal::OnRecord().Add([](Journal::Kind kind, const std::string& name) {
    if (kind == Journal::Kind::Missing && seen.insert(name).second) Log::Warning("Missing content: {}", name);
  });
}

// The listener comes first, to hear of anything missing from Prepare onwards. Prepare comes before
// the window, so a LaunchError from it ends the run with no window opened.
void Play(const App::Options& options) {
  WarnOfMissingContent();
  App::Prepare(options);
  Window window(Device::App().name, options.size, options.fullscreen);
  if (const auto icon = Assets::LoadFile("pictures/app/icon.png")) window.SetIcon(*icon);
  Links::SetOpener(Links::OpenWithSystem);
  App::Launch(options);  // opens the run log, which should have what the sound drivers say
  if (!AudioOutput::OpenDevice()) Log::Warning("There is no sound device, so the app will be silent.");
  RunUntilQuit(window);
  Application::Shutdown();
}

}  // namespace

// When the help was printed there are no options, and the run counts as a success.
int main(int argc, char** argv) try {
  if (const auto options = App::ParseOptions(App::Program::Game, argc, argv)) Play(*options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "vesko: {}\n", error.what());
  return EXIT_FAILURE;
}
