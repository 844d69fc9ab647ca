/*
 * Builds the meshes of cups, jugs, plates, bottles, snacks and hats out of simple solids, and
 * describes each as an ItemShape. A shape function hands Model a key and a builder that paints its
 * solids into a MeshKit, then returns the mesh with a size and a grip. Those numbers are set by
 * hand and not measured from the mesh, so a changed profile needs its size and grip looked at
 * again.
 */
#include "content/kit/MeshKit.h"
#include "content/toybox/Holdables.h"

namespace Content::ItemShapes {
namespace {

using namespace Palette;

constexpr float SideOn = 90;  // the yaw that shows a handle and a spout

// On both flanks, which are what the camera sees of a thing that stands side on.
void AddEmblem(MeshKit& kit, const Outline& outline, Vec3 position, Color color) {
  kit.Extrude(outline, 0.06f, 0.014f).Turn(0, 90, 0).At(position).Mirror().Paint(color);
}

void AddSprinkles(MeshKit& kit, Vec3 first, int each) {
  float turn = 0;
  for (Color color : {Yellow, Blue, White}) {
    // Each colour starts a further 120 / each degrees round. With 3 of each they start at 40, 80
    // and 120, and Around spreads each colour by 120, which makes nine sprinkles 40 degrees apart.
    // `each` divides, so it must not be 0.
    const Quat round = Euler(0, turn += 120.f / each, 0);
    kit.Capsule(Left * 0.022f, Right * 0.022f, 0.013f).Turn(0, 5 * turn, 0).At(round * first).Around(each).Paint(color);
  }
}

void BuildCupcake(MeshKit& kit) {
  kit.Cone(0.14f, 0.19f, 0.18f).Paint(Teal);
  kit.Capsule({0.135f, 0.025f, 0}, {0.185f, 0.17f, 0}, 0.022f).Around(16).Paint(Lighter(Teal, 0.3f));
  kit.Ball({0.43f, 0.16f, 0.43f}).At(0, 0.2f, 0).Paint(Honey).Gloss(0.2f);
  kit.Torus(0.125f, 0.075f).At(0, 0.27f, 0).Paint(Rose);
  kit.Ball({0.27f, 0.17f, 0.27f}).At(0, 0.35f, 0).Paint(Lighter(Rose, 0.3f));
  kit.Ball(0.12f).At(0, 0.46f, 0).Paint(Red);
  AddSprinkles(kit, {0.165f, 0.335f, 0}, 3);
}

void BuildApple(MeshKit& kit) {
  kit.Lathe({{0, 0.04f}, {0.13f, -0.03f}, {0.25f, 0.22f}, {0.16f, 0.44f}, {0, 0.34f}}, 0.3f).Paint(Red, Coral);
  kit.Sweep({{0, 0.33f, 0}, {0.01f, 0.43f, 0}, {0.04f, 0.49f, 0}}, 0.018f).Paint(Bark);
  kit.Ball({0.19f, 0.04f, 0.11f}).Turn(30, 0, -25).At(-0.09f, 0.46f, 0).Paint(Green);
}

void BuildDoughnut(MeshKit& kit) {
  kit.Torus(0.17f, 0.1f).At(0, 0.1f, 0).Paint(Honey).Gloss(0.2f);
  kit.Torus(0.17f, 0.09f).At(0, 0.13f, 0).Paint(Violet);
  AddSprinkles(kit, {0.185f, 0.22f, 0}, 4);
}

}  // namespace

ItemShape Cup(Color color) {
  // The key names the colour because the mesh depends on it. The builder holds `color` by
  // reference, so it may only run while this call lasts.
  const MeshPtr model = Model(Key("Items/Cup", color), [&](MeshKit& kit) {
    constexpr float Outer = CupInnerRadius + 0.04f;
    kit.Lathe({{0, 0}, {Outer - 0.02f, 0}, {Outer, CupBrim}}, 0.08f).Paint(color);
    // The lining goes from the brim down to the floor, and the torus below sits midway through the
    // 0.04 wall to hide the seam.
    kit.Lathe({{CupInnerRadius, CupBrim}, {CupInnerRadius - 0.02f, CupFloor}, {0, CupFloor}}).Paint(Ivory);
    kit.Torus(CupInnerRadius + 0.02f, 0.028f).At(0, CupBrim, 0).Paint(Ivory);
    kit.Sweep({{0, 0.27f, -0.19f}, {0, 0.27f, -0.31f}, {0, 0.15f, -0.32f}, {0, 0.1f, -0.18f}}, 0.035f).Paint(color);
    AddEmblem(kit, Outlines::Heart(0.15f), {0.185f, 0.18f, 0}, Ivory);
  });
  return {.model = model, .size = {0.42f, 0.37f, 0.5f}, .grip = {0, 0.18f, -0.27f}, .yaw = -SideOn};
}

ItemShape Jug(Color color, Color liquid) {
  const MeshPtr model = Model(Key("Items/Jug", color, liquid), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.22f, 0}, {0.33f, 0.22f}, {0.17f, 0.5f}, {0.22f, 0.64f}}, 0.16f).Paint(color);
    kit.Torus(0.205f, 0.03f).At(0, 0.64f, 0).Paint(Ivory);
    // The jug has no inside: this disc just under the rim closes the opening.
    kit.Disc(0.2f).At(0, 0.635f, 0).Paint(liquid);
    kit.Sweep({{0, 0.5f, 0.12f}, {0, 0.585f, 0.24f}, JugSpout}, 0.085f, 0.045f).Paint(color);
    kit.Sweep({{0, 0.56f, -0.18f}, {0, 0.57f, -0.38f}, {0, 0.36f, -0.45f}, {0, 0.2f, -0.27f}}, 0.045f).Paint(Ivory);
    AddEmblem(kit, Outlines::Star(5, 0.125f, 0.065f), {0.28f, 0.24f, 0}, Yellow);
  });
  return {.model = model, .size = {0.6f, 0.67f, 0.8f}, .grip = {0, 0.4f, -0.4f}, .yaw = SideOn};
}

