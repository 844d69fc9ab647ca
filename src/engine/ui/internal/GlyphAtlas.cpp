/*
 * Renders glyphs with FreeType and packs them into texture pages, keeping one picture for each
 * font, glyph, size step and phase. A request is looked up first; on a miss the rasteriser draws
 * the glyph into FreeType's slot, which is copied with a border into the current page. One atlas,
 * made on the first call, serves all callers.
 */
#include "engine/ui/internal/GlyphAtlas.h"

#include <ft2build.h>

#include <map>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/internal/FontFile.h"

namespace Engine::Internal {
namespace {

constexpr int PageSide = 1024;
constexpr int MaxPages = 6;
constexpr int Border = 1;      // clear pixels round each glyph, for filtering
constexpr int Subpixels = 64;  // FreeType's fixed point
constexpr int SizeSteps = 4;   // sizes are kept to a quarter of a pixel
constexpr Color Blank{1, 1, 1, 0};

// Keeps one open face for each font. FT_Done_FreeType also closes the faces opened from the
// library, so they need no release of their own.
class Rasteriser {
 public:
  Rasteriser() { FT_Init_FreeType(&library); }
  ~Rasteriser() { FT_Done_FreeType(library); }

  // Null when the font cannot draw it.
  FT_GlyphSlot Render(const FontFile& font, unsigned glyph, int sizeInSteps, int phase) {
    const auto [entry, isNew] = faces.try_emplace(&font, nullptr);
    FT_Face& face = entry->second;
    // A face that fails to open stays in the map as null, so the error is logged once and later
    // calls return null at once.
    if (isNew && FT_New_Face(library, font.File().c_str(), 0, &face)) {
      Log::Error("The font {} could not be read.", font.File().string());
    }
    // At 72 dots per inch a point is a pixel. Fifty steps are 12.5 pixels, and 50 * 64 / 4 = 800
    // is 12.5 in 64ths.
    if (!face || FT_Set_Char_Size(face, 0, sizeInSteps * Subpixels / SizeSteps, 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
      return nullptr;
    }
    // Phases 1 and 2 move the outline right by 21 and 42 64ths of a pixel. This has to come before
    // rendering, which turns the outline into pixels.
    FT_Outline_Translate(&face->glyph->outline, phase * Subpixels / GlyphAtlas::Phases, 0);
    // The slot belongs to the face and is overwritten by its next glyph, so the caller must copy
    // the pixels first.
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) ? nullptr : face->glyph;
  }

 private:
  FT_Library library = nullptr;
  std::map<const FontFile*, FT_Face> faces;
};

Bitmap ToBitmap(const FT_Bitmap& coverage) {
  const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
  Bitmap bitmap(width + 2 * Border, height + 2 * Border, Blank);
  for (int y = 0; y < height; ++y) {
    // FreeType's first row is the top one and the bitmap's is the bottom one, so the rows are read
    // from last to first.
    const unsigned char* row = coverage.buffer + (height - 1 - y) * coverage.pitch;
    for (int x = 0; x < width; ++x) bitmap.At(x + Border, y + Border).a = row[x];
  }
  return bitmap;
}

// Fills pages shelf by shelf.
class Atlas {
 public:
  const GlyphPicture& Get(const FontFile& font, unsigned glyph, int sizeInSteps, int phase) {
    const Key key{&font, glyph, sizeInSteps, phase};
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    const FT_GlyphSlot slot = rasteriser.Render(font, glyph, sizeInSteps, phase);
    // A glyph with no ink, one that failed and one of 512 pixels or more either way all get an
    // empty picture, which is kept so that they are not rendered again at each request.
    const bool fits = slot && slot->bitmap.width > 0 && std::max(slot->bitmap.width, slot->bitmap.rows) < PageSide / 2;
    const GlyphPicture picture = fits ? Store(ToBitmap(slot->bitmap), *slot) : GlyphPicture{};
    // Store may turn the page and clear `pictures`, so the new entry goes in only after it has
    // returned.
    return pictures[key] = picture;
  }

 private:
  using Key = std::tuple<const FontFile*, unsigned, int, int>;

  GlyphPicture Store(const Bitmap& bitmap, const FT_GlyphSlotRec& slot) {
    // A full row moves up to a new shelf before the height is checked: at x = 1000 a bitmap 30
    // wide would end at 1030, past 1024. The new shelf may then not fit, which turns the page.
    if (cursor.x + bitmap.width > PageSide) cursor = {0, shelfTop};
    if (!page || cursor.y + bitmap.height > PageSide) TurnPage();
    page->SetPixels(cursor.x, cursor.y, bitmap);
    const Vec2 at(cursor), size(bitmap.width, bitmap.height);
    // The lower left corner from the pen, border included. A glyph of 10 rows with its top at 8
    // has a bitmap 12 high, so its corner is at 8 + 1 - 12 = -3.
    const Vec2 corner(slot.bitmap_left - Border, slot.bitmap_top + Border - bitmap.height);
    shelfTop = std::max(shelfTop, cursor.y + bitmap.height);
    cursor.x += bitmap.width;
    return {page, Rect::FromCorners(at / PageSide, (at + size) / PageSide), Rect::FromCorners(corner, corner + size)};
  }

  // Old pages are never written over, so what has been submitted from them stays right.
  void TurnPage() {
    // The seventh page drops all the pictures and counts as the first again, so glyphs still in
    // use are rendered anew.
    if (++pageCount > MaxPages) {
      pictures.clear();
      pageCount = 1;
    }
    page = Texture::OnDevice(PageSide, PageSide);
    page->name = "Glyphs";
    page->mipmaps = false;
    cursor = {};
    shelfTop = 0;
  }

  Rasteriser rasteriser;
  std::map<Key, GlyphPicture> pictures;
  TexturePtr page;
  Vec2i cursor;
  int shelfTop = 0, pageCount = 0;
};

}  // namespace

const GlyphPicture& GlyphAtlas::Get(const FontFile& font, unsigned glyph, float pixelSize, int phase) {
  static Atlas atlas;
  // 12.4 pixels become 49.6 steps, rounded to 50, which is 12.5 pixels. The least is one pixel.
  return atlas.Get(font, glyph, std::max(RoundToInt(pixelSize * SizeSteps), SizeSteps), phase);
}

}  // namespace Engine::Internal
