/*
 * Keeps a picture's pixels in memory, or only its size when they can be made again, and records
 * what has changed since. A read, or an edit that needs the old pixels, goes through EnsurePixels,
 * which has the subclass supply them: PaintedTexture calls its function again, DeviceTexture reads
 * the device. Edits widen one band of changed rows, or wait as patches while the rest is on the
 * device alone. Baked pictures come in through an asset source that reads their size first and
 * decodes them when pixels are wanted.
 */
#include "engine/render/Texture.h"

#include <mutex>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/internal/Gpu.h"

namespace Engine {
namespace {

std::optional<std::string> ReadPictureFile(const std::string& address) {
  const auto file = Assets::FindFile("pictures/" + address + ".png");
  return file ? Files::Read(*file) : std::nullopt;
}

class PaintedTexture : public Texture {
 public:
  PaintedTexture(int width, int height, std::function<std::optional<Bitmap>()> paint)
      : Texture(Bitmap()), paint(std::move(paint)) {
    // Gives a size without pixels, the state of a texture whose pixels were dropped, so the first
    // use paints it.
    bitmap.width = width, bitmap.height = height;
  }

 protected:
  // Painting again would lose whatever was written over the picture, so an edited one keeps its
  // pixels.
  bool CanRemakePixels() const override { return !edited; }
  Bitmap RemakePixels() override {
    auto again = paint();
    // The size has already been handed out, so a picture that comes back with another one is not
    // used, and the texture turns clear.
    if (again && again->width == Width() && again->height == Height()) return std::move(*again);
    if (again) Log::Warning("The picture {} has changed since it was first read", name);
    return Texture::RemakePixels();
  }
  void PixelsEdited() override { edited = true; }

 private:
  std::function<std::optional<Bitmap>()> paint;
  bool edited = false;
};

// Its pixels are those on the device, with the patches that have not reached it yet.
class DeviceTexture : public Texture {
 public:
  DeviceTexture(int width, int height) : Texture(Bitmap()) { bitmap.width = width, bitmap.height = height; }

 protected:
  bool CanRemakePixels() const override { return true; }
  bool RemakesPatches() const override { return true; }
  Bitmap RemakePixels() override {
    return Graphics::EnsureContext() ? Internal::Gpu::Read(*this) : Texture::RemakePixels();
  }
};

// Once a run for each picture, however often it is asked for.
void SayCannotBeDecoded(const std::string& address) {
  static std::mutex mutex;
  static auto& said = *new std::set<std::string>;
  const std::lock_guard lock(mutex);
  // Inserting tells whether the address is new, and the lock makes that test and the record a
  // single step.
  if (said.insert(address).second) Log::Warning("The picture {} cannot be decoded", address);
}

// In place of a picture that is named in the code but cannot be read, or is not there: clear, so that play goes on
// around it.
TexturePtr StandIn(const std::string& address) {
  // A function that gives nothing makes RemakePixels fall back to a clear bitmap.
  TexturePtr picture = Texture::Paint(1, 1, [] { return std::nullopt; });
  picture->name = address;
  return picture;
}

// Only the header is read when a baked picture is loaded: the night sky is not decoded by day.
TexturePtr ReadPicture(const std::string& address) {
  const auto file = Assets::FindFile("pictures/" + address + ".png");
  if (!file) return nullptr;
  const auto bytes = Files::Read(*file);
  const auto blank = bytes ? Bitmap::Blank(*bytes) : std::nullopt;
  if (!blank) SayCannotBeDecoded(address);
  if (!blank) return StandIn(address);
  // Holds the address by value, as it outlives this call, and reads the file anew, so the encoded
  // bytes are not kept in memory.
  const auto decode = [address]() -> std::optional<Bitmap> {
    const auto again = ReadPictureFile(address);
    auto decoded = again ? Bitmap::Decode(*again) : std::nullopt;
    if (!decoded) SayCannotBeDecoded(address);
    return decoded;
  };
  TexturePtr picture = Texture::Paint(blank->width, blank->height, decode);
  picture->name = address;
  return picture;
}

// From the start, so that Assets::Find<Texture> sees the pictures too.
[[maybe_unused]] const bool sourceAdded = (Assets::AddSource<Texture>(ReadPicture), true);

}  // namespace

// During construction the call to PixelsEdited reaches this class's empty version, so a subclass
// does not start out as edited.
Texture::Texture(Bitmap bitmap) { SetPixels(std::move(bitmap)); }
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, Color fill) { return Create(Bitmap(width, height, fill)); }
TexturePtr Texture::Create(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }

