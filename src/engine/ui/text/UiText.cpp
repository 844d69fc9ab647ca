/*
 * Lays out, paints and hit-tests a block of text, and keeps translated texts up to date. The
 * shaped layout is made on demand, measured in font sizes and kept until a setting changes, so
 * trying another size only wraps it again. Measuring for the parent's layout and fitting to the
 * rectangle wrap the same layout object, so whatever reads its lines calls FitToRect first.
 * LineOrigin then places each line, and painting, caret and hit test all build on it.
 */
#include "engine/ui/text/UiText.h"

#include "engine/assets/Translations.h"
#include "engine/core/Lists.h"
#include "engine/formats/Texts.h"
#include "engine/ui/graphics/UiPainter.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"

namespace Engine {
namespace {

using Internal::TextLayout;
namespace GlyphAtlas = Internal::GlyphAtlas;

// In font sizes. Capitals are centred on their line.
constexpr float CapitalHeight = 0.7f;
constexpr float CaretHeight = 1.1f;
constexpr float ShrinkStep = 0.95f;
// Above this size in pixels, nobody sees a glyph move by a part of a pixel.
constexpr float MaxPhasedSize = 48;

// The share of the spare width that goes to the left of a line: 0 sets it at the left, 1 at the
// right. Start in a right-to-left line gives 1, as does End in a left-to-right one.
float Leaning(TextAlign align, bool rightToLeft) {
  if (align == TextAlign::Centre) return 0.5f;
  return align == TextAlign::Right || align == (rightToLeft ? TextAlign::Start : TextAlign::End) ? 1 : 0;
}

// Odd levels run from right to left, so there the leading edge is the right one: at x 2 with
// advance 0.5, it is 2.5 and the trailing edge 2.
float EdgeOf(const TextLayout::Character& character, bool trailing) {
  return character.x + ((character.level % 2 == 1) != trailing ? character.advance : 0);
}

// Text at rest is rendered for the very pixels it lands on. Text that is turning or growing is scaled down from the
// next of a few sizes, so that an animation does not fill the atlas.
void PaintLine(UiPainter& painter, const TextLayout& layout, const TextLayout::Line& line, Vec2 origin, float size,
               Color color) {
  const float wanted = size * painter.PixelsPerUnit();
  const bool exact = painter.IsAtRest() && wanted <= GlyphAtlas::MaxPixelSize;
  // Rounds up to the next power of the square root of two: 30 pixels become 32, and 33 become
  // about 45.3.
  const float stepped = std::min(std::exp2(std::ceil(2 * std::log2(wanted)) / 2), GlyphAtlas::MaxPixelSize);
  const float pixelSize = exact ? wanted : stepped, unitsPerPixel = size / pixelSize;
  const float phases = pixelSize <= MaxPhasedSize ? GlyphAtlas::Phases : 1;
  if (exact) origin = painter.SnapToPixel(origin);

  for (const TextLayout::Character& character : layout.CharactersOf(line)) {
    const Color ink = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
    for (const TextLayout::Glyph& glyph : layout.GlyphsOf(character)) {
      Vec2 pen = (Vec2(character.x, 0) + glyph.offset) * pixelSize;
      int phase = 0;
      if (exact) {
        // Splits the pen's place into a whole pixel and a phase. With 4 phases, 10.3 gives 41
        // steps, so pixel 10 and phase 1; 10.9 gives 44 steps, so pixel 11 and phase 0.
        const float steps = Round(pen.x * phases);
        pen = {std::floor(steps / phases), Round(pen.y)};
        phase = RoundToInt(steps - pen.x * phases);
      }
      const Internal::GlyphPicture& picture = GlyphAtlas::Get(*character.font, glyph.id, pixelSize, phase);
      if (!picture.page) continue;
      const Vec2 corner = origin + (pen + picture.area.Min()) * unitsPerPixel;
      painter.Use(picture.page);
      painter.Quad(Rect::FromCorners(corner, corner + picture.area.Size() * unitsPerPixel), picture.uv, ink);
    }
  }
}

}  // namespace

// Defined here because TextLayout is incomplete in the header, where the unique_ptr to it could
// not be destroyed.
UiText::UiText() = default;
UiText::~UiText() = default;

void UiText::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Invalidate();
}

// Shape and fit both depend on the settings, so both go. Without the reset of `fittedTo`, an
// unchanged rectangle would keep the old size.
void UiText::Invalidate() {
  layout.reset();
  fittedTo.reset();
  UiLayouts::Invalidate(GetNode());
}

TextLayout& UiText::Shaped() {
  if (!layout) layout = std::make_unique<TextLayout>(text, typeface, markup);
  return *layout;
}

float UiText::HeightAt(float width, float size) {
  // The layout counts in font sizes, so the width is divided by the size: 360 units at size 36
  // wrap at 10.
  return static_cast<float>(Shaped().Wrap(wrap ? width / size : Infinity).size()) * lineHeight * size;
}

float UiText::PreferredWidth() { return Shaped().NaturalWidth() * fontSize; }

float UiText::PreferredHeight(float width) { return HeightAt(width, fontSize); }

