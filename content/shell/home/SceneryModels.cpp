/*
 * Makes the models and painted hills that only the home landscape uses. The mesh functions
 * assemble toys from simple solids, under keys that carry the arguments they are built from.
 * RidgeSprite paints a hill outline into a bitmap through PaintRidge and shares the result among
 * its users. AddStars differs from the rest: it places nodes straight into the scene and gives
 * them a twinkling material.
 */
#include "content/shell/home/SceneryModels.h"

#include <map>

#include "content/toybox/BrickKind.h"

namespace Content::Home {
namespace {

using namespace Palette;

constexpr int RidgeWidth = 1024, RidgeHeight = 128;

Bitmap PaintRidge(const Ridge& ridge) {
  constexpr int Width = RidgeWidth, Height = RidgeHeight;
  std::array<Pixel, Height> shades;
  // The shade depends on the height alone, so it is worked out once for each row of pixels and not
  // for each pixel.
  for (int y = 0; y < Height; ++y) shades[y] = Pixel::From(Lerp(ridge.foot, ridge.crest, float(y) / Height));

  Bitmap bitmap(Width, Height);
  for (int x = 0; x < Width; ++x) {
    const float angle = 2 * Pi * (x + 0.5f) / Width;
    // Both waves make a whole number of turns across the width, so the right edge meets the left
    // edge of the next tile; humps has to be whole for this. The outline stays between 0.28 and
    // 0.96 of the height, so it is never cut off at the top.
    const float top = Height * (0.62f + 0.22f * std::sin(ridge.humps * angle + ridge.phase) +
                                0.12f * std::sin((ridge.humps + 1) * angle - 2 * ridge.phase));
    for (int y = 0; y < Height; ++y) {
      bitmap.At(x, y) = shades[y];
      // Fades over 1.5 pixels to smooth the outline. With top = 80.6, row 79 is solid, row 80 has
      // an alpha of 0.4 and row 81 is clear. Must follow the line above, which overwrites the
      // alpha too.
      bitmap.At(x, y).a = static_cast<std::uint8_t>(255 * Clamp01((top - y) / 1.5f));
    }
  }
  return bitmap;
}

const MaterialPtr& StarMaterial() {
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Home/Star",
      .kind = ShaderKind::Unlit,
      .state = {},
      .vertex = "position *= .85 + .2 * sin(TIME * 1.7 + origin.x * 7.);",
  }));
  return material;
}

}  // namespace

// Shared by the tiles that show it, and painted when first drawn: the moonlit ones only at night, and none of them
// while a playpack plays.
SpritePtr RidgeSprite(const Ridge& ridge) {
  static std::map<std::string, std::weak_ptr<Sprite>> painted;
  // The map holds no sprite alive: once the last tile lets go, lock gives null and the next call
  // creates the sprite anew. A new key starts out as an empty pointer and takes the same path.
  std::weak_ptr<Sprite>& cached = painted[Key("Ridge", ridge)];
  SpritePtr sprite = cached.lock();
  if (!sprite) {
    // Copies the ridge, because the painting happens later, when the caller's reference may be
    // gone.
    sprite = Sprite::Create(Texture::Paint(RidgeWidth, RidgeHeight, [ridge] { return PaintRidge(ridge); }));
    // The middle of the bottom edge, so that a tile placed at ground level stands on it.
    sprite->pivot = {0.5f, 0};
    cached = sprite;
  }
  return sprite;
}

MeshPtr BrickStack(int seed) {
  return Model(Key("Home/BrickStack", seed), [&](MeshKit& kit) {
    const MeshPtr brick = BrickKind{{2, 2}}.WholeMesh();
    // One to three rows: seed 3 gives 1, seed 4 gives 2 and seed 2 gives 3. The seed must not be
    // negative, as it also picks the colours by remainder.
    const int rows = 1 + seed % 3;
    for (int row = 0; row < rows; ++row) {
      for (int i = 0; i < rows - row; ++i) {
        // Each row has one brick fewer and is centred on the one below: with 3 rows, the bricks
        // lie at -0.8, 0 and 0.8, then at -0.4 and 0.4, then at 0.
        kit.Add(brick).At(0.8f * i - 0.4f * (rows - row - 1), 0.48f * row, 0).Paint(Toys[(seed + i + 3 * row) % 6]);
      }
    }
  });
}

MeshPtr Snowman() {
  return Model("Home/Snowman", [](MeshKit& kit) {
    kit.Ball({1.25f, 1.1f, 1.2f}).At(0, 0.48f, 0).Matte().Glow(0.3f);
    kit.Ball(0.85f).At(0, 1.3f, 0).Matte().Glow(0.3f);
    kit.Ball(0.28f).At(0.3f, 1.66f, 0).Mirror().Matte().Glow(0.3f);
    kit.Torus(0.33f, 0.1f).At(0, 0.98f, 0).Paint(Red);
    kit.Capsule({0.22f, 0.95f, -0.36f}, {0.32f, 0.6f, -0.54f}, 0.085f).Paint(Red);
    kit.Cone(0.075f, 0.02f, 0.3f, 0.01f).Turn(-90, 0, 0).At(0, 1.28f, -0.39f).Paint(Orange);
    kit.Ball(0.1f).At(0.15f, 1.41f, -0.37f).Mirror().Paint(Ink);
    // The upper button sits 0.03 further back, to follow the curve of the belly.
    kit.Ball(0.11f).At(0, 0.42f, -0.58f).Repeat(2, {0, 0.24f, 0.03f}).Paint(Blue);
    kit.Capsule({0.5f, 0.72f, 0}, {0.95f, 1.1f, 0}, 0.035f).Mirror().Paint(Bark);
  });
}

