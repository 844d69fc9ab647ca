/*
 * Builds the cottage, shed, windmill and smaller things of a garden. Walls, roofs, windows and
 * doors come from the `Building` helpers, which return loose kits or outlines for a model to
 * place, scale and mirror as a whole. A model often gathers its parts in a local `MeshKit` and
 * adds that once, so one transform or finish covers the group. The washing line and the bunting
 * share a cord formula, so what hangs there follows the same curve as the cord.
 */
#include "content/scenery/GardenModels.h"

#include "content/scenery/Outdoors.h"

namespace Content::Models {

using namespace Palette;

namespace Building {

// The outline stands on y = 0, centred on x, with its corners running counter-clockwise. A `Roof`
// meant for it must get the same width, eaves and ridge.
Outline Gable(float width, float eaves, float ridge) {
  return {{-width / 2, 0}, {width / 2, 0}, {width / 2, eaves}, {0, ridge}, {-width / 2, eaves}};
}

// Lays rows of shingles from the ridge down one side and mirrors them to the other; the ridge runs
// along z. `courses` must be at least 1, since it divides.
MeshKit Roof(float width, float eaves, float ridge, float depth, Color color, int courses) {
  const Vec3 down{width / 2, eaves - ridge, 0};
  // The factor 1.18 carries the rows past the eaves as an overhang. For the cottage the slope runs
  // 2 across and 1.8 down, 2.69 long at -42 degrees, so four courses of 0.79 cover 3.18.
  const float slope = std::atan2(down.y, down.x) * Rad2Deg, course = Magnitude(down) * 1.18f / courses;
  const float thickness = 0.3f * course;
  MeshKit roof;
  for (int i = 0; i < courses; ++i) {
    // Each row is 15% longer than its share and lies 7 degrees flatter than the slope. Its upper
    // end therefore slips under the row above and its lower end lifts over the next, which gives
    // the stepped look.
    roof.Box({course * 1.15f, thickness, depth}, thickness * 0.45f)
        .Turn(0, 0, slope + 7)
        .At(Up * (ridge + thickness / 2) + Normalized(down) * course * (i + 0.5f))
        .Mirror()
        .Paint(i % 2 ? Lighter(color, 0.1f) : color);
  }
  const Vec3 top = Up * (ridge + thickness * 0.6f), along = Forward * (depth / 2 - thickness / 2);
  // The rounded cap covers the seam where the two top rows meet.
  roof.Capsule(top - along, top + along, thickness * 0.8f).Paint(Darker(color, 0.08f));
  return roof;
}

MeshKit Window(Color shutters) {
  MeshKit window;
  window.Box({1.25f, 1.25f, 0.14f}, 0.06f).Paint(White);
  // One pane becomes four by mirroring and repeating. They are 0.46 wide at a spacing of 0.54, so
  // 0.08 of the white frame is left between them as glazing bars.
  window.Box({0.46f, 0.46f, 0.06f}, 0.03f)
      .At(0.27f, -0.27f, -0.06f)
      .Mirror()
      .Repeat(2, Up * 0.54f)
      .Paint(Sky)
      .Glow(0.4f);
  // With the shutters a window is 2.16 wide, not 1.25; leave that much wall when placing one.
  window.Box({0.42f, 1.2f, 0.1f}, 0.05f).At(0.87f, 0, 0).Mirror().Paint(shutters);
  window.Box({1.4f, 0.28f, 0.36f}, 0.06f).At(0, -0.78f, -0.16f).Paint(Wood);
  window.Ball({0.42f, 0.3f, 0.34f}).At(-0.48f, -0.6f, -0.18f).Repeat(4, Right * 0.32f).Paint(Hedge);
  window.Ball(0.17f).At(-0.5f, -0.5f, -0.33f).Repeat(3, Right * 0.5f).Paint(Pink);
  window.Ball(0.15f).At(-0.25f, -0.58f, -0.37f).Repeat(2, Right * 0.5f).Paint(Yellow);
  return window;
}

MeshKit Door(Color color) {
  MeshKit door;
  // The outline is centred on the origin, so a door placed at ground level has its lower half
  // underground and shows 2.45 of its 4.9. That hides the rounded bottom and leaves an arch. The
  // layers get thicker, 0.14, 0.24 and 0.3, so each stands out in front of the one before.
  door.Extrude(Outlines::RoundedRect({1.6f, 4.9f}, 0.78f), 0.14f).Paint(White);
  door.Extrude(Outlines::RoundedRect({1.3f, 4.6f}, 0.64f), 0.24f).Paint(color);
  door.Extrude(Outlines::Heart(0.5f), 0.3f).At(0, 1.7f, 0).Paint(Butter).Glow(0.4f);
  door.Ball(0.17f).At(0.42f, 1, -0.16f).Paint(Yellow);
  return door;
}

}  // namespace Building

using namespace Building;

namespace {

// A cord that hangs from x = -width / 2 to width / 2, at a fraction of the way.
Vec3 AlongCord(float t, float width, float height, float sag) {
  // A parabola that is 0 below `height` at both ends and `sag` below it at t = 0.5. For the
  // washing line the middle is at 2.4 - 0.25 = 2.15.
  return {(t - 0.5f) * width, height - sag * 4 * t * (1 - t), 0};
}

void AddCordBetweenPoles(MeshKit& kit, float width, float height, float sag, Color poles) {
  kit.Cylinder(0.07f, height + 0.1f).At(width / 2, 0, 0).Mirror().Paint(poles).Gloss(Painted);
  kit.Ball(0.24f).At(width / 2, height + 0.16f, 0).Mirror().Paint(Yellow).Gloss(Painted);
  std::vector<Vec3> cord;
  // The cord is drawn through five points only; things hung on it must ask `AlongCord` with the
  // same width, height and sag to meet it.
  for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) cord.push_back(AlongCord(t, width, height, sag));
  kit.Sweep(cord, 0.02f).Paint(Ivory).Matte();
}

}  // namespace

