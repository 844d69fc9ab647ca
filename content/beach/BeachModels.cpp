/*
 * Builds the beach's props from simple painted solids: a mesh function hands `Model` a name and a
 * builder that fills a kit. Chained calls work in order, so a part is scaled and turned about the
 * origin before `At` moves it, and a turn after `At` swings it round the origin. Props that stand
 * on the ground have it at y = 0, and faces, lenses and doors look towards -z. Bigger props reuse
 * smaller ones, as the castle does with shells, and the palm's parts share one trunk line so that
 * they fit together.
 */
#include "content/beach/BeachModels.h"

namespace Content::Beach::Models {

using namespace Palette;

namespace {

// Shared by the wave, its back and its lip, so that their ends line up at x = -13 and 13.
constexpr float WaveLength = 26;
constexpr Color WetSand = Color::Hex(0xf2c06e), Gold = Color::Hex(0xffd84a);

}  // namespace

MeshPtr CoolBox() {
  return Model("Beach/CoolBox", [](MeshKit& kit) {
    kit.Box({1, 0.5f, 0.7f}, 0.08f).At(0, 0.25f, 0).Paint(Blue, Sky);
    kit.Box({1.02f, 0.08f, 0.72f}, 0.03f).At(0, 0.48f, 0).Paint(White);
    // One handle just outside the box's side at 0.5; `Mirror` adds its twin at +x.
    kit.Capsule({-0.53f, 0.3f, -0.12f}, {-0.53f, 0.3f, 0.12f}, 0.045f).Mirror().Paint(White);
    kit.Extrude(Outlines::Heart(0.2f), 0.03f, 0.01f).At(0, 0.26f, -0.36f).Paint(Yellow);
  });
}

// The origin is the hinge, not the middle: a lid 0.74 deep, moved by -0.37, has its back edge at z
// = 0, so turning the node about x opens it.
MeshPtr CoolBoxLid() {
  return Model("Beach/CoolBoxLid", [](MeshKit& kit) {
    kit.Box({1.04f, 0.12f, 0.74f}, 0.05f).At(0, 0.06f, -0.37f).Paint(White);
    kit.Capsule({-0.25f, 0.16f, -0.37f}, {0.25f, 0.16f, -0.37f}, 0.045f).Paint(Red);
  });
}

MeshPtr BeachChair(Color cloth) {
  // The colour is part of the name, so chairs of different colours do not share one. The builder
  // holds `cloth` by reference, which is valid only until this function returns; the other
  // coloured props work alike.
  return Model(Key("Beach/Chair", cloth), [&](MeshKit& kit) {
    kit.Capsule({-0.42f, 0.02f, -0.3f}, {-0.42f, 0.36f, 0.1f}, 0.03f).Mirror().Paint(Tin);
    kit.Capsule({-0.42f, 0.02f, 0.3f}, {-0.42f, 0.9f, 0.5f}, 0.03f).Mirror().Paint(Tin);
    kit.Capsule({-0.42f, 0.36f, -0.35f}, {-0.42f, 0.36f, 0.2f}, 0.035f).Mirror().Paint(Wood);
    kit.Box({0.8f, 0.05f, 0.52f}, 0.02f).At(0, 0.32f, -0.05f).Paint(cloth);
    kit.Box({0.8f, 0.62f, 0.05f}, 0.02f).Turn(-18, 0, 0).At(0, 0.63f, 0.3f).Paint(cloth);
    kit.Box({0.82f, 0.07f, 0.06f}, 0.02f).Turn(-18, 0, 0).At(0, 0.63f, 0.27f).Repeat(2, Up * 0.2f).Paint(White);
  });
}

MeshPtr Towel(Color stripes) {
  return Model(Key("Beach/Towel", stripes), [&](MeshKit& kit) {
    kit.Box({1.6f, 0.02f, 2.6f}, 0.01f).At(0, 0.012f, 0).Paint(White).Matte();
    // Stripes at z = -1.05, -0.35, 0.35 and 1.05. Their top is at 0.025 and the cloth's at 0.022,
    // so they show without flickering against it.
    kit.Box({1.62f, 0.022f, 0.3f}, 0.01f).At(0, 0.014f, -1.05f).Repeat(4, Forward * 0.7f).Paint(stripes).Matte();
  });
}

MeshPtr BoomBox() {
  return Model("Beach/BoomBox", [](MeshKit& kit) {
    kit.Box({1, 0.5f, 0.32f}, 0.08f).At(0, 0.25f, 0).Paint(Red);
    // A cylinder grows upwards from its base; turned by -90 about x it points at -z, out of the
    // front.
    kit.Cylinder(0.16f, 0.05f, 0.02f).Turn(-90, 0, 0).At(0.28f, 0.24f, -0.16f).Mirror().Paint(Ink);
    kit.Cylinder(0.08f, 0.06f, 0.02f).Turn(-90, 0, 0).At(0.28f, 0.24f, -0.17f).Mirror().Paint(Slate);
    kit.Box({0.26f, 0.14f, 0.04f}, 0.02f).At(0, 0.28f, -0.16f).Paint(Sky).Glow(0.5f);
    kit.Box({0.06f, 0.05f, 0.04f}, 0.015f).At(-0.06f, 0.44f, -0.12f).Repeat(3, Right * 0.06f).Paint(Yellow);
    kit.Sweep({{-0.38f, 0.48f, 0}, {-0.3f, 0.66f, 0}, {0.3f, 0.66f, 0}, {0.38f, 0.48f, 0}}, 0.035f).Paint(Ink);
    kit.Capsule({0.42f, 0.5f, 0.1f}, {0.3f, 0.95f, 0.1f}, 0.012f).Paint(Tin);
  });
}

MeshPtr Parasol(Color canopy) {
  return Model(Key("Beach/Parasol", canopy), [&](MeshKit& kit) {
    kit.Cylinder(0.035f, 2.5f, 0.01f).Paint(White);
    kit.Capsule({0, 0.75f, 0}, {0, 0.95f, 0}, 0.06f).Paint(canopy);
    MeshKit panel;
    panel.Cone(1.2f, 0.05f, 0.5f, 0.02f).Paint(canopy);
    kit.Add(panel).At(0, 2.1f, 0);
    // Steps of two over eight sectors give spots at 22.5, 112.5, 202.5 and 292.5 degrees. `At`
    // comes before `Turn`, so each spot is first pushed out from the pole and then swung round it.
    for (int i = 0; i < 8; i += 2) {
      kit.Ball({0.5f, 0.14f, 0.2f}).At(0.95f, 1.99f, 0).Turn(0, i * 45.f + 22.5f, 0).Paint(White);
    }
    kit.Ball(0.12f).At(0, 2.62f, 0).Paint(White);
    kit.Ball(0.14f).At(1.15f, 2.06f, 0).Around(8).Paint(Lighter(canopy, 0.6f));
  });
}

MeshPtr ToyCamera() {
  return Model("Beach/ToyCamera", [](MeshKit& kit) {
    kit.Box({0.45f, 0.28f, 0.2f}, 0.06f).At(0, 0.14f, 0).Paint(Yellow);
    kit.Cylinder(0.09f, 0.08f, 0.02f).Turn(-90, 0, 0).At(0.03f, 0.14f, -0.1f).Paint(Ink);
    // The barrel starts at -0.1 and is 0.08 long, so the glass begins at its end, -0.18.
    kit.Cylinder(0.06f, 0.02f, 0.01f).Turn(-90, 0, 0).At(0.03f, 0.14f, -0.18f).Paint(Sky).Glow(0.4f);
    kit.Box({0.1f, 0.05f, 0.06f}, 0.02f).At(-0.14f, 0.3f, 0).Paint(Red);
    kit.Box({0.08f, 0.06f, 0.02f}, 0.01f).At(-0.15f, 0.21f, -0.1f).Paint(White).Glow(0.5f);
  });
}

MeshPtr LotionBottle() {
  return Model("Beach/Lotion", [](MeshKit& kit) {
    // The profile, given as radius and height, starts and ends at radius 0, which closes the
    // bottle at both ends.
    kit.Lathe({{0, 0}, {0.12f, 0}, {0.13f, 0.26f}, {0.08f, 0.32f}, {0, 0.32f}}, 0.05f).Paint(Orange);
    kit.Cylinder(0.05f, 0.08f, 0.02f).At(0, 0.31f, 0).Paint(White);
    kit.Disc(0.08f).Turn(-90, 0, 0).At(0, 0.15f, -0.13f).Paint(Yellow).Glow(0.3f);
  });
}

MeshPtr CoffeeCup() {
  return Model("Beach/CoffeeCup", [](MeshKit& kit) {
    // The profile climbs the outside, crosses the rim and comes down the inside, so the cup is
    // hollow with a wall of 0.12 - 0.105 = 0.015 at the top.
    kit.Lathe({{0.09f, 0}, {0.12f, 0.3f}, {0.105f, 0.3f}, {0.08f, 0.02f}, {0, 0.02f}}, 0.02f).Paint(White);
    kit.Cylinder(0.125f, 0.1f, 0.02f).At(0, 0.12f, 0).Paint(Teal);
    kit.Disc(0.1f).At(0, 0.165f, 0).Paint(Brown).Gloss(0.6f);
  });
}

MeshPtr Sunglasses() {
  return Model("Beach/Sunglasses", [](MeshKit& kit) {
    kit.Extrude(Outlines::Heart(0.18f), 0.03f, 0.01f).At(0.11f, 0.08f, 0).Mirror().Paint(Pink);
    kit.Extrude(Outlines::Heart(0.13f), 0.02f, 0.005f).At(0.11f, 0.08f, -0.015f).Mirror().Paint(Ink).Gloss(1);
    kit.Capsule({-0.03f, 0.12f, 0}, {0.03f, 0.12f, 0}, 0.015f).Paint(Pink);
    // The arms run towards +z, to the wearer's ears, since the lenses look towards -z.
    kit.Capsule({0.2f, 0.12f, 0.01f}, {0.21f, 0.12f, 0.3f}, 0.012f).Mirror().Paint(Pink);
  });
}

MeshPtr SandBucket(Color color) {
  return Model(Key("Beach/SandBucket", color), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.17f, 0}, {0.23f, 0.45f}, {0.2f, 0.45f}, {0.15f, 0.04f}, {0, 0.04f}}, 0.03f).Paint(color);
    kit.Torus(0.22f, 0.02f, 180).Turn(90, 0, 0).At(0, 0.46f, 0).Paint(Yellow);
    // At a height of 0.38 the bucket's inner radius is about 0.19 and its outer about 0.22, so a
    // disc of 0.2 ends inside the wall and leaves no gap.
    kit.Disc(0.2f).At(0, 0.38f, 0).Paint(Sand).Matte();
  });
}

