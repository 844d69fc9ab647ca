/*
 * Turns a text into positioned glyphs: tags are read into characters, each character gets a font,
 * and each paragraph gets its directions from FriBidi and its glyphs from HarfBuzz. All that
 * happens once, in the constructor. Wrapping then only divides the shaped characters into lines
 * and sets their x, so it can be repeated for another width without shaping again. The steps
 * depend on their order, as runs are split by font and level, and lines are broken by the advances
 * that shaping gives.
 */
#include "engine/ui/internal/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <charconv>
#include <memory>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/formats/Texts.h"
#include "engine/ui/internal/FontFile.h"

namespace Engine::Internal {
namespace {

using Character = TextLayout::Character;

constexpr char32_t ZeroWidthSpace = 0x200b;
constexpr float TabWidth = 1.2f;
constexpr float WrapTolerance = 0.002f;  // a text that was measured to fit must fit after rounding

// Three or four digits fill one channel each, so f is 15 / 15 = 1; six or eight go in pairs, so 80
// is 128 / 255, about 0.5. Without digits for alpha it stays 1. Each number must end exactly at
// the end of its channel, which rejects anything that is not a hexadecimal digit.
std::optional<Color> ParseColor(std::string_view digits) {
  const int count = CountOf(digits), perChannel = count <= 4 ? 1 : 2;
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  float channels[] = {1, 1, 1, 1};
  for (int i = 0; i < count / perChannel; ++i) {
    unsigned value = 0;
    const char* first = digits.data() + i * perChannel;
    if (std::from_chars(first, first + perChannel, value, 16).ptr != first + perChannel) return std::nullopt;
    channels[i] = static_cast<float>(value) / (perChannel == 1 ? 15 : 255);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The tags that are open at some point of a text.
struct Style {
  // The length of the tag that `text` starts with, or 0.
  std::size_t ReadTag(std::string_view text) {
    constexpr std::string_view ColorTag = "<color=#";
    // Eight digits and the closing bracket.
    constexpr std::size_t LongestTag = ColorTag.size() + 9;
    if (!text.starts_with('<')) return 0;
    // With no '>' in reach, npos + 1 is 0 and the tag is empty, which ends in the last branch. The
    // limit keeps a lone '<' from causing a search through the rest of the text.
    const std::string_view tag = text.substr(0, text.substr(0, LongestTag).find('>') + 1);
    if (tag == "<b>") {
      ++boldDepth;
    } else if (tag == "</b>" && boldDepth > 0) {
      --boldDepth;
    } else if (tag == "</color>" && !colors.empty()) {
      colors.pop_back();
    } else if (tag.starts_with(ColorTag)) {
      const auto color = ParseColor(tag.substr(ColorTag.size(), tag.size() - ColorTag.size() - 1));
      if (!color) return 0;
      colors.push_back(*color);
    } else {
      // An unknown tag, or a closing tag with nothing open, is no tag: its characters are shown as
      // they stand.
      return 0;
    }
    return tag.size();
  }

  // A depth and not a flag, so that in "<b><b>x</b>y</b>" the y is still bold.
  int boldDepth = 0;
  std::vector<Color> colors;
};

// Tags leave no character behind, but the offsets still count their bytes, so they can be used in
// the source text.
std::vector<Character> Read(std::string_view text, Typeface typeface, bool markup) {
  std::vector<Character> characters;
  Style style;
  for (std::size_t offset = 0; offset < text.size();) {
    if (const std::size_t length = markup ? style.ReadTag(text.substr(offset)) : 0) {
      offset += length;
      continue;
    }
    Character character{.offset = static_cast<int>(offset), .typeface = style.boldDepth ? Typeface::Bold : typeface};
    // NextCharacter moves `offset` on, so the character's own offset has to be taken before this.
    character.code = Texts::NextCharacter(text, offset);
    if (!style.colors.empty()) character.color = style.colors.back();
    characters.push_back(character);
  }
  return characters;
}

bool IsBlank(char32_t code) { return code == ' ' || code == '\t' || code == '\r' || code == ZeroWidthSpace; }

hb_unicode_general_category_t CategoryOf(char32_t code) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

// Format characters, such as joiners and direction marks, count as invisible too. None of these
// may bring in another font or show as a white square.
bool IsInvisible(char32_t code) {
  return IsBlank(code) || code == '\n' || CategoryOf(code) == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

bool CanBreakAfter(char32_t code) { return IsBlank(code) || code == '-' || code == U'–' || code == U'—'; }

// Reverses each stretch of a level or above, from the deepest level up to 1.
void OrderVisually(std::vector<Character*>& line) {
  int deepest = 0;
  for (const Character* character : line) deepest = std::max(deepest, character->level);
  // With a at level 0, B and C at 1, and the digits 1 and 2 at 2, the line a B C 1 2 first becomes
  // a B C 2 1 and then a 1 2 C B: the digits are turned twice and read forwards again.
  for (int level = deepest; level > 0; --level) {
    const auto isInside = [&](const Character* character) { return character->level >= level; };
    for (auto begin = line.begin(); (begin = std::find_if(begin, line.end(), isInside)) != line.end();) {
      const auto end = std::find_if_not(begin, line.end(), isInside);
      std::reverse(std::exchange(begin, end), end);
    }
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Typeface typeface, bool markup)
    : characters(Read(text, typeface, markup)) {
  ChooseFonts();
  Line paragraph;
  // The loop goes one step past the last character to close the last paragraph, so an empty text
  // has one empty paragraph and a final newline adds another. The newline itself belongs to no
  // paragraph: "a\nb" gives 0..1 and 2..3.
  for (int i = 0; i <= CountOf(characters); ++i) {
    if (i < CountOf(characters) && characters[i].code != '\n') continue;
    paragraph.end = i;
    ResolveDirections(paragraph);
    Shape(paragraph);
    paragraphs.push_back(paragraph);
    if (i < CountOf(characters)) paragraph = {.begin = i + 1, .offset = characters[i].offset + 1};
  }
  // `wrappedTo` is still empty here, so Wrap does not compare with a natural width that is not yet
  // known.
  Wrap(Infinity);
  naturalWidth = WidestLine();
}

void TextLayout::ChooseFonts() {
  const FontFile* previous = nullptr;
  for (Character& character : characters) {
    // Marks and joiners have to be shaped together with their letter.
    const bool isMark = CategoryOf(character.code) == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
    // A space keeps the font before it, so words in one font stay in one run.
    if (previous && (IsInvisible(character.code) || (isMark && previous->Has(character.code)))) {
      character.font = previous;
      continue;
    }
    character.font = FontFile::Find(character.typeface, IsInvisible(character.code) ? ' ' : character.code);
    // The code itself is replaced, so that shaping sees the square too. If no font has even that,
    // the font stays null, and Shape passes over the character, leaving it without glyphs or
    // advance.
    if (!character.font) character.font = FontFile::Find(character.typeface, character.code = FontFile::WhiteSquare);
    previous = character.font;
  }
}

void TextLayout::ResolveDirections(Line& paragraph) {
  const int count = paragraph.end - paragraph.begin;
  if (count == 0) return;
  std::vector<FriBidiChar> codes;
  for (const Character& character : CharactersOf(paragraph)) codes.push_back(character.code);
  std::vector<FriBidiCharType> types(count);
  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count);
  // Neutral at first, so the first strongly directed character decides the direction of the
  // paragraph.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(codes.data(), count, types.data());
  fribidi_get_bracket_types(codes.data(), count, types.data(), brackets.data());
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) {
    throw Error("The directions of a text could not be resolved.");
  }
  paragraph.rightToLeft = FRIBIDI_IS_RTL(direction);
  for (int i = 0; i < count; ++i) characters[paragraph.begin + i].level = levels[i];
}

// The context has exactly one entry for each character of the paragraph, so that a place in it is
// also a place in the paragraph. Tabs and carriage returns are replaced one for one to keep it so.
void TextLayout::Shape(const Line& paragraph) {
  std::vector<std::uint32_t> context;
  for (const Character& character : CharactersOf(paragraph)) {
    context.push_back(character.code == '\t' ? U' ' : character.code == '\r' ? ZeroWidthSpace : character.code);
  }
  for (int begin = paragraph.begin, end = begin; begin < paragraph.end; begin = end) {
    const Character& first = characters[begin];
    while (end < paragraph.end && characters[end].font == first.font && characters[end].level == first.level) ++end;
    if (first.font) ShapeRun(context, paragraph.begin, begin, end);
  }
}

void TextLayout::ShapeRun(std::span<const std::uint32_t> context, int paragraphBegin, int begin, int end) {
  // Optional ligatures would leave no place for a caret, or a change of colour, between their letters.
  constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  const FontFile& font = *characters[begin].font;
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // HarfBuzz is given the whole paragraph but shapes only the run, so letters at the edge of a run
  // can still join by their neighbours. Its clusters count from the start of the context: in a
  // paragraph that begins at 10, cluster 2 is character 12.
  hb_buffer_add_utf32(buffer.get(), context.data(), CountOf(context), begin - paragraphBegin, end - begin);
  hb_buffer_set_direction(buffer.get(), characters[begin].level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Direction and language are set before the guess, which fills in only what is missing, here the
  // script. Otherwise the language would come from the locale of the process.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.Shaper(), buffer.get(), &NoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    Character& character = characters[paragraphBegin + infos[i].cluster];
    // The glyphs of a cluster come one after another, so a first index and a count are enough.
    // Characters merged into another's cluster keep no glyphs and an advance of 0.
    if (character.glyphCount++ == 0) character.firstGlyph = CountOf(glyphs);
    const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * font.Scale();
    // The advance so far places each further glyph of a character after the one before it.
    glyphs.push_back({infos[i].codepoint, offset + Vec2(character.advance, 0)});
    character.advance += character.code == '\t' ? TabWidth : static_cast<float>(positions[i].x_advance) * font.Scale();
  }
}

const std::vector<TextLayout::Line>& TextLayout::Wrap(float width) {
  // Every width from the natural one up gives the same lines, so all of them become Infinity: with
  // a natural width of 8, going from 9 to 12 costs nothing.
  if (wrappedTo && width >= naturalWidth) width = Infinity;
  if (std::exchange(wrappedTo, width) == width) return lines;
  lines.clear();
  splitsAWord = false;
  for (const Line& paragraph : paragraphs) {
    int begin = paragraph.begin;
    // The body runs at least once, so an empty paragraph still gets its line.
    do {
      const int end = FindBreak(begin, paragraph.end, width + WrapTolerance);
      AddLine(paragraph, std::exchange(begin, end), end);
    } while (begin < paragraph.end);
  }
  return lines;
}

// With six characters "ab cde" of 0.5 each and a width of 1.5, the blank ends at 1.5 and sets the
// last chance to 3; c reaches 2.0, so the line ends at 3. Blanks never cause a break, and neither
// do characters without an advance, which would be torn from their letter.
int TextLayout::FindBreak(int begin, int end, float width) {
  int lastChance = begin;
  float used = 0;
  for (int i = begin; i < end; ++i) {
    const Character& character = characters[i];
    used += character.advance;
    // `i > begin` puts at least one character on each line, however narrow, without which Wrap
    // would never end.
    if (used > width && i > begin && character.advance > 0 && !IsBlank(character.code)) {
      splitsAWord |= lastChance == begin;
      return lastChance > begin ? lastChance : i;
    }
    if (CanBreakAfter(character.code)) lastChance = i + 1;
  }
  return end;
}

void TextLayout::AddLine(const Line& paragraph, int begin, int end) {
  // The first line takes the paragraph's offset, since an empty paragraph has no character at
  // `begin` to ask.
  Line line{begin, end, begin == paragraph.begin ? paragraph.offset : characters[begin].offset, 0,
            paragraph.rightToLeft};
  int inked = end;
  while (inked > begin && IsBlank(characters[inked - 1].code)) --inked;

  std::vector<Character*> visual;
  for (int i = begin; i < inked; ++i) visual.push_back(&characters[i]);
  OrderVisually(visual);
  // Each character starts at the width so far, which then grows by its advance.
  for (Character* character : visual) character->x = std::exchange(line.width, line.width + character->advance);

  // Trailing blanks hang outside the end of the line.
  float hang = 0;
  for (int i = inked; i < end; ++i) {
    hang += characters[i].advance;
    // After a line of width 3, two blanks of 0.25 stand at 3 and 3.25; in a right-to-left line
    // they stand at -0.25 and -0.5. The line's width leaves them out.
    characters[i].x = line.rightToLeft ? -hang : line.width + hang - characters[i].advance;
  }
  lines.push_back(line);
}

// Needs at least one line, which Wrap in the constructor has seen to.
float TextLayout::WidestLine() const { return std::ranges::max(lines, {}, &Line::width).width; }

std::span<const Character> TextLayout::CharactersOf(const Line& line) const {
  return std::span(characters).subspan(line.begin, line.end - line.begin);
}

std::span<const TextLayout::Glyph> TextLayout::GlyphsOf(const Character& character) const {
  return std::span(glyphs).subspan(character.firstGlyph, character.glyphCount);
}

}  // namespace Engine::Internal
