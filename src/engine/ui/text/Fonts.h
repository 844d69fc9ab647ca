#pragma once

namespace Engine {

// Quicksand, with Noto for the characters that it lacks.
enum class Typeface { Regular, Bold };

namespace Fonts {

// Fallbacks count, and so do line breaks and tabs. Anything else is drawn as a white square.
bool HasCharacter(Typeface typeface, char32_t character);

}  // namespace Fonts
}  // namespace Engine
