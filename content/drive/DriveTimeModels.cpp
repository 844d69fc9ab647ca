/*
 * Builds the road's meshes in code: each function hands Model a name of its own and a lambda that
 * adds painted solids to a MeshKit. RoadStrip and LayBy put their length in the key too, so that
 * strips of different lengths stay distinct. The gauge is two meshes, board and bar, which fit
 * together because both are laid out from the same bar sizes, with the slot placed from
 * GaugeBarStart.
 */
#include "content/drive/DriveTimeModels.h"

#include "content/scenery/FarmModels.h"

namespace Content::DriveTimeModels {
namespace {

// The road's width across its three lanes, and its dashes.
constexpr float RoadWidth = 5.4f, DashLength = 1.2f, DashGap = 1.3f;
// The gauge's bar, from GaugeBarStart.
constexpr float GaugeBarLength = 1.3f, GaugeBarHeight = 0.32f;

}  // namespace

// Runs from x 0 to `length`, while LayBy is centred on its origin. A dash and its gap take 2.5,
// with half a gap at either end, so strips laid end to end keep the rhythm if the length is a
// multiple of 2.5: 20 gives 8 dashes, from 0.65 to 19.35.
MeshPtr RoadStrip(float length) {
  return Model(Key("DriveRoad", length), [=](MeshKit& kit) {
    kit.Box({length, 0.05f, RoadWidth}, 0.01f)
        .At(length / 2, 0.02f, 0)
        .Paint(Palette::Darker(Palette::Slate, 0.1f))
        .Matte();
    // The lines' tops are at 0.06 and the road's at 0.045, so the two surfaces don't flicker
    // through each other.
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
    // Slightly higher and deeper than the red board, so that the white shows in front of it.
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

MeshPtr PetrolIsland() {
  return Model("DrivePetrolIsland", [](MeshKit& kit) {
    kit.Box({2.6f, 0.16f, 1.5f}, 0.06f).At(0, 0.08f, 0).Paint(Palette::Yellow).Gloss(0.3f);
    // Its top is at 0.19, the height at which a pump stands on the island.
    kit.Box({2.3f, 0.04f, 1.2f}, 0.02f).At(0, 0.17f, 0).Paint(Palette::Stone).Matte();
  });
}

MeshPtr PetrolNozzle() {
  return Model("DrivePetrolNozzle", [](MeshKit& kit) { kit.Add(Models::Nozzle()).Turn(0, 90, 0).Scale(1.4f); });
}

MeshPtr PetrolGauge() {
  return Model("DrivePetrolGauge", [](MeshKit& kit) {
    kit.Extrude(Outlines::RoundedRect({2.25f, 0.9f}, 0.3f), 0.16f, 0.06f).Paint(Palette::Yellow);
    // The board faces -z, so the layers nearer the viewer have the smaller z.
    kit.Extrude(Outlines::RoundedRect({2.05f, 0.7f}, 0.22f), 0.04f).At(0, 0, -0.08f).Paint(Palette::White).Gloss(0.4f);
    // A little red pump.
    kit.Box({0.3f, 0.42f, 0.08f}, 0.06f).At(-0.72f, -0.03f, -0.12f).Paint(Palette::Red);
    kit.Box({0.2f, 0.12f, 0.04f}, 0.02f).At(-0.72f, 0.07f, -0.17f).Paint(Palette::Sky).Glow(0.4f);
    kit.Sweep({{-0.57f, 0.1f, -0.12f}, {-0.5f, 0.05f, -0.13f}, {-0.5f, -0.2f, -0.13f}}, 0.03f).Paint(Palette::Ink);
    // The bar's slot, with a mark at each quarter.
    kit.Extrude(Outlines::RoundedRect({GaugeBarLength + 0.1f, GaugeBarHeight + 0.1f}, 0.12f), 0.03f, 0.01f)
        .At(GaugeBarStart + GaugeBarLength / 2, 0, -0.1f)
        .Paint(Palette::Slate)
        .Matte();
    // The step is a quarter of the bar, 0.325, which puts the marks at x -0.095, 0.23 and 0.555.
    kit.Box({0.03f, 0.08f, 0.02f}, 0.01f)
        .At(GaugeBarStart + GaugeBarLength / 4, GaugeBarHeight / 2 + 0.09f, -0.1f)
        .Repeat(3, Right * GaugeBarLength / 4)
        .Paint(Palette::Slate);
  });
}

MeshPtr PetrolGaugeBar() {
  return Model("DrivePetrolGaugeBar", [](MeshKit& kit) {
    // Shifted by half its length so that scaling in x leaves the empty end in place: at 0.5 it
    // ends at 0.23 on the board, under the middle mark.
    kit.Box({GaugeBarLength, GaugeBarHeight, 0.06f}, 0.03f)
        .At(GaugeBarLength / 2, 0, 0)
        .Paint(Palette::Green, Palette::Lighter(Palette::Green, 0.25f))
        .Glow(0.35f);
  });
}

}  // namespace Content::DriveTimeModels
