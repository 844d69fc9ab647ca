/*
 * Builds the meshes of the photo game's toys from kit primitives, each in a lambda handed to Model
 * with a name. The trampoline's mat is a model apart from its rim, so that it can sag alone.
 * TrampolineRim and RingHeight come from the header, and changing them there reshapes the meshes
 * here.
 */
#include "content/sidegames/photo/PhotoModels.h"

namespace Content::Photo::Models {

using namespace Palette;

MeshPtr Trampoline() {
  return Model("PhotoTrampoline", [](MeshKit& kit) {
    // Stripes is a float so that 180 / Stripes is 22.5 degrees and not 22: eight red arcs and
    // eight butter ones, turned by one arc, close the circle.
    constexpr float Radius = 0.78f, Tube = 0.1f, Stripes = 8;
    kit.Cylinder(0.045f, TrampolineRim - Tube).At(Radius, 0, 0).Around(6).Paint(Sky).Gloss(0.6f);
    kit.Torus(Radius, Tube, 180 / Stripes).At(0, TrampolineRim - 0.02f, 0).Around(Stripes).Paint(Red);
    kit.Torus(Radius, Tube, 180 / Stripes)
        .Turn(0, 180 / Stripes, 0)
        .At(0, TrampolineRim - 0.02f, 0)
        .Around(Stripes)
        .Paint(Butter);
  });
}

MeshPtr TrampolineMat() {
  return Model("PhotoTrampolineMat", [](MeshKit& kit) {
    kit.Disc(0.72f).Paint(Navy).Gloss(0.2f);
    kit.Extrude(Outlines::Star(5, 0.3f, 0.13f), 0.01f, 0.005f).Turn(90, 0, 0).At(0, 0.006f, 0).Paint(Butter);
  });
}

MeshPtr DanceMat() {
  return Model("PhotoDanceMat", [](MeshKit& kit) {
    constexpr float Tile = 0.5f, Pitch = 0.56f, Height = 0.04f;
    constexpr Color Tiles[] = {Pink, Blue, Yellow, Lime, Violet, Orange, Yellow, Teal, Pink};
    kit.Box({3 * Pitch + 0.08f, Height, 3 * Pitch + 0.08f}, 0.02f).At(0, Height / 2, 0).Paint(White).Gloss(0.4f);
    for (int i = 0; i < 9; ++i) {
      // Column and row less one centre the grid: tile 5 lands at x 0.56, z 0.
      kit.Box({Tile, 0.02f, Tile}, 0.008f)
          .At(Pitch * (i % 3 - 1), Height + 0.005f, Pitch * (i / 3 - 1))
          .Paint(Tiles[i])
          .Gloss(0.7f)
          .Glow(0.1f);
    }
  });
}

MeshPtr BubbleWand() {
  return Model("PhotoBubbleWand", [](MeshKit& kit) {
    constexpr float Ring = 0.11f;
    kit.Capsule({0, -0.05f, 0}, {0, RingHeight - Ring, 0}, 0.025f).Paint(Pink);
    kit.Torus(Ring, 0.024f).Turn(90, 0, 0).At(0, RingHeight, 0).Paint(Butter);
  });
}

}  // namespace Content::Photo::Models
