#include "engine/formats/Texts.h"

#include <fmt/format.h>
#include <locale.h>
#include <wctype.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>

namespace Engine::Texts {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";
constexpr char32_t Replacement = 0xfffd;
constexpr wchar_t FirstNonAscii = 0x80, LastCharacter = 0x10ffff;

locale_t Unicode() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

// Has this thread's C library speak UTF-8 for a while.
class UnicodeScope {
 public:
  ~UnicodeScope() { uselocale(previous); }

 private:
  locale_t previous = uselocale(Unicode());
};

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  std::u32string characters = ToCharacters(text);
  for (char32_t& character : characters) character = map(character, Unicode());
  return FromCharacters(characters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string digits = Trim(text);
  const char* end = digits.data() + digits.size();
  const bool plus = digits.starts_with('+') && !digits.starts_with("+-");
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data() + plus, end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string Trim(std::string_view text) {
  if (IsBlank(text)) return {};
  text.remove_prefix(text.find_first_not_of(Blanks));
  return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(Blanks) == text.npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t start, end = 0; (start = text.find_first_not_of(Blanks, end)) != text.npos;) {
    end = text.find_first_of(Blanks, start);
    words.emplace_back(text.substr(start, end - start));
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view old, std::string_view replacement) {
  std::string result;
  for (std::size_t at; !old.empty() && (at = text.find(old)) != text.npos; text.remove_prefix(at + old.size())) {
    result.append(text.substr(0, at)).append(replacement);
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string ToLower(std::string_view text) { return MapCharacters(text, towlower_l); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, towupper_l); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }
bool IsLetterOrDigit(char32_t character) { return iswalnum_l(character, Unicode()); }

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  if (static_cast<unsigned char>(text.at(offset)) < FirstNonAscii) return text[offset++];
  const UnicodeScope scope;
  const std::string_view rest = text.substr(offset);
  std::mbstate_t state{};
  wchar_t character = 0;
  const std::size_t length = std::mbrtowc(&character, rest.data(), rest.size(), &state);
  const bool valid = length <= rest.size() && character <= LastCharacter;
  offset += valid ? length : 1;
  return valid ? character : Replacement;
}

std::u32string ToCharacters(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string FromCharacters(std::u32string_view characters) {
  const UnicodeScope scope;
  std::string text;
  for (char32_t character : characters) {
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    const std::size_t length = std::wcrtomb(bytes, character, &state);
    text += length <= sizeof bytes ? std::string_view(bytes, length) : "\ufffd";
  }
  return text;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  return FromCharacters(ToCharacters(text).substr(0, count));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace Engine::Texts
