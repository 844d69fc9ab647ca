/*
 * Shapes the restaurant's guests, food, furniture and ground out of painted primitives in a
 * MeshKit, and hands each result out as one mesh. Small helpers in the anonymous namespace add
 * parts to a kit they are given, and finished models are built into bigger ones: the blossom tops
 * the flower, and the menu board wears the food in relief. Sizes that other code needs, such as
 * table, stool and bottle heights, come from constants in the header, so pegs placed with the same
 * constants meet the surfaces here. Models that take arguments put all of them into their key.
 */
#include "content/teaparty/restaurant/RestaurantModels.h"

#include "content/scenery/Outdoors.h"

namespace Content::TeaGarden::RestaurantModels {
namespace {

using namespace Palette;

constexpr Color Skin = Color::Hex(0xffd2b0), Mud = Color::Hex(0x6f4127), WetMud = Color::Hex(0x8a5532);
constexpr Color Paving = Color::Hex(0xf6dfb4), Terracotta = Color::Hex(0xe2875a);

// 0.72 - 0.24 = 0.48. Cap and frame are separate meshes that meet at this height, so both take it
// from here.
constexpr float Rim = TableHeight - 0.24f;  // of a table's cap

// The colours and the beard are all that tells the kinds apart; body and head share their other
// measurements.
struct GnomeLook {
  Color hat, coat, hair;
  bool bearded;
};
// Indexed by kind. Raising GnomeKinds needs a row here too: a std::array accepts a short list and
// fills the rest with default looks.
constexpr std::array<GnomeLook, GnomeKinds> GnomeLooks{{{Red, Blue, White, true},
                                                        {Violet, Pink, Yellow, false},
                                                        {Teal, Yellow, Orange, true},
                                                        {Yellow, Green, Chestnut, false}}};

void AddGnomeBody(MeshKit& kit, const GnomeLook& look) {
  // Paired parts, here the boots, are written once on the +x side and mirrored to the other.
  kit.Ball({0.2f, 0.15f, 0.3f}).At(0.12f, 0.07f, 0.14f).Paint(Bark).Mirror();
  kit.Ball({0.56f, 0.56f, 0.5f}).At(0, 0.28f, 0).Paint(look.coat);
  kit.Torus(0.255f, 0.03f).Scale({1.04f, 1, 0.94f}).At(0, 0.2f, 0).Paint(look.bearded ? Soil : Ivory);
  kit.Capsule({0.24f, 0.42f, 0}, {0.29f, 0.3f, 0.15f}, 0.07f).Paint(look.coat).Mirror();
  kit.Ball(0.13f).At(0.28f, 0.29f, 0.22f).Paint(Skin).Mirror();
}

void AddGnomeHead(MeshKit& kit, const GnomeLook& look) {
  kit.Ball({0.5f, 0.44f, 0.46f}).At(0, 0.68f, 0.02f).Paint(Skin).Gloss(0.5f);
  kit.Ball({0.08f, 0.12f, 0.07f}).At(0.255f, 0.69f, 0).Paint(Skin).Mirror();
  kit.Ball({0.06f, 0.085f, 0.04f}).At(0.095f, 0.735f, 0.222f).Paint(Ink).Mirror();
  kit.Ball(0.022f).At(0.085f, 0.755f, 0.24f).Glow().Mirror();
  kit.Ball({0.1f, 0.07f, 0.05f}).At(0.16f, 0.66f, 0.185f).Paint(Rose).Mirror();
  kit.Ball(look.bearded ? 0.13f : 0.08f).At(0, 0.67f, 0.26f).Paint(Coral);
  // The beard would cover a mouth set on the face, so a bearded gnome wears his further out, at z
  // 0.315, and the others have a thin smile at 0.225 and curls beside the cheeks.
  if (look.bearded) {
    kit.Lathe({{0, 0}, {0.2f, 0.17f}, {0.25f, 0.32f}, {0, 0.36f}}, 0.1f)
        .Scale({1, 1, 0.7f})
        .At(0, 0.27f, 0.16f)
        .Paint(look.hair)
        .Gloss(0.3f);
    kit.Ball({0.1f, 0.06f, 0.04f}).At(0, 0.56f, 0.315f).Paint(Berry);
  } else {
    kit.Sweep({{-0.06f, 0.6f, 0.225f}, {0, 0.57f, 0.225f}, {0.06f, 0.6f, 0.225f}}, 0.014f).Paint(Berry);
    kit.Ball(0.14f).At(0.26f, 0.66f, 0.07f).Repeat(3, {0.005f, -0.09f, 0.03f}).Paint(look.hair).Mirror();
  }
  kit.Torus(0.225f, 0.045f).Turn(-12, 0, 0).At(0, 0.81f, 0).Paint(Lighter(look.hat, 0.25f));
  // Tilted back by 10 degrees, the tip lands at y 0.81 + 0.47 cos 10 = 1.27 and z -0.47 sin 10 =
  // -0.08, which is where the bobble goes. Change the tilt or the length and the bobble must move
  // with it.
  kit.Cone(0.235f, 0.025f, 0.47f, 0.02f).Turn(-10, 0, 0).At(0, 0.81f, 0).Paint(look.hat);
  kit.Ball(0.1f).At(0, GnomeHeight - 0.03f, -0.08f).Paint(Ivory);
}

void AddStool(MeshKit& kit, Vec3 at) {
  kit.Cone(0.29f, 0.25f, StoolHeight - 0.01f, 0.05f).At(at).Paint(Bark).Gloss(0.3f);
  // The seat is 0.03 thick and starts 0.03 below StoolHeight, so its top is exactly where the
  // guests' pegs are placed.
  kit.Cylinder(0.21f, 0.03f, 0.01f).At(at + Up * (StoolHeight - 0.03f)).Paint(Wood).Gloss(0.3f);
}

void AddBucketAndSpade(MeshKit& kit) {
  kit.Lathe({{0, 0}, {0.16f, 0}, {0.22f, 0.36f}, {0.19f, 0.36f}, {0.18f, 0.3f}, {0, 0.3f}})
      .At(-0.72f, 0.03f, 0.3f)
      .Paint(Red);
  // Starts at the bucket's inner floor: the bucket stands at 0.03 and its profile turns inwards at
  // 0.3.
  kit.Dome({0.36f, 0.14f, 0.36f}).At(-0.72f, 0.33f, 0.3f).Paint(Mud);
  kit.Capsule({0.62f, 0.2f, 0.25f}, {0.78f, 0.68f, 0.3f}, 0.035f).Paint(Yellow);
  kit.Torus(0.08f, 0.028f).Turn(90, 0, 0).At(0.81f, 0.77f, 0.31f).Paint(Yellow);
  kit.Box({0.22f, 0.26f, 0.04f}, 0.02f).Turn(0, 0, -18).At(0.6f, 0.14f, 0.24f).Paint(Yellow);
}

}  // namespace

MeshPtr Gnome(int kind) {
  return Model(Key("Restaurant/Gnome", kind), [&](MeshKit& kit) {
    AddGnomeBody(kit, GnomeLooks.at(kind));
    AddGnomeHead(kit, GnomeLooks.at(kind));
  });
}

MeshPtr TableCap() {
  return Model("Restaurant/TableCap", [](MeshKit& kit) {
    // Left unpainted, because each table tints its own cap. The side slopes in from radius 0.98 at
    // the rim to 0.84 at the top.
    kit.Lathe({{0, Rim}, {TableRadius + 0.06f, Rim}, {TableRadius - 0.08f, TableHeight}, {0, TableHeight}}, 0.13f);
  });
}

MeshPtr TableFrame() {
  return Model("Restaurant/TableFrame", [](MeshKit& kit) {
    // The foot's profile ends in an open ring at radius 0.3, which reaches 0.02 into the cap and
    // is hidden by it.
    kit.Lathe({{0, 0}, {0.42f, 0}, {0.27f, 0.16f}, {0.3f, Rim + 0.02f}}, 0.12f).Paint(Ivory).Gloss(0.4f);
    // These beads lie on the cap's sloping side. It leans in 0.14 over a height of 0.24, which is
    // about 30 degrees, and 0.14 above the rim its radius is about 0.90, so a centre at 0.89
    // leaves them half sunk.
    kit.Ball({0.2f, 0.13f, 0.05f}).Turn(-30, 0, 0).At(0, Rim + 0.14f, TableRadius - 0.03f).Around(11);
    kit.Ball({0.24f, 0.02f, 0.24f}).At(0.42f, TableHeight, -0.38f).Mirror();
    kit.Ball({0.3f, 0.02f, 0.3f}).At(0, TableHeight, -0.3f);
    // The same angles and distance place the guests' pegs. At 21 degrees a stool stands at x 0.45,
    // z 1.17.
    for (const float angle : SeatAngles) AddStool(kit, TowardsSeat(angle) * StoolDistance);
  });
}

MeshPtr MudPie() {
  return Model("Restaurant/MudPie", [](MeshKit& kit) {
    kit.Cone(0.17f, 0.235f, 0.13f, 0.02f).Paint(Yellow);
    kit.Ball(0.1f).At(0.205f, 0.135f, 0).Around(12).Paint(Honey);
    kit.Dome({0.42f, 0.17f, 0.42f}).At(0, 0.13f, 0).Paint(Mud, WetMud);
    kit.Dome({0.22f, 0.09f, 0.22f}).At(0, 0.27f, 0).Paint(WetMud);
    kit.Ball(0.11f).At(0, 0.39f, 0).Paint(Red);
    kit.Ball({0.14f, 0.03f, 0.07f}).Turn(0, 0, 25).At(0.09f, 0.39f, 0).Paint(Green);
  });
}

MeshPtr Blossom() {
  return Model("Restaurant/Blossom", [](MeshKit& kit) {
    kit.Ball({0.19f, 0.07f, 0.17f}).Turn(0, 0, 12).At(0.14f, 0, 0).Around(6).Paint(Pink).Glow(0.2f);
    kit.Ball({0.17f, 0.12f, 0.17f}).At(0, 0.02f, 0).Paint(Yellow).Glow(0.2f);
  });
}

MeshPtr Flower() {
  return Model("Restaurant/Flower", [](MeshKit& kit) {
    kit.Ball({0.22f, 0.06f, 0.13f}).Turn(0, 0, 22).At(0.11f, 0.06f, 0).Around(4).Paint(Green);
    kit.Capsule({0, 0.03f, 0}, {0, 0.3f, 0}, 0.03f).Paint(Green);
    // The blossom faces up by itself; the 42 degrees tip it forwards, since food faces +z.
    kit.Add(Blossom()).Turn(42, 0, 0).At(0, 0.33f, 0.02f);
  });
}

MeshPtr Bottle() {
  return Model("Restaurant/Bottle", [](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.155f, 0}, {0.155f, 0.38f}, {0.07f, 0.48f}, {0.07f, 0.55f}, {0, 0.55f}}, 0.05f).Paint(Sky);
    kit.Cylinder(0.09f, 0.09f, 0.025f).At(0, BottleHeight - 0.09f, 0).Paint(Navy);
    // A drop on the front and one on the back. Each stands out to about 0.186 from the axis,
    // beyond the water's 0.163, so that a full bottle does not swallow them.
    kit.Lathe({{0, 0}, {0.075f, 0.01f}, {0.07f, 0.08f}, {0, 0.19f}}, 0.05f)
        .Scale({1, 1, 0.35f})
        .At(0, 0.1f, 0.16f)
        .Around(2)
        .Glow(0.4f);
  });
}

