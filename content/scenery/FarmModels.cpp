/*
 * Models the buildings, fields and props of a farm and its roadside, each as one mesh without
 * nodes or motion. A function hands Model a key and a builder that fills a MeshKit; where the
 * shape depends on arguments, the key carries them too, so that variants have different names.
 * Fronts with doors, signs or lamps look towards -z, where the road scene has its camera. The
 * larger models gather their painted parts in a kit of their own first and give the whole its
 * gloss at the end. Random shapes start from a seed derived from the arguments, so a model comes
 * out alike each time.
 */
#include "content/scenery/FarmModels.h"

#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/Solids.h"

namespace Content::Models {
namespace {

using namespace Palette;
using namespace Building;

constexpr Color BarnRed = Color::Hex(0xe2473f), Straw = Color::Hex(0xf4cf5e);

// A board of alternating stripes along x, standing on its middle.
void AddStripes(MeshKit& kit, Vec3 size, int count, Color a, Color b) {
  // Stripe i is centred at (i + 0.5) * width - size.x / 2, so the board is centred on x = 0. An
  // odd count has colour `a` at both ends, as on the barrier's 7; the awning's 8 end in different
  // colours.
  const float width = size.x / count;
  for (int i = 0; i < count; ++i) {
    kit.Box({width, size.y, size.z}, 0.015f).At((i + 0.5f) * width - size.x / 2, 0, 0).Paint(i % 2 ? b : a);
  }
}

// Two panels with a white X each, as on a barn's doors.
MeshKit BarnDoors(Vec2 size) {
  // Returns a kit, not a finished mesh, so that a building can place it and add it to its own
  // parts.
  MeshKit doors;
  doors.Box({size.x + 0.3f, size.y + 0.15f, 0.12f}, 0.05f).At(0, size.y / 2, 0).Paint(White);
  const Vec2 panel{size.x / 2 - 0.12f, size.y - 0.2f};
  // For 3 by 3 doors a panel is 1.38 by 2.8, so the bars lean 64 degrees either way and are 3.02
  // long, 0.1 short of the corners. The panels reach from 0.06 to 1.44 on either side, leaving a
  // white strip 0.12 wide between them.
  const float diagonal = std::atan2(panel.y, panel.x) * Rad2Deg, length = Magnitude(panel) - 0.1f;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 middle{side * size.x / 4, size.y / 2, -0.08f};
    doors.Box({panel.x, panel.y, 0.1f}, 0.04f).At(middle).Paint(Lighter(BarnRed, 0.06f));
    for (const float turn : {diagonal, -diagonal}) {
      // The bars are sunk 0.02 into the panel and stand 0.04 out of it. Both lie at the same
      // depth, which does not show where they cross as they have the same colour.
      doors.Box({length, 0.13f, 0.06f}, 0.03f).Turn(0, 0, turn).At(middle + Backward * 0.06f).Paint(White);
    }
  }
  return doors;
}

}  // namespace

