/*
 * Models a tea table, a rug and bunting from simple shapes, then sets them on a stage with garden
 * plants and three bears, and renders the whole to a sprite. The small kits for pot and cup are
 * parts of the table's mesh, while the larger models are placed on the stage one by one. Smaller z
 * is nearer to the viewer, so the trees go to 2.4 and the flowers to -2.2.
 */
#include "content/teaparty/Cover.h"

#include "content/scenery/Outdoors.h"
#include "content/shell/home/CoverArt.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float TableHeight = 0.72f;
constexpr Vec3 TablePlace{0, 0, -0.75f};

MeshKit Teapot() {
  MeshKit kit;
  kit.Ball({0.56f, 0.46f, 0.56f}).At(0, 0.22f, 0).Paint(Blue);
  kit.Dome({0.3f, 0.08f, 0.3f}).At(0, 0.41f, 0).Paint(Ivory);
  kit.Ball(0.1f).At(0, 0.52f, 0).Paint(Red);
  kit.Sweep({{-0.22f, 0.16f, 0}, {-0.36f, 0.24f, 0}, {-0.44f, 0.4f, 0}}, 0.07f, 0.04f).Paint(Blue);
  kit.Torus(0.12f, 0.032f).Turn(90, 0, 0).At(0.3f, 0.25f, 0).Paint(Ivory);
  kit.Extrude(Outlines::Heart(0.2f), 0.05f, 0.012f).At(0, 0.24f, -0.275f);
  return kit;
}

// The profile runs up the outside to the rim at 0.25, then back down inside to 0.18 on the axis,
// which closes the cup. It has no paint of its own: the table colours each copy.
MeshKit Cup() {
  MeshKit kit;
  kit.Lathe({{0.07f, 0}, {0.15f, 0.06f}, {0.17f, 0.25f}, {0.14f, 0.25f}, {0.13f, 0.18f}, {0, 0.18f}}, 0.06f);
  kit.Torus(0.065f, 0.022f).Turn(90, 0, 0).At(0.2f, 0.14f, 0);
  return kit;
}

MeshPtr LaidTable() {
  return Model("TeaPartyCover/Table", [](MeshKit& kit) {
    kit.Lathe({{0.5f, 0}, {0.48f, 0.1f}, {0.18f, 0.16f}, {0.2f, 0.6f}}, 0.2f).Paint(Ivory);
    kit.Cylinder(1.05f, 0.14f, 0.06f).At(0, TableHeight - 0.14f, 0).Paint(Red);
    kit.Ball({0.3f, 0.26f, 0.05f}).At(0, TableHeight - 0.15f, 1.02f).Around(22).Paint(Ivory);
    kit.Add(Teapot()).Scale(1.35f).At(0.05f, TableHeight, -0.2f);
    // Half a turn puts this cup's handle on its left, so that both handles point away from the
    // pot.
    kit.Add(Cup()).Turn(0, 180, 0).At(-0.68f, TableHeight, -0.5f).Paint(Yellow);
    kit.Add(Cup()).At(0.66f, TableHeight, -0.55f).Paint(Green);
  });
}

MeshPtr Rug() {
  return Model("TeaPartyCover/Rug", [](MeshKit& kit) {
    kit.Cylinder(1.75f, 0.04f, 0.01f).Paint(Butter).Matte();
    // The 26 discs sit about 0.42 apart on the rim and are 0.44 wide, so they overlap into an
    // unbroken scalloped edge.
    kit.Cylinder(0.22f, 0.03f, 0.01f).At(1.75f, 0, 0).Around(26).Matte();
  });
}

MeshPtr Bunting() {
  return Model("TeaPartyCover/Bunting", [](MeshKit& kit) {
    const auto sag = [](float x) { return Vec3(x, 0.1f * x * x, 0); };
    kit.Sweep({sag(-2.5f), sag(-1.2f), sag(0), sag(1.2f), sag(2.5f)}, 0.02f);
    const Outline flag = Outlines::Rounded({{-0.25f, 0}, {0, -0.55f}, {0.25f, 0}}, 0.05f);
    for (int i = 0; i < 8; ++i) {
      const float x = (i - 3.5f) * 0.58f;
      // The cord's slope is 0.2x, about 11 degrees for each unit of x, so this turn hangs a flag
      // square to the cord. The last flag, at x = 2.03, turns 22 degrees.
      kit.Extrude(flag, 0.05f, 0.015f).Turn(0, 0, 11 * x).At(sag(x)).Paint(Toys[i % Toys.size()]).Glow(0.3f);
    }
  });
}

}  // namespace

SpritePtr TeaPartyCover() {
  using CoverArt::Place;
  Portrait cover = CoverArt::Stage(Color::Hex(0xff9fb4), Color::Hex(0x7ccb5a));
  Place(cover, Bunting(), {0, 3.35f, 1.6f});
  Place(cover, Models::FruitTree(), {-2, 0, 2.4f}, 0, 0.58f);
  Place(cover, Models::Tree(), {2, 0, 2.4f}, 0, 0.6f);
  Place(cover, Models::Daisy(), {-1.45f, 0, -2.2f});
  Place(cover, Models::Tulip(Pink), {1.5f, 0, -2.2f});
  Place(cover, Rug(), {0, 0, -0.3f});
  CoverArt::AddShade(cover, Butter, TablePlace + Up * 0.03f, 0.85f);
  Place(cover, LaidTable(), TablePlace);
  AddToPortrait(cover, Bear::Koshel, BearPoses::Waving, {0.05f, 0.45f, 0.7f});
  AddToPortrait(cover, Bear::Zorbin, BearPoses::Cheering, {-1.25f, 0, -0.1f}, 160);
  AddToPortrait(cover, Bear::Tuvva, BearPoses::Waving, {1.25f, 0.15f, -0.1f}, 200);
  return cover.ToSprite();
}

}  // namespace Content