MeshPtr BottleWater() {
  // A little wider than the bottle's 0.155, so the two walls never coincide, and ending just below
  // its shoulder at 0.38. It stands on the origin, so scaling in y lowers the surface and leaves
  // the bottom in place.
  return Model("Restaurant/BottleWater", [](MeshKit& kit) { kit.Cylinder(0.163f, 0.37f, 0.04f).Paint(Blue); });
}

MeshPtr Plate() {
  return Model("Restaurant/Plate", [](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.45f, 0}, {0.58f, 0.11f}, {0.56f, 0.13f}, {0.46f, 0.07f}, {0, 0.07f}}).Paint(Ivory);
    kit.Torus(0.575f, 0.04f).At(0, 0.12f, 0).Paint(Coral);
    // Lying flat, it is sunk into the plate's floor at 0.07 and shows by a few thousandths.
    kit.Extrude(Outlines::Heart(0.36f), 0.02f, 0.005f).Turn(90, 0, 0).At(0, 0.066f, 0).Paint(Rose);
  });
}

MeshPtr MudPatch() {
  return Model("Restaurant/MudPatch", [](MeshKit& kit) {
    kit.Dome({1.9f, 0.13f, 1.3f}).Paint(Mud);
    // Here y is not a height but the blob's width, and its depth is 0.8 of that: the first is 0.8
    // wide and 0.64 deep.
    for (const Vec3& blob : {Vec3{-0.65f, 0.8f, -0.35f},
                             {0.55f, 0.9f, -0.35f},
                             {-0.1f, 0.7f, -0.55f},
                             {1.05f, 0.25f, -0.7f},
                             {-1.15f, 0.2f, -0.6f}}) {
      kit.Dome({blob.y, 0.1f, blob.y * 0.8f}).At(blob.x, 0, blob.z).Paint(Mud, WetMud);
    }
    kit.Dome({0.2f, 0.11f, 0.2f}).At(-0.5f, 0.08f, -0.35f).Repeat(2, {1.02f, 0, -0.08f}).Paint(WetMud);
    kit.Cone(0.38f, 0.33f, MudBoardHeight - 0.01f, 0.05f).Paint(Bark).Gloss(0.3f);
    // Its top is at MudBoardHeight, where the finished pie is set down.
    kit.Cylinder(0.29f, 0.03f, 0.01f).At(0, MudBoardHeight - 0.03f, 0).Paint(Sand);
    AddBucketAndSpade(kit);
  });
}

