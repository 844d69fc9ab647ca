#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/platform/Web.h"

namespace Engine {
namespace {

std::function<void(const std::string&)> linkOpener;
std::string incomingLink;
std::string ownClipboard;

bool MayOpen(const std::string& url) {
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

void Links::OpenWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

const std::string& Links::Incoming() { return incomingLink; }
void Links::SetLaunchLink(std::string url) { incomingLink = std::move(url); }

void Links::Receive(std::string url) {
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