MeshPtr Spade(Color color) {
  return Model(Key("Beach/Spade", color), [&](MeshKit& kit) {
    kit.Capsule({0, 0.2f, 0}, {0, 0.66f, 0}, 0.025f).Paint(color);
    kit.Capsule({-0.06f, 0.66f, 0}, {0.06f, 0.66f, 0}, 0.03f).Paint(color);
    kit.Extrude(Outlines::Rounded({{-0.1f, 0.22f}, {0.1f, 0.22f}, {0.08f, 0}, {0, -0.04f}, {-0.08f, 0}}, 0.04f), 0.03f,
                0.01f)
        .At(0, 0.04f, 0)
        .Paint(color);
  });
}

MeshPtr Banana() {
  return Model("Beach/Banana", [](MeshKit& kit) {
    kit.Sweep({{-0.14f, 0.16f, 0}, {-0.08f, 0.05f, 0}, {0.06f, 0.04f, 0}, {0.15f, 0.14f, 0}}, 0.035f, 0.045f)
        .Paint(Yellow);
    kit.Ball(0.04f).At(-0.15f, 0.17f, 0).Paint(Soil);
  });
}

MeshPtr IceLolly() {
  return Model("Beach/IceLolly", [](MeshKit& kit) {
    kit.Box({0.04f, 0.16f, 0.015f}, 0.006f).At(0, 0.08f, 0).Paint(Wood);
    kit.Box({0.14f, 0.22f, 0.08f}, 0.06f).At(0, 0.26f, 0).Paint(Pink, Butter);
    kit.Box({0.145f, 0.06f, 0.085f}, 0.03f).At(0, 0.34f, 0).Paint(Rose);
  });
}