MeshPtr Tap() {
  return Model("Restaurant/Tap", [](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.5f, 0}, {0.56f, 0.26f}, {0.46f, 0.26f}, {0.44f, 0.1f}, {0, 0.1f}}, 0.05f).Paint(Ivory);
    kit.Cylinder(0.46f, 0.07f, 0.01f).At(0, 0.11f, 0).Paint(Water);
    // The stand for the bottle. It rises through the water, whose surface is at 0.18, to
    // BasinHeight at 0.22.
    kit.Cylinder(0.2f, BasinHeight, 0.03f).Paint(Tin);
    kit.Cone(0.24f, 0.17f, 0.2f).At(TapPost).Paint(Blue);
    kit.Cylinder(0.14f, TapPostHeight).At(TapPost).Paint(Blue);
    kit.Ball(0.4f).At(TapPost + Up * TapPostHeight).Paint(Blue);
    kit.Torus(0.145f, 0.04f).At(TapPost + Up * 0.4f).Repeat(2, Up * 0.4f).Paint(Sky);
    kit.Sweep({TapPost + Up * TapPostHeight, {-0.45f, 1.24f, 0}, {-0.25f, 1.22f, 0}, TapSpout + Up * 0.05f}, 0.08f)
        .Paint(Yellow);
    kit.Torus(0.08f, 0.035f).At(TapSpout).Paint(Yellow);
    // The shaft ends at 1.38, inside the hub of the wheel, which is a mesh of its own so that it
    // can turn.
    kit.Cylinder(0.045f, 0.33f).At(TapPost + Up * TapPostHeight).Paint(Yellow);
  });
}