MeshPtr Barn() {
  return Model("Barn", [](MeshKit& kit) {
    const Outline body{{-3.5f, 0}, {3.5f, 0}, {3.5f, 3.3f}, {2.55f, 5}, {0, 5.85f}, {-2.55f, 5}, {-3.5f, 3.3f}};
    // A closed band rather than a filled shape: left to right along the outer edge, then back
    // along the inner one. The inner edge runs slightly inside the body's outline, 5.8 against
    // 5.85 at the ridge, so no gap shows between wall and roof. If the body changes, this has to
    // follow.
    const Outline roof{{-3.85f, 3.05f}, {-2.75f, 5.25f}, {0, 6.3f}, {2.75f, 5.25f}, {3.85f, 3.05f},
                       {3.45f, 3.35f},  {2.5f, 4.9f},    {0, 5.8f}, {-2.5f, 4.9f},  {-3.45f, 3.35f}};
    MeshKit barn;
    barn.Box({7.3f, 0.4f, 5.3f}, 0.08f).At(0, 0.2f, 0).Paint(Stone);
    barn.Extrude(body, 5, 0.1f).Paint(Darker(BarnRed, 0.05f), Lighter(BarnRed, 0.08f));
    // Extruded 5.6 deep against the body's 5, so the roof juts out 0.3 at front and back.
    barn.Extrude(roof, 5.6f, 0.08f).Paint(Slate, Lighter(Slate, 0.2f));
    barn.Add(BarnDoors({3, 3})).At(0, 0.1f, -2.55f);
    // The loft is built in layers whose fronts come nearer in turn, the frame's at z = -2.58, the
    // dark opening's at -2.61, then the hay. Faces in one plane would flicker.
    barn.Box({1.4f, 1.1f, 0.12f}, 0.05f).At(0, 4.2f, -2.52f).Paint(White);
    barn.Box({1.1f, 0.8f, 0.1f}, 0.04f).At(0, 4.2f, -2.56f).Paint(Soil);
    barn.Ball({0.9f, 0.35f, 0.3f}).At(0, 3.9f, -2.62f).Paint(Straw);
    barn.Box({0.9f, 0.12f, 0.16f}, 0.04f).At(2.85f, 2.1f, -2.55f).Mirror().Paint(White);
    barn.Capsule({0, 6.3f, -2.9f}, {0, 6.3f, 2.9f}, 0.12f).Paint(White);
    barn.Ball(0.35f).At(0, 6.5f, -2.6f).Paint(Yellow);
    kit.Add(barn).Gloss(Painted);
  });
}

MeshPtr FarmHouse() {
  return Model("FarmHouse", [](MeshKit& kit) {
    MeshKit house;
    house.Box({6.3f, 0.4f, 4.3f}, 0.08f).At(0, 0.2f, 0).Paint(Stone);
    // An outline is extruded along z, so the quarter turn lays the ridge along x and brings a long
    // wall to the front at z = -2.1, where the door goes. Roof gets the same 4.2, 3 and 4.6 as
    // Gable and has to keep them to fit the walls.
    house.Extrude(Gable(4.2f, 3, 4.6f), 6, 0.1f).Turn(0, 90, 0).Paint(Ivory, White);
    house.Add(Roof(4.2f, 3, 4.6f, 6.6f, Lerp(Blue, Navy, 0.25f), 4)).Turn(0, 90, 0);
    house.Box({0.7f, 1.4f, 0.7f}, 0.08f).At(1.6f, 4.4f, 0.6f).Paint(Blush);
    house.Add(Door(Green)).Scale(0.45f).At(0, 0.3f, -2.12f);
    house.Add(Window(Lerp(Blue, Navy, 0.25f))).Scale(0.8f).At(1.9f, 1.7f, -2.16f).Mirror();
    // The porch roof falls towards the front. Above the posts its underside is at about 2.58, so
    // posts 2.6 tall end inside it.
    house.Box({2.4f, 0.16f, 1.1f}, 0.05f).Turn(-12, 0, 0).At(0, 2.75f, -2.45f).Paint(Berry);
    house.Cylinder(0.07f, 2.6f).At(1.05f, 0, -2.85f).Mirror().Paint(White);
    kit.Add(house).Gloss(Painted);
  });
}

MeshPtr Silo() {
  return Model("Silo", [](MeshKit& kit) {
    kit.Cylinder(1.3f, 6, 0.08f).Paint(Lighter(Tin, 0.2f), White);
    kit.Torus(1.31f, 0.06f).At(0, 1.4f, 0).Repeat(3, Up * 1.6f).Paint(Slate);
    // Starts 0.05 below the top of the wall and is 0.1 wider all round, which hides the seam.
    kit.Dome({2.8f, 1.5f, 2.8f}).At(0, 5.95f, 0).Paint(BarnRed);
    kit.Ball(0.3f).At(0, 7.4f, 0).Paint(Yellow);
    kit.Box({0.5f, 5.4f, 0.08f}, 0.03f).At(0.55f, 3, -1.3f).Paint(Slate);
    kit.Box({0.6f, 0.05f, 0.1f}, 0.02f).At(0.55f, 0.7f, -1.34f).Repeat(9, Up * 0.55f).Paint(Slate);
  });
}

