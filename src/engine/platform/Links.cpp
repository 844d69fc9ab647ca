/*
 * Passes checked links out of the app through a replaceable opener, and remembers and announces
 * the links that come in. Open checks and journals an address before the opener sees it; a failed
 * launch is told through OnOpenFailed and not by Open's result. The clipboard functions choose
 * between SDL and a text of the app's own by whether SDL's video is running.
 */
#include "engine/platform/Links.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Async.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/platform/Web.h"

namespace Engine {
namespace {

std::function<void(const std::string&)> linkOpener;
std::string incomingLink;
std::string ownClipboard;

bool MayOpen(const std::string& url) {
  // The byte is unsigned so that UTF-8 passes: 0xC3 is 195 here, but would be -61 as a signed char
  // and be refused.
  const bool printable = std::ranges::all_of(url, [](unsigned char byte) { return byte > ' '; });
  return printable && (Web::IsWebAddress(url) || url.starts_with("mailto:"));
}

}  // namespace

bool Links::Open(const std::string& url) {
  if (!MayOpen(url)) {
    Log::Warning("Refused to open \"{}\": it is not a web or mail address", url);
    return false;
  }
  Journal::Record(Journal::Kind::Event, "open_link " + url);
  if (linkOpener) linkOpener(url);
  return true;
}

void Links::SetOpener(std::function<void(const std::string&)> opener) { linkOpener = std::move(opener); }

// Unlike SDL_OpenURL, which answers success whatever became of xdg-open. A browser that it starts may keep it waiting
// until the browser is closed, so it is waited for on a thread of its own.
void Links::OpenWithSystem(const std::string& url) {
  std::string program = "xdg-open", address = url;
  std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns its error number and need not set errno, hence strerror(error).
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("Cannot open {}: xdg-open cannot be started ({})", url, std::strerror(error));
    return OnOpenFailed().Invoke(url);
  }
  Background::Run([child, url] {
    int status = 0;
    // A signal may interrupt the wait, which then starts again. Waiting also lets the system
    // forget the ended child.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    // Post takes the listeners off the waiting thread. An exit code of 3 is reported as 3, and an
    // end by a signal as -1.
    Background::Post([url, answer = WIFEXITED(status) ? WEXITSTATUS(status) : -1] {
      Log::Warning("Cannot open {}: xdg-open answered {}", url, answer);
      OnOpenFailed().Invoke(url);
    });
  });
}

Event<const std::string&>& Links::OnOpenFailed() {
  static auto& event = *new Event<const std::string&>;
  return event;
}

const std::string& Links::Incoming() { return incomingLink; }
void Links::SetLaunchLink(std::string url) { incomingLink = std::move(url); }

void Links::Receive(std::string url) {
  // Stored before the listeners run, so that one that asks Incoming gets this link.
  incomingLink = url;
  OnReceived().Invoke(url);
}

Event<const std::string&>& Links::OnReceived() {
  static auto& event = *new Event<const std::string&>;
  return event;
}

std::string Clipboard::Read() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::Write(const std::string& text) {
  ownClipboard = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
