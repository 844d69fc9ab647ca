/*
 * Picks the font that draws a character: the first in a fixed list of families that has a glyph
 * for it, so the order of the list decides. Find walks that list and gets each font from Open,
 * which searches the system's font folders and keeps what it found. A later font is therefore
 * loaded only when a character is in none of the earlier ones.
 */
#include "engine/ui/text/Fonts.h"

#include <hb.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/internal/FontFile.h"

namespace Engine {
namespace {

using Internal::FontFile;

struct Family {
  const char *regular, *bold;
};

// In the order they are tried.
constexpr Family Families[] = {
    {"Quicksand-Medium.ttf", "Quicksand-Bold.ttf"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf"},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"},
    {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf"},
    {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols2-Regular.ttf"},
    {"NotoSansMath-Regular.ttf", "NotoSansMath-Regular.ttf"},
};

std::optional<std::filesystem::path> Locate(std::string_view fileName) {
  namespace fs = std::filesystem;
  // A folder that does not exist sets the error and yields an end iterator, so the search goes on
  // with the next folder.
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  return std::nullopt;
}

const FontFile* Open(std::string_view fileName) {
  static std::map<std::string_view, std::unique_ptr<FontFile>> opened;
  // The keys are views of the string literals in Families, so they outlive the map. A font that
  // was not found stays in it as null, so the folders are searched and the error is logged once
  // per name.
  const auto [entry, isNew] = opened.try_emplace(fileName);
  if (!isNew) return entry->second.get();
  if (const auto path = Locate(fileName)) {
    entry->second = std::make_unique<FontFile>(*path);
  } else {
    Log::Error("The font {} is not installed.", fileName);
  }
  return entry->second.get();
}

}  // namespace

const FontFile* FontFile::Find(Typeface typeface, char32_t character) {
  for (const Family& family : Families) {
    const FontFile* font = Open(typeface == Typeface::Bold ? family.bold : family.regular);
    if (font && font->Has(character)) return font;
  }
  return nullptr;
}

FontFile::FontFile(std::filesystem::path file) : path(std::move(file)) {
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  shaper = hb_font_create(face);
  // From the font's own units to font sizes: at 1000 units per em, an advance of 500 becomes 0.5.
  scale = 1.f / static_cast<float>(hb_face_get_upem(face));
  // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so only the
  // local references end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

FontFile::~FontFile() { hb_font_destroy(shaper); }

bool FontFile::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

bool Fonts::HasCharacter(Typeface typeface, char32_t character) {
  return character == '\n' || character == '\r' || character == '\t' || FontFile::Find(typeface, character);
}

}  // namespace Engine