MeshPtr HayBale() {
  return Model("HayBale", [](MeshKit& kit) {
    // A cylinder stands on its base, so after the quarter turn it reaches from its origin towards
    // -x; the 0.55 centres its length of 1.1. At y = 0.6, its radius, it just rests on the ground.
    kit.Cylinder(0.6f, 1.1f, 0.18f).Turn(0, 0, 90).At(0.55f, 0.6f, 0).Paint(Straw, Lighter(Straw, 0.25f)).Matte();
    kit.Torus(0.32f, 0.05f).Turn(0, 0, 90).At(0.56f, 0.6f, 0).Mirror().Paint(Darker(Straw, 0.12f)).Matte();
    kit.Torus(0.6f, 0.03f).Turn(0, 0, 90).At(0.2f, 0.6f, 0).Mirror().Paint(Coral).Matte();
  });
}

MeshPtr HayStack() {
  return Model("HayStack", [](MeshKit& kit) {
    MeshKit bale;
    bale.Box({1.05f, 0.5f, 0.6f}, 0.12f).At(0, 0.25f, 0).Paint(Straw, Lighter(Straw, 0.2f));
    bale.Box({0.06f, 0.52f, 0.62f}, 0.02f).At(0.25f, 0.25f, 0).Mirror().Paint(Coral);
    // The lower two are 1.05 long and 1.1 apart, so a slit of 0.05 is left between them. The third
    // lies on top at 0.5, the height of a bale.
    kit.Add(bale).At(-0.55f, 0, 0).Repeat(2, Right * 1.1f).Matte();
    kit.Add(bale).Turn(0, 8, 0).At(0, 0.5f, 0.05f).Matte();
  });
}

// A row of puffs on a rounded core. Most of each puff is inside the core or the puffs beside it, and that is left out.
MeshPtr Hedge(float length) {
  return Model(Key("Hedge", length), [&](MeshKit& kit) {
    // A length of 6 gives 7 puffs 0.82 apart, from -2.45 to 2.45; as they are 1.1 wide, the hedge
    // ends exactly at -3 and 3. At least two are needed, or the step would divide by zero.
    const int count = std::max(2, RoundToInt(length / 0.9f));
    const float step = (length - 1.1f) / (count - 1);
    RandomGenerator random(count);
    MeshKit hedge;
    const Vec3 core{length - 0.3f, 0.8f, 0.9f};
    constexpr float Rounding = 0.4f;
    hedge.Box(core, Rounding).At(0, 0.4f, 0);
    // Describes the same core and puffs as the kit, but by half sizes. The two must stay in step:
    // a solid larger than its shape would take away surface that can be seen.
    std::vector<Solid> solids{{Up * 0.4f, core / 2, Rounding}};
    for (int i = 0; i < count; ++i) {
      const Vec3 size(1.1f, random.Range(0.95f, 1.2f), 1.05f), at{i * step - (length - 1.1f) / 2, 0.6f, 0};
      hedge.Puff(size).At(at);
      solids.push_back({at, size / 2, 0, true});
    }
    // Tessellated for the tolerance asked for, and only then trimmed. The captures are copies, so
    // the function does not depend on this builder's locals. The margin grows with the tolerance,
    // since a coarser mesh strays further from the true surfaces.
    kit.Add([hedge, solids](float tolerance) {
         return WithoutHidden(hedge.Tessellate(tolerance), solids, tolerance + 0.002f);
       })
        .Paint(Lerp(Palette::Hedge, Color::Hex(0x1f8a5a), 0.3f), Lerp(Palette::Hedge, Lime, 0.35f))
        .Gloss(0.15f);
  });
}

