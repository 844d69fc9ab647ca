/*
 * Builds one coloured log line from a message and its call site, and hands it to the engine's log.
 * The three public functions differ only in level and default colour.
 */
#include "foundation/app/ColorLogger.h"

#include <filesystem>

#include "foundation/Prelude.h"

namespace KanvoVesko::ColorLogger {
namespace {

// Indexed by the value of Color, so both lists must keep the same order: Orange is 17, and so is
// "orange".
constexpr std::array ColorNames{"red",    "grey",     "yellow",  "white",  "blue",      "black",  "brown",
                                "cyan",   "darkblue", "fuchsia", "green",  "lightblue", "lime",   "magenta",
                                "maroon", "navy",     "olive",   "orange", "purple",    "silver", "teal"};

// "void Outer::Class::Member(int)" gives "Member", as does a lambda inside it.
std::string_view MemberName(std::string_view signature) {
  constexpr std::string_view Unnamed = "(anonymous namespace)";
  std::size_t parameters = signature.find('(');
  // In "void (anonymous namespace)::Run(int)" the first bracket belongs to the namespace and is
  // skipped, so the name ends at the second.
  while (parameters != signature.npos && signature.substr(parameters).starts_with(Unnamed)) {
    parameters = signature.find('(', parameters + 1);
  }
  const std::string_view qualified = signature.substr(0, parameters);
  // Without any separator the search gives npos, and adding 1 wraps it to 0, which keeps the whole
  // text.
  return qualified.substr(qualified.find_last_of(": *&") + 1);
}

void Write(LogLevel level, std::string_view message, Color color, const CallSite& site) {
  const std::string file = std::filesystem::path(site.file_name()).stem();
  Engine::Log::Write(level, fmt::format("<color={}>[{}::{}] {}</color>", ColorNames.at(static_cast<int>(color)), file,
                                        MemberName(site.function_name()), message));
}

}  // namespace

void Log(std::string_view message, Color color, CallSite site) { Write(LogLevel::Info, message, color, site); }

void LogWarning(std::string_view message, Color color, CallSite site) {
  Write(LogLevel::Warning, message, color, site);
}

void LogError(std::string_view message, Color color, CallSite site) { Write(LogLevel::Error, message, color, site); }

}  // namespace KanvoVesko::ColorLogger