MeshPtr Cottage() {
  return Model("Cottage", [](MeshKit& kit) {
    MeshKit house;
    // The gable is extruded along z, so this quarter turn makes the house long in x. The roof gets
    // the same turn and is 9.2 deep against 8.4, an overhang of 0.4 at each end.
    house.Extrude(Gable(4, 2.9f, 4.7f), 8.4f, 0.1f).Turn(0, 90, 0).Paint(Butter, Lighter(Butter, 0.4f));
    house.Box({8.55f, 0.45f, 4.15f}, 0.08f).At(0, 0.2f, 0).Paint(Stone);
    house.Add(Roof(4, 2.9f, 4.7f, 9.2f, Coral, 4)).Turn(0, 90, 0);
    house.Box({0.8f, 1.6f, 0.8f}, 0.08f).At(2.7f, 4.6f, 0.2f).Paint(Blush);
    house.Box({1, 0.24f, 1}, 0.08f).At(2.7f, 5.4f, 0.2f).Paint(White);
    // The porch reaches from z -2.8 back to -0.2, well inside the main wall at -2, so there is no
    // open joint. Its ridge, at 4, stays below the main one at 4.7.
    house.Extrude(Gable(2.7f, 2.9f, 4), 2.6f, 0.1f).At(0, 0, -1.5f).Paint(Ivory);
    house.Add(Roof(2.7f, 2.9f, 4, 3.1f, Coral, 3)).At(0, 0, -1.5f);
    house.Add(Door(Teal)).At(0, 0, -2.8f);
    house.Torus(0.28f, 0.06f).Turn(90, 0, 0).At(0, 3.1f, -2.82f).Paint(Teal);
    house.Ball({0.56f, 0.56f, 0.08f}).At(0, 3.1f, -2.8f).Paint(Sky).Glow(0.4f);
    house.Cylinder(1, 0.14f, 0.05f).At(0, 0, -2.8f).Paint(Stone);
    house.Add(Window(Teal)).At(2.8f, 1.75f, -2.02f).Mirror();
    kit.Add(house).Gloss(Painted);
  });
}

