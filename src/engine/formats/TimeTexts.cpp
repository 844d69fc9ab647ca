#include "engine/formats/TimeTexts.h"

#include <fmt/format.h>

#include <climits>
#include <map>

#include "engine/formats/Texts.h"

namespace Engine::TimeTexts {
namespace {

using namespace std::chrono;

constexpr int FirstShortYear = 1950;

// The field that the pattern begins with, or else its first character.
std::string_view TakeToken(std::string_view& pattern) {
  std::size_t length = 1;
  for (std::string_view field : {"yyyy", "yy", "MM", "dd", "HH", "hh", "mm", "ss", "fff", "tt"}) {
    if (pattern.starts_with(field)) length = std::max(length, field.size());
  }
  const std::string_view token = pattern.substr(0, length);
  pattern.remove_prefix(length);
  return token;
}

std::optional<int> Digits(std::string_view text, int limit = INT_MAX) {
  if (text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  const auto number = Texts::ParseInt(text);
  return number && *number < limit ? number : std::nullopt;
}

// Removes what follows the last ".", and the dot; none when there is no dot.
std::optional<std::string> TakeAfterDot(std::string& text) {
  const std::size_t dot = text.rfind('.');
  if (dot == text.npos) return std::nullopt;
  const std::string rest = text.substr(dot + 1);
  text.resize(dot);
  return rest;
}

std::optional<milliseconds> ParsePositiveSpan(std::string_view text) {
  std::vector<std::string> parts = Texts::Split(text, ':');
  if (parts.size() == 1) parts = {parts[0] + ".0", "0"};
  if (parts.size() > 3) return std::nullopt;
  parts.resize(3, "0");

  const auto hoursAfterDays = TakeAfterDot(parts[0]);
  const std::string fraction = TakeAfterDot(parts[2]).value_or("0");
  const auto day = Digits(hoursAfterDays ? parts[0] : "0");
  const auto hour = Digits(hoursAfterDays.value_or(parts[0]), 24);
  const auto minute = Digits(parts[1], 60), second = Digits(parts[2], 60);
  if (!day || !hour || !minute || !second || !Digits(fraction)) return std::nullopt;
  return days(*day) + hours(*hour) + minutes(*minute) + seconds(*second) +
         milliseconds(*Digits((fraction + "00").substr(0, 3)));
}

}  // namespace

std::string FormatDate(Clock::LocalTime time, std::string_view pattern) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  const std::map<std::string_view, long> fields{
      {"yyyy", int(date.year())},      {"yy", int(date.year()) % 100},  {"MM", unsigned(date.month())},
      {"dd", unsigned(date.day())},    {"HH", clock.hours().count()},   {"hh", make12(clock.hours()).count()},
      {"mm", clock.minutes().count()}, {"ss", clock.seconds().count()}, {"fff", clock.subseconds().count()}};
  std::string text;
  while (!pattern.empty()) {
    const std::string_view token = TakeToken(pattern);
    if (fields.contains(token)) {
      text += fmt::format("{:0{}}", fields.at(token), token.size());
    } else {
      text += token != "tt" ? token : is_am(clock.hours()) ? "AM" : "PM";
    }
  }
  return text;
}

std::string FormatDate(Clock::UtcTime time, std::string_view pattern) {
  return FormatDate(Clock::LocalTime(time.time_since_epoch()), pattern);
}

std::optional<Clock::LocalTime> ParseDate(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  std::map<std::string_view, int> fields{{"yyyy", 1970}, {"MM", 1}, {"dd", 1}};
  while (!pattern.empty()) {
    const std::string_view token = TakeToken(pattern);
    const std::string_view given = text.substr(0, token.size());
    text.remove_prefix(token.size());
    if (token.size() == 1 && given == token) continue;
    const auto number = Digits(given);
    if (token.size() == 1 || token == "hh" || token == "tt" || !number) return std::nullopt;
    fields[token] = *number;
  }
  if (fields.contains("yy")) fields["yyyy"] = FirstShortYear + (fields["yy"] + 100 - FirstShortYear % 100) % 100;
  const year_month_day date = year(fields["yyyy"]) / fields["MM"] / fields["dd"];
  if (!date.ok() || fields["HH"] > 23 || fields["mm"] > 59 || fields["ss"] > 59) return std::nullopt;
  return local_days(date) + hours(fields["HH"]) + minutes(fields["mm"]) + seconds(fields["ss"]) +
         milliseconds(fields["fff"]);
}

std::string FormatSpan(milliseconds span) {
  const milliseconds length = abs(span);
  std::string text = span < 0ms ? "-" : "";
  if (length >= days(1)) text += fmt::format("{}.", floor<days>(length).count());
  return text + FormatDate(Clock::LocalTime(length % days(1)), length % 1s == 0ms ? "HH:mm:ss" : "HH:mm:ss.fff");
}

std::optional<milliseconds> ParseSpan(std::string_view text) {
  const std::string trimmed = Texts::Trim(text);
  const bool negative = trimmed.starts_with('-');
  const auto span = ParsePositiveSpan(trimmed.substr(negative));
  return span && negative ? -*span : span;
}

}  // namespace Engine::TimeTexts