MeshPtr HotSand() {
  // The largest disc has a radius of 1, so a node's scale is the radius of its patch. The discs
  // lie at 0.01, 0.013 and 0.016, the smallest on top, so that none hides or flickers through
  // another.
  return Model("Beach/HotSand", [](MeshKit& kit) {
    kit.Disc(1).At(0, 0.01f, 0).Paint(Color::Hex(0xffd29c)).Matte().Glow(0.2f);
    kit.Disc(0.7f).At(0.05f, 0.013f, 0.05f).Paint(Color::Hex(0xffc08a)).Matte().Glow(0.25f);
    kit.Disc(0.35f).At(-0.1f, 0.016f, 0).Paint(Color::Hex(0xffae7c)).Matte().Glow(0.3f);
    for (int i = 0; i < 3; ++i) {
      kit.Sweep({{-0.3f + i * 0.3f, 0.1f, 0}, {-0.25f + i * 0.3f, 0.3f, 0}, {-0.32f + i * 0.3f, 0.5f, 0}}, 0.02f)
          .Paint(Orange)
          .Glow(0.6f);
    }
  });
}

MeshPtr Windbreak() {
  return Model("Beach/Windbreak", [](MeshKit& kit) {
    constexpr std::array Cloth{Red, White, Blue, White};
    for (int i = 0; i < 4; ++i) {
      // Panels centred at -1.275, -0.425, 0.425 and 1.275 meet edge to edge. The five poles below
      // stand at -1.7, -0.85, 0, 0.85 and 1.7: at both ends and on every seam.
      kit.Box({0.85f, 1, 0.03f}, 0.01f).At(-1.275f + i * 0.85f, 0.6f, 0).Paint(Cloth[i]).Gloss(0.2f);
    }
    kit.Cylinder(0.04f, 1.25f, 0.01f).At(-1.7f, 0, 0).Repeat(5, Right * 0.85f).Paint(Wood).Gloss(0.3f);
  });
}