ItemShape Plate(Color rim) {
  const MeshPtr model = Model(Key("Items/Plate", rim), [&](MeshKit& kit) {
    // Comes back inwards along the top to PlateFloor, the height at which MakePlate puts its snap
    // peg.
    kit.Lathe({{0, 0}, {0.3f, 0}, {0.45f, 0.08f}, {0.44f, 0.1f}, {0.3f, PlateFloor}, {0, PlateFloor}}).Paint(Ivory);
    kit.Torus(0.45f, 0.035f).At(0, 0.09f, 0).Paint(rim);
    kit.Ball({0.05f, 0.025f, 0.05f}).At(0.36f, 0.073f, 0).Around(12).Paint(rim);
  });
  return {.model = model, .size = {0.95f, 0.1f, 0.95f}, .grip = {0, 0.02f, -0.22f}, .hands = HandAlignment::Both};
}

ItemShape SauceBottle(Color sauce) {
  const MeshPtr model = Model(Key("Items/SauceBottle", sauce), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.18f, 0}, {0.18f, 0.42f}, {0.08f, 0.55f}}, 0.08f).Paint(sauce);
    kit.Cylinder(0.186f, 0.22f, 0.01f).At(0, 0.1f, 0).Paint(Ivory);
    kit.Cylinder(0.11f, 0.09f).At(0, 0.52f, 0).Paint(Yellow);
    // Starts at 0.6 and is as long as it takes to end at BottleNozzle.y, the point MakeSauceBottle
    // gives its pourer as the spout.
    kit.Cone(0.065f, 0.028f, BottleNozzle.y - 0.6f, 0.015f).At(0, 0.6f, 0).Paint(Yellow);
    AddEmblem(kit, Outlines::Heart(0.15f), {0.172f, 0.21f, 0}, sauce);
  });
  return {.model = model, .size = {0.38f, BottleNozzle.y, 0.38f}, .grip = {0, 0.25f, -0.18f}, .yaw = SideOn};
}

ItemShape Food(Snack snack) {
  struct Recipe {
    void (*build)(MeshKit&);
    Vec3 size;
  };
  // Indexed by the value of Snack, so the order must follow the enum; at() throws for a value
  // beyond the list. The height is also where MakeFood puts the sauce peg: the apple's 0.4 leaves
  // out the stalk, which reaches 0.49.
  constexpr std::array<Recipe, 3> Recipes{{{BuildCupcake, {0.44f, 0.5f, 0.44f}},
                                           {BuildApple, {0.45f, 0.4f, 0.45f}},
                                           {BuildDoughnut, {0.54f, 0.22f, 0.54f}}}};
  const Recipe& recipe = Recipes.at(static_cast<std::size_t>(snack));
  return {.model = Model(Key("Items/Food", snack), recipe.build), .size = recipe.size, .grip = {0, 0.08f, -0.2f}};
}

ItemShape PartyHat(Color color) {
  const MeshPtr model = Model(Key("Items/PartyHat", color), [&](MeshKit& kit) {
    kit.Cone(0.26f, 0.035f, 0.58f).At(0, 0.03f, 0).Paint(color);
    kit.Ball(0.125f).At(0.25f, 0.06f, 0).Around(14).Paint(Ivory).Gloss(0.2f);
    // The cone narrows by 0.225 over 0.58, so its side leans about 21 degrees from upright. At y =
    // 0.23 its radius is about 0.182, so a dot at 0.178 with the same lean lies flush with it.
    kit.Ball({0.04f, 0.09f, 0.09f}).Turn(0, 0, 21).At(0.178f, 0.23f, 0).Around(6).Paint(Yellow);
    kit.Ball({0.07f, 0.07f, 0.035f}).Turn(-21, 0, 0).At(0, 0.41f, 0.108f).Around(4).Paint(Ivory);
    kit.Ball(0.17f).At(0, 0.65f, 0).Paint(Yellow);
  });
  return {.model = model, .size = {0.6f, 0.72f, 0.6f}, .grip = Up * 0.08f};
}

ItemShape SunHat(Color ribbon) {
  const MeshPtr model = Model(Key("Items/SunHat", ribbon), [&](MeshKit& kit) {
    kit.Lathe({{0, 0}, {0.46f, 0}, {0.46f, 0.05f}, {0.25f, 0.09f}, {0.24f, 0.33f}, {0, 0.35f}}, 0.12f).Paint(Butter);
    kit.Cylinder(0.268f, 0.09f).At(0, 0.09f, 0).Paint(ribbon);
    // A kit of its own, so that petals and heart can be turned and placed as one.
    MeshKit flower;
    flower.Ball({0.1f, 0.1f, 0.05f}).At(0, 0.07f, 0).Around(5, Forward);
    flower.Ball(0.08f).Paint(Orange);
    kit.Add(flower).Turn(0, 25, 0).At(0.12f, 0.18f, 0.26f);
  });
  return {.model = model, .size = {0.85f, 0.35f, 0.85f}, .grip = Up * 0.05f};
}

}  // namespace Content::ItemShapes
