/*
 * Models the plants, a toadstool and a boulder from simple solids, each under a key that includes
 * its colour if it takes one. Trees and bushes share tables of foliage balls: AddFoliage turns a
 * table into leaves, and StickOn uses the same table to set fruit or blossom on their surface. The
 * fruiting and flowering kinds start from the plain model and add to it. Parts that should share
 * one gradient are gathered in a kit of their own and painted once it is added.
 */
#include "content/scenery/Outdoors.h"

namespace Content::Models {
namespace {

using namespace Palette;

constexpr float FoliageGloss = 0.18f;
constexpr Color Sunlit = Color::Hex(0xd8f070), DeepShade = Color::Hex(0x1f8a5a);

// A ball of foliage, which AddFoliage flattens to 0.92 of its diameter in height.
struct Puff {
  Vec3 centre;
  float diameter;
};

// FruitTree picks these by index, and FloweringBush those of Shrub, so a new order moves the fruit
// or blossom.
constexpr std::array<Puff, 6> Crown{{{{0, 3.3f, 0.05f}, 2.05f},
                                     {{-0.92f, 2.65f, -0.05f}, 1.7f},
                                     {{0.95f, 2.7f, 0}, 1.62f},
                                     {{-0.2f, 2.5f, -0.68f}, 1.4f},
                                     {{0.55f, 3.05f, -0.6f}, 1.2f},
                                     {{0.1f, 2.6f, 0.75f}, 1.6f}}};
// Each of these reaches below y = 0, the first to 0.4 - 0.575 = -0.175, so the bush meets the
// ground without a gap.
constexpr std::array<Puff, 3> Shrub{
    {{{0, 0.4f, 0}, 1.25f}, {{-0.62f, 0.25f, -0.08f}, 0.9f}, {{0.6f, 0.22f, -0.12f}, 0.8f}}};

// Darker below and sunlit on top, over all the puffs together.
void AddFoliage(MeshKit& kit, std::span<const Puff> puffs, Color leaves) {
  MeshKit foliage;
  for (const Puff& puff : puffs) foliage.Ball(Vec3(1, 0.92f, 1) * puff.diameter).At(puff.centre);
  kit.Add(foliage).Paint(Lerp(leaves, DeepShade, 0.35f), Lerp(leaves, Sunlit, 0.4f)).Gloss(FoliageGloss);
}

// Sets a thing on a puff's surface, with its top pointing out.
Piece& StickOn(Piece& piece, const Puff& puff, Vec3 direction) {
  const Vec3 outward = Normalized(direction);
  return piece.Turn(FromToRotation(Up, outward)).At(puff.centre + outward * Vec3(1, 0.92f, 1) * puff.diameter / 2);
}

MeshKit Blossom(Color petals, float width) {
  MeshKit kit;
  // A petal reaches from 0.1 to 0.5 of the width, so five of them make a flower `width` across,
  // facing up.
  kit.Ball(Vec3(0.4f, 0.14f, 0.34f) * width).At(0.3f * width, 0, 0).Around(5).Paint(petals).Matte().Glow(0.25f);
  kit.Ball(Vec3(0.32f, 0.24f, 0.32f) * width)
      .At(0, 0.04f * width, 0)
      .Paint(petals == Yellow ? Orange : Yellow)
      .Gloss(0.4f);
  return kit;
}

void AddStem(MeshKit& kit, float height) {
  kit.Lathe({{0.02f, 0}, {0.016f, height}}).Paint(Hedge).Matte();
  kit.Ball({0.22f, 0.035f, 0.1f}).Turn(0, 0, 38).At(0.09f, 0.08f, 0).Mirror().Paint(Leaf).Matte();
}

}  // namespace

MeshPtr Tree(Color leaves) {
  return Model(Key("Tree", leaves), [&](MeshKit& kit) {
    kit.Lathe({{0.52f, 0}, {0.3f, 0.25f}, {0.23f, 1.3f}, {0.3f, 2.3f}}, 1)
        .Paint(Bark, Darker(Bark, 0.15f))
        .Gloss(0.15f);
    // The branch starts inside the trunk and ends inside Crown[2], which hides both its ends.
    kit.Sweep({{0.05f, 1.25f, 0}, {0.5f, 1.6f, -0.03f}, {0.75f, 2.2f, 0}}, 0.13f, 0.1f).Paint(Bark).Gloss(0.15f);
    AddFoliage(kit, Crown, leaves);
  });
}

MeshPtr FruitTree(Color fruit) {
  return Model(Key("FruitTree", fruit), [&](MeshKit& kit) {
    kit.Add(Tree());
    // One fruit to a puff, all but the last on the -z side.
    const std::pair<int, Vec3> places[] = {{0, {-0.5f, 0.35f, -0.8f}}, {1, {-0.5f, 0.1f, -0.8f}},
                                           {2, {0.45f, -0.1f, -0.9f}}, {3, {0.1f, -0.15f, -1}},
                                           {4, {0.1f, 0.45f, -0.9f}},  {5, {0.3f, 0, 1}}};
    for (const auto& [puff, direction] : places)
      StickOn(kit.Ball(0.3f), Crown[puff], direction).Paint(fruit).Gloss(0.7f);
  });
}

MeshPtr PineTree() {
  return Model("PineTree", [](MeshKit& kit) {
    kit.Lathe({{0.3f, 0}, {0.2f, 1}}).Paint(Bark).Matte();
    MeshKit tiers;
    // Tiers start 0.95 apart but are at least 1.7 high, so each begins below the tip of the one
    // before and no trunk shows between them.
    for (int i = 0; i < 3; ++i) tiers.Cone(1.5f - 0.33f * i, 0, 1.9f - 0.1f * i, 0.16f).At(0, 0.7f + 0.95f * i, 0);
    kit.Add(tiers).Paint(Pine, Lerp(Pine, Sunlit, 0.35f)).Gloss(FoliageGloss);
  });
}

MeshPtr Bush(Color leaves) {
  return Model(Key("Bush", leaves), [&](MeshKit& kit) { AddFoliage(kit, Shrub, leaves); });
}

MeshPtr FloweringBush(Color blossom) {
  return Model(Key("FloweringBush", blossom), [&](MeshKit& kit) {
    kit.Add(Bush());
    const std::pair<int, Vec3> places[] = {{0, {-0.3f, 0.7f, -0.65f}},
                                           {0, {0.45f, 0.75f, -0.45f}},
                                           {0, {0.1f, 0.15f, -1}},
                                           {1, {-0.3f, 0.45f, -0.85f}},
                                           {2, {0.35f, 0.45f, -0.8f}}};
    for (const auto& [puff, direction] : places) StickOn(kit.Add(Blossom(blossom, 0.24f)), Shrub[puff], direction);
  });
}

MeshPtr Daisy(Color petals) {
  return Model(Key("Daisy", petals), [&](MeshKit& kit) {
    AddStem(kit, 0.3f);
    // Tips the upward-facing flower towards -z, where it is seen.
    kit.Add(Blossom(petals, 0.36f)).Turn(-48, 0, 0).At(0, 0.32f, -0.02f);
  });
}

MeshPtr Tulip(Color petals) {
  return Model(Key("Tulip", petals), [&](MeshKit& kit) {
    AddStem(kit, 0.38f);
    // Each petal leans out by 9 degrees, and its lower end hides the top of the stem.
    kit.Ball({0.15f, 0.25f, 0.15f})
        .Turn(0, 0, -9)
        .At(0.045f, 0.46f, 0)
        .Around(3)
        .Paint(petals, Lighter(petals, 0.25f))
        .Gloss(0.3f);
  });
}

MeshPtr GrassTuft() {
  return Model("GrassTuft", [](MeshKit& kit) {
    MeshKit blades;
    blades.Dome({0.09f, 0.25f, 0.06f});
    blades.Dome({0.08f, 0.19f, 0.06f}).Turn(0, 0, -30).At(0.04f, -0.02f, 0).Mirror();
    kit.Add(blades).Paint(Meadow, Grass).Matte().Glow(0.25f);
  });
}

MeshPtr Toadstool() {
  return Model("Toadstool", [](MeshKit& kit) {
    kit.Cone(0.12f, 0.08f, 0.3f).Paint(Ivory).Matte();
    kit.Lathe({{0, 0.26f}, {0.33f, 0.24f}, {0.2f, 0.5f}, {0, 0.5f}}, 0.3f).Paint(Red).Gloss(0.5f);
    kit.Ball({0.09f, 0.03f, 0.09f}).Turn(0, 0, -52).At(0.215f, 0.415f, 0).Around(5).Matte();
    kit.Ball({0.1f, 0.03f, 0.1f}).At(0, 0.497f, 0).Matte();
  });
}

MeshPtr Boulder() {
  return Model("Boulder", [](MeshKit& kit) {
    // The middle is just 0.13 up, so the lower part is buried and the stone looks settled.
    kit.Box({0.8f, 0.6f, 0.65f}, 0.26f).Turn(6, 20, 9).At(0, 0.13f, 0).Paint(Stone).Gloss(0.15f);
    kit.Ball({0.38f, 0.3f, 0.34f}).At(0.48f, 0.05f, -0.22f).Paint(Lighter(Stone, 0.25f)).Gloss(0.15f);
  });
}

}  // namespace Content::Models