TexturePtr Texture::Decode(std::string_view bytes) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? Create(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::Load(const std::string& address) {
  auto found = Assets::Load<Texture>(address);
  return found ? found : StandIn(address);
}

TexturePtr Texture::Paint(int width, int height, std::function<std::optional<Bitmap>()> paint) {
  if (width < 0 || height < 0) throw Error(fmt::format("A texture cannot be {} by {}", width, height));
  return std::make_shared<PaintedTexture>(width, height, std::move(paint));
}

TexturePtr Texture::OnDevice(int width, int height) {
  if (width < 0 || height < 0) throw Error(fmt::format("A texture cannot be {} by {}", width, height));
  return std::make_shared<DeviceTexture>(width, height);
}

const Bitmap& Texture::Pixels() {
  EnsurePixels();
  return bitmap;
}

void Texture::DropPixels() {
  // The swap gives the memory back, which clear() need not do. Width and height stay, and by them
  // PixelsDropped tells a dropped picture from an empty one.
  if (CanRemakePixels()) std::vector<Pixel>().swap(bitmap.pixels);
}

void Texture::EnsurePixels() {
  if (!PixelsDropped()) return;
  bitmap = RemakePixels();
  // Waiting patches go in oldest first, so later ones win where they overlap. Paste marks their
  // rows as changed, and the emptied queue keeps them from being applied twice.
  for (const Patch& patch : std::exchange(patches, {})) Paste(patch.x, patch.y, patch.pixels);
}

void Texture::SetPixels(Bitmap value) {
  // Checked before anything is changed, so a throw leaves the texture as it was. The cast makes
  // the product a size_t, since int would overflow at 65536 by 65536.
  if (value.pixels.size() != static_cast<std::size_t>(value.width) * value.height) {
    throw Error(fmt::format("{} pixels do not make {} by {}", value.pixels.size(), value.width, value.height));
  }
  bitmap = std::move(value);
  // The new picture covers everything, so older patches must not land on top of it.
  patches.clear();
  firstChangedRow = 0, endChangedRow = bitmap.height;
  PixelsEdited();
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
  // Only the part inside the texture counts. A 4 by 4 patch at (-1, 2) in an 8 by 8 texture covers
  // columns 0 to 2 and rows 2 to 5, and its own first column is lost.
  const int bottom = std::max(y, 0), top = std::min(y + patch.height, Height());
  const int left = std::max(x, 0), right = std::min(x + patch.width, Width());
  if (bottom >= top || left >= right) return;
  // Queues the clipped patch without reading the device back, which would be slow for a small
  // change.
  if (PixelsDropped() && RemakesPatches()) {
    Bitmap inside(right - left, top - bottom);
    for (int row = bottom; row < top; ++row) {
      for (int column = left; column < right; ++column)
        inside.At(column - left, row - bottom) = patch.At(column - x, row - y);
    }
    patches.push_back({left, bottom, std::move(inside)});
    return;
  }
  // Pixels must be back before Paste writes into them. PixelsEdited then notes that memory may
  // hold the only copy.
  EnsurePixels();
  PixelsEdited();
  Paste(x, y, patch);
}

void Texture::Paste(int x, int y, const Bitmap& patch) {
  const int bottom = std::max(y, 0), top = std::min(y + patch.height, Height());
  const int left = std::max(x, 0), right = std::min(x + patch.width, Width());
  for (int row = bottom; row < top; ++row) {
    for (int column = left; column < right; ++column) bitmap.At(column, row) = patch.At(column - x, row - y);
  }
  // An empty band starts at this patch, as its old first row means nothing. Otherwise the band
  // grows to hold both: rows 2..4 and then 10..12 give 2..12, with the untouched rows between.
  firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, bottom) : bottom;
  endChangedRow = std::max(endChangedRow, top);
}

void Texture::SetPixel(int x, int y, Color color) { SetPixels(x, y, Bitmap(1, 1, color)); }

SpritePtr Sprite::Create(TexturePtr texture, Vec4 border) {
  if (!texture) return nullptr;
  // Measured before the texture is moved into the sprite, after which the pointer is null.
  const Rect whole = Rect::FromCorners({}, texture->Size());
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .region = whole, .border = border});
}

SpritePtr Sprite::Load(const std::string& address, Vec4 border) { return Create(Texture::Load(address), border); }

Bounds Sprite::GetBounds() const {
  const Vec2 corner = -WorldSize() * pivot;
  return {ToVec3(corner), ToVec3(corner + WorldSize())};
}

Rect Sprite::Uv() const {
  // Without a texture there is no size to divide by, so the whole range is given. Otherwise pixels
  // 32 to 64 of 128 become 0.25 to 0.5.
  if (!texture) return {0, 0, 1, 1};
  return Rect::FromCorners(region.Min() / texture->Size(), region.Max() / texture->Size());
}

}  // namespace Engine
