/*
 * Checks what images put on the screen: how a texture is fitted, sliced and partly filled, when
 * changed pixels appear, and what happens with files that are absent or damaged. The tests lay
 * pictures side by side, step, capture the screen once or more, and read single pixels whose
 * colours were worked out beforehand. A blue image often lies behind them, so that blue means
 * nothing was drawn there. Files are written to a temporary folder before the asset folder is
 * pointed at it and the textures are loaded.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/UiFixture.h"

namespace Testing {
namespace {

using UiImages = UiFixture;

TEST_F(UiImages, PicturesAreFittedSlicedAndFilled) {
  // Twice as wide as high: green, with a red stripe down its left.
  const TexturePtr texture = Texture::Create(40, 20, Color::Green);
  // The stripe is 8 of 40 columns, so it takes up a fifth of the width wherever the whole texture
  // is stretched.
  texture->SetPixels(0, 0, Bitmap(8, 20, Color::Red));
  Put<UiImage>(root, {0, 0, 1000, 500})->color = Color::Blue;
  const auto show = [&](float x, ImageFit fit) {
    const auto image = Put<UiImage>(root, {x, 0, 100, 100});
    image->texture = texture;
    image->fit = fit;
    return image;
  };
  // Fitted whole, the picture is 100 by 50 and stands from 25 to 75, so a point at 90 shows the
  // blue behind it.
  show(0, ImageFit::Contain);
  // Scaled up to 200 by 100, only the middle half shows, columns 10 to 30, so the red stripe falls
  // outside.
  show(100, ImageFit::Cover);
  // The left border of 10 columns keeps its own size, so red ends at 208 and 214 is green. Plain
  // stretching would carry the red on to 220.
  show(200, ImageFit::Sliced)->sprite = Sprite::Create(texture, {10, 0, 0, 0});
  // Filling cuts the picture off and does not squeeze it: the stripe still reaches 320, and blue
  // begins at 350.
  show(300, ImageFit::Stretch)->fillAmount = 0.5f;
  const auto dial = show(400, ImageFit::Stretch);
  dial->fill = ImageFill::Clockwise;
  // A quarter turn clockwise from the top shows just the upper right part, from 450 on and above
  // 50.
  dial->fillAmount = 0.25f;
  Step();

  const Bitmap picture = Graphics::Capture().value();
  const std::pair<Vec2i, Color> expected[] = {
      {{10, 50}, Color::Red},    {{10, 90}, Color::Blue},  {{105, 90}, Color::Green}, {{204, 50}, Color::Red},
      {{214, 50}, Color::Green}, {{315, 50}, Color::Red},  {{345, 50}, Color::Green}, {{355, 50}, Color::Blue},
      {{495, 95}, Color::Green}, {{475, 25}, Color::Blue}, {{440, 75}, Color::Blue}};
  for (const auto& [at, color] : expected) EXPECT_EQ(picture.At(at.x, at.y), Pixel::From(color)) << at.x;
}

// As a finger-painting page is: each write shows the next time the page is drawn, with no load in between.
TEST_F(UiImages, PixelsWrittenAtRunTimeShowWhenNextDrawn) {
  const TexturePtr page = Texture::Create(4, 4, Color::White);
  // Without smoothing or smaller copies of the texture, neighbouring pixels do not mix, so a
  // sample is exactly the colour written. One texture pixel covers 100 by 100 on the screen, with
  // (0, 0) at the lower left.
  page->smooth = page->mipmaps = false;
  Put<UiImage>(root, {0, 0, 400, 400})->texture = page;
  // Steps before it captures, so a write made just before the call has had its chance to be drawn.
  const auto at = [](int x, int y) {
    Step();
    return Graphics::Capture().value().At(x, y);
  };
  EXPECT_EQ(at(50, 50), Pixel::From(Color::White));
  page->SetPixel(0, 0, Color::Red);
  EXPECT_EQ(at(50, 50), Pixel::From(Color::Red));
  page->SetPixel(3, 3, Color::Blue);
  // Two writes before one draw: both must show, and the second must replace the earlier red. The
  // untouched neighbour at (150, 50) stays white.
  page->SetPixel(0, 0, Color::Green);
  EXPECT_EQ(at(350, 350), Pixel::From(Color::Blue));
  EXPECT_EQ(at(50, 50), Pixel::From(Color::Green));
  EXPECT_EQ(at(150, 50), Pixel::From(Color::White));
}

// A child plays on around a picture that cannot be shown.
TEST_F(UiImages, AMissingOrUndecodablePictureIsReportedByAddressAndShowsAsClear) {
  std::filesystem::create_directories(TempFolder() / "pictures");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before anything loads it.
  std::ofstream(TempFolder() / "pictures/torn.png") << "not a picture";
  Assets::SetFolder(TempFolder());
  Put<UiImage>(root, {0, 0, 300, 100})->color = Color::Blue;
  for (float x = 0; const char* address : {"torn", "gone"}) {
    // Moves on before placing, so the pictures stand at 100 and 200, and the points at 150 and 250
    // are their centres.
    const auto image = Put<UiImage>(root, {x += 100, 0, 100, 100});
    image->texture = Texture::Load(address);
    // A usable texture comes back in both cases, so the code that shows it needs no special path
    // for failure.
    ASSERT_TRUE(image->texture) << address;
  }
  Step();

  // The two faults are told apart: a file that is there but cannot be decoded gives a warning,
  // while an address with no file goes into the journal of missing ones.
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("torn")));
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), ElementsAre("gone"));
  EXPECT_FALSE(Assets::Find<Texture>("gone")) << "nothing is made up for what is not there";
  const Bitmap picture = Graphics::Capture().value();
  for (const int x : {150, 250}) EXPECT_EQ(picture.At(x, 50), Pixel::From(Color::Blue)) << x;
}

// Only a picture's header is read when it is loaded; a file torn after it shows as clear, with a warning, when drawn.
TEST_F(UiImages, APictureIsDecodedOnlyWhenFirstDrawn) {
  std::filesystem::create_directories(TempFolder() / "pictures");
  const std::string whole = Bitmap(40, 20, Color::Red).EncodePng();
  // Binary mode matters: where text mode translates line ends, it would damage the encoded bytes.
  std::ofstream(TempFolder() / "pictures/whole.png", std::ios::binary) << whole;
  // A PNG's signature and header chunk take 33 bytes, so the first 40 still give a correct size,
  // while the pixel data behind them is rubbish.
  std::ofstream(TempFolder() / "pictures/torn.png", std::ios::binary) << whole.substr(0, 40) << "torn off here";
  Assets::SetFolder(TempFolder());
  Put<UiImage>(root, {0, 0, 400, 100})->color = Color::Blue;
  for (float x = 0; const char* address : {"whole", "torn"}) {
    const auto image = Put<UiImage>(root, {x += 100, 0, 100, 100});
    image->texture = Texture::Load(address);
    ASSERT_TRUE(image->texture) << address;
    EXPECT_EQ(image->texture->Size(), Vec2(40, 20)) << address;
    // Knowing the size must not have cost a decode.
    EXPECT_FALSE(image->texture->HoldsPixels()) << address;
  }
  // Asked before the first draw: a warning here would mean that the damaged file had already been
  // decoded.
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  Step();

  const Bitmap picture = Graphics::Capture().value();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("torn")));
  EXPECT_EQ(picture.At(150, 50), Pixel::From(Color::Red));
  EXPECT_EQ(picture.At(250, 50), Pixel::From(Color::Blue));
}

// A raw image is drawn by its own material, whose properties can change while it shows.
TEST_F(UiImages, ARawImageShowsItsPartOfTheTextureThroughItsOwnMaterial) {
  const TexturePtr texture = Texture::Create(40, 20, Color::Green);
  texture->SetPixels(0, 0, Bitmap(20, 20, Color::Red));
  const auto plain = Put<UiRawImage>(root, {0, 0, 100, 100});
  plain->texture = texture;
  // Starts halfway across and is half as wide, so only the green half is drawn, spread over the
  // full 100 units.
  plain->uvRect = {0.5f, 0, 0.5f, 1};
  const auto lined = Put<UiRawImage>(root, {200, 0, 200, 200});
  lined->texture = texture;
  lined->material = Material::Create(
      Shader::Register({.name = "Test/Lines",
                        .kind = ShaderKind::Unlit,
                        .state = {RenderQueue::Transparent, BlendMode::Alpha, CullMode::Off, false, false},
                        .properties = {{"_LineColor", Color::Blue}, {"_GridSize", 2.f}},
                        .surface = R"(
         vec2 cell = fract(s.uv * _GridSize);
         s.color = min(cell.x, cell.y) < 0.1 ? _LineColor.rgb : Sample(_MainTex, s.uv).rgb;)"}));
  Step();

  Bitmap picture = Graphics::Capture().value();
  EXPECT_EQ(picture.At(10, 50), Pixel::From(Color::Green)) << "the right half alone";
  EXPECT_EQ(picture.At(90, 50), Pixel::From(Color::Green));
  EXPECT_EQ(picture.At(250, 150), Pixel::From(Color::Red));
  EXPECT_EQ(picture.At(350, 50), Pixel::From(Color::Green));
  // 302 is 0.51 of the way across; doubled, that is 0.02 into the second cell, and so on the line.
  EXPECT_EQ(picture.At(302, 150), Pixel::From(Color::Blue)) << "the line between the halves";

  // Changed on the material after it has been drawn once, so the next step must send the new
  // values.
  lined->material->SetColor("_LineColor", Color::Red);
  lined->material->SetFloat("_GridSize", 4);
  Step();
  picture = Graphics::Capture().value();
  // The texture is green at this point, so red can only be the line in its new colour: 0.51 * 4 is
  // 0.04 into the third cell.
  EXPECT_EQ(picture.At(302, 150), Pixel::From(Color::Red));
  EXPECT_EQ(picture.At(252, 50), Pixel::From(Color::Red)) << "a quarter of the way";
  // Cells are 50 pixels now, so (275, 75) and (375, 75) are cell centres, clear of the lines, and
  // show the texture itself.
  EXPECT_EQ(picture.At(275, 75), Pixel::From(Color::Red)) << "the red half of the texture";
  EXPECT_EQ(picture.At(375, 75), Pixel::From(Color::Green));
}

}  // namespace
}  // namespace Testing
