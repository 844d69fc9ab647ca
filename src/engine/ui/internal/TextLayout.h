#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/text/Fonts.h"

namespace Engine::Internal {

class FontFile;

// A text as shaped glyphs in lines. Lengths are in font sizes, so one layout serves every size and screen.
class TextLayout {
 public:
  struct Glyph {
    unsigned id;
    Vec2 offset;  // from the left end of its character's baseline
  };

  // In reading order. Where several share glyphs, the first holds them all.
  struct Character {
    char32_t code = 0;
    int offset = 0;  // in the source, in bytes
    Typeface typeface = Typeface::Regular;
    std::optional<Color> color;
    const FontFile* font = nullptr;
    int level = 0;  // odd runs right to left
    int firstGlyph = 0, glyphCount = 0;
    float advance = 0;
    float x = 0;  // from the left of its line
  };

  struct Line {
    int begin = 0, end = 0;  // characters
    int offset = 0;          // in the source, in bytes
    float width = 0;         // without trailing blanks
    bool rightToLeft = false;
  };

  TextLayout(std::string_view text, Typeface typeface, bool markup);

  // With no wrapping.
  float NaturalWidth() const { return naturalWidth; }
  // Free when the width is that of the last call. There is always at least one line.
  const std::vector<Line>& Wrap(float width);

  const std::vector<Line>& Lines() const { return lines; }
  float WidestLine() const;
  // Whether a word was too long for a line of its own.
  bool SplitsAWord() const { return splitsAWord; }
  std::span<const Character> CharactersOf(const Line& line) const;
  std::span<const Glyph> GlyphsOf(const Character& character) const;

 private:
  void ChooseFonts();
  void ResolveDirections(Line& paragraph);
  void Shape(const Line& paragraph);
  void ShapeRun(std::span<const std::uint32_t> context, int paragraphBegin, int begin, int end);
  int FindBreak(int begin, int end, float width);
  void AddLine(const Line& paragraph, int begin, int end);

  std::vector<Character> characters;
  std::vector<Glyph> glyphs;
  std::vector<Line> paragraphs, lines;
  float naturalWidth = 0;
  std::optional<float> wrappedTo;
  bool splitsAWord = false;
};

}  // namespace Engine::Internal