MeshPtr TapWheel() {
  return Model("Restaurant/TapWheel", [](MeshKit& kit) {
    kit.Ball(0.17f).Paint(Red);
    kit.Capsule(Zero, Right * 0.2f, 0.045f).Around(4).Paint(Red);
    kit.Ball(0.13f).At(0.22f, 0, 0).Around(4).Paint(Red);
  });
}

MeshPtr Bush() {
  return Model("Restaurant/Bush", [](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.55f, 0}, {0.72f, 0.4f}, {0, 0.4f}}, 0.06f).Paint(Terracotta);
    kit.Torus(0.7f, 0.08f).At(0, 0.4f, 0).Paint(Lighter(Terracotta, 0.2f));
    kit.Ball({1.35f, 1.15f, 1.25f}).At(0, 0.98f, 0).Paint(Pine, Leaf).Gloss(0.45f);
    kit.Ball(0.7f).At(0.46f, 0.72f, 0).Around(6).Paint(Pine, Leaf).Gloss(0.45f);
  });
}

MeshPtr Terrace(Vec2 size) {
  return Model(Key("Restaurant/Terrace", size.x, size.y), [&](MeshKit& kit) {
    constexpr float Corner = 4.2f, Kerb = 0.4f, SlabPitch = 1.25f;
    // An extrusion stands upright and is centred on its thickness, so it is laid down and lowered
    // by half of 0.02 to put its upper face at the given height.
    const auto layFlat = [&](Vec2 extent, float corner, float top) -> Piece& {
      return kit.Extrude(Outlines::RoundedRect(extent, corner), 0.02f, 0.004f)
          .Turn(90, 0, 0)
          .At(0, top - 0.01f, 0)
          .Matte();
    };
    layFlat(size, Corner, 0.006f).Paint(Lerp(Paving, Terracotta, 0.4f));
    // Taking 0.4 off the size leaves a kerb 0.2 wide on each side, and the corner radius shrinks
    // by the same 0.2 to keep that width round the bends. The layers are a few thousandths apart,
    // at 0.006, 0.012 and 0.017 for the slabs, so that they do not flicker through each other.
    layFlat(size - Kerb, Corner - Kerb / 2, 0.012f).Paint(Paving);

    // A fixed seed lays the same slabs for the same size. Adding, dropping or reordering a draw
    // shifts all those after it.
    RandomGenerator random(5);
    // Half the size of the rectangle spanned by the centres of the four corners. It needs a
    // terrace of at least 8.4 each way.
    const Vec2 straight = size / 2 - Corner;
    for (float z = -size.y / 2; z < size.y / 2; z += SlabPitch) {
      for (float x = -size.x / 2 + random.Value(); x < size.x / 2; x += SlabPitch * random.Range(1, 2)) {
        // Keeps slab centres 0.9 inside the rounded edge by their distance from that rectangle.
        // For a size of 20 by 12 it reaches 5.8 and 1.8: the point (8, 4) is 3.11 away and stays,
        // (9, 4) is 3.88 away, over 3.3, and is skipped.
        if (Magnitude(glm::max(glm::abs(Vec2{x, z}) - straight, 0.f)) > Corner - 0.9f) continue;
        kit.Disc(random.Range(0.3f, 0.5f))
            .Scale({1.25f, 1, 1})
            .Turn(0, random.Range(-40, 40), 0)
            .At(x, 0.017f, z + random.Range(-0.2f, 0.2f))
            .Paint(Lerp(Paving, random.Value() < 0.5f ? Ivory : Wood, 0.3f))
            .Matte();
      }
    }
  });
}

