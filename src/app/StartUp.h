#pragma once

#include "app/Options.h"

// The start-up that the windowed app, the driver and the journey tests share. Once per process.
namespace App {

inline constexpr const char* FirstScene = "SCN_00_Bootstrap";

// Applies the options and registers the content, but loads nothing. Throws LaunchError.
void Prepare(const Options& options);

// Starts the app's services and asks for the scene; the coming steps load it.
void Launch(const Options& options);

// The scene that Launch leads to.
std::string SceneToOpen(const Options& options);

}  // namespace App
