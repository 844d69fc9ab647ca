#include "engine/ui/text/Fonts.h"

#include <hb.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/internal/FontFile.h"

namespace Engine {
namespace {

using Internal::FontFile;

constexpr char32_t Replacement = 0xfffd;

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
  scale = 1.f / static_cast<float>(hb_face_get_upem(face));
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

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return Replacement;

  char32_t character = lead & (0x7f >> length);
  for (char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xc0) != 0x80) return Replacement;
    character = character << 6 | (byte & 0x3f);
  }
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < Smallest[length] || character > 0x10ffff || isSurrogate) return Replacement;
  offset += length - 1;
  return character;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>((tail ? 0xff80 >> tail : 0) | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace Engine
