#pragma once

#include <filesystem>

#include "engine/ui/text/Fonts.h"

struct hb_font_t;

namespace Engine::Internal {

// One installed font. Each is opened when it is first needed, and lasts as long as the process.
class FontFile {
 public:
  static constexpr char32_t WhiteSquare = 0x25a1;

  // The first font of the typeface that has the character; null when none has.
  static const FontFile* Find(Typeface typeface, char32_t character);

  explicit FontFile(std::filesystem::path path);
  FontFile(const FontFile&) = delete;
  ~FontFile();

  bool Has(char32_t character) const;
  const std::filesystem::path& File() const { return path; }
  hb_font_t* Shaper() const { return shaper; }
  // From the shaper's units to font sizes.
  float Scale() const { return scale; }

 private:
  std::filesystem::path path;
  hb_font_t* shaper;
  float scale;
};

}  // namespace Engine::Internal