MeshPtr Wave() {
  return Model("Beach/Wave", [](MeshKit& kit) {
    // The cross-section in zy, extruded along x: a long back, a crest that leans over a little, and a face that slopes
    // down towards -z, where the board rides. It runs on beyond the edges of the screen, past the 10 that are ridden.
    const Outline curl{{3, 0},        {1.6f, 1.2f},  {0.6f, 2.7f},  {0, 3.1f},      {-0.7f, 3}, {-0.95f, 2.7f},
                       {-0.6f, 2.5f}, {-1.3f, 1.7f}, {-2.3f, 0.8f}, {-3.4f, 0.15f}, {-4, 0}};
    const Color deep = Color::Hex(0x1f8fd6), light = Lighter(Water, 0.35f);
    // The quarter turn takes the outline's x to z and lays the length of the extrusion along x.
    kit.Extrude(Outlines::Rounded(curl, 0.3f), WaveLength, 0.3f).Turn(0, -90, 0).Paint(deep, light).Glow(0.25f);
    // Foam along the crest and spray off its lip.
    RandomGenerator random(11);
    // The generator's seed is fixed, so the foam comes out the same on every build.
    for (int i = 0; i < 60; ++i) {
      // Each ball gets its own slot of 26 / 60 = 0.43 and lies somewhere between 0.2 and 0.8 of
      // it. The foam looks uneven, yet neighbouring centres are never more than about 0.69 apart.
      const float x = -WaveLength / 2 + (i + random.Range(0.2f, 0.8f)) * WaveLength / 60;
      kit.Ball(random.Range(0.3f, 0.46f))
          .At(x, random.Range(3.05f, 3.2f), random.Range(-0.8f, -0.2f))
          .Paint(Lighter(Water, 0.7f), White);
    }
    kit.Capsule({-WaveLength / 2, 2.72f, -0.92f}, {WaveLength / 2, 2.72f, -0.92f}, 0.08f).Paint(White).Glow(0.7f);
    for (int i = 0; i < 17; ++i) {
      // Two staggered rows, odd ones low and even ones high. Depth goes with height to follow the
      // sloping face: at y = 1.2 the outline is at about -1.86, hence -1.85. If one changes, the
      // other must too, or the streaks sink in or float.
      const float x = -11.6f + i * 1.4f + (i % 2) * 0.3f, y = i % 2 ? 1.2f : 1.9f, z = i % 2 ? -1.85f : -1.3f;
      kit.Sweep({{x, y, z}, {x + 0.3f, y + 0.08f, z + 0.02f}, {x + 0.6f, y, z}, {x + 0.9f, y + 0.08f, z + 0.02f}},
                0.04f)
          .Paint(Lighter(Water, 0.7f))
          .Glow(0.5f);
    }
    // Covers the foot of the face, where the outline runs out at z = -4.
    kit.Box({WaveLength, 0.24f, 0.8f}, 0.12f).At(0, 0.12f, -3.9f).Paint(White).Glow(0.3f);
  });
}

MeshPtr WaveBack() {
  return Model("Beach/WaveBack", [](MeshKit& kit) {
    kit.Box({WaveLength, 0.1f, 7}, 0.05f).Turn(-14, 0, 0).At(0, 2, 3.6f).Paint(Color::Hex(0x1f8fd6), Water);
  });
}

MeshPtr WaveLip() {
  // Lies almost on the wave's own white line but is thicker, 0.11 against 0.08, so it encloses
  // that line completely when both stand at the same place.
  return Model("Beach/WaveLip", [](MeshKit& kit) {
    kit.Capsule({-WaveLength / 2, 2.74f, -0.93f}, {WaveLength / 2, 2.74f, -0.93f}, 0.11f).Paint(White);
  });
}

MeshPtr Surfboard() {
  return Model("Beach/Surfboard", [](MeshKit& kit) {
    // The outline is drawn upright and turned flat. The nose points to +x, with the star near it
    // and the fin under the tail at -1.15.
    kit.Extrude(
           Outlines::Rounded({{-1.4f, 0}, {-0.9f, 0.4f}, {0.8f, 0.4f}, {1.4f, 0}, {0.8f, -0.4f}, {-0.9f, -0.4f}}, 0.3f),
           0.08f, 0.04f)
        .Turn(90, 0, 0)
        .At(0, 0.06f, 0)
        .Paint(Yellow);
    kit.Box({2.5f, 0.02f, 0.12f}, 0.01f).At(0, 0.105f, 0).Paint(Red);
    kit.Extrude(Outlines::Star(5, 0.16f, 0.08f), 0.02f, 0.005f).Turn(90, 0, 0).At(0.75f, 0.11f, 0).Paint(White);
    kit.Extrude({{0, 0}, {0.16f, 0}, {0.02f, -0.18f}}, 0.02f, 0.005f).At(-1.15f, 0.02f, 0).Paint(Red);
  });
}

MeshPtr Shell(Color color) {
  return Model(Key("Beach/Shell", color), [&](MeshKit& kit) {
    for (int i = -3; i <= 3; ++i) {
      // Seven ribs from -66 to 66 degrees. Each is first pushed out along z, then turned, so that
      // they fan out from one point; the last `At` moves that point back to the hinge at z =
      // -0.15.
      kit.Ball({0.15f, 0.1f, 0.54f}).At(0, 0.05f, 0.24f).Turn(0, i * 22.f, 0).At(0, 0, -0.15f).Paint(color);
    }
    kit.Ball({0.18f, 0.09f, 0.12f}).At(0, 0.045f, -0.15f).Paint(Lighter(color, 0.4f));
  });
}

