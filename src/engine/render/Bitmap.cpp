/*
 * Turns PNG and JPEG bytes into bitmaps and bitmaps back into PNG through SDL_image. Both ways in
 * pass through the same header check: one then stops with just a size, the other goes on to
 * decode, so an oversized claim is refused before the codec runs. SDL surfaces run top down and
 * bitmaps bottom up, so rows are flipped on the way in and on the way out.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Error.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// A surface holds its top row first.
char* SurfaceRow(const Surface& surface, int yFromBottom) {
  return static_cast<char*>(surface->pixels) + std::ptrdiff_t{surface->h - 1 - yFromBottom} * surface->pitch;
}

// Bytes past the end are left out instead of throwing, so a header cut short reads as 0 or a
// smaller number.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (char byte : bytes.substr(std::min(at, bytes.size()), count))
    value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

struct Extent {
  std::uint32_t width = 0, height = 0;
};

Extent PngExtent(std::string_view bytes) { return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}; }

// Walks the segments after the two-byte start marker until one describes a frame. Any byte other
// than 0xff where a marker is due, or the end of the data, ends the walk with an empty extent.
Extent JpegExtent(std::string_view bytes) {
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // 0xc0 to 0xcf start a frame, except these three, which carry other data.
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    // A frame stores its height before its width.
    if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    // A repeated 0xff is padding, skipped singly. Otherwise the length counts its own two bytes
    // but not the marker: ff e0 00 10 at 2 leads to 2 + 2 + 16 = 20.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

// What a file's header claims, so that a small file cannot ask for gigabytes; none for a side of 0 or over MaxSide.
std::optional<Extent> HeaderExtent(std::string_view bytes) {
  const bool png = bytes.starts_with("\x89PNG"), jpeg = bytes.starts_with("\xff\xd8");
  const Extent extent = png ? PngExtent(bytes) : jpeg ? JpegExtent(bytes) : Extent{};
  const std::uint32_t side = std::max(extent.width, extent.height);
  const bool fits = extent.width > 0 && extent.height > 0 && side <= Bitmap::MaxSide;
  // SDL takes the length of the data as an int.
  if (!fits || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
  return extent;
}

void InitCodecs() { [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

std::optional<Bitmap> Bitmap::Blank(std::string_view bytes) {
  const auto extent = HeaderExtent(bytes);
  if (!extent) return std::nullopt;
  Bitmap blank;
  blank.width = static_cast<int>(extent->width), blank.height = static_cast<int>(extent->height);
  return blank;
}

Pixel Pixel::From(Color color) {
  // Clamping comes first, as a value such as 1.5 would not fit a byte: it gives 255, and 0.2 gives
  // 51.
  const auto byte = [](float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
  // Checked before the cast below, which would turn a negative side into a huge count. A side of 0
  // is allowed and gives no pixels.
  if (width < 0 || height < 0) throw Error(fmt::format("A bitmap cannot be {} by {}", width, height));
  pixels.assign(static_cast<std::size_t>(width) * height, Pixel::From(fill));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!HeaderExtent(bytes)) return std::nullopt;
  const bool png = bytes.starts_with("\x89PNG");

  InitCodecs();
  // The stream reads `bytes` in place, without a copy.
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const Surface loaded(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  // Row by row, both to flip the picture and because a surface's pitch may be wider than its
  // pixels.
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(&bitmap.At(0, y), SurfaceRow(rgba, y), rgba->w * sizeof(Pixel));
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  InitCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  // A bitmap from Blank has a size but no pixels, so it is refused here.
  if (!surface || pixels.empty()) throw Error(fmt::format("A {} by {} bitmap cannot be encoded", width, height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(SurfaceRow(surface, y), &pixels.at(static_cast<std::size_t>(y) * width), width * sizeof(Pixel));
  }

  // Room for pixels that do not compress at all.
  std::string bytes(pixels.size() * (sizeof(Pixel) + 2) + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw Error(std::string("PNG: ") + IMG_GetError());
  // The stream's position is the length of what was written; the unused room after it is cut off.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace Engine