MeshPtr Field(Vec2 size, Color soil, Color crop) {
  return Model(Key("Field", size.x, size.y, soil, crop), [&](MeshKit& kit) {
    kit.Box({size.x, 0.1f, size.y}, 0.05f).At(0, 0.03f, 0).Paint(soil).Matte();
    // A depth of 4 gives 5 rows 0.8 apart, with the first at z = -1.6 and the last at 1.6, so half
    // a spacing is left at either edge. A field too shallow for a row still gets one.
    const int rows = std::max(1, static_cast<int>(size.y / 0.75f));
    const float spacing = size.y / rows;
    kit.Capsule({0.3f - size.x / 2, 0.1f, 0}, {size.x / 2 - 0.3f, 0.1f, 0}, 0.2f)
        .Scale({1, 0.8f, 1})
        .At(0, 0, (spacing - size.y) / 2)
        .Repeat(rows, Forward * spacing)
        .Paint(crop, Lighter(crop, 0.2f))
        .Matte();
  });
}

MeshPtr WheatField(Vec2 size) {
  return Model(Key("WheatField", size.x, size.y), [&](MeshKit& kit) {
    kit.Box({size.x, 0.5f, size.y}, 0.22f).At(0, 0.15f, 0).Paint(Darker(Straw, 0.05f), Straw).Matte();
    RandomGenerator random(RoundToInt(size.x * size.y));
    const int tufts = RoundToInt(size.x * size.y / 1.6f);
    constexpr Vec2 Stride{0.7548777f, 0.5698403f};
    // The fractions of the multiples of Stride spread the tufts evenly without rows or clumps, and
    // chance sets only their height. On 8 by 4 there are 20; the first is at (-3.65, -1.65), which
    // leaves 0.1 between its rim and the edge. The slab's top is at 0.4, so tufts placed at 0.38
    // have no gap below them.
    for (int i = 0; i < tufts; ++i) {
      const Vec2 place = (glm::fract(Stride * float(i)) - 0.5f) * (size - 0.7f);
      kit.Dome({0.5f, random.Range(0.3f, 0.45f), 0.5f})
          .At(place.x, 0.38f, place.y)
          .Paint(Straw, Lighter(Straw, 0.35f))
          .Matte();
    }
  });
}

MeshPtr FuelPump(bool withHose) {
  return Model(Key("FuelPump", withHose), [=](MeshKit& kit) {
    kit.Box({1.6f, 0.25f, 1.1f}, 0.08f).At(0, 0.12f, 0).Paint(Stone);
    kit.Box({1.2f, 2.1f, 0.8f}, 0.2f).At(0, 1.25f, 0).Paint(Red, Lighter(Red, 0.1f));
    kit.Box({0.95f, 0.6f, 0.1f}, 0.06f).At(0, 1.85f, -0.4f).Paint(White);
    kit.Box({0.75f, 0.4f, 0.06f}, 0.04f).At(0, 1.85f, -0.45f).Paint(Sky).Glow(0.5f);
    kit.Ball(0.13f).At(-0.2f, 1.05f, -0.4f).Repeat(3, Right * 0.2f).Paint(Yellow);
    kit.Box({1.3f, 0.3f, 0.9f}, 0.12f).At(0, 2.4f, 0).Paint(White);
    kit.Ball({0.55f, 0.4f, 0.55f}).At(0, 2.6f, 0).Paint(Yellow).Glow(0.3f);
    // The holder on the right side, and the hose that loops down from it.
    kit.Box({0.24f, 0.5f, 0.5f}, 0.08f).At(0.68f, 1.4f, -0.05f).Paint(Slate);
    // What both variants share comes before this line; only the hose comes after it.
    if (!withHose) return;
    kit.Sweep({{0.6f, 0.7f, 0.1f}, {0.85f, 0.45f, 0.05f}, {0.95f, 0.9f, -0.1f}, {0.8f, 1.25f, -0.1f}}, 0.07f)
        .Paint(Ink)
        .Gloss(0.3f);
  });
}