MeshPtr GoldShell() {
  return Model("Beach/GoldShell", [](MeshKit& kit) {
    kit.Add(Shell(Gold)).Scale(1.3f);
    // Placed on the shell after it has been enlarged, so these sizes and places are final and not
    // multiplied by 1.3.
    kit.Ball(0.06f).At(0.12f, 0.14f, -0.05f).Paint(White).Glow(1);
    kit.Ball(0.04f).At(-0.12f, 0.12f, 0.08f).Paint(White).Glow(1);
  });
}

MeshPtr Seaweed() {
  return Model("Beach/Seaweed", [](MeshKit& kit) {
    MeshKit weed;
    weed.Sweep({{0, 0, 0}, {0.08f, 0.2f, 0}, {-0.05f, 0.4f, 0}, {0.05f, 0.6f, 0}}, 0.06f, 0.03f).Paint(Pine, Leaf);
    weed.Sweep({{-0.08f, 0, 0.02f}, {-0.2f, 0.18f, 0}, {-0.14f, 0.36f, 0}}, 0.05f, 0.025f).Paint(Pine, Lime);
    weed.Sweep({{0.08f, 0, -0.02f}, {0.22f, 0.15f, 0}, {0.18f, 0.3f, 0}}, 0.05f, 0.025f).Paint(Pine, Lime);
    weed.Ball({0.36f, 0.08f, 0.2f}).Paint(Pine).Matte();
    // Enlarged first and lifted afterwards: the clump's underside goes from -0.04 to -0.06, and
    // the lift brings it to -0.01, just in the ground.
    kit.Add(weed).Scale(1.5f).At(0, 0.05f, 0);
  });
}

MeshPtr Fish() {
  // Centred on the origin instead of standing on it. It looks towards -x and has an eye on its -z
  // side only, so it is meant to be seen from there.
  return Model("Beach/Fish", [](MeshKit& kit) {
    kit.Ball({0.5f, 0.3f, 0.16f}).Paint(Orange, Yellow);
    kit.Extrude({{0, 0}, {0.2f, 0.14f}, {0.2f, -0.14f}}, 0.04f, 0.015f).At(0.22f, 0, 0).Paint(Orange);
    kit.Extrude({{-0.05f, 0}, {0.1f, 0.1f}, {0.1f, 0}}, 0.03f, 0.01f).At(0, 0.13f, 0).Paint(Orange);
    kit.Ball(0.07f).At(-0.15f, 0.04f, -0.06f).Paint(White).Glow(0.2f);
    kit.Ball(0.035f).At(-0.17f, 0.04f, -0.085f).Paint(Ink);
  });
}

MeshPtr ShoreStrip() {
  return Model("Beach/ShoreStrip", [](MeshKit& kit) {
    kit.Box({30, 0.6f, 3}, 0.3f).At(0, 0, 0).Paint(Sand).Matte();
    // Running on towards the camera, for a view that stands further back on a squarer screen.
    kit.Box({30, 0.6f, 6}, 0.3f).At(0, 0, -4).Paint(Sand).Matte();
    // Ten humps from x = -14 to 13.9. The nine strips of foam below use the same step of 3.1 but
    // start 1.5 further on, so they fall between the humps.
    kit.Ball({3.2f, 0.45f, 1}).At(-14, 0.18f, 1.4f).Repeat(10, Right * 3.1f).Paint(WetSand, Sand).Matte();
    kit.Ball({2.6f, 0.12f, 0.5f}).At(-12.5f, 0.12f, 1.9f).Repeat(9, Right * 3.1f).Paint(White).Glow(0.4f);
    // The sand's top is at 0.6 / 2 = 0.3, which is the height at which shells and weed are set
    // down.
    kit.Add(Shell(Coral)).Turn(0, 30, 0).At(-3, 0.3f, 0.2f);
    kit.Add(Shell(Lilac)).Turn(0, -50, 0).At(4.5f, 0.3f, 0.6f);
    kit.Add(Seaweed()).Scale(0.7f).At(1.2f, 0.3f, 0.9f);
  });
}