MeshPtr SnowyPine() {
  return Model("Home/SnowyPine", [](MeshKit& kit) {
    kit.Cylinder(0.22f, 0.8f).Paint(Bark).Matte();
    for (int tier = 0; tier < 3; ++tier) {
      const float radius = 1.4f - 0.33f * tier, base = 0.6f + 0.95f * tier;
      kit.Lathe({{0, 0}, {radius, 0}, {0, 1.6f}}, 0.2f).At(0, base, 0).Paint(Pine).Gloss(0.2f);
      // The snow's hem is wider than the green cone at that height, 0.8 of the radius against
      // 0.69, so it hangs over the branches.
      kit.Lathe({{0, 0.5f}, {radius * 0.8f, 0.5f}, {0, 1.72f}}, 0.14f).At(0, base, 0).Matte().Glow(0.3f);
      // At 0.25 above its base the cone has narrowed to 0.84 of its radius, so the baubles sit on
      // its surface. The tiers carry 7, 6 and 5 of them.
      kit.Ball(0.22f).At(0, base + 0.25f, -0.85f * radius).Around(7 - tier).Paint(Toys[tier]).Glow(0.7f);
    }
  });
}

MeshPtr SnowDrift() {
  return Model("Home/SnowDrift", [](MeshKit& kit) {
    kit.Dome({1.2f, 0.28f, 0.8f}).Matte().Glow(0.3f);
    kit.Dome({0.8f, 0.18f, 0.6f}).At(0.55f, 0, -0.15f).Matte().Glow(0.3f);
  });
}

MeshPtr Present(Color paper) {
  return Model(Key("Home/Present", paper), [&](MeshKit& kit) {
    kit.Box({0.7f, 0.55f, 0.7f}).At(0, 0.275f, 0).Paint(paper);
    // Slightly larger than the box, so that the ribbon stands out by 0.015 at the sides and 0.02
    // on top.
    kit.Box({0.14f, 0.57f, 0.73f}, 0.02f).At(0, 0.285f, 0).Around(4).Paint(Butter);
    kit.Torus(0.1f, 0.04f).Turn(90, 0, 0).At(0.12f, 0.66f, 0).Mirror().Paint(Butter);
  });
}

MeshPtr Balloon(Color stripes, float altitude) {
  return Model(Key("Home/Balloon", stripes, altitude), [&](MeshKit& kit) {
    MeshKit balloon;
    balloon.Lathe({{0.2f, 0.55f}, {0.95f, 1.4f}, {0.8f, 2.3f}, {0, 2.4f}}, 1).Paint(Ivory);
    balloon.Sweep({{0, 0.66f, 0.22f}, {0, 1.2f, 0.62f}, {0, 1.75f, 0.72f}, {0, 2.15f, 0.36f}}, 0.12f, 0.3f)
        .Around(7)
        .Paint(stripes);
    balloon.Capsule({0.17f, 0.2f, 0}, {0.22f, 0.6f, 0}, 0.02f).Mirror().Paint(Bark);
    balloon.Box({0.42f, 0.3f, 0.42f}).At(0, 0.12f, 0).Paint(Wood);
    // The height is built into the mesh, because Strew sets its props down at ground level. The
    // scale of a prop therefore stretches its altitude as well.
    kit.Add(balloon).At(Up * altitude).Gloss(0.3f).Glow(0.3f);
  });
}

MeshPtr SleepyMoon() {
  return Model("Home/SleepyMoon", [](MeshKit& kit) {
    kit.Ball({1.6f, 1.6f, 0.5f}).Paint(Color::Hex(0xffe9a0), Color::Hex(0xfffbe0)).Glow();
    kit.Sweep({{0.16f, 0.1f, -0.25f}, {0.28f, 0.02f, -0.25f}, {0.4f, 0.1f, -0.24f}}, 0.026f)
        .Mirror()
        .Paint(Soil)
        .Glow();
    kit.Sweep({{-0.12f, -0.2f, -0.25f}, {0, -0.27f, -0.25f}, {0.12f, -0.2f, -0.25f}}, 0.026f).Paint(Soil).Glow();
    kit.Ball({0.24f, 0.15f, 0.05f}).At(0.46f, -0.16f, -0.21f).Mirror().Paint(Blush).Glow();
  });
}

void AddStars(Ref<Node> parent, Vec3 position, Vec2 size) {
  constexpr int Count = 70;
  constexpr Vec2 Stride{0.7548777f, 0.5698403f};  // spreads them evenly, without rows
  const MeshPtr star =
      Model("Home/SkyStar", [](MeshKit& kit) { kit.Extrude(Outlines::Star(5, 1, 0.48f), 0.1f, 0.02f).Paint(Butter); });
  RandomGenerator random(Count);
  for (int i = 0; i < Count; ++i) {
    // The fractions of the multiples of Stride fill the sky evenly for any count: star 0 falls in
    // the lower left corner, star 1 at about (21.4, 1.4). The random shift of up to 1 unit hides
    // the pattern, and may carry a star just past the edge.
    const Vec2 place = size * (glm::fract(Stride * i) - 0.5f) + random.InsideUnitCircle();
    const Ref<Node> node = AddModel(parent, star, position + ToVec3(place), 0, random.Range(0.15f, 0.5f));
    // A five-pointed star looks the same after 72 degrees, so this range covers every way it can
    // lie.
    node->SetLocalEulerAngles(Forward * random.Range(0, 72));
    node->Get<MeshRenderer>()->material = StarMaterial();
    node->Get<MeshRenderer>()->castsShadows = false;
  }
}

}  // namespace Content::Home
