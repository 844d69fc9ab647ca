/*
 * Builds what the playpack pictures are made of: two toy models, and the helpers that compose a
 * cover. Stage comes first and returns a portrait that already holds its sky, ground and cloud.
 * The caller then passes that portrait by reference to Place and AddShade, which add subjects and
 * their patches of shade to it.
 */
#include "content/shell/home/CoverArt.h"

#include "content/scenery/Outdoors.h"

namespace Content {

using namespace Palette;

MeshPtr Models::Cottage(Color walls, Color roof) {
  return Model(Key("Cottage", walls, roof), [&](MeshKit& kit) {
    kit.Extrude({{-1.3f, 0}, {1.3f, 0}, {1.3f, 1.8f}, {0, 2.85f}, {-1.3f, 1.8f}}, 1.8f, 0.05f).Paint(walls).Gloss(0.3f);
    // The gable climbs 1.05 over a run of 1.3, a slope of 39 degrees, so a slab turned by -39 lies
    // along it. Mirror makes the other half of the roof.
    kit.Box({2.15f, 0.28f, 2.1f}, 0.1f).Turn(0, 0, -39).At(0.76f, 2.37f, 0).Mirror().Paint(roof);
    kit.Box({0.4f, 0.9f, 0.4f}).At(0.8f, 2.75f, 0.1f).Paint(Ivory);
    kit.Extrude(Outlines::RoundedRect({0.66f, 1.5f}, 0.32f), 0.1f).At(0, 0.45f, -0.9f).Paint(Blue);
    kit.Ball(0.11f).At(0.19f, 0.55f, -0.98f).Paint(Yellow);

    MeshKit window;
    window.Box({0.6f, 0.6f, 0.08f}).Paint(White);
    // Repeating from -0.125 by 0.25 centres the four panes and leaves 0.05 of white between them.
    window.Box({0.2f, 0.2f, 0.1f}, 0.02f)
        .At(-0.125f, -0.125f, 0)
        .Repeat(2, Right * 0.25f)
        .Repeat(2, Up * 0.25f)
        .Paint(Color::Hex(0xffd964))
        .Glow();
    kit.Add(window).At(0.84f, 1, -0.9f).Mirror();
    kit.Add(window).At(0, 1.9f, -0.9f);
  });
}

MeshPtr Models::SmilingSun() {
  return Model("SmilingSun", [](MeshKit& kit) {
    kit.Ball({1.3f, 1.3f, 0.5f}).Paint(Color::Hex(0xffc933), Color::Hex(0xffe66b)).Glow(0.9f);
    kit.Ball({0.22f, 0.3f, 0.1f}).At(0, 0.87f, 0).Around(12, Forward).Paint(Color::Hex(0xffd84a)).Glow();
    kit.Ball({0.1f, 0.15f, 0.05f}).At(0.21f, 0.1f, -0.24f).Mirror().Paint(Soil).Glow();
    kit.Ball({0.2f, 0.13f, 0.05f}).At(0.38f, -0.1f, -0.21f).Mirror().Paint(Coral).Glow();
    kit.Sweep({{-0.19f, -0.13f, -0.24f}, {0, -0.25f, -0.24f}, {0.19f, -0.13f, -0.24f}}, 0.028f).Paint(Soil).Glow();
  });
}

namespace CoverArt {
namespace {

constexpr float Pitch = 13;

}  // namespace

Portrait Stage(Color sky, Color ground) {
  Portrait cover{.width = 640, .height = 768, .angles = {Pitch, 0}, .zoom = 1.24f, .background = ground};
  // The card and the ground enclose every subject, so they alone decide the framing.
  cover.Add(Model(Key("CoverArt/Stage", sky, ground), [&](MeshKit& kit) {
    // Turned by the same Pitch as the view, so that the sky stays square to it.
    kit.Card({6, 5}).Turn(Pitch, 0, 0).At(0, 2.2f, 3.6f).Paint(Lighter(sky, 0.8f), sky).Glow();
    // Lowered by half its thickness, so that its top lies at y = 0, where the subjects stand.
    kit.Box({5.2f, 0.1f, 7}).At(0, -0.05f, -0.3f).Paint(ground).Matte();
  }));
  const MeshPtr cloud = Model("CoverArt/Cloud", [](MeshKit& kit) { kit.Add(Models::Cloud()).Matte().Glow(0.8f); });
  Place(cover, cloud, {-1.5f, 3.2f, 2.8f}, 0, 0.3f);
  return cover;
}

void Place(Portrait& cover, MeshPtr mesh, Vec3 position, float yaw, float scale) {
  cover.Add(std::move(mesh), Trs(position, Euler(0, yaw, 0), One * scale));
}

void AddShade(Portrait& cover, Color ground, Vec3 position, float radius) {
  const MeshPtr patch = Model("CoverArt/Shade", [](MeshKit& kit) { kit.Disc(1).Matte(); });
  // The lift keeps the patch from flickering against the ground at y = 0. The disc has a radius of
  // 1, so the scale is the radius.
  cover.Add(patch, Trs(position + Up * 0.03f, Identity, One * radius), Darker(ground, 0.15f));
}

}  // namespace CoverArt
}  // namespace Content
