/*
 * Checks how icon textures are scaled, how an icon set derives file names, idioms and point sizes
 * from its one App Store texture, and what the alternate icon demo writes to its text.
 */
#include "devtools/icons/AppIconSet.h"

#include "devtools/icons/AlternateIcons.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace AppIcons;

TEST(TextureScaler, BlendsNeighboursAndStaysInsideASourceOnePixelHigh) {
  const TexturePtr source = Texture::Create(2, 1, Color::Black);
  source->SetPixel(1, 0, Color::White);
  const Bitmap scaled = TextureScaler::ScaleTexture(source, 4, 4, FilterMode::Bilinear)->Pixels();
  EXPECT_EQ(scaled.At(0, 0).r, 0);
  // Column 3 samples at 3 * (2 - 1) / 4 = 0.75 of the way from black to white, and 0.75 * 255 is
  // 191.
  EXPECT_EQ(scaled.At(3, 3).r, 191);
}

TEST(AppIconSet, NamesAndSizesItsIconsAfterTheSource) {
  AppIconSet set;
  EXPECT_FALSE(set.AppStoreIcon());
  set.appStore = Texture::Create(8, 8, Color::Red);
  set.appStore->name = "Bear";
  const AppIcon icon = set.GetIcon(AppIconSet::Slot::IPad167x167).value();
  EXPECT_EQ(icon.fileName + " " + icon.GetIdiom() + " " + icon.GetScale(), "Bear-iPad-167.png ipad 2x");
  // Sizes are in points: 167 pixels at 2x are 83.5.
  EXPECT_EQ(icon.size, Vec2(83.5f));
  EXPECT_EQ(set.GetTexture(AppIconSet::Slot::IPhoneNotifications60x60)->Width(), 60);
}

TEST(AlternateIconsDemo, ShowsItsLastAnswers) {
  const auto demo = Node::Create("Demo")->Add<AlternateIconsDemo>();
  demo->statusText = demo->GetNode()->Add<UiText>();
  demo->GetSupportsAlternateIcons();
  Step();
  EXPECT_EQ(demo->statusText->Text(), "supportsAlternateIcons = False\nalternateIconName = (Empty)");
  demo->ChangeIcon("Bear");
  demo->GetAlternateIconName();
  Step();
  // Even after ChangeIcon the name asked for comes back as null, which is shown differently from
  // the empty name at the start.
  EXPECT_THAT(demo->statusText->Text(), testing::EndsWith("= (null)"));
}

}  // namespace
}  // namespace Testing