MeshPtr SandCastle() {
  return Model("Beach/SandCastle", [](MeshKit& kit) {
    kit.Cylinder(1.7f, 0.3f, 0.15f).Paint(WetSand, Sand).Matte();
    MeshKit tower;
    tower.Cone(0.36f, 0.3f, 0.9f).Paint(WetSand).Matte();
    tower.Box({0.15f, 0.2f, 0.12f}).At(0, 0.95f, 0.24f).Around(6).Paint(WetSand).Matte();
    // Stands on the base, which is 0.3 high; `Mirror` makes the second side tower.
    kit.Add(tower).At(0.95f, 0.3f, 0.2f).Mirror();
    // Scaled before it is moved, so the taller tower still stands at 0.3. Its body ends at 0.3 +
    // 1.4 * 0.9 = 1.56, and the flagpole below starts at 1.55 to leave no gap.
    kit.Add(tower).Scale(1.4f).At(0, 0.3f, 0.5f);
    kit.Box({1.9f, 0.55f, 0.3f}, 0.06f).At(0, 0.57f, 0.2f).Paint(WetSand).Matte();
    kit.Box({0.15f, 0.14f, 0.3f}, 0.03f).At(-0.75f, 0.9f, 0.2f).Repeat(6, Right * 0.3f).Paint(WetSand).Matte();
    kit.Ball({0.4f, 0.46f, 0.2f}).At(0, 0.3f, 0.05f).Paint(Bark).Matte();
    kit.Cylinder(0.02f, 1.1f, 0.01f).At(0, 1.55f, 0.5f).Paint(Ivory);
    kit.Extrude({{0, 0}, {0.45f, 0.15f}, {0, 0.3f}}, 0.03f, 0.01f).At(0, 2.3f, 0.5f).Paint(Red);
    kit.Add(Shell(Rose)).Scale(0.7f).Turn(0, 20, 0).At(-0.5f, 0.3f, -0.75f);
    kit.Add(Shell(Sky)).Scale(0.6f).Turn(0, -30, 0).At(0.7f, 0.3f, -0.9f);
    kit.Ball(0.12f).At(0.3f, 0.35f, -1.1f).Paint(White);
  });
}

MeshPtr CastleCrab() {
  return Model("Beach/CastleCrab", [](MeshKit& kit) { kit.Add(Crab()).Scale(0.62f); });
}

MeshPtr Mound() {
  return Model("Beach/Mound", [](MeshKit& kit) {
    kit.Dome({1.8f, 0.6f, 1.5f}).Paint(WetSand, Sand).Matte();
    kit.Ball({0.6f, 0.3f, 0.5f}).At(0.4f, 0.4f, -0.1f).Paint(Sand).Matte();
    kit.Ball(0.14f).At(-0.8f, 0.07f, -0.55f).Repeat(3, {0.7f, 0, -0.12f}).Paint(Sand).Matte();
  });
}

MeshPtr DugHole() {
  return Model("Beach/DugHole", [](MeshKit& kit) {
    // The hole is only painted: a dark disc just above the ground with a rim of sand around it, so
    // the ground needs no opening.
    kit.Disc(0.6f).At(0, 0.012f, 0).Paint(Darker(WetSand, 0.25f)).Matte();
    kit.Torus(0.6f, 0.1f).Scale({1, 0.6f, 1}).At(0, 0.02f, 0).Paint(WetSand).Matte();
  });
}

MeshPtr Shovel() {
  return Model("Beach/Shovel", [](MeshKit& kit) {
    kit.Capsule({0, 0.3f, 0}, {0, 1, 0}, 0.035f).Paint(Wood).Gloss(0.5f);
    kit.Sweep({{-0.09f, 1, 0}, {0, 1.08f, 0}, {0.09f, 1, 0}}, 0.03f).Paint(Red);
    kit.Extrude(Outlines::Rounded({{-0.15f, 0.3f}, {0.15f, 0.3f}, {0.13f, 0.05f}, {0, -0.02f}, {-0.13f, 0.05f}}, 0.05f),
                0.04f, 0.015f)
        .At(0, 0.02f, 0)
        .Paint(Red);
  });
}

MeshPtr Gem() {
  return Model("Beach/Gem", [](MeshKit& kit) {
    // An upturned cone from -0.3 to 0.04, where the upper one begins with the same radius of 0.3.
    // The stone reaches below its origin, so it has to be lifted to lie on the ground.
    kit.Cone(0.01f, 0.3f, 0.34f, 0.01f).At(0, -0.3f, 0).Paint(Violet, Lilac).Glow(0.3f);
    kit.Cone(0.3f, 0.18f, 0.14f, 0.02f).At(0, 0.04f, 0).Paint(Lilac).Glow(0.35f);
    kit.Ball(0.07f).At(-0.1f, 0.14f, -0.12f).Paint(White).Glow(1);
  });
}

MeshPtr Crab() {
  return Model("Beach/Crab", [](MeshKit& kit) {
    kit.Ball({0.55f, 0.3f, 0.42f}).At(0, 0.26f, 0).Paint(Red, Coral);
    for (int i = 0; i < 3; ++i) {
      // The steps grow from 0.12 at the body to 0.16 at the feet, so the legs spread outwards. The
      // feet end at y = 0, and `Mirror` turns three legs into six.
      kit.Sweep({{0.2f, 0.22f, -0.1f + i * 0.12f}, {0.38f, 0.2f, -0.12f + i * 0.14f}, {0.44f, 0, -0.14f + i * 0.16f}},
                0.03f)
          .Mirror()
          .Paint(Red);
    }
    kit.Capsule({0.2f, 0.3f, -0.15f}, {0.3f, 0.36f, -0.32f}, 0.035f).Mirror().Paint(Red);
    kit.Ball({0.18f, 0.14f, 0.1f}).At(0.32f, 0.4f, -0.38f).Mirror().Paint(Coral);
    kit.Capsule({0.08f, 0.38f, -0.12f}, {0.1f, 0.52f, -0.14f}, 0.02f).Mirror().Paint(Red);
    kit.Ball(0.1f).At(0.1f, 0.54f, -0.15f).Mirror().Paint(White);
    kit.Ball(0.05f).At(0.1f, 0.55f, -0.2f).Mirror().Paint(Ink);
    kit.Sweep({{-0.07f, 0.24f, -0.205f}, {0, 0.21f, -0.215f}, {0.07f, 0.24f, -0.205f}}, 0.012f).Paint(Ink);
  });
}

