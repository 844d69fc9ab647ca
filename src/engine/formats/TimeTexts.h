#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

// Dates and time spans as text, the same in every locale.
namespace Engine::TimeTexts {

// In a pattern yyyy, yy, MM, dd, HH, hh (1-12), mm, ss and fff are zero-padded fields and tt is "AM" or "PM"; any other
// character stands for itself.
std::string FormatDate(Clock::LocalTime time, std::string_view pattern);
std::string FormatDate(Clock::UtcTime time, std::string_view pattern);
// The text must fit the pattern exactly and name a real date. yy is 1950..2049; hh and tt cannot be read.
std::optional<Clock::LocalTime> ParseDate(std::string_view text, std::string_view pattern);

// "[-][d.]hh:mm:ss[.fff]"
std::string FormatSpan(std::chrono::milliseconds span);
// Also reads "hh:mm" and a bare number of days.
std::optional<std::chrono::milliseconds> ParseSpan(std::string_view text);

}  // namespace Engine::TimeTexts
