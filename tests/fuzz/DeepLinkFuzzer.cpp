/*
 * Parses the fuzzed text alone and behind two link prefixes, and aborts if no link comes back or
 * its base still holds a slash or question mark.
 */
#include "shell/links/DeepLinkSystem.h"

// Any text gives a link, and none throws.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Wenmoor;
  Log::SetConsole(Log::Console::Nothing);
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* start : {"", "vesko://showproduct/", "vesko://opengatedurl/"}) {
    const auto link = Linking::DeepLinkSystem::Instance()->Parse(start + text);
    if (!link || link->Parameters().Base.find_first_of("/?") != std::string::npos) std::abort();
  }
  return 0;
}