MeshPtr TreasureMap() {
  return Model("Beach/TreasureMap", [](MeshKit& kit) {
    // The map stands upright around its origin, and everything drawn on it lies on the -z side, so
    // from behind it is blank.
    kit.Box({1.1f, 0.8f, 0.02f}, 0.01f).Paint(Butter).Gloss(0.2f);
    kit.Cylinder(0.06f, 0.84f, 0.02f).At(0.56f, -0.42f, 0).Mirror().Paint(Lighter(Wood, 0.3f)).Gloss(0.2f);
    kit.Sweep({{-0.35f, -0.25f, -0.02f}, {-0.1f, 0, -0.02f}, {0.1f, -0.1f, -0.02f}, {0.28f, 0.15f, -0.02f}}, 0.012f)
        .Paint(Red);
    // The two strokes cross at (0.28, 0.16), right where the red trail ends.
    kit.Capsule({0.22f, 0.1f, -0.025f}, {0.34f, 0.22f, -0.025f}, 0.02f).Paint(Red);
    kit.Capsule({0.22f, 0.22f, -0.025f}, {0.34f, 0.1f, -0.025f}, 0.02f).Paint(Red);
    kit.Ball({0.3f, 0.2f, 0.02f}).At(-0.3f, 0.18f, -0.015f).Paint(Leaf).Matte();
  });
}

MeshPtr Footprint() {
  return Model("Beach/Footprint", [](MeshKit& kit) {
    kit.Disc(0.07f).Scale({1, 1, 1.3f}).At(0, 0.005f, -0.02f).Paint(Darker(WetSand, 0.15f)).Matte();
    // The toes are at +z, so the print points that way, unlike the props that look towards -z.
    kit.Disc(0.03f).At(-0.05f, 0.005f, 0.09f).Repeat(3, Right * 0.05f).Paint(Darker(WetSand, 0.15f)).Matte();
  });
}

MeshPtr Pippie() {
  return Model("Beach/Pippie", [](MeshKit& kit) {
    kit.Disc(0.32f).At(0, 0.008f, 0).Paint(WetSand).Matte();
    // Tilted by 70 degrees, the shell stands almost on end and reaches from about -0.14 to 0.34,
    // so its lower part is buried.
    kit.Ball({0.5f, 0.24f, 0.34f}).Turn(0, 0, 70).At(0, 0.1f, 0).Paint(Blush, Rose);
    kit.Ball(0.08f).At(-0.07f, 0.23f, -0.15f).Mirror().Paint(White);
    kit.Ball(0.04f).At(-0.07f, 0.23f, -0.19f).Mirror().Paint(Ink);
  });
}

MeshPtr Flag() {
  return Model("Beach/Flag", [](MeshKit& kit) {
    kit.Cone(0.15f, 0.08f, 0.15f, 0.02f).Paint(Sand).Matte();
    kit.Cylinder(0.04f, 3, 0.01f).Paint(White);
    kit.Ball(0.12f).At(0, 3.02f, 0).Paint(Yellow);
    kit.Extrude({{0, 0}, {1.1f, -0.05f}, {0.9f, 0.35f}, {1.2f, 0.75f}, {0, 0.7f}}, 0.03f, 0.01f)
        .At(0.03f, 2.2f, 0)
        .Paint(Red);
    // A little thicker than the cloth, 0.035 against 0.03, so the star shows on both sides.
    kit.Extrude(Outlines::Star(5, 0.2f, 0.09f), 0.035f, 0.005f).At(0.5f, 2.55f, 0).Paint(Yellow);
  });
}

namespace {

constexpr int PalmLeaves = 7;

// Seven points from y = 0.2 to 5, bending towards +x. Trunk, crown and leaves all depend on this
// line, so a change here moves them together.
std::vector<Vec3> PalmTrunkLine() {
  std::vector<Vec3> trunk;
  for (int i = 0; i <= 6; ++i) trunk.push_back({0.6f * std::sin(i * 0.25f), 0.2f + i * 0.8f, 0});
  return trunk;
}

}  // namespace

// The last point of the trunk, about (0.6, 5, 0), where leaves are attached.
Vec3 PalmCrown() { return PalmTrunkLine().back(); }

std::vector<Quat> PalmLeafTurns() {
  std::vector<Quat> turns;
  // Leaves 360 / 7 = 51.4 degrees apart, from 10 to about 318.6, so no two coincide.
  for (int i = 0; i < PalmLeaves; ++i) turns.push_back(Euler(0, i * 360.f / PalmLeaves + 10, 0));
  return turns;
}

