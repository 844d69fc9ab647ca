/*
 * Keeps the app's focus, pause, quit and screen state in one shared struct that the free functions
 * read and change. A change of focus or pause is stored first, then passed to the component hooks,
 * then to the event, so a listener that asks back gets the new value. Shutdown tears things down
 * once, in a fixed order.
 */
#include "engine/core/Application.h"

#include "engine/core/Journal.h"
#include "engine/core/internal/Immortal.h"
#include "engine/core/internal/Lifecycle.h"

namespace Engine {
namespace {

using Internal::Lifecycle;

constexpr std::chrono::seconds PatienceAtShutdown{2};

struct ApplicationState {
  bool focused = true, paused = false, quitRequested = false, quitting = false;
  Event<bool> onFocusChanged, onPauseChanged;
  Event<> onShutdown;

  Vec2i screenSize{1280, 720};
  float dpi = 96;
  Vec2 insetsAtMin, insetsAtMax;
  Event<> onResized;
};

ApplicationState& State() { return Internal::Immortal<ApplicationState>(); }

}  // namespace

namespace Application {

bool HasFocus() { return State().focused; }

void SetFocus(bool focused) {
  // Setting the value it already has notifies nobody.
  if (std::exchange(State().focused, focused) == focused) return;
  Lifecycle::NotifyFocus(focused);
  State().onFocusChanged.Invoke(focused);
}

bool IsPaused() { return State().paused; }

void SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  Lifecycle::NotifyPause(paused);
  State().onPauseChanged.Invoke(paused);
}

void RequestQuit() {
  State().quitRequested = true;
  Journal::Record(Journal::Kind::Event, "quit");
}

bool IsQuitRequested() { return State().quitRequested; }

void Shutdown() {
  // The flag goes up before the hooks run, so a hook that calls Shutdown again returns here.
  if (std::exchange(State().quitting, true)) return;
  Lifecycle::NotifyQuit();
  Internal::UnloadEverything();
  Lifecycle::FinishDestruction();
  State().onShutdown.Invoke();
  Background::WaitUntilIdle(PatienceAtShutdown);
}

bool IsQuitting() { return State().quitting; }
Event<bool>& OnFocusChanged() { return State().onFocusChanged; }
Event<bool>& OnPauseChanged() { return State().onPauseChanged; }
Event<>& OnShutdown() { return State().onShutdown; }

}  // namespace Application

namespace Screen {

int Width() { return State().screenSize.x; }
int Height() { return State().screenSize.y; }
Vec2 Size() { return Vec2(State().screenSize); }
float Aspect() { return Size().x / Size().y; }

void SetSize(int width, int height) {
  // At least one pixel each way, so that Aspect never divides by zero.
  const Vec2i size{std::max(width, 1), std::max(height, 1)};
  if (std::exchange(State().screenSize, size) != size) State().onResized.Invoke();
}

Event<>& OnResized() { return State().onResized; }
float Dpi() { return State().dpi; }
void SetDpi(float dpi) { State().dpi = dpi; }
// On a 1280 x 720 screen with insets of 40 left and 30 top, this spans (40, 0) to (1280, 690).
Rect SafeArea() { return Rect::FromCorners(State().insetsAtMin, Size() - State().insetsAtMax); }

void SetSafeInsets(float left, float bottom, float right, float top) {
  State().insetsAtMin = {left, bottom};
  State().insetsAtMax = {right, top};
  // Fires even when the insets are unchanged, unlike SetSize.
  State().onResized.Invoke();
}

}  // namespace Screen
}  // namespace Engine