MeshPtr KitchenTiles(int columns, int rows) {
  return Model(Key("Restaurant/KitchenTiles", columns, rows), [&](MeshKit& kit) {
    constexpr float Tile = 0.8f;
    for (int z = 0; z < rows; ++z) {
      for (int x = 0; x < columns; ++x) {
        // Centres the floor on the origin: four columns lie at -1.2, -0.4, 0.4 and 1.2. The height
        // clears the terrace's slabs at 0.017.
        const Vec3 at{(x - (columns - 1) / 2.f) * Tile, 0.024f, (z - (rows - 1) / 2.f) * Tile};
        kit.Card(Vec2(Tile)).Turn(90, 0, 0).At(at).Paint((x + z) % 2 ? Mint : Ivory).Matte();
      }
    }
  });
}

MeshPtr LanternString(float width) {
  return Model(Key("Restaurant/LanternString", width), [&](MeshKit& kit) {
    constexpr float Height = 3.3f, Sag = 0.55f, Spacing = 0.85f;
    // A parabola from post to post, with t running evenly across the width: 3.3 high at either end
    // and 3.3 - 0.55 = 2.75 in the middle.
    const auto along = [&](float t) { return Vec3{(t - 0.5f) * width, Height - 4 * Sag * t * (1 - t), 0}; };
    kit.Cylinder(0.07f, Height).At(width / 2, 0, 0).Paint(Ivory).Matte().Mirror();
    kit.Ball(0.24f).At(width / 2, Height + 0.05f, 0).Paint(Coral).Mirror();
    kit.Sweep({along(0), along(0.25f), along(0.5f), along(0.75f), along(1)}, 0.018f).Paint(Ivory).Matte();
    // The number of gaps, not of lanterns. A width of 6 gives 7 gaps of 0.86 and so 6 lanterns, as
    // the loop leaves out both posts.
    const int count = RoundToInt(width / Spacing);
    for (int i = 1; i < count; ++i) {
      const Vec3 hook = along(static_cast<float>(i) / count);
      kit.Ball({0.4f, 0.34f, 0.4f})
          .At(hook + Down * 0.23f)
          .Paint(Lighter(Toys[i % Toys.size()], 0.3f))
          .Matte()
          .Glow(0.55f);
      // Runs right through the lantern and shows 0.03 above and below it as its two caps.
      kit.Cylinder(0.08f, 0.4f, 0.01f).At(hook + Down * 0.43f).Paint(Ivory).Matte();
    }
  });
}