MeshPtr PalmTrunk() {
  return Model("Beach/PalmTrunk", [](MeshKit& kit) {
    kit.Dome({1.2f, 0.3f, 1.2f}).Paint(Sand).Matte();
    const std::vector<Vec3> trunk = PalmTrunkLine();
    for (int i = 0; i < 6; ++i) {
      // Six rings, each midway between two of the seven points, so `i + 1` stays within the line.
      kit.Ball({0.42f, 0.35f, 0.42f}).At(Lerp(trunk[i], trunk[i + 1], 0.5f)).Paint(Bark, Wood).Gloss(0.3f);
    }
    kit.Sweep(trunk, 0.2f, 0.14f).Paint(Bark).Gloss(0.3f);
    const Vec3 top = trunk.back();
    // Three coconuts, 120 degrees apart, hang just below the crown.
    for (int i = 0; i < 3; ++i) kit.Ball(0.3f).At(top + Euler(0, i * 120.f, 0) * Vec3(0.2f, -0.22f, 0)).Paint(Brown);
  });
}

MeshPtr PalmLeaf() {
  return Model("Beach/PalmLeaf", [](MeshKit& kit) {
    // Starts at the origin and grows along +x, so a turn about y at the crown swings it round its
    // stem. The scale flattens the arc as well as the leaf: its rise of 0.35 becomes about 0.12.
    kit.Sweep({{}, {0.9f, 0.35f, 0}, {1.8f, 0.1f, 0}, {2.4f, -0.5f, 0}}, 0.32f, 0.08f)
        .Scale({1, 0.35f, 1})
        .Paint(Pine, Leaf)
        .Gloss(0.3f);
  });
}

MeshPtr PalmTree() {
  return Model("Beach/PalmTree", [](MeshKit& kit) {
    kit.Add(PalmTrunk());
    // The whole palm in one mesh, whose leaves cannot move by themselves; trunk and leaf are also
    // available apart for a tree that swings them.
    for (const Quat& turn : PalmLeafTurns()) kit.Add(PalmLeaf()).Turn(turn).At(PalmCrown());
  });
}

MeshPtr Groyne(float length) {
  return Model(Key("Beach/Groyne", length), [&](MeshKit& kit) {
    // Rounded down, so the last post may stop short of the end: a length of 4 gives 7 posts, from
    // z = -2 to 1.3. Below 0.55 there are no posts, only the beam.
    const int posts = static_cast<int>(length / 0.55f);
    for (int i = 0; i < posts; ++i) {
      // Heights vary between 0.5 and 0.9 by a sine, so they look uneven but are the same on every
      // build.
      const float height = 0.7f + 0.2f * std::sin(i * 1.7f);
      kit.Cylinder(0.16f, height, 0.06f).At(0, 0, -length / 2 + i * 0.55f).Paint(Darker(Wood, 0.15f)).Gloss(0.2f);
    }
    kit.Box({0.12f, 0.2f, length}, 0.04f).At(0.14f, 0.35f, -0.15f).Paint(Wood).Gloss(0.2f);
  });
}

MeshPtr Rock() {
  return Model("Beach/Rock", [](MeshKit& kit) {
    // Sits low, from about -0.15 to 0.55, so that the rock looks sunk into the sand.
    kit.Ball({1.2f, 0.7f, 0.9f}).At(0, 0.2f, 0).Paint(Slate, Stone).Gloss(0.3f);
    kit.Ball({0.6f, 0.4f, 0.6f}).At(0.5f, 0.1f, -0.2f).Paint(Stone).Gloss(0.3f);
  });
}

MeshPtr BeachHut(Color stripes) {
  return Model(Key("Beach/BeachHut", stripes), [&](MeshKit& kit) {
    kit.Box({2.4f, 0.2f, 2.2f}, 0.05f).At(0, 0.1f, 0).Paint(Wood).Gloss(0.2f);
    kit.Box({2.2f, 1.9f, 2}, 0.06f).At(0, 1.15f, 0).Paint(White).Gloss(0.2f);
    // Bands 0.02 taller and deeper than the walls, so they stand out by 0.01 in front and behind;
    // the door below reaches further still and covers them.
    kit.Box({0.3f, 1.92f, 2.02f}, 0.02f).At(-0.825f, 1.15f, 0).Repeat(3, Right * 0.55f).Paint(stripes).Gloss(0.2f);
    kit.Extrude({{-1.35f, 0}, {1.35f, 0}, {0, 0.8f}}, 2.3f, 0.06f).At(0, 2.1f, -1.15f).Paint(stripes).Gloss(0.2f);
    kit.Box({0.8f, 1.4f, 0.06f}, 0.03f).At(0, 0.95f, -1.02f).Paint(Sky).Gloss(0.3f);
    kit.Ball(0.08f).At(0.25f, 0.95f, -1.07f).Paint(Yellow);
  });
}

}  // namespace Content::Beach::Models