MeshPtr Nozzle() {
  // Modelled about the middle of its grip, not standing on the ground; the spout points to -x.
  return Model("Nozzle", [](MeshKit& kit) {
    kit.Box({0.22f, 0.5f, 0.26f}, 0.09f).Paint(Green);
    kit.Capsule({0, 0.18f, 0}, {-0.32f, 0.2f, 0}, 0.06f).Paint(Tin);
    // A torus lies flat, so the first turn stands the arc upright and the second spins it within
    // that plane. Turns about different axes do not commute, so their order matters.
    kit.Torus(0.12f, 0.035f, 200).Turn(90, 0, 0).Turn(0, 0, -100).At(-0.05f, -0.05f, 0).Paint(Green);
    kit.Capsule({0, -0.2f, 0}, {0.1f, -0.4f, 0}, 0.07f).Paint(Ink).Gloss(0.3f);
  });
}

MeshPtr Canopy() {
  return Model("Canopy", [](MeshKit& kit) {
    // The posts end at 4, inside the slabs above, which begin at 3.68. The red slab overlaps the
    // white one and is 0.05 wider on each side, so it shows as a trim.
    kit.Cylinder(0.22f, 4).At(2.9f, 0, 0).Mirror().Paint(White);
    kit.Cylinder(0.24f, 0.6f).At(2.9f, 0, 0).Mirror().Paint(Red);
    kit.Box({7.6f, 0.45f, 4.6f}, 0.18f).At(0, 4.15f, 0).Paint(White);
    kit.Box({7.7f, 0.35f, 4.7f}, 0.15f).At(0, 3.85f, 0).Paint(Red);
    kit.Box({7.2f, 0.06f, 4.2f}, 0.03f).At(0, 3.65f, 0).Paint(Butter).Glow(0.6f);
    kit.Extrude(Outlines::Star(5, 0.4f, 0.2f), 0.1f).At(0, 3.9f, -2.37f).Paint(Yellow);
  });
}

MeshPtr Kiosk() {
  return Model("Kiosk", [](MeshKit& kit) {
    MeshKit shop;
    shop.Box({5, 0.3f, 3.2f}, 0.08f).At(0, 0.15f, 0).Paint(Stone);
    shop.Box({4.6f, 2.9f, 2.8f}, 0.15f).At(0, 1.6f, 0.1f).Paint(Butter, Lighter(Butter, 0.3f));
    shop.Box({4.9f, 0.35f, 3.1f}, 0.12f).At(0, 3.15f, 0.1f).Paint(Teal);
    shop.Add(Door(Teal)).Scale(0.42f).At(1.5f, 0.3f, -1.32f);
    shop.Box({2.4f, 1.2f, 0.1f}, 0.06f).At(-0.7f, 1.95f, -1.3f).Paint(White);
    shop.Box({2.2f, 1, 0.06f}, 0.04f).At(-0.7f, 1.95f, -1.34f).Paint(Sky).Glow(0.4f);
    shop.Ball(0.26f).At(-1.5f, 1.75f, -1.38f).Repeat(4, Right * 0.5f).Paint(Coral);
    shop.Box({0.3f, 0.36f, 0.1f}, 0.05f).At(-1.25f, 2.2f, -1.38f).Repeat(3, Right * 0.55f).Paint(Yellow);
    // A striped awning over the counter.
    MeshKit awning;
    AddStripes(awning, {3.2f, 0.08f, 1.1f}, 8, Red, White);
    shop.Add(awning).Turn(-22, 0, 0).At(-0.7f, 2.85f, -1.75f);
    // One scallop for each stripe: the stripes' middles also start at -0.7 - 1.4 = -2.1 and are
    // 0.4 apart. The tilt brings the awning's front edge down to about y = 2.64, z = -2.26, where
    // these hang. A new width, count or tilt has to be carried over here.
    shop.Ball({0.4f, 0.3f, 0.3f}).At(-2.1f, 2.65f, -2.25f).Repeat(8, Right * 0.4f).Paint(White).Scale({1, 0.6f, 1});
    // The counter the snacks stand on.
    shop.Box({2.6f, 0.14f, 0.8f}, 0.06f).At(-0.7f, 1.05f, -1.8f).Paint(Wood);
    shop.Box({2.4f, 0.95f, 0.7f}, 0.1f).At(-0.7f, 0.5f, -1.75f).Paint(Red, Lighter(Red, 0.1f));
    shop.Extrude(Outlines::Heart(0.45f), 0.06f).At(-0.7f, 0.55f, -2.12f).Paint(White);
    kit.Add(shop).Gloss(Painted);
  });
}

