#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// A colour in four bytes: sRGB with straight alpha.
struct Pixel {
  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture in memory, bottom row first. A plain value that any thread may use.
struct Bitmap {
  static constexpr int MaxSide = 8192;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color::Clear);

  // From the bytes of a PNG or JPEG file; none for anything else, and for a side over MaxSide.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Of the size that such bytes claim, with no pixels: only the header is read, so a torn file may pass.
  static std::optional<Bitmap> Blank(std::string_view bytes);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
  Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Engine
