/*
 * Scales one source picture to the sizes in a fixed table and describes the results as catalogue
 * entries. A slot is an index into that table: GetTexture scales the source to the row's pixels
 * and names the copy, and GetIcon builds an entry from that name and the row's points. The scaling
 * goes through GetDefaultTexture to ScaleTexture, which also sets the filter mode on the source
 * itself.
 */
#include "devtools/icons/AppIconSet.h"

namespace Wenmoor::AppIcons {
namespace {

using enum AppIcon::Idiom;
using enum AppIcon::Scale;

struct IconFormat {
  const char* suffix;
  int pixels;
  // Pixels divided by the scale, which need not be whole: 167 / 2 = 83.5.
  float points;
  AppIcon::Idiom idiom;
  AppIcon::Scale scale;
};

// One for each AppIconSet::Slot.
constexpr auto Formats = std::to_array<IconFormat>({
    {"-Store-1024", 1024, 1024, Marketing, Original},
    {"-iPad-76", 76, 76, IPad, Original},
    {"-iPad-152", 152, 76, IPad, Double},
    {"-iPad-167", 167, 83.5f, IPad, Double},
    {"-iPad-Spotlight-40", 40, 40, IPad, Original},
    {"-iPad-Spotlight-80", 80, 40, IPad, Double},
    {"-iPad-Settings-29", 29, 29, IPad, Original},
    {"-iPad-Settings-58", 58, 29, IPad, Double},
    {"-iPad-Notification-20", 20, 20, IPad, Original},
    {"-iPad-Notification-40", 40, 20, IPad, Double},
    {"-iPhone-120", 120, 60, IPhone, Double},
    {"-iPhone-180", 180, 60, IPhone, Triple},
    {"-iPhone-Spotlight-80", 80, 40, IPhone, Double},
    {"-iPhone-Spotlight-120", 120, 40, IPhone, Triple},
    {"-iPhone-Settings-58", 58, 29, IPhone, Double},
    {"-iPhone-Settings-87", 87, 29, IPhone, Triple},
    {"-iPhone-Notifications-40", 40, 20, IPhone, Double},
    {"-iPhone-Notifications-60", 60, 20, IPhone, Triple},
});

// The rows must stay in the order of the slots, since the slot's number is the index. A number
// outside the table throws.
const IconFormat& FormatOf(AppIconSet::Slot slot) { return Formats.at(static_cast<std::size_t>(slot)); }

Color Sample(const Bitmap& source, float u, float v) {
  using TextureScaler::ColorLerpUnclamped;
  const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
  // The last column and row have no further neighbour, so they blend with themselves. Elsewhere u
  // = 2.25 takes three quarters of column 2 and one quarter of column 3.
  const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
  const auto along = [&](int y) {
    return ColorLerpUnclamped(source.At(x0, y).ToColor(), source.At(x1, y).ToColor(), u - x0);
  };
  return ColorLerpUnclamped(along(y0), along(y1), v - y0);
}

}  // namespace

TexturePtr TextureScaler::ScaleTexture(const TexturePtr& texture, int width, int height, FilterMode filterMode) {
  texture->smooth = filterMode != FilterMode::Point;
  const Bitmap& source = texture->Pixels();
  Bitmap scaled(width, height);
  for (int y = 0; y < height; ++y) {
    // The cast comes before the division, so the fraction survives. From 4 rows to 2, row 1 reads
    // at 1 * 3 / 2 = 1.5, half way between rows 1 and 2.
    const float v = static_cast<float>(y * (source.height - 1)) / height;
    for (int x = 0; x < width; ++x) {
      scaled.At(x, y) = Pixel::From(Sample(source, static_cast<float>(x * (source.width - 1)) / width, v));
    }
  }
  return Texture::Create(std::move(scaled));
}

// Only the name is read from the texture, so it must be set by now.
AppIcon::AppIcon(const Texture& texture, float width, float height, Idiom idiom, Scale scale,
                 std::optional<std::string> platform)
    : size(width, height), fileName(texture.name + ".png"), platform(std::move(platform)), idiom(idiom), scale(scale) {}

std::string AppIcon::GetIdiom() const {
  constexpr std::array Names{"iphone", "ipad", "universal", "ios-marketing"};
  return Names.at(static_cast<std::size_t>(idiom));
}

std::string AppIcon::GetScale() const { return fmt::format("{}x", static_cast<int>(scale)); }

TexturePtr AppIconSet::GetTexture(Slot slot) const {
  const IconFormat& format = FormatOf(slot);
  return appStore ? GetDefaultTexture(appStore->name + format.suffix, format.pixels, format.pixels) : nullptr;
}

std::optional<AppIcon> AppIconSet::GetIcon(Slot slot) const {
  const TexturePtr texture = GetTexture(slot);
  if (!texture) return std::nullopt;
  const IconFormat& format = FormatOf(slot);
  return AppIcon(*texture, format.points, format.points, format.idiom, format.scale);
}

std::vector<TexturePtr> AppIconSet::Textures() const {
  std::vector<TexturePtr> textures;
  // Without a source the list still has an entry for each slot, and each one is null.
  for (int slot = 0; slot < CountOf(Formats); ++slot) textures.push_back(GetTexture(static_cast<Slot>(slot)));
  return textures;
}

std::vector<Vec2> AppIconSet::Sizes() {
  std::vector<Vec2> sizes;
  // These are points, not pixels, so sizes repeat: 76 stands for both the 76 and the 152 pixel
  // icon.
  for (const IconFormat& format : Formats) sizes.emplace_back(format.points);
  return sizes;
}

TexturePtr AppIconSet::GetDefaultTexture(const std::string& textureName, int width, int height) const {
  if (!appStore) return nullptr;
  const TexturePtr texture = TextureScaler::ScaleTexture(appStore, width, height, settings.filterMode);
  texture->name = textureName;
  return texture;
}

}  // namespace Wenmoor::AppIcons