MeshPtr Snack(int kind) {
  return Model(Key("Snack", kind), [&](MeshKit& kit) {
    // Kinds beyond 2 start over, so 4 is the same biscuit as 1. A negative remainder falls to the
    // default, the carton.
    switch (kind % 3) {
      case 0:
        kit.Ball({0.34f, 0.32f, 0.34f}).At(0, 0.16f, 0).Paint(Red);
        kit.Capsule({0, 0.3f, 0}, {0.02f, 0.38f, 0}, 0.02f).Paint(Bark);
        kit.Ball({0.14f, 0.05f, 0.08f}).Turn(0, 0, 25).At(0.07f, 0.36f, 0).Paint(Leaf);
        break;
      case 1:
        kit.Cylinder(0.17f, 0.08f, 0.03f).Paint(Honey);
        kit.Ball(0.045f).At(0.08f, 0.08f, 0).Around(5).Paint(Brown);
        break;
      default:
        kit.Box({0.22f, 0.32f, 0.16f}, 0.04f).At(0, 0.16f, 0).Paint(Orange);
        kit.Box({0.16f, 0.1f, 0.02f}, 0.01f).At(0, 0.17f, -0.085f).Paint(White);
        kit.Capsule({0.05f, 0.3f, 0}, {0.08f, 0.45f, 0}, 0.018f).Paint(Pink);
    }
  });
}

MeshPtr Outhouse() {
  return Model("Outhouse", [](MeshKit& kit) {
    MeshKit hut;
    hut.Box({1.9f, 0.2f, 1.9f}, 0.06f).At(0, 0.1f, 0).Paint(Stone);
    // Planks on three sides, and beside the doorway.
    hut.Box({0.36f, 2.5f, 1.7f}, 0.06f).At(-0.7f, 1.35f, 0).Repeat(5, Right * 0.35f).Paint(Wood);
    hut.Box({0.3f, 2.5f, 0.14f}, 0.05f).At(0.78f, 1.35f, -0.9f).Mirror().Paint(Darker(Wood, 0.1f));
    hut.Box({1.3f, 0.25f, 0.14f}, 0.05f).At(0, 2.5f, -0.9f).Paint(Darker(Wood, 0.1f));
    // The doorway is painted, not open: this dark panel lies just before the planks and 0.075
    // behind the front of the frame, which makes it look deep.
    hut.Box({1.2f, 2.2f, 0.05f}, 0.02f).At(0, 1.3f, -0.87f).Paint(Ink);
    hut.Box({2.3f, 0.2f, 2.4f}, 0.08f).Turn(-12, 0, 0).At(0, 2.78f, -0.05f).Paint(Teal);
    hut.Ball(0.3f).At(0, 3, -1.18f).Paint(Yellow);
    kit.Add(hut).Gloss(Painted);
  });
}