void UiText::FitToRect() {
  constexpr float Slack = 0.5f;
  const Vec2 room = GetRect()->Size();
  const auto fits = [&] {
    // HeightAt has to come first, since it does the wrapping that the other two tests look at.
    return HeightAt(room.x, shownSize) <= room.y + Slack && !layout->SplitsAWord() &&
           layout->WidestLine() * shownSize <= room.x + Slack;
  };
  if (std::exchange(fittedTo, room) != room) {
    shownSize = fontSize;
    while (minFontSize > 0 && shownSize > minFontSize && !fits()) {
      // From 36 with a minimum of 30, this tries 36, 34.2, 32.49 and about 30.87, then settles on
      // 30 whether that fits or not.
      shownSize = std::max(shownSize * ShrinkStep, minFontSize);
    }
  }
  // Wraps again even when the size is settled, because PreferredHeight may have wrapped the shared
  // layout for another width since.
  HeightAt(room.x, shownSize);
}

Vec2 UiText::LineOrigin(int index) {
  const Ref<UiRect> rect = GetRect();
  const Rect area = rect->LocalRect();
  const TextLayout::Line& line = layout->Lines().at(index);
  const bool fromRight = rect->HasSetDirection() ? rect->IsMirrored() : line.rightToLeft;
  const float pitch = lineHeight * shownSize, height = pitch * static_cast<float>(layout->Lines().size());
  // With 100 units of height, 40 of text and a verticalAlign of 0.5, the text begins 30 below the
  // upper edge.
  const float top = area.Max().y - (area.height - height) * (1 - verticalAlign);
  return {area.x + (area.width - line.width * shownSize) * Leaning(align, fromRight),
          top - pitch * (static_cast<float>(index) + 0.5f) - CapitalHeight * shownSize / 2};
}

std::vector<int> UiText::LineStarts() {
  if (text.empty()) return {};
  FitToRect();
  std::vector<int> starts;
  for (const TextLayout::Line& line : layout->Lines()) starts.push_back(line.offset);
  return starts;
}

Rect UiText::CaretAt(int offset) {
  FitToRect();
  // The last line that begins at or before the offset, so an offset where a line begins belongs to
  // that line and not to the end of the one before.
  int index = CountOf(layout->Lines()) - 1;
  while (index > 0 && layout->Lines()[index].offset > offset) --index;

  float x = 0;
  const auto characters = layout->CharactersOf(layout->Lines()[index]);
  if (!characters.empty()) x = EdgeOf(characters.front(), false);
  for (const TextLayout::Character& character : characters) {
    if (character.offset < offset) x = EdgeOf(character, true);
  }
  // The foot lies 0.2 font sizes below the baseline and the top 0.9 above it, which centres the
  // caret on the capitals.
  const Vec2 foot = LineOrigin(index) + Vec2(x, (CapitalHeight - CaretHeight) / 2) * shownSize;
  return {foot.x, foot.y, 0, CaretHeight * shownSize};
}

int UiText::OffsetAt(Vec2 localPoint) {
  FitToRect();
  // Undoes the vertical part of LineOrigin to find the top of the first line. Points above or
  // below the text are clamped to the first or last line.
  const float top = LineOrigin(0).y + (CapitalHeight + lineHeight) * shownSize / 2;
  const int index =
      ClampInt(FloorToInt((top - localPoint.y) / (lineHeight * shownSize)), 0, CountOf(layout->Lines()) - 1);
  const float x = (localPoint.x - LineOrigin(index).x) / shownSize;

  int nearest = layout->Lines()[index].offset;
  float nearestDistance = Infinity;
  for (const TextLayout::Character& character : layout->CharactersOf(layout->Lines()[index])) {
    // Offsets count bytes and a character can take several, so the place behind it has to be
    // looked up rather than taken as one more.
    std::size_t after = character.offset;
    Texts::NextCharacter(text, after);
    for (bool trailing : {false, true}) {
      const float distance = std::abs(EdgeOf(character, trailing) - x);
      if (distance > nearestDistance) continue;
      nearestDistance = distance;
      nearest = trailing ? static_cast<int>(after) : character.offset;
    }
  }
  return nearest;
}

void UiText::Paint(UiPainter& painter) {
  // Glyphs are rendered only as they show, and any picture stands for their pages.
  if (painter.IsForPrograms()) {
    painter.Use(DrawList::PictureToCome());
    return painter.Quad(GetRect()->LocalRect(), {0, 0, 1, 1}, color);
  }
  // The size must be above 0 from here on, since widths are divided by it.
  if (text.empty() || color.a <= 0 || fontSize <= 0) return;
  FitToRect();
  for (int index = 0; index < CountOf(layout->Lines()); ++index) {
    const TextLayout::Line& line = layout->Lines()[index];
    const Vec2 origin = LineOrigin(index);
    // Negative insets widen the line's box by one font size on each side, for glyphs that reach
    // beyond it.
    const Rect reach = Insets::All(-shownSize).Shrink({origin.x, origin.y, line.width * shownSize, shownSize});
    if (painter.CanShow(reach)) PaintLine(painter, *layout, line, origin, shownSize, color);
  }
}

void UiTranslation::SetTerm(std::string value) {
  // Before OnCreate the term is only stored, and OnCreate shows it.
  term = std::move(value);
  if (listening) Show();
}

void UiTranslation::OnCreate() {
  Translations::OnLanguageChanged().Add(this, &UiTranslation::Show);
  listening = true;
  Show();
}

void UiTranslation::Show() {
  if (!term.empty()) Get<UiText>()->SetText(Translations::Get(term));
}

}  // namespace Engine