MeshPtr Shed() {
  return Model("Shed", [](MeshKit& kit) {
    MeshKit shed;
    shed.Extrude(Gable(3.2f, 2.2f, 3.2f), 2.8f, 0.08f).Paint(Sky);
    // Planks 0.34 high at a spacing of 0.42 leave 0.08 of the paler wall visible as grooves. The
    // fifth ends at 2.07, under the eaves at 2.2.
    shed.Box({3.28f, 0.34f, 2.88f}, 0.06f).At(0, 0.22f, 0).Repeat(5, Up * 0.42f).Paint(Lerp(Sky, Blue, 0.3f));
    shed.Add(Roof(3.2f, 2.2f, 3.2f, 3.3f, Lerp(Navy, Blue, 0.5f), 3));
    shed.Add(Door(Yellow)).Scale(0.8f).At(0, 0, -1.42f);
    shed.Extrude(Outlines::Star(5, 0.3f, 0.15f), 0.1f).At(0, 2.5f, -1.42f).Paint(White);
    kit.Add(shed).Gloss(Painted);
  });
}

MeshPtr Windmill() {
  return Model("Windmill", [](MeshKit& kit) {
    MeshKit sails;
    // The cloth is offset to one side of its spar, which gives the sails a direction of turning.
    // They are built round the origin so that the later turn of 25 degrees pivots on the hub.
    sails.Box({0.7f, 2, 0.08f}).At(0.3f, 1.5f, 0).Around(4, Forward).Paint(White);
    sails.Box({0.14f, 2.6f, 0.14f}).At(0, 1.3f, -0.05f).Around(4, Forward).Paint(Bark);
    sails.Ball(0.5f).Paint(Yellow);
    kit.Cone(1.5f, 1, 4.6f, 0.1f).Paint(Ivory).Matte();
    kit.Dome({2.4f, 1.3f, 2.4f}).At(0, 4.5f, 0).Paint(Coral).Matte();
    kit.Add(Door(Teal)).Scale(0.55f).At(0, 0, -1.42f).Matte();
    kit.Add(sails).Turn(0, 0, 25).At(0, 4.7f, -1.45f).Matte();
  });
}

MeshPtr WashingLine() {
  return Model("WashingLine", [](MeshKit& kit) {
    constexpr float Width = 6, Height = 2.4f, Sag = 0.25f;
    AddCordBetweenPoles(kit, Width, Height, Sag, Wood);
    const Outline shirt{{-0.3f, -0.85f}, {0.3f, -0.85f}, {0.3f, -0.35f},  {0.48f, -0.42f},  {0.58f, -0.2f},
                        {0.28f, 0},      {-0.28f, 0},    {-0.58f, -0.2f}, {-0.48f, -0.42f}, {-0.3f, -0.35f}};
    // Four shirts from 0.17 in steps of 0.22 end at 0.83, which is symmetrical. A fifth would be
    // at 1.05, beyond the pole, so another colour needs a new start and step.
    float t = 0.17f;
    for (const Color color : {Yellow, Teal, Pink, Violet}) {
      const Vec3 peg = AlongCord(t, Width, Height, Sag);
      kit.Extrude(shirt, 0.06f, 0.02f).Turn(8, 0, 14 * (t - 0.5f)).At(peg).Paint(color).Matte().Glow(0.15f);
      kit.Box({0.06f, 0.18f, 0.1f}, 0.02f).At(peg + Left * 0.22f).Repeat(2, Right * 0.44f).Paint(Wood).Matte();
      t += 0.22f;
    }
  });
}