MeshPtr OuthouseDoor() {
  // Spans x from about 0 to 1.2 rather than about its middle, so turning its node about y swings
  // it as on hinges. The hinges are at that end and the knob at the other.
  return Model("OuthouseDoor", [](MeshKit& kit) {
    MeshKit door;
    door.Box({1.15f, 2.1f, 0.1f}, 0.05f).At(0.6f, 1.05f, 0).Paint(Lighter(Wood, 0.15f));
    door.Box({0.08f, 1.9f, 0.04f}, 0.02f).At(0.3f, 1.05f, -0.06f).Repeat(3, Right * 0.3f).Paint(Wood);
    door.Extrude(Outlines::Heart(0.34f), 0.04f, 0.01f).At(0.6f, 1.65f, -0.07f).Paint(Darker(Berry, 0.3f));
    door.Box({0.4f, 0.1f, 0.06f}, 0.03f).At(0.2f, 0.45f, -0.07f).Repeat(2, Up * 1.2f).Paint(Slate);
    door.Ball(0.12f).At(1.02f, 1.05f, -0.1f).Paint(Yellow);
    kit.Add(door).Gloss(Painted);
  });
}

MeshPtr PicnicTable() {
  return Model("PicnicTable", [](MeshKit& kit) {
    MeshKit table;
    table.Box({2.6f, 0.12f, 0.34f}, 0.04f).At(0, 0.95f, -0.36f).Repeat(3, Forward * 0.36f).Paint(Wood);
    table.Box({2.6f, 0.1f, 0.34f}, 0.04f).At(0, 0.55f, 0.85f).Mirror().Paint(Wood);
    table.Box({2.6f, 0.1f, 0.34f}, 0.04f).At(0, 0.55f, -0.85f).Paint(Wood);
    for (const float side : {-1.f, 1.f}) {
      // The legs of both sides lean in and meet under the table top at z = 0. Mirror makes the
      // pair at the other end.
      table.Capsule({1.05f, 0, side * 0.75f}, {1.05f, 0.95f, 0}, 0.06f).Mirror().Paint(Darker(Wood, 0.12f));
    }
    table.Box({2.5f, 0.08f, 0.07f}, 0.03f).At(0, 0.48f, 0).Paint(Darker(Wood, 0.12f));
    // A red and white cloth, a basket and a bottle of juice.
    for (int i = 0; i < 4; ++i) {
      // Four strips of 0.3 cover x from -0.6 to 0.6. They lie on the planks, whose top is at 1.01.
      table.Box({0.3f, 0.02f, 1}, 0.01f).At(-0.45f + i * 0.3f, 1.02f, 0).Paint(i % 2 ? White : Red).Matte();
    }
    table.Cylinder(0.28f, 0.32f).Scale({1.3f, 1, 1}).At(0.6f, 1.02f, 0.05f).Paint(Honey);
    // Half a ring stood upright on the basket's rim, at 1.02 + 0.32 = 1.34.
    table.Torus(0.3f, 0.035f, 180).Turn(90, 0, 0).At(0.6f, 1.34f, 0.05f).Paint(Honey);
    table.Lathe({{0.09f, 0}, {0.09f, 0.25f}, {0.04f, 0.36f}, {0, 0.36f}}, 0.04f).At(-0.75f, 1.02f, 0.1f).Paint(Orange);
    kit.Add(table).Gloss(Painted);
  });
}

MeshPtr TrafficLightPost() {
  return Model("TrafficLightPost", [](MeshKit& kit) {
    kit.Cylinder(0.4f, 0.2f, 0.06f).Paint(Slate);
    kit.Cylinder(0.1f, 2.4f).Paint(Ivory);
    kit.Torus(0.105f, 0.04f).At(0, 0.6f, 0).Repeat(3, Up * 0.5f).Paint(Red);
    kit.Box({0.85f, 1.5f, 0.5f}, 0.2f).At(0, 3, 0).Paint(Yellow);
    // Two dark sockets, at y = 3.35 and 2.65. Lamp is 0.46 across against their 0.6, so a rim of
    // 0.07 stays dark around one centred there.
    kit.Ball({0.6f, 0.6f, 0.08f}).At(0, 3.35f, -0.25f).Repeat(2, Down * 0.7f).Paint(Ink);
    kit.Box({0.66f, 0.07f, 0.34f}, 0.03f)
        .Turn(-15, 0, 0)
        .At(0, 3.66f, -0.36f)
        .Repeat(2, Down * 0.7f)
        .Paint(Darker(Yellow, 0.1f));
    kit.Ball(0.2f).At(0, 3.85f, 0).Paint(Red);
  });
}

