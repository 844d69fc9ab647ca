#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Quicksand, with Noto for the characters that it lacks.
enum class Typeface { Regular, Bold };

namespace Fonts {

// Fallbacks count, and so do line breaks and tabs. Anything else is drawn as a white square.
bool HasCharacter(Typeface typeface, char32_t character);

}  // namespace Fonts

// Texts are UTF-8 everywhere. A byte that is not valid decodes as U+FFFD.
namespace Utf8 {

// The character at `offset`, which moves past it.
char32_t Next(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Utf8
}  // namespace Engine
