#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

std::optional<std::string> ReadPictureFile(const std::string& address) {
  const auto file = Assets::FindFile("pictures/" + address + ".png");
  return file ? Files::Read(*file) : std::nullopt;
}

// A baked picture is decoded only when it is first drawn or its pixels are asked for, so that one a scene never shows
// (the night sky by day) costs nothing, and it is read again from its file when its pixels are wanted after it went to
// the device, so that it is held only once.
class PictureTexture : public Texture {
 public:
  PictureTexture(std::string address, Bitmap blank) : Texture(Bitmap()) {
    name = std::move(address);
    bitmap = std::move(blank);
  }

 protected:
  bool CanRemakePixels() const override { return !edited; }
  Bitmap RemakePixels() override {
    const auto bytes = ReadPictureFile(name);
    auto again = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    if (again && again->width == Width() && again->height == Height()) return std::move(*again);
    if (again) {
      Log::Warning("The picture {} has changed on disk since it was read", name);
    } else {
      Log::Warning("The picture {} cannot be decoded", name);
    }
    return Texture::RemakePixels();
  }
  void PixelsEdited() override { edited = true; }

 private:
  bool edited = false;
};

TexturePtr ReadPicture(const std::string& address) {
  const auto bytes = ReadPictureFile(address);
  if (!bytes) return nullptr;
  auto blank = Bitmap::Blank(*bytes);
  if (!blank) Log::Warning("The picture {} cannot be decoded", address);
  return blank ? std::make_shared<PictureTexture>(address, std::move(*blank)) : nullptr;
}

// From the start, so that Assets::Find<Texture> sees the pictures too.
[[maybe_unused]] const bool sourceAdded = (Assets::AddSource<Texture>(ReadPicture), true);

}  // namespace

Texture::Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, Color fill) { return Create(Bitmap(width, height, fill)); }
TexturePtr Texture::Create(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }

TexturePtr Texture::Decode(std::string_view bytes) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? Create(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::Load(const std::string& address) { return Assets::Load<Texture>(address); }

const Bitmap& Texture::Pixels() {
  EnsurePixels();
  return bitmap;
}

void Texture::DropPixels() {
  if (CanRemakePixels()) std::vector<Pixel>().swap(bitmap.pixels);
}

void Texture::EnsurePixels() {
  if (PixelsDropped()) bitmap = RemakePixels();
}

void Texture::SetPixels(Bitmap value) {
  if (value.pixels.size() != static_cast<std::size_t>(value.width) * value.height) {
    throw Error(fmt::format("{} pixels do not make {} by {}", value.pixels.size(), value.width, value.height));
  }
  bitmap = std::move(value);
  firstChangedRow = 0, endChangedRow = bitmap.height;
  PixelsEdited();
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
  const int bottom = std::max(y, 0), top = std::min(y + patch.height, Height());
  const int left = std::max(x, 0), right = std::min(x + patch.width, Width());
  if (bottom >= top || left >= right) return;
  EnsurePixels();
  PixelsEdited();
  for (int row = bottom; row < top; ++row) {
    for (int column = left; column < right; ++column) bitmap.At(column, row) = patch.At(column - x, row - y);
  }
  firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, bottom) : bottom;
  endChangedRow = std::max(endChangedRow, top);
}

void Texture::SetPixel(int x, int y, Color color) { SetPixels(x, y, Bitmap(1, 1, color)); }

SpritePtr Sprite::Create(TexturePtr texture, Vec4 border) {
  if (!texture) return nullptr;
  const Rect whole = Rect::FromCorners({}, texture->Size());
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .region = whole, .border = border});
}

SpritePtr Sprite::Load(const std::string& address, Vec4 border) { return Create(Texture::Load(address), border); }

Rect Sprite::Uv() const {
  if (!texture) return {0, 0, 1, 1};
  return Rect::FromCorners(region.Min() / texture->Size(), region.Max() / texture->Size());
}

}  // namespace Engine
