#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {

// The app's one resizable window, with its GL ES 3 context. It feeds Input, Screen and Application from the system's
// events, and does not run the steps. The mouse is a finger, and with the right button two; Escape is back, and F11
// switches to the full screen.
class Window {
 public:
  // Throws an Error that says in one line what is missing: a display, or GL.
  Window(const std::string& title, Vec2i size, bool fullscreen);
  ~Window();

  // Closing the window, Ctrl+C in the terminal and SIGTERM ask the application to quit.
  void PumpEvents();
  // Draws a picture and shows it, waiting for the display if it can.
  void Present();
  // What the system shows for the app in title bars and task lists, from the bytes of a PNG file.
  void SetIcon(std::string_view png);

 private:
  class Surface;
  std::unique_ptr<Surface> surface;
};

}  // namespace Engine
