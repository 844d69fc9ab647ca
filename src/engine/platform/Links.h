#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// Links out of the app and into it.
namespace Links {

// Tells the journal "open_link URL" and hands it to the opener. Anything but an http, https or mailto address is
// refused with a warning.
bool Open(const std::string& url);
// There is none at first, so the driver and the tests open nothing. The window installs OpenWithSystem.
void SetOpener(std::function<void(const std::string& url)> opener);
// Hands the address to xdg-open, and tells OnOpenFailed when that cannot be started or says that it failed: at once,
// or at the start of a later step.
void OpenWithSystem(const std::string& url);
// An address that an opener could not open, as it was given to Open.
Event<const std::string&>& OnOpenFailed();

// The link that the app was started with, or the latest one since; empty when there was none.
const std::string& Incoming();
// For the window and the driver: the first before start-up, the second while the app runs.
void SetLaunchLink(std::string url);
void Receive(std::string url);
Event<const std::string&>& OnReceived();

}  // namespace Links

// The system's clipboard when there is a window, otherwise one of the app's own.
namespace Clipboard {

std::string Read();
void Write(const std::string& text);

}  // namespace Clipboard
}  // namespace Engine
