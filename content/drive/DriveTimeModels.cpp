#include "content/drive/DriveTimeModels.h"

namespace Content::DriveTimeModels {
namespace {

// The road's width across its three lanes, and its dashes.
constexpr float RoadWidth = 5.4f, DashLength = 1.2f, DashGap = 1.3f;

void Windows(MeshKit& kit, Vec3 size, Vec3 at) { kit.Box(size, 0.06f).At(at).Paint(Palette::Sky).Gloss(1); }

}  // namespace

MeshPtr Wheel(float radius) {
  return Model(Key("DriveWheel", radius), [=](MeshKit& kit) {
    kit.Cylinder(radius, 0.34f, 0.08f).Turn(0, 0, 90).At(0.17f, 0, 0).Paint(Palette::Ink).Gloss(0.3f);
    kit.Cylinder(radius * 0.5f, 0.38f, 0.05f).Turn(0, 0, 90).At(0.19f, 0, 0).Paint(Palette::Tin);
    kit.Box({0.4f, radius * 0.25f, radius * 1.2f}, 0.02f).Paint(Palette::Stone);
  });
}

MeshPtr FamilyCar() {
  return Model("DriveFamilyCar", [](MeshKit& kit) {
    // A tub with its top open, so that the family shows.
    kit.Box({2.1f, 0.7f, 4.8f}, 0.3f).At(0, 0.75f, 0).Paint(Palette::Red);
    kit.Box({2.15f, 0.25f, 1.3f}, 0.12f).At(0, 1.15f, 1.65f).Paint(Palette::Red);
    kit.Box({2.15f, 0.25f, 0.7f}, 0.12f).At(0, 1.15f, -2.05f).Paint(Palette::Red);
    kit.Box({1.8f, 0.1f, 2.9f}, 0.05f).At(0, 1.05f, -0.25f).Paint(Palette::Darker(Palette::Red, 0.45f));
    kit.Box({1.9f, 0.55f, 0.08f}, 0.04f).Turn(-20, 0, 0).At(0, 1.5f, 1.05f).Paint(Palette::Sky);
    kit.Ball({0.35f, 0.3f, 0.12f}).At(0.65f, 0.95f, 2.38f).Paint(Palette::Butter).Glow(0.6f).Mirror();
    kit.Box({2.2f, 0.22f, 0.25f}, 0.1f).At(0, 0.45f, 2.45f).Paint(Palette::Tin);
    kit.Box({2.2f, 0.22f, 0.25f}, 0.1f).At(0, 0.45f, -2.45f).Paint(Palette::Tin);
    kit.Torus(0.22f, 0.04f).Turn(70, 0, 0).At(-0.45f, 1.45f, 0.75f).Paint(Palette::Ink);
  });
}

MeshPtr Camper(Color body) {
  return Model(Key("DriveCamper", body.r, body.g, body.b), [=](MeshKit& kit) {
    kit.Box({2.1f, 2.0f, 5.2f}, 0.35f).At(0, 1.45f, 0).Paint(Palette::Ivory);
    kit.Box({2.14f, 0.8f, 5.24f}, 0.3f).At(0, 0.85f, 0).Paint(body);
    kit.Box({2.16f, 0.3f, 3.6f}, 0.12f).At(0, 2.55f, -0.4f).Paint(body);
    Windows(kit, {2.18f, 0.6f, 0.9f}, {0, 1.75f, -0.6f});
    Windows(kit, {2.18f, 0.6f, 0.9f}, {0, 1.75f, -1.8f});
    Windows(kit, {1.8f, 0.7f, 0.1f}, {0, 1.8f, 2.57f});
    kit.Ball({0.3f, 0.3f, 0.1f}).At(0.7f, 0.95f, 2.6f).Paint(Palette::Butter).Glow(0.6f).Mirror();
    kit.Box({0.6f, 0.5f, 0.3f}, 0.1f).At(0, 0.9f, -2.72f).Paint(Palette::Tin);
  });
}

MeshPtr Tractor() {
  return Model("DriveTractor", [](MeshKit& kit) {
    kit.Box({1.4f, 1.0f, 2.2f}, 0.2f).At(0, 1.1f, 0.6f).Paint(Palette::Green);
    kit.Box({1.7f, 1.6f, 1.4f}, 0.15f).At(0, 1.7f, -0.9f).Paint(Palette::Green);
    Windows(kit, {1.74f, 0.8f, 1.1f}, {0, 2.05f, -0.9f});
    kit.Box({1.8f, 0.15f, 1.6f}, 0.06f).At(0, 2.55f, -0.9f).Paint(Palette::Yellow);
    kit.Cylinder(0.1f, 0.8f).At(0.35f, 1.5f, 1.3f).Paint(Palette::Ink);
  });
}

MeshPtr Truck(Color cab) {
  return Model(Key("DriveTruck", cab.r, cab.g, cab.b), [=](MeshKit& kit) {
    kit.Box({2.1f, 1.9f, 1.8f}, 0.25f).At(0, 1.5f, 2.1f).Paint(cab);
    Windows(kit, {1.8f, 0.7f, 0.1f}, {0, 1.95f, 3.0f});
    kit.Box({2.2f, 2.4f, 4.0f}, 0.15f).At(0, 1.8f, -0.95f).Paint(Palette::Ivory);
    kit.Box({2.0f, 0.3f, 6.0f}, 0.08f).At(0, 0.55f, 0).Paint(Palette::Slate);
  });
}

MeshPtr RecyclingTruck() {
  return Model("DriveRecyclingTruck", [](MeshKit& kit) {
    kit.Box({2.1f, 1.9f, 1.8f}, 0.25f).At(0, 1.5f, 2.1f).Paint(Palette::Ivory);
    Windows(kit, {1.8f, 0.7f, 0.1f}, {0, 1.95f, 3.0f});
    kit.Box({2.2f, 2.2f, 4.0f}, 0.5f).At(0, 1.7f, -0.95f).Paint(Palette::Green);
    kit.Box({2.22f, 0.3f, 4.02f}, 0.1f).At(0, 1.4f, -0.95f).Paint(Palette::Yellow);
    kit.Box({2.0f, 0.3f, 6.0f}, 0.08f).At(0, 0.55f, 0).Paint(Palette::Slate);
  });
}

MeshPtr LittleCar(Color body) {
  return Model(Key("DriveLittleCar", body.r, body.g, body.b), [=](MeshKit& kit) {
    kit.Box({1.9f, 0.8f, 3.8f}, 0.35f).At(0, 0.8f, 0).Paint(body);
    kit.Box({1.7f, 0.8f, 2.0f}, 0.35f).At(0, 1.5f, -0.3f).Paint(body);
    Windows(kit, {1.74f, 0.5f, 1.7f}, {0, 1.55f, -0.3f});
    kit.Ball({0.3f, 0.3f, 0.1f}).At(0.6f, 0.9f, 1.9f).Paint(Palette::Butter).Glow(0.6f).Mirror();
  });
}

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

MeshPtr ToiletHut() {
  return Model("DriveToiletHut", [](MeshKit& kit) {
    kit.Box({1.8f, 2.4f, 1.8f}, 0.1f).At(0, 1.2f, 0).Paint(Palette::Wood).Gloss(0.2f);
    kit.Box({2.2f, 0.2f, 2.2f}, 0.08f).Turn(0, 0, 8).At(0, 2.5f, 0).Paint(Palette::Teal);
    kit.Box({0.9f, 1.8f, 0.08f}, 0.04f).At(0, 0.95f, -0.92f).Paint(Palette::Lighter(Palette::Teal, 0.3f));
    kit.Extrude(Outlines::Heart(0.3f), 0.05f).At(0, 1.55f, -0.97f).Paint(Palette::Ivory);
  });
}

MeshPtr PetrolPump() {
  return Model("DrivePetrolPump", [](MeshKit& kit) {
    kit.Box({0.9f, 1.8f, 0.7f}, 0.15f).At(0, 0.9f, 0).Paint(Palette::Red);
    kit.Box({0.7f, 0.5f, 0.05f}, 0.04f).At(0, 1.35f, -0.36f).Paint(Palette::Ivory);
    kit.Ball(0.5f).At(0, 2.05f, 0).Paint(Palette::Yellow).Glow(0.4f);
    kit.Box({1.2f, 0.2f, 1.0f}, 0.06f).At(0, 0.1f, 0).Paint(Palette::Stone);
  });
}

MeshPtr PetrolShop() {
  return Model("DrivePetrolShop", [](MeshKit& kit) {
    kit.Box({4.4f, 2.6f, 2.6f}, 0.12f).At(0, 1.3f, 0).Paint(Palette::Ivory).Gloss(0.3f);
    kit.Box({4.8f, 0.35f, 3.0f}, 0.1f).At(0, 2.75f, 0).Paint(Palette::Red);
    Windows(kit, {2.2f, 1.1f, 0.08f}, {0.8f, 1.4f, -1.3f});
    kit.Box({0.9f, 1.9f, 0.1f}, 0.04f).At(-1.3f, 0.95f, -1.31f).Paint(Palette::Blue);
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

MeshPtr Cow() {
  return Model("DriveCow", [](MeshKit& kit) {
    kit.Box({0.9f, 0.8f, 1.7f}, 0.35f).At(0, 1.0f, 0).Paint(Palette::White);
    kit.Ball({0.5f, 0.45f, 0.5f}).At(0.2f, 1.25f, -0.3f).Paint(Palette::Ink);
    kit.Ball({0.45f, 0.4f, 0.55f}).At(-0.25f, 0.9f, 0.4f).Paint(Palette::Ink);
    kit.Box({0.6f, 0.6f, 0.65f}, 0.25f).At(0, 1.35f, 1.05f).Paint(Palette::White);
    kit.Box({0.55f, 0.3f, 0.25f}, 0.12f).At(0, 1.2f, 1.4f).Paint(Palette::Rose);
    kit.Capsule({0.3f, 1.7f, 1.0f}, {0.38f, 1.82f, 0.95f}, 0.06f).Mirror().Paint(Palette::Cream);
    kit.Cylinder(0.12f, 0.7f).At(0.3f, 0, 0.6f).Mirror().Paint(Palette::White);
    kit.Cylinder(0.12f, 0.7f).At(0.3f, 0, -0.6f).Mirror().Paint(Palette::White);
  });
}

}  // namespace Content::DriveTimeModels
