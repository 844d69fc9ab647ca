#pragma once

#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

// Finger painting: stamps discs into a texture. Positions and sizes are in its pixels; a size is a radius.
class TexturePainter {
 public:
  TexturePainter(TexturePtr texture, Color initialColor);
  // Throws unless there is one for each pixel.
  TexturePainter(TexturePtr texture, std::vector<Pixel> initialColors);
  virtual ~TexturePainter() = default;

  // Back to the first picture.
  void Clear();
  void SetBrushPosition(Vec2 position) { previousPosition = position; }
  // A dab where the brush is, or a stroke from there. True when any pixel took the colour.
  bool TryApplyBrush(Color color, int brushSize) { return TryApplyBrush(previousPosition, color, brushSize); }
  bool TryApplyBrush(Vec2 position, Color color, int brushSize);
  void ApplyChangedPixels() { texture->SetPixels(textureColors); }

 protected:
  virtual bool ShouldChangePixelColor(Pixel /*currentColor*/, Pixel /*newColor*/) { return true; }

 private:
  bool MarkPixelsToColor(Vec2 center, Pixel color, int radius);
  bool MarkPixelToChange(int x, int y, Pixel color);

  TexturePtr texture;
  Bitmap clearColors, textureColors;
  Vec2 previousPosition;
};

// Where each face lies in an atlas of four by four.
namespace HumanExpression {

inline constexpr Vec3 Smiling{0, 0.75f, 0}, Happy{0.25f, 0.75f, 0}, Laughing{0.5f, 0.75f, 0}, Confused{0.75f, 0.75f, 0};
inline constexpr Vec3 Curious{0, 0.5f, 0}, Shocked{0.25f, 0.5f, 0}, Disappointed{0.5f, 0.5f, 0}, Sad{0.75f, 0.5f, 0};
inline constexpr Vec3 Dizzy{0, 0.25f, 0}, Crying{0.25f, 0.25f, 0}, Unhappy{0.5f, 0.25f, 0}, Huh{0.75f, 0.25f, 0};

}  // namespace HumanExpression
}  // namespace KanvoVesko::Effects