MeshPtr Swing() {
  return Model("Swing", [](MeshKit& kit) {
    MeshKit swing;
    for (const float z : {-1.f, 1.f}) swing.Capsule({2.1f, 0, z}, {1.9f, 3.1f, 0}, 0.11f).Mirror().Paint(Coral);
    swing.Capsule({-2.1f, 3.1f, 0}, {2.1f, 3.1f, 0}, 0.13f).Paint(Butter);
    // The ropes end at 0.85, inside a seat that spans 0.74 to 0.86. Each pair is 0.8 apart and
    // centred on its seat at 0.9 or -0.9.
    swing.Capsule({0.5f, 3.1f, 0}, {0.5f, 0.85f, 0}, 0.025f).Repeat(2, Right * 0.8f).Paint(Ivory);
    swing.Capsule({-1.3f, 3.1f, 0}, {-1.3f, 0.85f, 0}, 0.025f).Repeat(2, Right * 0.8f).Paint(Ivory);
    swing.Box({1.05f, 0.12f, 0.5f}, 0.05f).At(0.9f, 0.8f, 0).Mirror().Paint(Sky);
    kit.Add(swing).Gloss(Painted);
  });
}

MeshPtr Bunting(float width) {
  return Model(Key("Bunting", width), [&](MeshKit& kit) {
    constexpr float Height = 3.1f, Sag = 0.5f, Spacing = 0.6f;
    AddCordBetweenPoles(kit, width, Height, Sag, Ivory);
    // The flags are spread evenly, so the true spacing is width / count and only close to 0.6. A
    // very short width rounds to no flags, and the loop that divides by `count` is then skipped.
    const int count = RoundToInt(width / Spacing);
    for (int i = 0; i < count; ++i) {
      // `lean` is the angle of the cord's slope at t, the derivative of `AlongCord`. At width 6
      // there are 10 flags; the first has t = 0.05, a slope of -0.3 and a lean of about -17
      // degrees.
      const float t = (i + 0.5f) / count, lean = std::atan(Sag * 4 * (2 * t - 1) / width) * Rad2Deg;
      kit.Extrude({{-0.23f, 0}, {0, -0.52f}, {0.23f, 0}}, 0.03f, 0.01f)
          .Turn(0, 0, lean)
          .At(AlongCord(t, width, Height, Sag))
          .Paint(Lighter(Toys[i % Toys.size()], 0.12f))
          .Matte()
          .Glow(0.3f);
    }
  });
}

MeshPtr VegetableBed() {
  return Model("VegetableBed", [](MeshKit& kit) {
    MeshKit bed, pumpkin, carrot;
    pumpkin.Ball({0.42f, 0.52f, 0.42f}).At(0.15f, 0.24f, 0).Around(5).Paint(Orange);
    pumpkin.Cylinder(0.05f, 0.62f, 0.02f).Paint(Pine);
    carrot.Ball({0.2f, 0.24f, 0.2f}).Paint(Orange);
    carrot.Ball({0.12f, 0.46f, 0.12f}).Turn(0, 0, -20).At(0.08f, 0.3f, 0).Around(3).Paint(Leaf);
    bed.Box({4.4f, 0.3f, 2}, 0.08f).At(0, 0.13f, 0).Paint(Wood);
    bed.Box({4.1f, 0.3f, 1.7f}, 0.1f).At(0, 0.18f, 0).Paint(Soil);
    bed.Add(pumpkin).At(-1.3f, 0.3f, 0.35f).Repeat(3, Right * 1.3f);
    // Carrots are centred at 0.35 and the soil's top is at 0.33, so about half of each is buried.
    // Six at 0.66 apart run from -1.65 to 1.65.
    bed.Add(carrot).At(-1.65f, 0.35f, -0.5f).Repeat(6, Right * 0.66f);
    kit.Add(bed).Matte();
  });
}

