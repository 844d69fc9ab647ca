/*
 * Builds toy bricks under a bare root node and checks what their looks do to the renderer: which
 * material they use, which properties they set and what reaches the picture. Materials are
 * compared by pointer, so equality means that two bricks really share one object, while colours
 * and highlights are read from the renderer's own property block. Two tests go as far as pixels,
 * one comparing whole portraits before and after a setter, the other reading single rows of a
 * gradient sky.
 */
#include "bricks/materials/GradientSkyboxMaterial.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/toybox/BrickShaders.h"
#include "content/toybox/ToyBricks.h"
#include "engine/render/Graphics.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "tests/support/TouchStage.h"

namespace Testing {
namespace {

using namespace Content;
using Look = Ref<KanvoBrickMaterial>;
using enum KanvoBrickMaterial::MaterialPreset;

class BrickMaterial : public testing::Test {
 protected:
  BrickMaterial() { RegisterBrickShaders(); }

  Look AddLook(BrickKind kind = {}) const { return AddToyBrick(root, kind)->GetInChildren<KanvoBrickMaterial>(); }

  Ref<Node> root = Node::Create("Root");
};

MaterialPtr MaterialOf(Look look) { return look->GetRenderer()->material; }

// Sets eight of the sixteen pixels and leaves the rest as created. Adding the row, i / 4, shifts
// the pattern by one on each line: i = 1 gives 1 and is set, i = 4 gives 4 + 1 = 5 and is set, i =
// 5 gives 5 + 1 = 6 and is not. Each call makes a new texture, so two calls never yield the same
// pointer.
TexturePtr Chequers(Color color) {
  const TexturePtr texture = Texture::Create(4, 4);
  for (int i = 0; i < 16; ++i) {
    if ((i + i / 4) % 2) texture->SetPixel(i % 4, i / 4, color);
  }
  return texture;
}

TEST_F(BrickMaterial, BricksShareAMaterialForAsLongAsTheyShareTheirTextures) {
  const Look red = AddLook(), blue = AddLook({.color = Palette::Blue});
  // Different colours do not split the material, because the colour lives in each renderer's
  // property block, as the check of "_Color" below shows.
  EXPECT_EQ(MaterialOf(red), MaterialOf(blue));
  EXPECT_EQ(PlasticMaterialManager::GetSharedMaterialData({}).Count, 2);

  const TexturePtr decal = Chequers(Color::White);
  // A texture belongs to the material itself, so blue has to move to another one; red's must stay
  // without a decal.
  blue->SetDecal(decal);
  EXPECT_EQ(MaterialOf(blue)->MainTexture(), decal);
  EXPECT_EQ(MaterialOf(red)->MainTexture(), nullptr);
  EXPECT_EQ(blue->GetRenderer()->properties.GetColor("_Color"), Palette::Blue);

  DestroyNow(red->GetNode());
  EXPECT_EQ(PlasticMaterialManager::GetSharedMaterialData({}).Count, 1);
}

TEST_F(BrickMaterial, AClearBrickHasAMaterialOfItsOwn) {
  const BrickKind clear{.color = Palette::Sky.WithAlpha(0.5f)};
  const Look look = AddLook(clear);
  const MaterialPtr own = MaterialOf(look);
  EXPECT_NE(own, MaterialOf(AddLook(clear)));
  EXPECT_EQ(own->state.queue, RenderQueue::Transparent);
  // The pointer taken before the call sees the new decal: a material with one user is changed in
  // place and not swapped.
  look->SetDecal(Chequers(Color::White));
  EXPECT_EQ(own->MainTexture(), look->Decal());

  // With the Custom preset and no decal the brick is back on the material that plain bricks share.
  // Leaving its own one makes the cache warn that it never held it, and the test takes that
  // warning as expected.
  look->SetPreset(Custom);
  look->SetDecal(nullptr);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Attempting to remove a material not added to cache (Model)")));
  EXPECT_EQ(MaterialOf(look), MaterialOf(AddLook()));
}

TEST_F(BrickMaterial, PresetsOverwriteOnlyTheHighlightsThatTheyName) {
  const Look look = AddLook();
  // Set before the presets, so that its survival below shows that neither of them writes the
  // second smoothness.
  look->SetSmoothness2(0.5f);
  look->SetPreset(SatinRubber);
  look->SetPreset(Custom);
  const PropertyBlock& block = look->GetRenderer()->properties;
  EXPECT_EQ(block.GetFloat("_Smoothness"), 0.1f);
  EXPECT_EQ(block.GetFloat("_Smoothness2"), 0.5f);
  EXPECT_EQ(block.GetColor("_SpecularColor2").a, 0);
  // A property that nobody has set stays out of the block altogether, instead of being written
  // with a default.
  EXPECT_FALSE(block.Has("_MainTex_Offset"));
  EXPECT_THROW(look->SetPreset(static_cast<KanvoBrickMaterial::MaterialPreset>(5)), Error);
}

TEST_F(BrickMaterial, EveryPropertyShows) {
  const Look look = AddLook({.shape = BrickShape::Dome});
  // Behind the dome, to show through it when the dome leaves the depth alone.
  const Look wall = AddLook({{6, 1, 2 * LayerHeight}, Palette::Green});
  // Renders both bricks afresh on each call and returns the bare pixels, which can be compared as
  // a whole.
  const auto picture = [&] {
    return Portrait{48, 48}
        .Add(look->GetNode())
        .Add(wall->GetNode(), Trs(Forward * StudPitch * 2, Identity))
        .ToTexture()
        ->Pixels()
        .pixels;
  };
  // The changes add up, so their order matters: a decal comes before its tiling and offset, the
  // secondary decal before its colour, and the bump map before its amount, since without a texture
  // those setters would have nothing to alter.
  const std::function<void()> changes[] = {
      [&] { look->SetColor(Palette::Navy); },
      [&] { look->SetSmoothness(0.4f); },
      [&] { look->SetWidth(9); },
      [&] { look->SetSpecularColor(Color::Red); },
      [&] { look->SetSpecularColor2(Color::Green); },
      [&] { look->SetSmoothness2(0.8f); },
      [&] { look->SetWidth2(1); },
      [&] { look->SetSpecularLight2Direction(Backward); },
      [&] { look->SetShadingDepth(0.2f); },
      [&] { look->SetEmissionColor(Color::Grey); },
      [&] { look->SetDecal(Chequers(Color::Yellow)); },
      [&] { look->SetDecalTiling({0.5f, 0.5f}); },
      [&] { look->SetDecalOffset({0.25f, 0}); },
      [&] { look->SetSecondaryDecal(Chequers(Color::White)); },
      [&] { look->SetSecondaryDecalColor(Palette::Soil.WithAlpha(0.5f)); },
      [&] { look->SetSecondaryDecalTiling({0.5f, 0.5f}); },
      [&] { look->SetSecondaryDecalOffset({0.25f, 0}); },
      [&] { look->SetShadowMap(Chequers(Color::White)); },
      [&] { look->SetBakeMultiplier(0.7f); },
      [&] { look->SetBumpMap(Chequers(Color::White)); },
      [&] { look->SetBumpAmount(0); },
      [&] { look->SetZWrite(false); },
  };
  auto before = picture();
  for (int i = 0; i < CountOf(changes); ++i) {
    changes[i]();
    const auto after = picture();
    // The exchange hands back the previous picture and stores the new one, so each change is
    // measured against the one just before it, not against the untouched brick.
    EXPECT_TRUE(after != std::exchange(before, after)) << "change " << i;
  }
}

TEST_F(BrickMaterial, TheSkyKeepsItsPositionsInOrderAndBlendsBetweenThem) {
  const Ref<Camera> camera = AddFlatCamera(root);
  camera->orthographic = false;
  camera->clear = ClearMode::SolidColor;
  const auto sky = camera->GetNode()->Add<GradientSkyboxMaterial>();
  sky->SetColors(Color::Blue, Color::Red);
  Screen::SetSize(32, 32);
  // Captures anew for each pixel, so it reflects the setters called just before. Row 30 of 32 is
  // near the top, row 1 near the bottom.
  const auto at = [](int y) { return Graphics::Capture()->At(16, y); };
  EXPECT_EQ(at(30), Pixel::From(Color::Blue));
  EXPECT_EQ(at(1), Pixel::From(Color::Red));
  EXPECT_NEAR(at(16).r, 128, 50);

  // The two positions may not cross: -1 is raised to 0.901, and below 1.5 is lowered to 0.9, which
  // keeps them 0.001 apart.
  sky->SetBottomColorStartPosition(-1);
  EXPECT_FLOAT_EQ(sky->BottomColorStartPosition(), 0.901f);
  EXPECT_EQ(at(16), Pixel::From(Color::Red));
  sky->SetTopColorEndPosition(1.5f);
  EXPECT_FLOAT_EQ(sky->TopColorEndPosition(), 0.9f);
  // Given the wrong way round, 3 and 1 meet at their mean, 2. Positions grow downwards: at about
  // 0.9 the middle row already had the bottom colour, at 2 even row 1 still has the top one.
  sky->SetPositions(3, 1);
  EXPECT_EQ(sky->endAndStartPositions, Vec2(2, 2));
  EXPECT_EQ(at(1), Pixel::From(Color::Blue));
}

}  // namespace
}  // namespace Testing
