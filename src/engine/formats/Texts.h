#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them depends on the user's locale.
namespace Engine::Texts {

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
// Keeps empty pieces: n separators give n + 1.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of blanks.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view old, std::string_view replacement);
bool Contains(std::string_view text, std::string_view part);

// In any script.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool IsLetterOrDigit(char32_t character);

// A byte that is not UTF-8 becomes U+FFFD. The first reads at `offset`, and moves it past the character.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);
std::string FirstCharacters(std::string_view text, std::size_t count);

// The whole text must be the value, but for blanks around it and a leading "+". Numbers are finite and in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Engine::Texts
