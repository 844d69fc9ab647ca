/*
 * Declares the scaler, the catalogue entry and the set that ties them together. A set holds one
 * source picture, and a slot names one of the sizes wanted from it. GetTexture and GetIcon do the
 * work for a slot, and the named accessors only pass them a fixed one. Nothing is cached, so each
 * call with a source scales it again and sets the filter mode on it.
 */
#pragma once

#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

// Makes the icons of a phone build from one large picture. It is for build tools; the app calls none of it.
namespace Wenmoor::AppIcons {

// Point turns smoothing off on the source texture; the other two both turn it on.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

namespace TextureScaler {

// Always blends the four nearest pixels. The filter mode is only set on the source.
TexturePtr ScaleTexture(const TexturePtr& texture, int width, int height, FilterMode filterMode);
inline Color ColorLerpUnclamped(Color a, Color b, float t) { return LerpUnclamped(a, b, t); }

}  // namespace TextureScaler

// An entry of an icon catalogue.
struct AppIcon {
  // GetIdiom uses the value as an index into its names, so a new idiom needs a name at the same
  // place there.
  enum class Idiom { IPhone, IPad, Universal, Marketing };
  // The values are the factors themselves, as GetScale prints them: Triple gives "3x".
  enum class Scale { Original = 1, Double, Triple };

  // Takes the file name from the texture's name and keeps nothing else of it, so the picture
  // itself has to come from GetTexture.
  AppIcon(const Texture& texture, float width, float height, Idiom idiom, Scale scale,
          std::optional<std::string> platform = {});

  // As the catalogue spells them: "ipad", "2x".
  std::string GetIdiom() const;
  std::string GetScale() const;

  // Multiplied by the scale this gives the pixels: 83.5 at 2x is 167.
  Vec2 size;  // in points
  std::string fileName;
  std::optional<std::string> platform;
  Idiom idiom;
  Scale scale;
};

// Every size of one icon. Each is made anew when it is asked for; without a source there are none.
struct AppIconSet {
  // By use and size in pixels.
  enum class Slot {
    // The order is that of the rows in Formats. A slot put in between without a row at the same
    // place would give the later slots the wrong formats.
    AppStore,
    IPad76x76,
    // The name counts pixels; the entry made for it says 76 points at 2x.
    IPad152x152,
    IPad167x167,
    IPadSpotlight40x40,
    IPadSpotlight80x80,
    IPadSettings29x29,
    IPadSettings58x58,
    IPadNotification20x20,
    // As many pixels as IPadSpotlight40x40, but 20 points at 2x instead of 40 at 1x, and with a
    // file name of its own.
    IPadNotification40x40,
    IPhone120x120,
    IPhone180x180,
    IPhoneSpotlight80x80,
    IPhoneSpotlight120x120,
    IPhoneSettings58x58,
    IPhoneSettings87x87,
    IPhoneNotifications40x40,
    IPhoneNotifications60x60,
  };

  struct IconExportSettings {
    Color backgroundColor = Color::White;
    int fillPercentage = 100;
    FilterMode filterMode = FilterMode::Trilinear;
    ScaleMode scaleMode = ScaleMode::ScaleToFit;
  };

  TexturePtr GetTexture(Slot slot) const;
  std::optional<AppIcon> GetIcon(Slot slot) const;
  // In the order of the slots.
  std::vector<TexturePtr> Textures() const;
  static std::vector<Vec2> Sizes();
  // The source at any size.
  TexturePtr GetDefaultTexture(const std::string& textureName, int width, int height) const;

