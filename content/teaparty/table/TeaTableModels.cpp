/*
 * Builds the meshes for the tea table's furniture, crockery, potted plants and toys out of simple
 * solids. Each public function hands Model a key and a builder, and the builder fills a MeshKit
 * with shapes that are sized, turned, placed, repeated and painted in one chain. Helpers in the
 * unnamed namespace add stock parts to a caller's kit, or return a small kit that the caller
 * places as a single piece. Things that can be held also come back with a size, a grip point and a
 * yaw. Many positions are worked out by hand from a neighbouring shape's numbers, so a part and
 * whatever sits on it have to change together.
 */
#include "content/teaparty/table/TeaTableModels.h"

#include "foundation/extensions/MiscExtensions.h"

namespace Content::TeaGarden::TableModels {
namespace {

using namespace Palette;

constexpr float SideOn = 90;  // the yaw that shows a handle and a spout
constexpr float CupBrim = 0.37f, CupRadius = 0.26f;

// Calls `add` with points evenly round an ellipse, and the turn that faces outwards there.
void RoundEllipse(Vec2 size, int count, const std::function<void(Vec3 at, Quat outwards, int index)>& add) {
  for (int i = 0; i < count; ++i) {
    // Steps are even in angle, not in distance along the edge, so points crowd together near the
    // ends of a long oval. The float 360 keeps the division from truncating.
    const Vec3 unit = Euler(0, 360.f * i / count, 0) * Forward;
    // The outward direction divides by the size where the position multiplies by it, because an
    // ellipse's normal is not the line from its centre. Both sizes must be nonzero.
    add({unit.x * size.x / 2, 0, unit.z * size.y / 2}, LookRotation({unit.x / size.x, 0, unit.z / size.y}), i);
  }
}

// Facing -z, about 1 across.
MeshKit Blossom(Color petals, Color heart, int count) {
  MeshKit kit;
  // Petals narrow as their number grows, which keeps the ring full: 5 petals are 0.48 wide and 12
  // are 0.235. Each reaches 0.31 + 0.2 = 0.51 from the centre.
  kit.Ball({2.1f / count + 0.06f, 0.4f, 0.1f}).At(0, 0.31f, 0).Around(count, Forward).Paint(petals);
  kit.Ball({0.48f, 0.48f, 0.2f}).At(0, 0, -0.03f).Paint(heart);
  return kit;
}

// The face is placed by hand on the front of the heart, which bulges to z = -0.13 in the middle
// and falls away towards its edge. The cheeks therefore sit further back than the eyes, and a new
// heart size needs new depths here.
MeshKit SmilingBlossom(Color petals, Color heart, int count) {
  MeshKit kit = Blossom(petals, heart, count);
  kit.Ball({0.05f, 0.07f, 0.04f}).At(0.08f, 0.05f, -0.115f).Mirror().Paint(Ink);
  kit.Ball({0.07f, 0.05f, 0.03f}).At(0.15f, -0.04f, -0.1f).Mirror().Paint(Coral);
  kit.Sweep({{-0.07f, -0.05f, -0.12f}, {0, -0.1f, -0.12f}, {0.07f, -0.05f, -0.12f}}, 0.013f).Paint(Ink);
  return kit;
}

void AddPot(MeshKit& kit, Color color) {
  kit.Cone(0.3f, 0.42f, PotHeight - 0.08f, 0.05f).Paint(color);
  kit.Torus(0.42f, 0.08f).At(0, PotHeight - 0.06f, 0).Paint(Lighter(color, 0.3f));
  kit.Ball({0.76f, 0.14f, 0.76f}).At(0, PotHeight - 0.06f, 0).Paint(Soil).Matte();
  // The rim and soil follow PotHeight, but these dots have a fixed height, distance and tilt to
  // match the slanting wall. Changing the height or radii of the pot means placing them again.
  kit.Ball({0.12f, 0.12f, 0.04f}).Turn(13, 0, 0).At(0, 0.27f, 0.358f).Around(9).Paint(Ivory);
}

void AddStem(MeshKit& kit, Vec3 tip, float radius = 0.035f) {
  // The foot starts just under the top of the soil and only a quarter as far out as the tip, so
  // that several stems spring from the middle of one pot.
  const Vec3 foot{tip.x * 0.25f, PotHeight - 0.05f, tip.z * 0.25f};
  // The middle point is pulled back towards the centre, so a stem rises before it leans out. For
  // tip.x = -0.36 the foot is at x = -0.09 and the middle at -0.1845, where a straight stem would
  // have -0.2385. With tip.x = 0 there is no sideways bend.
  kit.Sweep({foot, Lerp(foot, tip, 0.55f) - Right * tip.x * 0.15f, tip}, radius).Paint(Green);
}

void AddLeafPair(MeshKit& kit, float height, float length) {
  // Turned 28 degrees, half a leaf covers about 0.44 of its length sideways. Setting the centre
  // 0.45 out therefore brings the inner end to the stem.
  kit.Ball({length, length * 0.45f, 0.07f}).Turn(25, 0, 28).At(length * 0.45f, height, -0.02f).Mirror().Paint(Green);
}

// The height is that of the centres of the lower ring of balls. The crown tops out 0.47 above it
// and the ring reaches 0.51 from the middle, which is what the flowers and berries on it are
// placed against.
void AddFoliage(MeshKit& kit, float height, Color color) {
  kit.Ball(0.62f).At(0, height + 0.16f, 0).Paint(color).Gloss(0.5f);
  kit.Ball(0.5f).At(0.26f, height, 0).Around(6).Paint(Darker(color, 0.08f), color).Gloss(0.5f);
}

void BuildSunflower(MeshKit& kit) {
  AddPot(kit, Blue);
  AddStem(kit, {0, 1.55f, 0.06f}, 0.05f);
  AddLeafPair(kit, 0.95f, 0.55f);
  // The stem ends at z = 0.06, behind the bloom, so it does not poke through the face. The
  // positive tilt turns the face slightly upwards.
  kit.Add(SmilingBlossom(Yellow, Honey, 12)).Scale(1.1f).Turn(12, 0, 0).At(0, 1.58f, 0);
}

void BuildDaisy(MeshKit& kit) {
  AddPot(kit, Red);
  AddStem(kit, {0, 1.3f, 0.06f}, 0.045f);
  AddLeafPair(kit, 0.8f, 0.48f);
  kit.Add(SmilingBlossom(Rose, Butter, 7)).Turn(14, 0, 0).At(0, 1.36f, 0);
}

void BuildTulips(MeshKit& kit) {
  AddPot(kit, Yellow);
  for (const auto& [tip, color] :
       {std::pair{Vec3{0, 1.2f, 0.1f}, Red}, {{-0.36f, 1, -0.05f}, Orange}, {{0.36f, 0.98f, -0.08f}, Pink}}) {
    MeshKit bloom;
    bloom.Ball({0.24f, 0.42f, 0.2f}).Turn(8, 0, 0).At(0, 0.17f, 0.075f).Around(5).Paint(color, Lighter(color, 0.3f));
    AddStem(kit, tip);
    // Side blooms lean away from the middle: a tip at x = -0.36 turns by 14.4 degrees, towards -x.
    kit.Add(bloom).Turn(0, 0, -tip.x * 40).At(tip);
  }
  kit.Ball({0.16f, 0.55f, 0.05f}).Turn(28, 0, 0).At(0, 0.76f, 0.26f).Around(5).Paint(Green, Lime);
}

void BuildRoses(MeshKit& kit) {
  AddPot(kit, Violet);
  kit.Cylinder(0.06f, 0.6f).At(0, 0.55f, 0).Paint(Bark);
  AddFoliage(kit, 1.25f, Leaf);
  MeshKit rose;
  rose.Ball({0.16f, 0.16f, 0.1f}).At(0, 0.08f, 0).Around(5, Forward).Paint(Pink);
  rose.Ball(0.16f).At(0, 0, 0.03f).Paint(Rose);
  // The rose's raised centre is on its +z side, unlike Blossom, so it is set out along +z before
  // being repeated round the bush. The second ring is tipped back 45 degrees to face up and out
  // from the crown.
  kit.Add(rose).At(0, 1.22f, 0.48f).Around(7);
  kit.Add(rose).Turn(-45, 0, 0).At(0, 1.56f, 0.27f).Around(4);
}

void BuildStrawberries(MeshKit& kit) {
  AddPot(kit, Teal);
  AddFoliage(kit, 0.8f, Green);
  MeshKit berry;
  berry.Lathe({{0, -0.17f}, {0.15f, 0.04f}, {0.09f, 0.12f}, {0, 0.12f}}, 0.1f).Paint(Red);
  berry.Ball(0.028f).At(0, 0.01f, 0.113f).Around(7).Paint(Butter);
  berry.Ball({0.06f, 0.03f, 0.13f}).At(0, 0.115f, 0.05f).Around(5).Paint(Pine);
  // The negative tilt swings the pointed lower end of each berry away from the bush.
  kit.Add(berry).Turn(-15, 0, 0).At(0, 0.74f, 0.54f).Around(7);
  // Blossom faces -z, so it has to be moved to negative z to face outwards once repeated round the
  // crown.
  kit.Add(Blossom(White, Yellow, 5)).Scale(0.3f).Turn(50, 0, 0).At(0, 1.12f, -0.25f).Around(4);
}

void BuildBluebells(MeshKit& kit) {
  AddPot(kit, Orange);
  for (const Vec3& tip : {Vec3{0, 1.42f, 0.08f}, {-0.38f, 1.12f, -0.04f}, {0.4f, 1.05f, -0.08f}}) {
    AddStem(kit, tip);
    // The yaw turns each side bloom outwards, 15.2 degrees for x = -0.38, and the small step back
    // along z sets it in front of its stem. The exact test against 0 picks out the middle stem,
    // whose x is written as a literal 0.
    kit.Add(Blossom(tip.x == 0 ? Blue : Sky, Butter, 6))
        .Scale(0.56f)
        .Turn(18, -tip.x * 40, 0)
        .At(tip + Backward * 0.05f);
  }
  AddLeafPair(kit, 0.72f, 0.5f);
}

// From pole to pole, of radius 1.
Geometry SixthOfABall() {
  constexpr int Rows = 15, Columns = 5;
  const auto corner = [](int column, int row) {
    // Row 0 is the bottom pole and the last row the top one, 12 degrees apart, and the columns
    // also step by 12 degrees to span 60. With radius 1 the position serves as the normal too.
    const Vec3 outward = Euler(180.f * row / Rows - 90, -60.f * column / Columns, 0) * Backward;
    return Vertex{.position = outward, .normal = outward};
  };
  Geometry panel;
  for (int y = 0; y < Rows; ++y) {
    for (int x = 0; x < Columns; ++x)
      panel.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
  }
  return panel;
}

}  // namespace

MeshPtr Table() {
  return Model("TeaTable/Table", [](MeshKit& kit) {
    constexpr float Thickness = 0.16f;
    // Round parts are made with radius 1 and stretched to the oval, while the 1 for y leaves their
    // thickness alone.
    const Vec3 oval{TableSize.x / 2, 1, TableSize.y / 2};
    for (const float z : {-0.5f, 0.5f}) {
      // The legs are 0.6 tall whatever TableHeight is, so a new table height needs a new profile.
      kit.Lathe({{0, 0}, {0.15f, 0}, {0.09f, 0.2f}, {0.15f, 0.42f}, {0.1f, 0.6f}}, 0.1f)
          .At(0.95f, 0, z)
          .Mirror()
          .Paint(Red);
    }
    kit.Cylinder(1, Thickness, 0.04f).Scale(oval).At(0, TableHeight - Thickness, 0).Paint(Sky).Gloss(0.3f);
    // Raised by 0.004 so that it does not flicker against the blue top beneath it.
    kit.Disc(0.9f).Scale(oval).At(0, TableHeight + 0.004f, 0).Paint(Ivory).Gloss(0.3f);
    // The count must stay even, or two neighbours of the same colour meet where the ring closes.
    RoundEllipse(TableSize - 0.02f, 30, [&](Vec3 at, Quat outwards, int index) {
      kit.Ball({0.3f, 0.28f, 0.06f})
          .Turn(outwards)
          .At(AddY(at, TableHeight - Thickness))
          .Paint(index % 2 ? Ivory : Blue);
    });
    for (const Vec2& stud : TableStuds) {
      const Vec3 at{stud.x, TableHeight, stud.y};
      kit.Cylinder(0.29f, 0.016f, 0.006f).At(at).Paint(Lighter(Sky, 0.35f));
      // RobotHead carries a stud of the same radius and height, so keep the two alike.
      kit.Cylinder(0.11f, StudHeight - 0.02f, 0.02f).At(at).Paint(Sky);
    }
  });
}

MeshPtr Patio() {
  return Model("TeaTable/Patio", [](MeshKit& kit) {
    constexpr Vec2 Size{7.4f, 5};
    const Vec3 oval{Size.x / 2, 1, Size.y / 2};
    float radius = 1, height = 0.012f;
    // Each disc covers the middle of the one before, leaving a band as wide as its own entry. The
    // radii run 1, 0.93, 0.89, 0.72 and 0.68, each disc 0.004 higher than the last to keep the
    // layers apart.
    for (const auto& [color, width] :
         {std::pair{Coral, 0.07f}, {Ivory, 0.04f}, {Butter, 0.17f}, {Blush, 0.04f}, {Sand, 0.f}}) {
      kit.Disc(radius).Scale(oval).At(0, height, 0).Paint(color).Matte();
      radius -= width;
      height += 0.004f;
    }
    RoundEllipse(Size, 44, [&](Vec3 at, Quat, int) { kit.Disc(0.23f).At(AddY(at, 0.008f)).Paint(Coral).Matte(); });
    // 0.805 is halfway between 0.89 and 0.72, the edges of the Butter band, so the dots run along
    // its middle. By now height has stepped past the last disc, which puts them on top.
    RoundEllipse(Size * 0.805f, 26, [&](Vec3 at, Quat, int index) {
      kit.Disc(0.1f).At(AddY(at, height)).Paint(index % 2 ? Rose : Mint).Matte();
    });
  });
}

MeshPtr Parasol() {
  return Model("TeaTable/Parasol", [](MeshKit& kit) {
    constexpr float Eaves = 2.75f;
    kit.Dome({0.8f, 0.22f, 0.8f}).Paint(Ivory);
    kit.Cylinder(0.055f, Eaves + 0.6f).Paint(Ivory);
    kit.Ball(0.22f).At(0, Eaves + 0.72f, 0).Paint(Yellow);
    // Two sets of six, half a step apart, make twelve alternating panels.
    for (const auto& [color, turn] : {std::pair{Teal, 0.f}, {Ivory, 30.f}}) {
      MeshKit gore;
      // Tilted 21 degrees, a panel's inner end comes back to the pole and its outer end drops to
      // about 2.68, where the yellow ball hangs.
      gore.Dome({0.86f, 0.2f, 1.5f}).Turn(21, 0, 0).At(0, Eaves + 0.2f, 0.7f).Paint(color).Gloss(0.4f);
      gore.Ball(0.13f).At(0, Eaves - 0.13f, 1.38f).Paint(Yellow);
      kit.Add(gore).Turn(0, turn, 0).Around(6);
    }
  });
}

// Radius and height pairs that run just inside Teacup's ivory lining, 0.195 against 0.2 at height
// 0.2. Change the two together, or a shape made from this will cut through the cup.
Outline TeacupInside() { return {{0, 0.1f}, {0.13f, 0.1f}, {0.195f, 0.2f}, {CupRadius - 0.04f, CupBrim - 0.02f}}; }

ItemShape Teacup(Color color) {
  // The colour is part of the key because the mesh depends on it. Any further input to the builder
  // belongs there as well, so that two different meshes never share a key.
  const MeshPtr model = Model(Key("TeaTable/Teacup", color), [&](MeshKit& kit) {
    kit.Cone(0.17f, 0.13f, 0.06f, 0.02f).Paint(color);
    kit.Lathe({{0, 0.04f}, {0.2f, 0.04f}, {CupRadius, CupBrim}}, 0.16f).Paint(color);
    // Listed from the brim down to the centre, the reverse of the outer wall, so that the lining
    // faces into the cup.
    kit.Lathe({{CupRadius - 0.03f, CupBrim}, {0.2f, 0.2f}, {0.135f, 0.09f}, {0, 0.09f}}).Paint(Ivory);
    kit.Torus(CupRadius - 0.014f, 0.024f).At(0, CupBrim, 0).Paint(Ivory);
    kit.Sweep({{0, 0.3f, -0.26f}, {0, 0.3f, -0.37f}, {0, 0.18f, -0.37f}, {0, 0.13f, -0.22f}}, 0.035f).Paint(color);
    // The wall widens from 0.2 to 0.26 between heights 0.04 and 0.37. That gives about 0.236 at
    // height 0.24 and a slope of about 10 degrees, hence these numbers.
    kit.Ball({0.075f, 0.075f, 0.03f}).Turn(10, 0, 0).At(0, 0.24f, 0.237f).Around(9).Paint(Ivory);
  });
  // The size leaves out the handle, and the grip lies in the handle's loop. The yaw has the
  // opposite sign to that of the teapot and watering can.
  return {.model = model, .size = {0.44f, 0.42f, 0.44f}, .grip = {0, 0.16f, -0.3f}, .yaw = -SideOn};
}

ItemShape Cupcake(Color icing, Color paper) {
  const MeshPtr model = Model(Key("TeaTable/Cupcake", icing, paper), [&](MeshKit& kit) {
    kit.Cone(0.15f, 0.21f, 0.2f).Paint(paper);
    kit.Capsule({0.145f, 0.025f, 0}, {0.205f, 0.19f, 0}, 0.026f).Around(14).Paint(Lighter(paper, 0.3f));
    for (const auto& [radius, height] : {std::pair{0.16f, 0.26f}, {0.095f, 0.36f}, {0.035f, 0.44f}})
      kit.Torus(radius, 0.08f).At(0, height, 0).Paint(Lighter(icing, height - 0.26f));
    kit.Ball(0.14f).At(0, 0.55f, 0).Paint(Red);
    kit.Ball(0.045f).At(0.215f, 0.315f, 0).Around(7).Paint(White);
    kit.Ball(0.045f).At(0, 0.415f, 0.15f).Around(5).Paint(paper);
  });
  return {.model = model, .size = {0.42f, 0.58f, 0.42f}, .grip = {0, 0.08f, -0.22f}};
}

ItemShape Teapot() {
  const MeshPtr model = Model("TeaTable/Teapot", [](MeshKit& kit) {
    kit.Cone(0.21f, 0.19f, 0.07f).Paint(Ivory);
    kit.Ball({0.62f, 0.52f, 0.62f}).At(0, 0.29f, 0).Paint(Red);
    kit.Torus(0.17f, 0.03f).At(0, 0.51f, 0).Paint(Ivory);
    kit.Dome({0.34f, 0.11f, 0.34f}).At(0, 0.515f, 0).Paint(Yellow);
    kit.Ball(0.12f).At(0, 0.66f, 0).Paint(Ivory);
    kit.Sweep({{0, 0.22f, 0.23f}, {0, 0.3f, 0.36f}, {0, 0.45f, 0.39f}, TeapotSpout}, 0.085f, 0.045f).Paint(Red);
    kit.Sweep({{0, 0.43f, -0.24f}, {0, 0.46f, -0.4f}, {0, 0.29f, -0.45f}, {0, 0.16f, -0.25f}}, 0.042f).Paint(Yellow);
    // Blossom faces -z, so the quarter turn points it along +x, flat against the pot's side, and
    // Mirror supplies the other side.
    kit.Add(Blossom(Ivory, Yellow, 6)).Scale(0.28f).Turn(0, -90, 0).At(0.302f, 0.28f, 0).Mirror();
    kit.Ball({0.06f, 0.06f, 0.03f}).Turn(-46, 0, 0).At(0, 0.455f, 0.235f).Around(10).Paint(Ivory);
  });
  return {.model = model, .size = {0.58f, 0.7f, 0.7f}, .grip = {0, 0.2f, -0.38f}, .yaw = SideOn};
}

ItemShape WateringCan() {
  const MeshPtr model = Model("TeaTable/WateringCan", [](MeshKit& kit) {
    // The sprinkler cone is 0.15 long and tilted 42 degrees, which carries its far end 0.11 up and
    // 0.1 forward. Starting it that much short of CanSpout puts its mouth exactly there.
    const Vec3 neck = CanSpout - Vec3{0, 0.11f, 0.1f};
    kit.Cone(0.31f, 0.26f, 0.58f, 0.06f).Paint(Blue);
    for (const auto& [radius, height] : {std::pair{0.3f, 0.05f}, {0.245f, 0.58f}})
      kit.Torus(radius, 0.04f).At(0, height, 0).Paint(Yellow);
    kit.Disc(0.23f).At(0, 0.586f, 0).Paint(Water);
    kit.Sweep({{0, 0.18f, 0.24f}, {0, 0.42f, 0.37f}, neck}, 0.08f, 0.05f).Paint(Blue);
    kit.Cone(0.05f, 0.16f, 0.15f).Turn(42, 0, 0).At(neck).Paint(Yellow);
    kit.Sweep({{0, 0.52f, -0.24f}, {0, 0.56f, -0.43f}, {0, 0.3f, -0.47f}, {0, 0.12f, -0.28f}}, 0.048f).Paint(Yellow);
    kit.Add(Blossom(White, Orange, 6)).Scale(0.34f).Turn(5, -90, 0).At(0.29f, 0.31f, 0).Mirror();
  });
  return {.model = model, .size = {0.62f, 0.7f, 0.9f}, .grip = {0, 0.16f, -0.38f}, .yaw = SideOn};
}

PlantShape PottedPlant(Plant plant) {
  struct Recipe {
    void (*build)(MeshKit&);
    float height;
  };
  // Indexed by the value of Plant, so the rows must keep the order of that enum. A value past the
  // last row makes at() throw std::out_of_range. Heights are entered by hand and need updating
  // when a builder changes.
  constexpr std::array<Recipe, 6> Recipes{{{BuildSunflower, 2.08f},
                                           {BuildTulips, 1.55f},
                                           {BuildRoses, 1.7f},
                                           {BuildStrawberries, 1.25f},
                                           {BuildBluebells, 1.66f},
                                           {BuildDaisy, 1.82f}}};
  const Recipe& recipe = Recipes.at(static_cast<std::size_t>(plant));
  return {Model(Key("TeaTable/Plant", plant), recipe.build), Up * recipe.height};
}

MeshPtr BeachBall() {
  return Model("TeaTable/BeachBall", [](MeshKit& kit) {
    MeshKit ball;
    float turn = 0;
    for (const Color color : {Red, Ivory, Yellow, Ivory, Blue, Ivory}) {
      // The turn grows before it is used, so the panels land at 60, 120 and on to 360, closing the
      // ball.
      ball.Add(Mesh::Create(SixthOfABall())).Scale(0.43f).Turn(0, turn += 60, 0).Paint(color);
    }
    // Caps over both poles, where the six panels meet: the second copy is 0.81 higher, at +0.405.
    ball.Ball({0.26f, 0.08f, 0.26f}).At(0, -0.405f, 0).Repeat(2, Up * 0.81f).Paint(Ivory);
    kit.Add(ball).Turn(-35, 0, 25).At(0, 0.43f, 0);
  });
}

MeshPtr RubberDuck() {
  return Model("TeaTable/RubberDuck", [](MeshKit& kit) {
    // Centred at half its own height, so the duck rests on y = 0.
    kit.Ball({0.54f, 0.42f, 0.66f}).At(0, 0.21f, 0).Paint(Yellow);
    kit.Sweep({{0, 0.24f, -0.18f}, {0, 0.42f, -0.36f}}, 0.13f, 0.04f).Paint(Yellow);
    kit.Ball({0.1f, 0.22f, 0.36f}).Turn(20, 0, 0).At(0.25f, 0.24f, -0.03f).Mirror().Paint(Lerp(Yellow, Orange, 0.3f));
    kit.Ball(0.4f).At(0, 0.52f, 0.13f).Paint(Yellow);
    kit.Ball({0.24f, 0.09f, 0.22f}).At(0, 0.48f, 0.34f).Paint(Orange);
    kit.Ball({0.06f, 0.08f, 0.06f}).At(0.125f, 0.58f, 0.26f).Mirror().Paint(Ink);
  });
}

MeshPtr ChestBox() {
  return Model("TeaTable/ChestBox", [](MeshKit& kit) {
    constexpr float Wall = 0.12f;
    constexpr Vec3 Half = ChestSize * 0.5f;
    kit.Box({ChestSize.x, 0.14f, ChestSize.z}).At(0, 0.13f, 0).Paint(Darker(Violet, 0.3f));
    // The walls are set in by half their thickness to keep the outer faces on ChestSize. They run
    // from 0.06, level with the underside of the floor, up to ChestSize.y, and the top stays open.
    kit.Box({Wall, ChestSize.y - 0.06f, ChestSize.z}).At(Half.x - Wall / 2, Half.y + 0.03f, 0).Mirror().Paint(Violet);
    kit.Box({Wall + 0.07f, 0.12f, ChestSize.z + 0.06f})
        .At(Half.x - Wall / 2, ChestSize.y - 0.04f, 0)
        .Mirror()
        .Paint(Yellow);
    kit.Torus(0.14f, 0.035f).Turn(0, 0, 90).At(Half.x + 0.03f, 0.42f, 0).Mirror().Paint(Yellow);
    for (const float z : {-Half.z + Wall / 2, Half.z - Wall / 2}) {
      kit.Box({ChestSize.x, ChestSize.y - 0.06f, Wall}).At(0, Half.y + 0.03f, z).Paint(Violet);
      kit.Box({ChestSize.x + 0.06f, 0.12f, Wall + 0.07f}).At(0, ChestSize.y - 0.04f, z).Paint(Yellow);
      kit.Ball(0.28f).At(Half.x - 0.08f, 0.12f, z).Mirror().Paint(Yellow);
    }
    kit.Extrude(Outlines::Star(5, 0.25f, 0.13f), 0.08f, 0.02f).At(0, 0.36f, -Half.z).Paint(Yellow);
    kit.Extrude(Outlines::Heart(0.3f), 0.08f, 0.02f).At(-0.52f, 0.4f, -Half.z).Paint(Rose);
    kit.Ball({0.28f, 0.28f, 0.1f}).At(0.52f, 0.4f, -Half.z).Paint(Mint);
  });
}

MeshPtr ChestLid() {
  return Model("TeaTable/ChestLid", [](MeshKit& kit) {
    // The lid reaches from z = 0 to -ChestSize.z, which puts its origin on the back edge, so
    // turning the model about x swings it like a hinge.
    constexpr float Middle = -ChestSize.z / 2;
    Outline arch;
    // Steps of 12 reach 180 exactly, giving 16 points. A step that does not divide 180 would leave
    // the arch short of its far edge.
    for (float degrees = 0; degrees <= 180; degrees += 12)
      arch.push_back({std::cos(degrees * Deg2Rad) * -Middle, std::sin(degrees * Deg2Rad) * ChestLidHeight});
    // The arch is drawn across the depth and extruded along z, so a quarter turn is needed to lay
    // its length along x.
    kit.Extrude(arch, ChestSize.x, 0.05f).Turn(0, 90, 0).At(0, 0.02f, Middle).Paint(Teal);
    kit.Extrude(arch, 0.2f).Scale({1.06f, 1.08f, 1}).Turn(0, 90, 0).At(0.58f, 0.02f, Middle).Mirror().Paint(Yellow);
    kit.Box({ChestSize.x - 0.3f, 0.04f, ChestSize.z - 0.26f}, 0.02f).At(0, 0.01f, Middle).Paint(Mint);
    kit.Extrude(Outlines::Star(5, 0.3f, 0.15f), 0.04f, 0.01f).Turn(-90, 0, 0).At(0, -0.01f, Middle).Paint(Yellow);
    kit.Box({0.26f, 0.26f, 0.1f}, 0.05f).At(0, 0.05f, -ChestSize.z - 0.03f).Paint(Red);
  });
}

MeshPtr ChestCushion() {
  return Model("TeaTable/ChestCushion", [](MeshKit& kit) {
    // The origin is at the middle of the top surface. The cushion is 0.26 smaller than the chest
    // and the two walls take up 0.24, which leaves a gap of 0.01 on each side.
    kit.Box({ChestSize.x - 0.26f, 0.12f, ChestSize.z - 0.26f}, 0.05f).At(0, -0.06f, 0).Paint(Rose).Gloss(0.2f);
  });
}

MeshPtr RobotBody() {
  return Model("TeaTable/RobotBody", [](MeshKit& kit) {
    kit.Box({0.54f, 0.44f, 0.42f}, 0.09f).At(0, 0.4f, 0).Paint(Red);
    kit.Box({0.36f, 0.26f, 0.06f}, 0.03f).At(0, 0.41f, 0.2f).Paint(Ivory);
    float x = -0.2f;
    for (const Color color : {Yellow, Green, Blue})
      kit.Ball(0.085f).At(x += 0.1f, 0.46f, 0.23f).Paint(color).Glow(0.4f);
    kit.Capsule({-0.1f, 0.35f, 0.23f}, {0.1f, 0.35f, 0.23f}, 0.02f).Paint(Slate);
    kit.Cylinder(0.11f, 0.1f).At(0, 0.59f, 0).Paint(Slate);
  });
}

MeshPtr RobotHead() {
  return Model("TeaTable/RobotHead", [](MeshKit& kit) {
    // Heights here are measured from the neck, so the top is what remains of RobotHeight above it.
    constexpr float Top = RobotHeight - RobotNeck;
    const Color tin = Lerp(Tin, Sky, 0.55f);
    kit.Box({0.6f, Top - 0.09f, 0.46f}, 0.1f).At(0, (Top + 0.09f) / 2, 0).Paint(tin);
    kit.Box({0.44f, 0.14f, 0.36f}).At(0, 0.06f, -0.01f).Paint(Berry);
    kit.Cylinder(0.115f, 0.05f, 0.02f).Turn(90, 0, 0).At(0.135f, 0.29f, 0.21f).Mirror().Paint(Yellow);
    kit.Ball({0.18f, 0.18f, 0.08f}).At(0.135f, 0.29f, 0.255f).Mirror().Paint(White).Glow(0.4f);
    kit.Ball({0.09f, 0.1f, 0.05f}).At(0.125f, 0.285f, 0.285f).Mirror().Paint(Ink);
    kit.Ball(0.07f).At(0, 0.18f, 0.24f).Paint(Red);
    kit.Cone(0.1f, 0.07f, 0.08f).Turn(0, 0, -90).At(0.29f, 0.26f, 0).Mirror().Paint(Yellow);
    kit.Capsule({0.35f, 0.26f, 0}, {0.42f, 0.52f, 0}, 0.016f).Mirror().Paint(Slate);
    kit.Ball(0.11f).At(0.42f, 0.54f, 0).Mirror().Paint(Red).Glow(0.3f);
    kit.Cylinder(0.11f, StudHeight - 0.02f, 0.02f).At(0, Top, 0).Paint(Yellow);
  });
}

MeshPtr RobotJaw() {
  return Model("TeaTable/RobotJaw", [](MeshKit& kit) {
    // The box runs forwards from just behind the origin, so turning about x drops the front of the
    // jaw. The colour repeats the head's blend and should change with it.
    kit.Box({0.54f, 0.09f, 0.44f}).At(0, -0.02f, 0.2f).Paint(Lerp(Tin, Sky, 0.55f));
    // Four teeth 0.09 apart starting at -0.135 end at +0.135, which centres the row.
    kit.Box({0.07f, 0.05f, 0.04f}, 0.015f).At(-0.135f, 0.035f, 0.38f).Repeat(4, Right * 0.09f).Paint(White);
  });
}

MeshPtr RobotArm() {
  return Model("TeaTable/RobotArm", [](MeshKit& kit) {
    kit.Ball(0.16f).Paint(Yellow);
    kit.Torus(0.035f, 0.025f).At(0, -0.09f, 0).Repeat(3, Down * 0.045f).Paint(Tin);
    // An arc of 260 degrees leaves a gap of 100 in the hand. The first turn spins the flat ring to
    // place the gap and the second stands it upright, so their order matters.
    kit.Torus(0.06f, 0.032f, 260).Turn(0, -140, 0).Turn(90, 0, 0).At(0, -0.27f, 0).Paint(Blue);
  });
}

MeshPtr RobotFoot() {
  return Model("TeaTable/RobotFoot", [](MeshKit& kit) {
    kit.Box({0.22f, 0.12f, 0.36f}, 0.05f).At(0, 0.06f, 0.04f).Paint(Blue);
    kit.Cylinder(0.06f, 0.16f).At(0, 0.08f, 0).Paint(Tin);
  });
}

MeshPtr RobotKey() {
  return Model("TeaTable/RobotKey", [](MeshKit& kit) {
    // The shaft starts at the origin and runs along -z, so a spin about z winds the key in place.
    kit.Capsule(Zero, Backward * 0.22f, 0.035f).Paint(Yellow);
    kit.Torus(0.085f, 0.035f).At(0.115f, 0, -0.25f).Mirror().Paint(Yellow);
  });
}

MeshPtr ButterflyBody() {
  return Model("TeaTable/ButterflyBody", [](MeshKit& kit) {
    kit.Sweep({{0, 0, 0.1f}, {0, 0, -0.24f}}, 0.07f, 0.04f).Paint(Navy);
    kit.Ball(0.19f).At(0, 0.02f, 0.2f).Paint(Butter);
    kit.Ball(0.04f).At(0.045f, 0.09f, 0.235f).Mirror().Paint(Ink);
    kit.Sweep({{0.03f, 0.02f, 0.27f}, {0.05f, 0.03f, 0.38f}, {0.12f, 0.04f, 0.44f}}, 0.012f).Mirror().Paint(Navy);
    // Placed at the last point of the feeler's curve, so move both together.
    kit.Ball(0.06f).At(0.12f, 0.04f, 0.44f).Mirror().Paint(Pink);
  });
}

// The side is 1 or -1 and flips both the offset and the turn, since a mirrored lobe must also lean
// the other way. It is in the key because the two wings differ.
MeshPtr ButterflyWing(float side) {
  return Model(Key("TeaTable/ButterflyWing", side), [&](MeshKit& kit) {
    const auto lobe = [&](Vec2 at, Vec2 size, float turn, Color rim, Color spot) {
      // Patches share one centre and get thicker as they get smaller, 0.04, 0.06 and 0.08, so the
      // inner colours show through on both faces of the wing.
      const auto patch = [&](float scale, float thickness, Color color) {
        kit.Ball({size.x * scale, thickness, size.y * scale})
            .Turn(0, turn * side, 0)
            .At(at.x * side, 0, at.y)
            .Paint(color)
            .Glow(0.3f);
      };
      patch(1, 0.04f, rim);
      patch(0.62f, 0.06f, spot);
      patch(0.28f, 0.08f, Ivory);
    };
    lobe({0.27f, 0.12f}, {0.52f, 0.38f}, -30, Orange, Yellow);
    lobe({0.19f, -0.16f}, {0.38f, 0.28f}, 40, Pink, Rose);
  });
}

}  // namespace Content::TeaGarden::TableModels