MeshPtr Lamp() {
  // Not painted, so its colour is left to whoever shows it. Centred on its origin, to be set
  // straight into a socket.
  return Model("Lamp", [](MeshKit& kit) { kit.Ball({0.46f, 0.46f, 0.16f}).Gloss(0.8f).Glow(0.8f); });
}

MeshPtr TrafficCone() {
  return Model("TrafficCone", [](MeshKit& kit) {
    kit.Box({0.8f, 0.1f, 0.8f}, 0.04f).At(0, 0.05f, 0).Paint(Darker(Orange, 0.1f));
    kit.Cone(0.32f, 0.06f, 0.85f, 0.05f).Paint(Orange);
    // At 0.32 and 0.52 up, the cone's radius is about 0.22 and 0.16. The band's, widened by 1.03,
    // are 0.24 and 0.175, so it stands just proud of the orange all the way.
    kit.Cone(0.235f, 0.17f, 0.2f, 0.01f).At(0, 0.32f, 0).Scale({1.03f, 1, 1.03f}).Paint(White);
  });
}

MeshPtr Barrier() {
  return Model("Barrier", [](MeshKit& kit) {
    for (const float side : {-1.f, 1.f}) {
      kit.Capsule({1.1f, 0, side * 0.35f}, {1.1f, 1.05f, 0}, 0.06f).Mirror().Paint(Slate);
    }
    MeshKit board;
    AddStripes(board, {2.6f, 0.34f, 0.08f}, 7, Red, White);
    kit.Add(board).At(0, 0.9f, -0.06f);
    kit.Ball(0.22f).At(1.15f, 1.2f, 0).Mirror().Paint(Orange).Glow(0.5f);
  });
}

MeshPtr RubbleChunk(int kind) {
  return Model(Key("RubbleChunk", kind), [&](MeshKit& kit) {
    // Each kind has a seed of its own and so a lasting shape. Like Lamp, it is left unpainted.
    RandomGenerator random(kind + 7);
    kit.Box({random.Range(0.5f, 0.75f), random.Range(0.35f, 0.5f), random.Range(0.45f, 0.6f)}, 0.12f)
        .Turn(random.Range(-12, 12), random.Range(0, 90), random.Range(-12, 12))
        .At(0, 0.2f, 0)
        .Gloss(0.25f);
  });
}

MeshPtr SpoilHeap() {
  return Model("SpoilHeap", [](MeshKit& kit) {
    kit.Dome({3.4f, 1.1f, 2.4f}).Paint(Darker(Sand, 0.25f), Darker(Sand, 0.1f)).Matte();
    kit.Ball({0.3f, 0.2f, 0.3f}).At(0.9f, 0.35f, -0.7f).Around(7).Paint(Stone).Matte();
    // A spade stuck in the top.
    kit.Capsule({0.4f, 0.9f, 0.1f}, {0.55f, 2.1f, 0.2f}, 0.05f).Paint(Wood);
    // Leans 7 degrees like the handle, which moves 0.15 sideways over a height of 1.2. The heap is
    // about 1.07 high here, so nearly the whole blade is buried.
    kit.Box({0.35f, 0.45f, 0.05f}, 0.04f).Turn(0, 0, -7).At(0.37f, 0.85f, 0.08f).Paint(Tin);
  });
}

}  // namespace Content::Models