MeshPtr MenuBoard() {
  return Model("Restaurant/MenuBoard", [](MeshKit& kit) {
    // The face is put together upright in a kit of its own, then leaned back as one piece. The
    // legs stay outside it, in the model's own coordinates, so that they still reach the ground.
    MeshKit face;
    face.Box({1.25f, 1.15f, 0.08f}).At(0, 0.95f, 0).Paint(Wood);
    face.Box({1.05f, 0.95f, 0.1f}).At(0, 0.95f, -0.01f).Paint(Darker(Teal, 0.35f)).Matte();
    face.Box({0.1f, 0.5f, 0.08f}).At(0.52f, 0.25f, 0).Paint(Wood).Mirror();
    face.Extrude(Outlines::Heart(0.4f), 0.12f).At(0, 1.62f, 0).Paint(Red);
    // Flattens the food to a quarter of its depth, so that it lies on the board like a carving.
    const Vec3 relief{1, 1, 0.25f};
    face.Add(MudPie()).Scale(relief).At(-0.24f, 0.93f, -0.08f);
    face.Add(Blossom()).Turn(-90, 0, 0).Scale(0.85f).At(-0.18f, 0.69f, -0.08f);
    face.Add(Bottle()).Scale(relief * 1.1f).At(0.27f, 0.62f, -0.08f);
    face.Add(BottleWater()).Scale(relief * 1.1f).At(0.27f, 0.62f, -0.08f);
    kit.Add(face).Turn(12, 0, 0);
    kit.Capsule({0.5f, 1.4f, 0.34f}, {0.5f, 0, 0.75f}, 0.05f).Paint(Wood).Mirror();
  });
}

MeshPtr Planter(Color pot, Color petals) {
  return Model(Key("Restaurant/Planter", pot, petals), [&](MeshKit& kit) {
    kit.Cone(0.28f, 0.38f, 0.45f).Paint(pot).Gloss(0.3f);
    kit.Torus(0.37f, 0.05f).At(0, 0.44f, 0).Paint(Lighter(pot, 0.3f)).Gloss(0.3f);
    kit.Dome({0.66f, 0.2f, 0.66f}).At(0, 0.44f, 0).Paint(Leaf).Matte();
    // The lean is outwards, and each of the four copies round the pot keeps it. The tulip in the
    // middle stands higher and is butter yellow whatever the petals.
    kit.Add(Models::Tulip(petals)).Turn(0, 0, -12).At(0.16f, 0.48f, 0).Around(4);
    kit.Add(Models::Tulip(Butter)).At(0, 0.62f, 0);
  });
}

}  // namespace Content::TeaGarden::RestaurantModels
