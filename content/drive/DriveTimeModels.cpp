#include "content/drive/DriveTimeModels.h"

namespace Content::DriveTimeModels {
namespace {

// The road's width across its three lanes, and its dashes.
constexpr float RoadWidth = 5.4f, DashLength = 1.2f, DashGap = 1.3f;

}  // namespace

MeshPtr RoadStrip(float length) {
  return Model(Key("DriveRoad", length), [=](MeshKit& kit) {
    kit.Box({length, 0.05f, RoadWidth}, 0.01f)
        .At(length / 2, 0.02f, 0)
        .Paint(Palette::Darker(Palette::Slate, 0.1f))
        .Matte();
    kit.Box({length, 0.06f, 0.18f}, 0.01f).At(length / 2, 0.03f, RoadWidth / 2 - 0.2f).Paint(Palette::Ivory).Matte();
    kit.Box({length, 0.06f, 0.18f}, 0.01f).At(length / 2, 0.03f, -RoadWidth / 2 + 0.2f).Paint(Palette::Ivory).Matte();
    for (float z : {-0.85f, 0.85f}) {
      kit.Box({DashLength, 0.06f, 0.14f}, 0.01f)
          .At(DashGap / 2 + DashLength / 2, 0.03f, z)
          .Repeat(RoundToInt(length / (DashLength + DashGap)), Right * (DashLength + DashGap))
          .Paint(Palette::Butter)
          .Matte();
    }
    kit.Box({length, 0.08f, 0.5f}, 0.03f).At(length / 2, 0.02f, RoadWidth / 2 + 0.25f).Paint(Palette::Stone).Matte();
    kit.Box({length, 0.08f, 0.5f}, 0.03f).At(length / 2, 0.02f, -RoadWidth / 2 - 0.25f).Paint(Palette::Stone).Matte();
  });
}

MeshPtr LayBy(float length) {
  return Model(Key("DriveLayBy", length), [=](MeshKit& kit) {
    kit.Box({length, 0.05f, 4.2f}, 0.3f).At(0, 0.02f, 0).Paint(Palette::Sand).Matte();
    kit.Box({1.2f, 0.06f, 0.14f}, 0.01f)
        .At(-length / 2 + 1, 0.03f, 1.8f)
        .Repeat(RoundToInt(length / 2.2f), Right * 2.2f)
        .Paint(Palette::Ivory)
        .Matte();
  });
}

MeshPtr TrafficCone() {
  return Model("DriveCone", [](MeshKit& kit) {
    kit.Cone(0.28f, 0.05f, 0.8f).At(0, 0.08f, 0).Paint(Palette::Orange);
    kit.Cone(0.2f, 0.15f, 0.14f, 0.01f).At(0, 0.38f, 0).Paint(Palette::White);
    kit.Box({0.7f, 0.08f, 0.7f}, 0.03f).At(0, 0.04f, 0).Paint(Palette::Orange);
  });
}

MeshPtr Barrier() {
  return Model("DriveBarrier", [](MeshKit& kit) {
    kit.Box({2.4f, 0.35f, 0.12f}, 0.04f).At(0, 0.85f, 0).Paint(Palette::Red);
    kit.Box({0.6f, 0.36f, 0.13f}, 0.02f).At(-0.6f, 0.85f, 0).Repeat(2, Right * 1.2f).Paint(Palette::White);
    kit.Box({0.1f, 0.9f, 0.1f}, 0.02f).At(1.05f, 0.45f, 0).Mirror().Paint(Palette::Slate);
  });
}

MeshPtr TrafficLightPost() {
  return Model("DriveLightPost", [](MeshKit& kit) {
    kit.Cylinder(0.08f, 2.2f).Paint(Palette::Slate);
    kit.Cylinder(0.3f, 0.1f).Paint(Palette::Slate);
  });
}

}  // namespace Content::DriveTimeModels
