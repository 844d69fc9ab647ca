#include "content/drive/PackingModels.h"

#include "content/Palette.h"

namespace Content::Drive::PackingModels {

using namespace Palette;

MeshPtr CarBody() {
  return Model("Drive/PackingCar", [](MeshKit& kit) {
    constexpr float Sill = 0.35f, Waist = 1.1f, Cabin = 2.15f;
    const Color paint = Coral, trim = Lighter(Coral, 0.3f);
    kit.Box({CarLength, Waist - Sill, CarWidth}, 0.18f).At(0, (Sill + Waist) / 2, 0).Paint(paint).Gloss(0.5f);
    // Open sides, so that the family is seen on board.
    kit.Box({2.9f, 0.14f, CarWidth - 0.1f}, 0.06f).At(0, Cabin, 0).Paint(trim).Gloss(0.4f);
    for (const float x : {-1.35f, 1.35f}) {
      kit.Capsule({x, Waist, CarWidth / 2 - 0.12f}, {x, Cabin, CarWidth / 2 - 0.12f}, 0.07f).Paint(trim);
      kit.Capsule({x, Waist, -CarWidth / 2 + 0.12f}, {x, Cabin, -CarWidth / 2 + 0.12f}, 0.07f).Paint(trim);
    }
    // The roof rack.
    kit.Box({4.1f, 0.1f, 1.7f}, 0.03f).At(0, RoofHeight - 0.05f, 0).Paint(Slate).Gloss(0.3f);
    kit.Box({0.5f, 0.18f, 0.4f}, 0.05f).At(CarLength / 2 - 0.05f, 0.75f, 0.7f).Paint(Yellow).Glow(0.4f);
    kit.Box({0.5f, 0.18f, 0.4f}, 0.05f).At(CarLength / 2 - 0.05f, 0.75f, -0.7f).Paint(Yellow).Glow(0.4f);
    kit.Box({0.3f, 0.16f, 0.36f}, 0.04f).At(-CarLength / 2 + 0.05f, 0.8f, 0.7f).Paint(Red).Glow(0.3f);
    kit.Box({0.3f, 0.16f, 0.36f}, 0.04f).At(-CarLength / 2 + 0.05f, 0.8f, -0.7f).Paint(Red).Glow(0.3f);
    kit.Box({0.12f, 0.25f, CarWidth + 0.1f}, 0.05f).At(CarLength / 2 + 0.02f, 0.45f, 0).Paint(Ivory);
    kit.Box({0.12f, 0.25f, CarWidth + 0.1f}, 0.05f).At(-CarLength / 2 - 0.02f, 0.45f, 0).Paint(Ivory);
  });
}

MeshPtr House() {
  return Model("Drive/PackingHouse", [](MeshKit& kit) {
    const Vec3 size = HouseSize;
    kit.Box(size, 0.05f).At(0, size.y / 2, 0).Paint(Butter).Matte();
    MeshKit roof;
    roof.Extrude({{-size.x / 2 - 0.35f, 0}, {size.x / 2 + 0.35f, 0}, {0, 1.8f}}, size.z + 0.5f, 0.06f)
        .At(0, size.y, -(size.z + 0.5f) / 2)
        .Paint(Chestnut)
        .Matte();
    kit.Add(roof);
    kit.Box({0.55f, 1.1f, 0.55f}, 0.04f).At(1.3f, size.y + 1.1f, 0.5f).Paint(Chestnut);
    kit.Box({size.x + 0.1f, 0.25f, size.z + 0.1f}, 0.03f).At(0, 0.12f, 0).Paint(Stone).Matte();
  });
}

MeshPtr Suitcase(Color color) {
  return Model(Key("Drive/Suitcase", color), [&](MeshKit& kit) {
    constexpr Vec3 Size{0.78f, 0.46f, 0.78f};
    kit.Box(Size, 0.08f).At(0, Size.y / 2, 0).Paint(color).Gloss(0.4f);
    kit.Box({0.8f, 0.05f, 0.8f}, 0.02f).At(0, Size.y / 2, 0).Paint(Lighter(color, 0.35f));
    kit.Capsule({-0.15f, Size.y / 2, -Size.z / 2 - 0.02f}, {0.15f, Size.y / 2, -Size.z / 2 - 0.02f}, 0.04f)
        .Paint(Darker(color, 0.4f));
    for (const float x : {-0.22f, 0.22f})
      kit.Box({0.06f, Size.y + 0.01f, Size.z + 0.01f}, 0.01f).At(x, Size.y / 2, 0).Paint(Wood);
  });
}

MeshPtr Holdall(Color color) {
  return Model(Key("Drive/Holdall", color), [&](MeshKit& kit) {
    kit.Ball({0.8f, 0.5f, 0.78f}).At(0, 0.25f, 0).Paint(color).Matte();
    kit.Box({0.78f, 0.04f, 0.78f}, 0.02f).At(0, 0.02f, 0).Paint(Darker(color, 0.2f));
    kit.Sweep({{-0.2f, 0.45f, 0}, {0, 0.62f, 0}, {0.2f, 0.45f, 0}}, 0.035f).Paint(Darker(color, 0.45f));
  });
}

}  // namespace Content::Drive::PackingModels