MeshPtr FlowerBed(Color a, Color b) {
  return Model(Key("FlowerBed", a, b), [&](MeshKit& kit) {
    kit.Dome({3, 0.2f, 1.3f}).Paint(Soil).Matte();
    // The taller row goes behind, at +z, so the daisies in front don't get hidden when seen from
    // -z.
    kit.Add(Tulip(a)).Scale(1.35f).At(-0.9f, 0.1f, 0.15f).Repeat(4, Right * 0.6f);
    kit.Add(Daisy(b)).Scale(1.15f).At(-0.6f, 0.08f, -0.3f).Repeat(3, Right * 0.6f);
  });
}

MeshPtr Sunflower() {
  return Model("Sunflower", [](MeshKit& kit) {
    MeshKit head;
    head.Ball({0.2f, 0.32f, 0.05f}).At(0, 0.3f, 0).Around(10, Forward).Paint(Yellow).Glow(0.2f);
    head.Ball({0.4f, 0.4f, 0.14f}).At(0, 0, -0.02f).Paint(Brown);
    kit.Capsule(Zero, {0, 1.85f, 0.04f}, 0.04f).Paint(Leaf).Matte();
    kit.Ball({0.55f, 0.24f, 0.06f}).Turn(0, 0, 25).At(0.26f, 0.9f, 0).Mirror().Paint(Leaf).Matte();
    kit.Add(head).Turn(18, 0, 0).At(0, 1.85f, -0.06f).Matte();
  });
}

MeshPtr Birdhouse() {
  return Model("Birdhouse", [](MeshKit& kit) {
    MeshKit house;
    house.Extrude(Gable(0.66f, 0.5f, 0.8f), 0.55f).Paint(Rose);
    house.Add(Roof(0.66f, 0.5f, 0.8f, 0.7f, Teal, 2));
    house.Ball({0.24f, 0.24f, 0.06f}).At(0, 0.4f, -0.27f).Paint(Ink);
    kit.Cylinder(0.06f, 1.85f).Paint(Ivory).Matte();
    // The house starts at 1.8 and the pole ends at 1.85, so the pole is let into the floor.
    kit.Add(house).At(0, 1.8f, 0).Gloss(Painted);
  });
}

MeshPtr Pond() {
  return Model("Pond", [](MeshKit& kit) {
    MeshKit pond;
    pond.Disc(2.45f).At(0, 0.04f, 0).Paint(Water).Gloss(0.5f).Glow(0.3f);
    // Fifteen stones on a circle of radius 2.5 are 1.05 apart, their own width, so they just
    // touch. Another radius needs another count.
    pond.Ball({1.05f, 0.4f, 0.6f}).At(0, 0.05f, 2.5f).Around(15).Paint(Stone).Matte();
    pond.Cylinder(0.38f, 0.07f, 0.02f).At(0.9f, 0, -0.8f).Around(3).Paint(Leaf).Matte();
    kit.Add(pond).Scale({1, 1, 0.75f});
    // This is added after the pond was flattened to 0.75 in z, so it needs the flattened position:
    // the lily pad at z -0.8 ends up at -0.6.
    kit.Ball({0.26f, 0.18f, 0.26f}).At(0.9f, 0.14f, -0.6f).Paint(Rose).Matte();
    kit.Capsule({-1.6f, 0, 0.9f}, {-1.65f, 1, 0.9f}, 0.025f).Repeat(3, {0.25f, -0.12f, 0.1f}).Paint(Leaf).Matte();
    // The brown heads repeat by the same step as the stems above; if the steps differ, the heads
    // come off their reeds.
    kit.Capsule({-1.65f, 0.85f, 0.9f}, {-1.66f, 1.1f, 0.9f}, 0.07f)
        .Repeat(3, {0.25f, -0.12f, 0.1f})
        .Paint(Brown)
        .Matte();
  });
}

MeshPtr SteppingStone() {
  return Model("SteppingStone",
               [](MeshKit& kit) { kit.Cylinder(0.5f, 0.03f, 0.015f).Scale({1, 1, 0.8f}).Paint(Sand).Matte(); });
}

}  // namespace Content::Models
