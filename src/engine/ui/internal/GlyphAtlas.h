#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Resources.h"

namespace Engine::Internal {

class FontFile;

struct GlyphPicture {
  TexturePtr page;  // null for a glyph with no ink
  Rect uv;
  Rect area;  // in pixels from the pen
};

// Glyphs are rendered at the size in pixels at which they are drawn, on first use, and packed into a few textures.
// When those are full it starts again. Only drawing uses it.
namespace GlyphAtlas {

inline constexpr float MaxPixelSize = 256;
// A glyph can start at this many places within a pixel.
inline constexpr int Phases = 3;

// Valid until the next call.
const GlyphPicture& Get(const FontFile& font, unsigned glyph, float pixelSize, int phase);

}  // namespace GlyphAtlas
}  // namespace Engine::Internal
