#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Resources.h"

namespace Engine {

// A picture to draw with; (0, 0) is its bottom left. Pixel writes show the next time that it is drawn.
class Texture {
 public:
  explicit Texture(Bitmap bitmap);
  virtual ~Texture();

  static TexturePtr Create(int width, int height, Color fill = Color::Clear);
  static TexturePtr Create(Bitmap bitmap);
  // From PNG or JPEG bytes; null when they are neither.
  static TexturePtr Decode(std::string_view bytes);
  // A baked picture, shared: "icons/home" is content/pictures/icons/home.svg. Clear, one pixel wide, when there is
  // none (reported as missing) or its file cannot be read (with a warning); Assets::Find<Texture> gives null for the
  // first.
  static TexturePtr Load(const std::string& address);
  // Painted when first drawn or when its pixels are asked for, and painted again when they are wanted after they went
  // to the device, so that a picture is held only there, and one that is never shown costs nothing. `paint` must give
  // the same pixels each time, of this size; when it gives none the texture is clear.
  static TexturePtr Paint(int width, int height, std::function<std::optional<Bitmap>()> paint);
  // Clear, and held only on the device once drawn: a patch goes there alone, and the pixels are read back from there
  // when asked for. For a picture that grows piece by piece, such as a page of glyphs, which then has no copy in
  // memory.
  static TexturePtr OnDevice(int width, int height);

  std::string name;
  bool smooth = true;   // off: square pixels
  bool repeat = false;  // off: the edge goes on
  bool mipmaps = true;  // switch off for a texture that changes often

  int Width() const { return bitmap.width; }
  int Height() const { return bitmap.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }

  // A texture that can make its pixels again lets go of them once they are on the device, and makes them again here.
  virtual const Bitmap& Pixels();
  // Whether the pixels are in memory as well as on the device.
  bool HoldsPixels() const { return !PixelsDropped(); }
  // Of any size.
  void SetPixels(Bitmap value);
  // Copies `patch` in with its bottom left at (x, y). Only the rows touched are uploaded again, or only the patch where
  // the rest is held on the device alone.
  void SetPixels(int x, int y, const Bitmap& patch);
  void SetPixel(int x, int y, Color color);
  std::string EncodePng() { return Pixels().EncodePng(); }

 protected:
  friend struct Internal::Gpu;

  // Before each pass that uses the texture.
  virtual void PrepareToDraw() {}
  // Whether the pixels can be made again, exactly as they were given: then they are dropped once on the device.
  virtual bool CanRemakePixels() const { return false; }
  // Fills `bitmap` again after a drop, at the same size.
  virtual Bitmap RemakePixels() { return Bitmap(Width(), Height()); }
  // After any SetPixels: what was given is then the only copy.
  virtual void PixelsEdited() {}
  // Whether what RemakePixels gives has every patch in it that has been uploaded. Then a patch to pixels that were
  // dropped is kept for the device alone, and is put into them only if they are made again before it is uploaded.
  virtual bool RemakesPatches() const { return false; }
  bool PixelsDropped() const { return bitmap.pixels.empty() && bitmap.width > 0; }
  void DropPixels();
  void EnsurePixels();

  Bitmap bitmap;
  std::shared_ptr<Internal::GpuTexture> gpu;

 private:
  struct Patch {
    int x, y;
    Bitmap pixels;
  };

  void Paste(int x, int y, const Bitmap& patch);

  int firstChangedRow = 0, endChangedRow = 0;
  std::vector<Patch> patches;  // not yet uploaded, and in no pixels in memory
};

// A texture that a camera draws into. Pixels() reads it back: clear until something has been drawn.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);
  static RenderTexturePtr Create(int width, int height) { return std::make_shared<RenderTexture>(width, height); }

  // Both lose the picture.
  void Resize(int width, int height);
  void Release() { Resize(Width(), Height()); }

  const Bitmap& Pixels() override;
  // A copy that later drawing leaves alone.
  TexturePtr Snapshot() { return Texture::Create(Pixels()); }
};

// A region of a texture, with what it takes to place and stretch it.
struct Sprite {
  // The whole texture. Create gives null for a missing one; Load, as Texture::Load, a clear stand-in.
  static SpritePtr Create(TexturePtr texture, Vec4 border = {});
  static SpritePtr Load(const std::string& address, Vec4 border = {});

  Vec2 WorldSize() const { return region.Size() / pixelsPerUnit; }
  // Around the pivot, in world units before any node's scale, flat in z: what a SpriteRenderer of it covers on an
  // unscaled node.
  Bounds GetBounds() const;
  // The region in 0..1.
  Rect Uv() const;

  TexturePtr texture;
  Rect region;  // in pixels
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border;  // pixels that do not stretch: left, bottom, right, top
  float pixelsPerUnit = 100;
};

}  // namespace Engine
