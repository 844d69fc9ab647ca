/*
 * Builds toy furniture meshes out of rounded boxes, balls, lathed profiles and extruded outlines,
 * measured from an origin on the floor or, for the drawer and the frames, at the back. Each public
 * function hands `Model` a name or key and a lambda that fills a `MeshKit`; the chained calls
 * after a shape place it, copy it and give it colour and finish. The seats share `LaySeat`, so
 * sofa and armchair differ in seat count and extras only. Where two surfaces would coincide, one
 * is sunk into the other or lifted slightly off it. The brick pieces at the end derive their parts
 * from an extent instead of fixed sizes.
 */
#include "content/scenery/Furniture.h"

#include "content/kit/Shapes.h"
#include "content/scenery/GardenModels.h"

namespace Content::Models {
namespace {

using namespace Palette;
using Building::Painted;

// Four round feet under a box of that width and depth.
void LayFeet(MeshKit& kit, float width, float depth, float height, Color color) {
  kit.Cone(0.1f, 0.13f, height, 0.04f)
      .At(width / 2 - 0.2f, 0, depth / 2 - 0.2f)
      .Mirror()
      .Repeat(2, Forward * (depth - 0.4f))
      .Paint(color)
      .Gloss(Painted);
}

// A soft seat: a base, cushions to sit on, cushions to lean on and round arms. `seats` cushions side by side.
void LaySeat(MeshKit& kit, int seats, Color cover) {
  // `inner` is what the two arms leave free, 0.35 a side, and it is shared out evenly. Two seats
  // give width 3.4, inner 2.7 and cushions 1.35 wide; one seat gives 1.7, 1 and 1. `seats` must be
  // at least 1, since it divides.
  const float width = 1.7f * seats, inner = width - 0.7f, cushion = inner / seats;
  const Color deep = Darker(cover, 0.12f), light = Lighter(cover, 0.18f);
  LayFeet(kit, width - 0.2f, 1.3f, 0.16f, Wood);
  kit.Box({width - 0.3f, 0.4f, 1.3f}, 0.14f).At(0, 0.36f, 0).Paint(deep);
  // The first cushion's centre is half a cushion in from the left end of `inner`: for two seats
  // -0.675, and the repeat lands on 0.675. The 0.04 taken off the width is the visible seam
  // between neighbours.
  kit.Box({cushion - 0.04f, 0.26f, 1.05f}, 0.12f)
      .At(-inner / 2 + cushion / 2, 0.66f, -0.06f)
      .Repeat(seats, Right * cushion)
      .Paint(light);
  // The backrest and the cushions leaning on it tilt by nearly the same angle, -8 and -10 degrees,
  // so the cushions lie against it. Change one and the other has to follow.
  kit.Box({width - 0.4f, 1, 0.36f}, 0.16f).Turn(-8, 0, 0).At(0, 1.02f, 0.5f).Paint(cover);
  kit.Box({cushion - 0.06f, 0.62f, 0.22f}, 0.1f)
      .Turn(-10, 0, 0)
      .At(-inner / 2 + cushion / 2, 1.08f, 0.3f)
      .Repeat(seats, Right * cushion)
      .Paint(light);
  kit.Capsule({width / 2 - 0.2f, 0.9f, -0.55f}, {width / 2 - 0.2f, 0.9f, 0.5f}, 0.2f).Mirror().Paint(cover);
  // An arm is 0.4 wide and its outer face is flush with `width / 2`. On a sofa its inner face is
  // at 1.3 while the outer seat cushion reaches 1.33, so the cushion tucks into the arm and leaves
  // no slit.
  kit.Box({0.4f, 0.55f, 1.3f}, 0.16f).At(width / 2 - 0.2f, 0.55f, 0).Mirror().Paint(cover);
  // The arm's round tip is at z -0.55 - 0.2 = -0.75, so a button centred at -0.72 is mostly buried
  // and shows as a low bump.
  kit.Ball(0.12f).At(width / 2 - 0.2f, 0.9f, -0.72f).Mirror().Paint(Butter);
}

}  // namespace

MeshPtr Sofa(Color cover) {
  // The key holds every argument that changes the mesh, here the cover; a new parameter must go
  // into it too, or different models would share one key. The lambda captures by reference, so it
  // is valid only while this call runs.
  return Model(Key("Furniture/Sofa", cover), [&](MeshKit& kit) {
    LaySeat(kit, 2, cover);
    kit.Extrude(Outlines::Heart(0.36f), 0.12f, 0.05f).Turn(-14, 8, 0).At(-0.55f, 1.1f, 0.12f).Paint(Butter);
    kit.Extrude(Outlines::Star(5, 0.22f, 0.11f), 0.12f, 0.04f).Turn(-14, -8, 0).At(0.6f, 1.12f, 0.12f).Paint(White);
  });
}

MeshPtr Armchair(Color cover) {
  return Model(Key("Furniture/Armchair", cover), [&](MeshKit& kit) { LaySeat(kit, 1, cover); });
}

MeshPtr Pouf(Color cover) {
  return Model(Key("Furniture/Pouf", cover), [&](MeshKit& kit) {
    // The profile is pairs of radius and height from the floor up. Its last point is on the axis,
    // which closes the top, and its widest point, 0.5 at height 0.3, is where the white piping
    // goes round.
    kit.Lathe({{0.42f, 0}, {0.5f, 0.3f}, {0.44f, 0.6f}, {0, 0.62f}}, 0.2f).Paint(Darker(cover, 0.08f), cover);
    kit.Torus(0.49f, 0.05f).At(0, 0.3f, 0).Paint(White);
    kit.Ball({0.14f, 0.06f, 0.14f}).At(0, 0.62f, 0).Paint(White);
  });
}

MeshPtr RoundTable(Color top) {
  return Model(Key("Furniture/RoundTable", top), [&](MeshKit& kit) {
    kit.Cone(0.1f, 0.07f, 0.72f).At(0.5f, 0, 0).Around(3).Paint(Wood).Gloss(Painted);
    kit.Cylinder(0.8f, 0.12f, 0.05f).At(0, 0.7f, 0).Paint(top).Gloss(0.4f);
    // The top ends at 0.7 + 0.12 = 0.82, so the dots float 0.005 above it to avoid flickering
    // against it. They reach out to 0.66 + 0.06 = 0.72, short of the rounded rim that begins at
    // 0.75.
    kit.Disc(0.06f).At(0.66f, 0.825f, 0).Around(16).Paint(White);
  });
}

MeshPtr Bed(Color quilt) {
  return Model(Key("Furniture/Bed", quilt), [&](MeshKit& kit) {
    LayFeet(kit, 2.3f, 3.4f, 0.3f, Wood);
    kit.Box({2.3f, 0.3f, 3.4f}, 0.1f).At(0, 0.4f, 0).Paint(Wood).Gloss(Painted);
    kit.Box({2.1f, 0.34f, 3.2f}, 0.15f).At(0, 0.7f, 0).Paint(Ivory);
    // The quilt ends at z 0.65 and the pillow begins at 0.75, so a strip of mattress shows between
    // them. The thin panel after it hangs down over the foot end.
    kit.Box({2.22f, 0.2f, 2.3f}, 0.1f).At(0, 0.92f, -0.5f).Paint(quilt);
    kit.Box({2.3f, 0.5f, 0.12f}, 0.05f).At(0, 0.7f, -1.62f).Paint(quilt);
    // The quilt's top is at 1.02, so balls centred at 1.03 are sunk almost to the middle and read
    // as raised dots, three across and two along.
    kit.Ball(0.18f).At(-0.7f, 1.03f, -0.9f).Repeat(3, Vec3(0.7f, 0, 0)).Repeat(2, Forward * 0.8f).Paint(White);
    kit.Box({1.5f, 0.3f, 0.7f}, 0.15f).At(0, 1.02f, 1.1f).Paint(White);
    kit.Extrude(Outlines::RoundedRect({2.4f, 1.7f}, 0.6f), 0.16f, 0.06f).At(0, 0.85f, 1.72f).Paint(Wood).Gloss(Painted);
    // The headboard's front face is at z 1.64. The heart spans 1.58 to 1.66, so its back is
    // embedded and its front stands proud.
    kit.Extrude(Outlines::Heart(0.7f), 0.08f, 0.03f).At(0, 1.25f, 1.62f).Paint(Rose).Gloss(Painted);
  });
}

MeshPtr ToyChest(Color color) {
  return Model(Key("Furniture/ToyChest", color), [&](MeshKit& kit) {
    kit.Box({1.8f, 0.85f, 1}, 0.1f).At(0, 0.43f, 0).Paint(color).Gloss(Painted);
    kit.Box({1.9f, 0.22f, 1.08f}, 0.1f).At(0, 0.95f, 0).Paint(Lighter(color, 0.2f)).Gloss(Painted);
    kit.Box({1.86f, 0.1f, 0.06f}, 0.03f).At(0, 0.2f, -0.5f).Repeat(2, Up * 0.5f).Paint(Butter);
    kit.Extrude(Outlines::Star(5, 0.26f, 0.13f), 0.08f, 0.03f).At(0, 0.46f, -0.51f).Paint(Yellow);
    kit.Ball({0.3f, 0.16f, 0.16f}).At(0.94f, 0.62f, 0).Mirror().Paint(Butter);
    // Toys peeping over the rim.
    kit.Ball(0.36f).At(-0.45f, 1.15f, 0.1f).Paint(Red);
    kit.Box({0.36f, 0.36f, 0.36f}, 0.06f).Turn(0, 20, 12).At(0.45f, 1.2f, 0.05f).Paint(Blue);
  });
}

MeshPtr Bookcase() {
  return Model("Furniture/Bookcase", [](MeshKit& kit) {
    kit.Box({2, 2.6f, 0.1f}, 0.04f).At(0, 1.3f, 0.25f).Paint(Darker(Wood, 0.1f)).Matte();
    kit.Box({0.14f, 2.6f, 0.6f}, 0.05f).At(0.93f, 1.3f, 0).Mirror().Paint(Wood).Gloss(Painted);
    // Boards are centred at 0.06, 0.88, 1.7 and 2.52, which makes three bays. Each has its floor
    // at 0.12 + shelf * 0.82 and is 0.7 high, so books of up to 0.66 fit under the next board.
    kit.Box({2, 0.12f, 0.6f}, 0.05f).At(0, 0.06f, 0).Repeat(4, Up * 0.82f).Paint(Wood).Gloss(Painted);
    // The fixed seed gives the same books on every build. Adding, removing or reordering draws
    // from it changes all the books that come after.
    RandomGenerator random(11);
    for (int shelf = 0; shelf < 3; ++shelf) {
      float x = -0.78f;
      // The last book may start just under 0.7 and be 0.2 wide, reaching 0.9. The side panel fills
      // 0.86 to 1, so the excess disappears inside it.
      while (x < 0.7f) {
        const float width = random.Range(0.1f, 0.2f), height = random.Range(0.45f, 0.66f);
        const Color color = Toys[random.RangeInt(0, Toys.size())];
        kit.Box({width, height, 0.42f}, 0.025f)
            .At(x + width / 2, 0.12f + shelf * 0.82f + height / 2, 0.02f)
            .Paint(color);
        x += width + 0.015f;
        // Leaves room for the toys on the middle shelf. A step is at most 0.215, less than the
        // window's 0.3, so x cannot jump over the window, and the 0.6 carries it past 0.2, so the
        // gap comes exactly once. It opens by about 0.115 and ends at 0.5 or later, which keeps x
        // = 0.25 free.
        if (shelf == 1 && x > -0.1f && x < 0.2f) x += 0.6f;
      }
    }
    // A little bear and a ball on the middle shelf.
    kit.Ball(0.34f).At(0.25f, 1.14f, 0).Paint(Orange);
    kit.Ball({0.3f, 0.28f, 0.26f}).At(0.25f, 1.42f, 0).Paint(Honey);
    kit.Ball(0.12f).At(0.14f, 1.54f, 0).Mirror().Paint(Honey);
  });
}

MeshPtr FloorLamp(Color shade) {
  return Model(Key("Furniture/FloorLamp", shade), [&](MeshKit& kit) {
    kit.Cylinder(0.38f, 0.1f, 0.05f).Paint(Wood).Gloss(Painted);
    kit.Cylinder(0.06f, 2.2f).Paint(White);
    // The shade starts at 2.15, a little below the pole's top at 2.2, so the two join without a
    // gap.
    kit.Cone(0.42f, 0.26f, 0.55f, 0.05f).At(0, 2.15f, 0).Paint(shade).Glow(0.35f);
    kit.Torus(0.41f, 0.04f).At(0, 2.17f, 0).Paint(White);
  });
}

MeshPtr PottedPlant(Color pot) {
  return Model(Key("Furniture/PottedPlant", pot), [&](MeshKit& kit) {
    // The profile climbs the outer wall to a lip of radius 0.4, then turns inwards and drops to
    // 0.5 on the axis. That leaves a shallow hollow for the leaves to grow from.
    kit.Lathe({{0.26f, 0}, {0.36f, 0.55f}, {0.4f, 0.6f}, {0.32f, 0.6f}, {0, 0.5f}}, 0.04f).Paint(pot).Gloss(Painted);
    kit.Disc(0.05f).At(0.36f, 0.33f, 0).Around(8).Paint(White);
    kit.Ball({0.5f, 0.7f, 0.5f}).At(0, 0.9f, 0).Paint(Leaf);
    kit.Ball({0.38f, 0.58f, 0.38f}).Turn(0, 0, 30).At(0.24f, 1.05f, 0).Mirror().Paint(Hedge);
    kit.Ball({0.3f, 0.5f, 0.3f}).At(0, 1.35f, 0.05f).Paint(Lighter(Leaf, 0.15f));
  });
}

MeshPtr Rug(Color inner, Color outer) {
  return Model(Key("Furniture/Rug", inner, outer), [&](MeshKit& kit) {
    const Vec3 oval(RugSize.x / 2, 1, RugSize.y / 2);
    constexpr int Scallops = 28;
    // The centres follow the oval while the discs themselves stay round, which stretching a ring
    // of discs would not give. Each centre is 0.1 inside the edge and its radius is 0.34, so the
    // scallops reach 0.24 beyond `RugSize`.
    for (int i = 0; i < Scallops; ++i) {
      const Vec2 at = Shapes::OnCircle(i * 2 * Pi / Scallops);
      kit.Disc(0.34f).At(at.x * (oval.x - 0.1f), 0.004f, at.y * (oval.z - 0.1f)).Paint(outer).Matte();
    }
    // The layers rise by 0.004 each, from the scallops at 0.004 to the white spots at 0.02. At
    // equal heights they would flicker through one another, so a new layer needs a height of its
    // own.
    kit.Disc(1).Scale(oval).At(0, 0.008f, 0).Paint(outer).Matte();
    kit.Disc(1).Scale(oval * Vec3(0.86f, 1, 0.82f)).At(0, 0.012f, 0).Paint(Ivory).Matte();
    kit.Disc(1).Scale(oval * Vec3(0.78f, 1, 0.72f)).At(0, 0.016f, 0).Paint(inner).Matte();
    kit.Disc(0.1f).At(oval.x * 0.68f, 0.02f, 0).Scale({1, 1, oval.z / oval.x}).Around(18).Paint(White).Matte();
  });
}

MeshPtr ChestOfDrawers(Color color) {
  return Model(Key("Furniture/ChestOfDrawers", color), [&](MeshKit& kit) {
    LayFeet(kit, 1.8f, 0.9f, 0.14f, Wood);
    kit.Box({1.8f, 0.14f, 0.9f}, 0.05f).At(0, 0.2f, 0).Paint(Wood).Gloss(Painted);
    kit.Box({0.12f, 1.36f, 0.9f}, 0.05f).At(0.84f, 0.86f, 0).Mirror().Paint(Wood).Gloss(Painted);
    kit.Box({1.8f, 0.08f, 0.88f}, 0.03f).At(0, 0.68f, 0).Repeat(2, Up * 0.46f).Paint(Wood).Gloss(Painted);
    // The darker back panel is what shows through the bay without a drawer and makes it look deep.
    kit.Box({1.62f, 1.3f, 0.06f}, 0.02f).At(0, 0.86f, 0.42f).Paint(Darker(color, 0.35f)).Matte();
    kit.Box({1.94f, 0.12f, 1}, 0.05f).At(0, 1.56f, 0).Paint(Wood).Gloss(Painted);
    for (int i = 0; i < 2; ++i) {
      // The fronts are 1.54 wide between sides 1.56 apart. They get lighter going up, by 0 and
      // then 0.15; `Drawer` continues this with 0.3, so the three steps belong together.
      kit.Box({1.54f, 0.4f, 0.1f}, 0.05f).At(0, 0.45f + i * 0.46f, -0.42f).Paint(i ? Lighter(color, 0.15f) : color);
      kit.Ball(0.14f).At(0, 0.45f + i * 0.46f, -0.5f).Paint(Butter);
    }
    // A lamp and a little plant on top.
    kit.Cone(0.18f, 0.1f, 0.45f).At(-0.5f, 1.62f, 0).Paint(White);
    kit.Cone(0.3f, 0.16f, 0.34f, 0.04f).At(-0.5f, 2.02f, 0).Paint(Butter).Glow(0.3f);
    kit.Cylinder(0.16f, 0.24f).At(0.5f, 1.62f, 0).Paint(Coral);
    kit.Ball({0.34f, 0.3f, 0.34f}).At(0.5f, 1.95f, 0).Paint(Leaf);
  });
}

MeshPtr Drawer(Color color) {
  return Model(Key("Furniture/Drawer", color), [&](MeshKit& kit) {
    // Centred at half its depth, so the back face is at z = 0 and the drawer extends to -z from
    // its origin. The box is solid: the socks lie half sunk in its top face at 0.15 to look like
    // contents.
    kit.Box({1.42f, 0.3f, 0.76f}, 0.03f).At(0, 0, -0.38f).Paint(Wood).Gloss(Painted);
    kit.Box({1.54f, 0.38f, 0.1f}, 0.05f).At(0, 0, -0.8f).Paint(Lighter(color, 0.3f));
    kit.Ball(0.14f).At(0, 0, -0.88f).Paint(Butter);
    // Socks peeping out.
    kit.Capsule({-0.4f, 0.15f, -0.5f}, {-0.15f, 0.18f, -0.35f}, 0.07f).Paint(Rose).Matte();
    kit.Capsule({0.3f, 0.15f, -0.45f}, {0.5f, 0.17f, -0.25f}, 0.07f).Paint(Sky).Matte();
  });
}

MeshPtr Picture(Color frame) {
  return Model(Key("Furniture/Picture", frame), [&](MeshKit& kit) {
    kit.Extrude(Outlines::RoundedRect({1.6f, 1.2f}, 0.16f), 0.08f, 0.03f).At(0, 0, -0.04f).Paint(frame).Gloss(Painted);
    // The frame's front face is at -0.08. The canvas fills -0.08 to -0.1, and so lies on the frame
    // instead of inside it.
    kit.Extrude(Outlines::RoundedRect({1.32f, 0.92f}, 0.08f), 0.02f, 0.005f).At(0, 0, -0.09f).Paint(Sky).Matte();
    kit.Ball({0.9f, 0.5f, 0.02f}).At(-0.3f, -0.46f, -0.1f).Paint(Leaf).Matte();
    kit.Ball({1, 0.44f, 0.02f}).At(0.32f, -0.46f, -0.11f).Paint(Grass).Matte();
    kit.Ball({0.28f, 0.28f, 0.02f}).At(0.38f, 0.2f, -0.105f).Paint(Yellow).Glow(0.4f);
    kit.Ball({0.26f, 0.14f, 0.02f}).At(-0.36f, 0.26f, -0.105f).Repeat(2, {0.14f, 0.04f, 0}).Paint(White).Matte();
  });
}

MeshPtr PortraitFrame(Color frame) {
  return Model(Key("Furniture/PortraitFrame", frame), [&](MeshKit& kit) {
    // A corner radius of 0.45 against a half width of 0.55 is what makes the rectangle look oval.
    // The lighter panel inside keeps a similar ratio, 0.34 to 0.43, so the rim stays about even.
    kit.Extrude(Outlines::RoundedRect({1.1f, 1.4f}, 0.45f), 0.08f, 0.03f).At(0, 0, -0.04f).Paint(frame).Gloss(Painted);
    kit.Extrude(Outlines::RoundedRect({0.86f, 1.14f}, 0.34f), 0.02f, 0.005f)
        .At(0, 0, -0.09f)
        .Paint(Lighter(frame, 0.75f))
        .Matte();
    kit.Ball(0.14f).At(0, 0.74f, -0.06f).Paint(Rose);
  });
}

// ---- Toy-brick furniture. What is white takes the brick's colour; the grey parts come out a shade deeper.

namespace {

constexpr Color Shade = Color::Hex(0xd6d6d6), DeepShade = Color::Hex(0xb4b4b4);
// Thickness of the stool's seat and the bench's board. What carries them is the extent's height
// less this, so the height must be greater than `Plank`.
constexpr float Plank = 0.13f;

}  // namespace

MeshPtr StoolBrick(Vec3 extent) {
  return Model(Key("Furniture/StoolBrick", extent.x, extent.y, extent.z), [&](MeshKit& kit) {
    // Legs and seat add up to the extent exactly: at a height of 0.8 the legs are 0.67, the seat
    // is centred at 0.735 and its top is at 0.8. The width and depth must exceed twice the inset,
    // or the legs would cross over.
    const float legs = extent.y - Plank, inset = 0.13f;
    kit.Box({extent.x, Plank, extent.z}, 0.06f).At(0, extent.y - Plank / 2, 0).Paint(White).Gloss(Painted);
    kit.Cone(0.085f, 0.065f, legs, 0.03f)
        .At(extent.x / 2 - inset, 0, extent.z / 2 - inset)
        .Mirror()
        .Repeat(2, Backward * (extent.z - inset * 2))
        .Paint(Shade)
        .Gloss(Painted);
    // The rungs run between the leg axes, at the same inset, so their round ends are hidden inside
    // the legs. Change the inset in one place and they still meet.
    const float rung = legs * 0.4f, x = extent.x / 2 - inset, z = extent.z / 2 - inset;
    for (const float side : {-1.f, 1.f}) {
      kit.Capsule({-x, rung, side * z}, {x, rung, side * z}, 0.03f).Paint(DeepShade);
      kit.Capsule({side * x, rung, -z}, {side * x, rung, z}, 0.03f).Paint(DeepShade);
    }
  });
}

MeshPtr PouffeBrick(Vec3 extent) {
  return Model(Key("Furniture/PouffeBrick", extent.x, extent.y, extent.z), [&](MeshKit& kit) {
    // The smaller side sets the radius, so on an oblong extent the pouffe stays round. The
    // profile's last two points share the height h, which gives the flat top that studs need.
    const float r = std::min(extent.x, extent.z) / 2, h = extent.y;
    kit.Lathe({{r * 0.84f, 0}, {r, h * 0.3f}, {r * 1.02f, h * 0.55f}, {r * 0.93f, h * 0.86f}, {r * 0.82f, h}, {0, h}},
              0.12f)
        .Paint(Shade, White)
        .Gloss(0.35f);
    kit.Torus(r * 1.01f, 0.028f).At(0, h * 0.55f, 0).Paint(White).Gloss(Painted);
    kit.Ball(0.07f).At(r * 0.99f, h * 0.3f, 0).Around(8).Paint(DeepShade).Gloss(Painted);
  });
}

MeshPtr BenchBrick(Vec3 extent) {
  return Model(Key("Furniture/BenchBrick", extent.x, extent.y, extent.z), [&](MeshKit& kit) {
    const float boards = extent.y - Plank;
    kit.Box({extent.x, Plank, extent.z}, 0.05f).At(0, extent.y - Plank / 2, 0).Paint(White).Gloss(Painted);
    const Outline end = Outlines::RoundedRect({extent.z - 0.12f, boards}, 0.04f);
    // The outline is extruded along z, so a quarter turn makes the board's thickness run along x
    // and its width along z.
    kit.Extrude(end, 0.1f, 0.03f).Turn(0, 90, 0).At(extent.x / 2 - 0.12f, boards / 2, 0).Mirror().Paint(Shade);
    // The rail stops 0.16 from each end, inside the boards, which occupy 0.07 to 0.17, so its
    // round caps don't show.
    kit.Capsule({-extent.x / 2 + 0.16f, boards * 0.45f, 0}, {extent.x / 2 - 0.16f, boards * 0.45f, 0}, 0.04f)
        .Paint(DeepShade)
        .Gloss(Painted);
  });
}

MeshPtr TableBrick(Vec3 extent) {
  return Model(Key("Furniture/TableBrick", extent.x, extent.y, extent.z), [&](MeshKit& kit) {
    // The table uses its own thinner top, not `Plank`. The legs reach the underside of the top and
    // pass through the apron, so the apron's height can change without opening a gap.
    const float top = 0.11f, apron = 0.09f, legs = extent.y - top, inset = 0.1f;
    kit.Box({extent.x, top, extent.z}, 0.05f).At(0, extent.y - top / 2, 0).Paint(White).Gloss(Painted);
    kit.Box({extent.x - 0.14f, apron, extent.z - 0.14f}, 0.03f)
        .At(0, extent.y - top - apron / 2, 0)
        .Paint(Shade)
        .Gloss(Painted);
    kit.Cone(0.08f, 0.06f, legs, 0.03f)
        .At(extent.x / 2 - inset, 0, extent.z / 2 - inset)
        .Mirror()
        .Repeat(2, Backward * (extent.z - inset * 2))
        .Paint(Shade)
        .Gloss(Painted);
  });
}

}  // namespace Content::Models
