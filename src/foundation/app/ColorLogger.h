#pragma once

#include <source_location>
#include <string_view>

// Log lines with a colour tag and a "[File::Member]" prefix taken from the call site.
namespace KanvoVesko::ColorLogger {

enum class Color {
  Red,
  Grey,
  Yellow,
  White,
  Blue,
  Black,
  Brown,
  Cyan,
  DarkBlue,
  Fuchsia,
  Green,
  LightBlue,
  Lime,
  Magenta,
  Maroon,
  Navy,
  Olive,
  Orange,
  Purple,
  Silver,
  Teal
};

using CallSite = std::source_location;

void Log(std::string_view message, Color color = Color::Grey, CallSite site = CallSite::current());
void LogWarning(std::string_view message, Color color = Color::Orange, CallSite site = CallSite::current());
void LogError(std::string_view message, Color color = Color::Red, CallSite site = CallSite::current());

}  // namespace KanvoVesko::ColorLogger
