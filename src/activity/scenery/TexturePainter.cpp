/*
 * Paints on a copy of the texture's pixels and uploads the whole copy once per stroke. A stroke
 * runs from the previous brush position to the new one, which then becomes the start of the next,
 * so SetBrushPosition must come first when a finger lands somewhere new.
 */
#include "activity/scenery/TexturePainter.h"

namespace KanvoVesko::Effects {

TexturePainter::TexturePainter(TexturePtr texture, Color initialColor)
    : TexturePainter(texture, Bitmap(texture->Width(), texture->Height(), initialColor).pixels) {}

// The member texture is declared before the bitmaps, so it is already set when its size is read;
// target has been moved from by then.
TexturePainter::TexturePainter(TexturePtr target, std::vector<Pixel> initialColors)
    : texture(std::move(target)), clearColors(texture->Width(), texture->Height()) {
  if (initialColors.size() != clearColors.pixels.size()) throw Error("The first picture must be the texture's size");
  clearColors.pixels = std::move(initialColors);
  Clear();
}

void TexturePainter::Clear() {
  textureColors = clearColors;
  ApplyChangedPixels();
}

bool TexturePainter::TryApplyBrush(Vec2 position, Color color, int brushSize) {
  constexpr float ShortestStroke = 0.01f;
  // Reading the texture back keeps whatever has been drawn on it since the last upload.
  textureColors = texture->Pixels();
  // Dabs lie about a pixel apart: a length of 3.5 gives four, at 0, 2/7, 4/7 and 6/7 of the way.
  // The minimum of 1 avoids dividing by zero when the brush has not moved.
  const float length = Distance(previousPosition, position), steps = length < ShortestStroke ? 1 : length;
  bool changed = false;
  for (int i = 0; i <= steps; ++i) {
    changed |= MarkPixelsToColor(Lerp(previousPosition, position, i / steps), Pixel::From(color), brushSize);
  }
  ApplyChangedPixels();
  previousPosition = position;
  return changed;
}

bool TexturePainter::MarkPixelsToColor(Vec2 center, Pixel color, int radius) {
  const int centreX = TruncateToInt(center.x), centreY = TruncateToInt(center.y);
  bool changed = false;
  for (int x = -radius; x <= radius; ++x) {
    for (int y = -radius; y <= radius; ++y) {
      // A radius of 0 marks one pixel, and a radius of 1 marks five, in a cross.
      if (x * x + y * y <= radius * radius) changed |= MarkPixelToChange(centreX + x, centreY + y, color);
    }
  }
  return changed;
}

bool TexturePainter::MarkPixelToChange(int x, int y, Pixel color) {
  if (x < 0 || y < 0 || x >= textureColors.width || y >= textureColors.height) return false;
  if (!ShouldChangePixelColor(textureColors.At(x, y), color)) return false;
  textureColors.At(x, y) = color;
  return true;
}

}  // namespace KanvoVesko::Effects
