#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace App {

// Something about the launch is wrong. The programs print the one line and end with a failure.
struct LaunchError : std::runtime_error {
  using runtime_error::runtime_error;
};

// How a run begins. The defaults are those of the driver and the tests.
struct Options {
  std::string scene;  // empty: the first scene
  Engine::Vec2i size{1280, 720};
  std::filesystem::path data;          // empty: a fresh temporary folder
  std::vector<std::string> overrides;  // "KEY=VALUE"
  std::string link;
  std::uint64_t seed = 1;
  std::optional<Engine::Clock::LocalTime> time;  // none: the system's clock
  bool fullscreen = false;
  bool skipsLoadingScene = false;  // for a test's own scene, which is then as fresh as can be
};

enum class Program { Game, Driver };

// None when it has printed the help instead. Throws LaunchError.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace App