  // Even this one is a newly scaled copy with a suffix to its name, not appStore itself.
  TexturePtr AppStoreTexture() const { return GetTexture(Slot::AppStore); }
  TexturePtr IPad76x76Texture() const { return GetTexture(Slot::IPad76x76); }
  TexturePtr IPad152x152Texture() const { return GetTexture(Slot::IPad152x152); }
  TexturePtr IPad167x167Texture() const { return GetTexture(Slot::IPad167x167); }
  TexturePtr IPadSpotlight40x40Texture() const { return GetTexture(Slot::IPadSpotlight40x40); }
  TexturePtr IPadSpotlight80x80Texture() const { return GetTexture(Slot::IPadSpotlight80x80); }
  TexturePtr IPadSettings29x29Texture() const { return GetTexture(Slot::IPadSettings29x29); }
  TexturePtr IPadSettings58x58Texture() const { return GetTexture(Slot::IPadSettings58x58); }
  TexturePtr IPadNotification20x20Texture() const { return GetTexture(Slot::IPadNotification20x20); }
  TexturePtr IPadNotification40x40Texture() const { return GetTexture(Slot::IPadNotification40x40); }
  TexturePtr IPhone120x120Texture() const { return GetTexture(Slot::IPhone120x120); }
  TexturePtr IPhone180x180Texture() const { return GetTexture(Slot::IPhone180x180); }
  TexturePtr IPhoneSpotlight80x80Texture() const { return GetTexture(Slot::IPhoneSpotlight80x80); }
  TexturePtr IPhoneSpotlight120x120Texture() const { return GetTexture(Slot::IPhoneSpotlight120x120); }
  TexturePtr IPhoneSettings58x58Texture() const { return GetTexture(Slot::IPhoneSettings58x58); }
  TexturePtr IPhoneSettings87x87Texture() const { return GetTexture(Slot::IPhoneSettings87x87); }
  TexturePtr IPhoneNotifications40x40Texture() const { return GetTexture(Slot::IPhoneNotifications40x40); }
  TexturePtr IPhoneNotifications60x60Texture() const { return GetTexture(Slot::IPhoneNotifications60x60); }

  // Makes the texture on the way for its name, so asking for both the texture and the icon scales
  // the source twice.
  std::optional<AppIcon> AppStoreIcon() const { return GetIcon(Slot::AppStore); }
  std::optional<AppIcon> IPad76x76Icon() const { return GetIcon(Slot::IPad76x76); }
  std::optional<AppIcon> IPad152x152Icon() const { return GetIcon(Slot::IPad152x152); }
  std::optional<AppIcon> IPad167x167Icon() const { return GetIcon(Slot::IPad167x167); }
  std::optional<AppIcon> IPadSpotlight40x40Icon() const { return GetIcon(Slot::IPadSpotlight40x40); }
  std::optional<AppIcon> IPadSpotlight80x80Icon() const { return GetIcon(Slot::IPadSpotlight80x80); }
  std::optional<AppIcon> IPadSettings29x29Icon() const { return GetIcon(Slot::IPadSettings29x29); }
  std::optional<AppIcon> IPadSettings58x58Icon() const { return GetIcon(Slot::IPadSettings58x58); }
  std::optional<AppIcon> IPadNotification20x20Icon() const { return GetIcon(Slot::IPadNotification20x20); }
  std::optional<AppIcon> IPadNotification40x40Icon() const { return GetIcon(Slot::IPadNotification40x40); }
  std::optional<AppIcon> IPhone120x120Icon() const { return GetIcon(Slot::IPhone120x120); }
  std::optional<AppIcon> IPhone180x180Icon() const { return GetIcon(Slot::IPhone180x180); }
  std::optional<AppIcon> IPhoneSpotlight80x80Icon() const { return GetIcon(Slot::IPhoneSpotlight80x80); }
  std::optional<AppIcon> IPhoneSpotlight120x120Icon() const { return GetIcon(Slot::IPhoneSpotlight120x120); }
  std::optional<AppIcon> IPhoneSettings58x58Icon() const { return GetIcon(Slot::IPhoneSettings58x58); }
  std::optional<AppIcon> IPhoneSettings87x87Icon() const { return GetIcon(Slot::IPhoneSettings87x87); }
  std::optional<AppIcon> IPhoneNotifications40x40Icon() const { return GetIcon(Slot::IPhoneNotifications40x40); }
  std::optional<AppIcon> IPhoneNotifications60x60Icon() const { return GetIcon(Slot::IPhoneNotifications60x60); }

  // The textures and files are not named after this but after appStore's own name.
  std::string name;
  IconExportSettings settings;
  // Each slot has one number of pixels for both sides, so any other shape would be stretched to a
  // square. While this is null, GetTexture gives null and GetIcon an empty optional.
  TexturePtr appStore;  // the source, 1024 pixels square
};

struct AppIconCatalog {
  std::vector<AppIconSet> icons;
};

}  // namespace Wenmoor::AppIcons
