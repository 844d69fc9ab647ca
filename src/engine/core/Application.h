#pragma once

#include "engine/core/Event.h"
#include "engine/math/Shapes.h"

namespace Engine {

// The app's standing with the system. The window or the driver sets it; components hear of it through their hooks.
namespace Application {

bool HasFocus();
void SetFocus(bool focused);
bool IsPaused();
void SetPaused(bool paused);

// Asks whoever runs the steps to stop, and tells the journal "quit".
void RequestQuit();
bool IsQuitRequested();
// Runs the quit hooks, destroys every node, and waits briefly for other threads.
void Shutdown();
bool IsQuitting();

// For engine modules. Each fires after the components' hooks; the last after their destruction too.
Event<bool>& OnFocusChanged();
Event<bool>& OnPauseChanged();
Event<>& OnShutdown();

}  // namespace Application

// The surface that the app is shown on, in pixels from the bottom left. It exists without a window too.
namespace Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();
void SetSize(int width, int height);
Event<>& OnResized();

float Dpi();
void SetDpi(float dpi);

// What notches and rounded corners leave free.
Rect SafeArea();
void SetSafeInsets(float left, float bottom, float right, float top);

}  // namespace Screen
}  // namespace Engine
