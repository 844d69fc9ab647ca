#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr Vec2i SmallestSize{320, 240};
constexpr int MouseFinger = 0, SecondMouseFinger = 1, FirstTouchFinger = 2;
constexpr Vec2 SecondMouseFingerOffset{12, 0};

KeyboardKey KeyOf(SDL_Keycode code) {
  static const std::map<SDL_Keycode, KeyboardKey> keys{
      {SDLK_ESCAPE, KeyboardKey::Back},
      {SDLK_AC_BACK, KeyboardKey::Back},
      {SDLK_RETURN, KeyboardKey::Enter},
      {SDLK_KP_ENTER, KeyboardKey::Enter},
      {SDLK_BACKSPACE, KeyboardKey::Backspace},
      {SDLK_DELETE, KeyboardKey::Delete},
      {SDLK_TAB, KeyboardKey::Tab},
      {SDLK_LEFT, KeyboardKey::LeftArrow},
      {SDLK_RIGHT, KeyboardKey::RightArrow},
      {SDLK_UP, KeyboardKey::UpArrow},
      {SDLK_DOWN, KeyboardKey::DownArrow},
      {SDLK_HOME, KeyboardKey::Home},
      {SDLK_END, KeyboardKey::End},
      {SDLK_BACKQUOTE, KeyboardKey::Backquote},
  };
  const auto found = keys.find(code);
  return found == keys.end() ? KeyboardKey::Other : found->second;
}

// Ctrl+C in the terminal and a polite kill close the app as the window's close button does. SDL would leave a signal
// alone that the app was started ignoring, as a script starts what it runs in the background.
std::atomic<bool> stopSignalled = false;

void NoteStopSignal(int) { stopSignalled = true; }  // all that a handler may safely do

void HearStopSignals() {
  struct sigaction action = {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void StartVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // GLX ends the process when it cannot make a context
  // Left to itself, SDL settles for a driver that shows nothing; and Wayland complains when it has no session.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display to open a window on");
  HearStopSignals();
}

SDL_Sensor* OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

}  // namespace

class Window::Surface {
 public:
  Surface(const std::string& title, Vec2i size, bool fullscreen) : windowedSize(size) {
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw Error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));

    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    Graphics::UseCurrentContext();
    accelerometer = OpenAccelerometer();
    if (fullscreen) FillTheScreen();
    ReadSize();
  }

  ~Surface() {
    Graphics::ReleaseContext();
    if (accelerometer) SDL_SensorClose(accelerometer);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void PumpEvents() {
    FollowTheAppsWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (stopSignalled.exchange(false)) Application::RequestQuit();
  }

  void SetIcon(std::string_view png) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), SDL_FreeSurface);
    if (!icon) return Log::Warning("The window keeps the system's icon: {}", IMG_GetError());
    SDL_SetWindowIcon(window, icon.get());
  }

  void Present() {
    Graphics::DrawToWindow();
    SDL_GL_SwapWindow(window);
  }

 private:
  void FollowTheAppsWishes() {
    if (const bool wanted = Input::IsTextEntryActive(); wanted != static_cast<bool>(SDL_IsTextInputActive())) {
      wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (const bool awake = Device::KeepsScreenAwake(); awake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
      awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Application::RequestQuit();
      case SDL_WINDOWEVENT: return HandleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
      case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: return Input::Inject::Wheel(mouse, {event.wheel.preciseX, event.wheel.preciseY});
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return HandleTouch(event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return HandleKey(event.key);
      case SDL_TEXTINPUT: return Input::Inject::Text(event.text.text);
      case SDL_SENSORUPDATE:
        return Input::Inject::Tilt(Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} /
                                   -SDL_STANDARD_GRAVITY);
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReadSize();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        touchFingers.clear();
        leftHeld = rightHeld = false;  // the release may go to the other window
        return Application::SetFocus(false);
      case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    MoveMouse(event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    const bool wasTouching = leftHeld || rightHeld;
    (event.button == SDL_BUTTON_LEFT ? leftHeld : rightHeld) = down;

    if (down && !wasTouching) Input::Inject::FingerDown(MouseFinger, mouse);
    if (!leftHeld && !rightHeld) Input::Inject::FingerUp(MouseFinger);
    if (event.button != SDL_BUTTON_RIGHT) return;
    down ? Input::Inject::FingerDown(SecondMouseFinger, mouse + SecondMouseFingerOffset)
         : Input::Inject::FingerUp(SecondMouseFinger);
  }

  // Like a real finger, a held mouse stays on the glass.
  void MoveMouse(int x, int y) {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    mouse = PixelAt((Vec2(x, y) + 0.5f) / Vec2(size));
    Input::Inject::FingerMove(MouseFinger, mouse);
    Input::Inject::FingerMove(SecondMouseFinger, mouse + SecondMouseFingerOffset);
  }

  void HandleTouch(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const std::pair touch{event.touchId, event.fingerId};
    const Vec2 position = PixelAt({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
      return Input::Inject::FingerDown(touchFingers.try_emplace(touch, FreeFingerId()).first->second, position);
    }
    const auto found = touchFingers.find(touch);
    if (found == touchFingers.end()) return;
    Input::Inject::FingerMove(found->second, position);
    if (event.type != SDL_FINGERUP) return;
    Input::Inject::FingerUp(found->second);
    touchFingers.erase(found);
  }

  int FreeFingerId() const {
    int id = FirstTouchFinger;
    while (std::ranges::any_of(touchFingers, [&](const auto& entry) { return entry.second == id; })) ++id;
    return id;
  }

  // Holding back must not leave screen after screen.
  void HandleKey(const SDL_KeyboardEvent& event) {
    const KeyboardKey key = KeyOf(event.keysym.sym);
    if (event.state == SDL_RELEASED) return Input::Inject::KeyUp(key);
    if (event.keysym.sym == SDLK_F11 && !event.repeat) ToggleFullscreen();
    // The system sends no text while no field has the keyboard, but a tool may wait for the space bar.
    if (event.keysym.sym == SDLK_SPACE && !SDL_IsTextInputActive()) Input::Inject::Text(" ");
    if (!event.repeat || key != KeyboardKey::Back) Input::Inject::KeyDown(key);
  }

  // SDL takes the window to have the screen's size as soon as it asks for the full screen. Where no window manager
  // grants that, the window kept its size, and the picture was drawn for the screen, cropped, with every tap off its
  // mark. So the window is first made as large as the screen by hand, and on the way back its size is set again
  // (before, SDL still took it to fill the screen) and it is centred.
  void ToggleFullscreen() {
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
      SDL_GetWindowSize(window, &windowedSize.x, &windowedSize.y);
      return FillTheScreen();
    }
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, windowedSize.x, windowedSize.y);
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  }

  void FillTheScreen() {
    if (SDL_Rect screen; SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
      SDL_SetWindowPosition(window, screen.x, screen.y);
      SDL_SetWindowSize(window, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // From 0..1 of the window, measured from its top left.
  static Vec2 PixelAt(Vec2 fraction) { return Vec2{Clamp01(fraction.x), 1 - Clamp01(fraction.y)} * Screen::Size(); }

  void ReadSize() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    if (pixels.x > 0 && pixels.y > 0) Screen::SetSize(pixels.x, pixels.y);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0 && dpi > 0)
      Screen::SetDpi(dpi);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Sensor* accelerometer = nullptr;
  Vec2 mouse;
  Vec2i windowedSize;
  bool leftHeld = false, rightHeld = false;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> touchFingers;
};

Window::Window(const std::string& title, Vec2i size, bool fullscreen)
    : surface(std::make_unique<Surface>(title, size, fullscreen)) {}
Window::~Window() = default;

void Window::PumpEvents() { surface->PumpEvents(); }
void Window::Present() { surface->Present(); }
void Window::SetIcon(std::string_view png) { surface->SetIcon(png); }

}  // namespace Engine
