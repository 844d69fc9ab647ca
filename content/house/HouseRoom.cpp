#include "content/house/HouseRoom.h"

#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"

namespace Content::House {
namespace {

using namespace Palette;
using Models::Building::Painted;

constexpr float WallHeight = 7, WallThickness = 0.3f, FloorFront = -9;
constexpr Vec2 WindowSize{3.4f, 2.4f};
constexpr float WindowY = 3.3f;

// The boards run on under the walls, and the back wall on behind the side walls, so that no seam between them shows
// what lies outside.
void LayFloor(MeshKit& kit, Color floor) {
  constexpr float Board = 0.7f;
  const int boards = static_cast<int>(std::ceil((BackWall - FloorFront) / Board));
  for (int i = 0; i < boards; ++i) {
    kit.Box({2 * (RoomHalfWidth + WallThickness), 0.1f, Board - 0.03f}, 0.03f)
        .At(0, -0.05f, FloorFront + (i + 0.5f) * Board)
        .Paint(i % 3 == 1 ? Lighter(floor, 0.08f)
               : i % 3    ? floor
                          : Darker(floor, 0.04f))
        .Gloss(0.12f);
  }
}

// The window in the back wall: a garden outside, curtains and a sill with a pot on it.
void LayWindow(MeshKit& kit, Color curtains, float x) {
  const Vec3 at{x, WindowY, BackWall - 0.02f};
  kit.Box({WindowSize.x, WindowSize.y, 0.04f}, 0.01f).At(at).Paint(Lighter(Water, 0.1f), Lighter(Sky, 0.5f)).Glow(0.9f);
  kit.Ball({2.4f, 0.9f, 0.04f}).At(at + Vec3(-0.6f, -1.2f, -0.01f)).Paint(Meadow).Glow(0.7f);
  kit.Ball({2.6f, 0.7f, 0.04f}).At(at + Vec3(0.8f, -1.2f, -0.012f)).Paint(Grass).Glow(0.7f);
  kit.Ball({0.9f, 1, 0.04f}).At(at + Vec3(1, -0.3f, -0.015f)).Paint(Leaf).Glow(0.6f);
  kit.Ball({0.7f, 0.3f, 0.04f}).At(at + Vec3(-0.9f, 0.6f, -0.015f)).Repeat(2, {0.35f, 0.1f, 0}).Paint(White).Glow(0.9f);
  kit.Box({0.14f, WindowSize.y, 0.1f}, 0.04f).At(at + Vec3(0, 0, -0.04f)).Paint(White).Gloss(Painted);
  kit.Box({WindowSize.x, 0.14f, 0.1f}, 0.04f).At(at + Vec3(0, 0.2f, -0.04f)).Paint(White).Gloss(Painted);
  for (const float side : {-1.f, 1.f}) {
    kit.Box({0.2f, WindowSize.y + 0.4f, 0.16f}, 0.06f)
        .At(at + Vec3(side * (WindowSize.x / 2 + 0.1f), 0, -0.06f))
        .Paint(White)
        .Gloss(Painted);
    // Curtains gathered in three folds.
    const Vec3 curtain = at + Vec3(side * (WindowSize.x / 2 + 0.45f), 0, -0.3f);
    for (int fold = -1; fold <= 1; ++fold) {
      const Vec3 top = curtain + Vec3(fold * 0.34f - side * 0.25f, WindowSize.y / 2 + 0.45f, 0);
      kit.Sweep({top, curtain + Vec3(fold * 0.1f, -0.2f, 0),
                 curtain + Vec3(fold * 0.3f + side * 0.2f, -WindowSize.y / 2 - 0.3f, 0)},
                0.2f, 0.26f)
          .Scale({1, 1, 0.7f})
          .Paint(fold ? curtains : Lighter(curtains, 0.2f))
          .Gloss(0.1f);
    }
  }
  kit.Capsule(at + Vec3(-WindowSize.x / 2 - 0.9f, WindowSize.y / 2 + 0.45f, -0.35f),
              at + Vec3(WindowSize.x / 2 + 0.9f, WindowSize.y / 2 + 0.45f, -0.35f), 0.07f)
      .Paint(Wood);
  kit.Ball(0.22f).At(at + Vec3(WindowSize.x / 2 + 0.95f, WindowSize.y / 2 + 0.45f, -0.35f)).Mirror().Paint(Yellow);
  kit.Box({WindowSize.x + 0.6f, 0.16f, 0.45f}, 0.06f)
      .At(at + Vec3(0, -WindowSize.y / 2 - 0.1f, -0.2f))
      .Paint(White)
      .Gloss(Painted);
  kit.Cylinder(0.16f, 0.26f).At(at + Vec3(0.9f, -WindowSize.y / 2, -0.2f)).Paint(Coral).Gloss(Painted);
  kit.Ball(0.32f).At(at + Vec3(0.9f, -WindowSize.y / 2 + 0.4f, -0.2f)).Paint(Leaf);
  kit.Ball(0.12f).At(at + Vec3(0.78f, -WindowSize.y / 2 + 0.55f, -0.35f)).Repeat(2, {0.24f, 0.05f, 0}).Paint(Pink);
}

void LayBackWall(MeshKit& kit, const RoomLook& look) {
  kit.Box({2 * (RoomHalfWidth + WallThickness), WallHeight, WallThickness}, 0.02f)
      .At(0, WallHeight / 2, BackWall + WallThickness / 2)
      .Paint(look.wall, Lighter(look.wall, 0.25f))
      .Gloss(0.1f)
      .Glow(0.2f);
  // Wallpaper of stripes with dots between them, above a painted dado.
  for (float x = -RoomHalfWidth + 0.6f; x < RoomHalfWidth; x += 1.2f) {
    if (std::abs(x - look.windowX) < WindowSize.x / 2 + 0.7f) continue;
    kit.Box({0.34f, WallHeight - 1.3f, 0.02f}, 0.005f)
        .At(x, 1.3f + (WallHeight - 1.3f) / 2, BackWall - 0.01f)
        .Paint(look.stripe)
        .Matte()
        .Glow(0.2f);
    kit.Disc(0.09f).Turn(-90, 0, 0).At(x + 0.6f, 2.2f, BackWall - 0.01f).Repeat(5, Up * 1.1f).Paint(White).Matte();
  }
  kit.Box({2 * RoomHalfWidth, 1.3f, 0.12f}, 0.02f)
      .At(0, 0.65f, BackWall - 0.06f)
      .Paint(Lighter(look.stripe, 0.35f))
      .Gloss(Painted);
  kit.Box({2 * RoomHalfWidth, 0.14f, 0.2f}, 0.05f).At(0, 1.32f, BackWall - 0.1f).Paint(White).Gloss(Painted);
  kit.Box({2 * RoomHalfWidth, 0.3f, 0.2f}, 0.06f).At(0, 0.15f, BackWall - 0.1f).Paint(White).Gloss(Painted);
}

// Side walls, for when the screen is wider than the back wall is far.
void LaySideWalls(MeshKit& kit, Color wall) {
  for (const float side : {-1.f, 1.f}) {
    kit.Box({WallThickness, WallHeight, BackWall - FloorFront}, 0.02f)
        .At(side * (RoomHalfWidth + WallThickness / 2), WallHeight / 2, (BackWall + FloorFront) / 2)
        .Paint(wall, Lighter(wall, 0.2f))
        .Gloss(0.1f)
        .Glow(0.25f);
  }
}

// Bunting across the top of the wall.
void LayBunting(MeshKit& kit) {
  constexpr int Flags = 22;
  for (int i = 0; i < Flags; ++i) {
    const float t = (i + 0.5f) / Flags, x = (t - 0.5f) * 2 * (RoomHalfWidth - 1);
    const float y = 4.95f - 0.3f * std::sin(t * 4 * Pi) * std::sin(t * 4 * Pi);
    kit.Extrude({{-0.22f, 0}, {0.22f, 0}, {0, -0.5f}}, 0.03f, 0.01f)
        .At(x, y, BackWall - 0.25f)
        .Paint(Toys[i % Toys.size()])
        .Gloss(0.2f);
  }
  std::vector<Vec3> cord;
  for (int i = 0; i <= 16; ++i) {
    const float t = i / 16.f;
    const float y = 4.97f - 0.3f * std::sin(t * 4 * Pi) * std::sin(t * 4 * Pi);
    cord.push_back({(t - 0.5f) * 2 * (RoomHalfWidth - 1), y, BackWall - 0.25f});
  }
  kit.Sweep(cord, 0.025f).Paint(Ivory).Matte();
}

}  // namespace

Lighting Indoors() {
  return {.toSun = {-0.45f, 0.85f, -0.6f},
          .sun = Color::Hex(0xe0cba8),
          .skyFill = Color::Hex(0xd8c8c0),
          .groundFill = Color::Hex(0xc8b0a0),
          .shadowStrength = 0.7f,
          .zenith = Color::Hex(0xffe8d0),
          .horizon = Color::Hex(0xfff0e0),
          .hazeStart = 60,
          .hazeEnd = 400};
}

// The floor runs from under the camera to the back wall, and the side walls as far: as one model with the back wall,
// the window and the bunting, all of it would be drawn as finely as the floor's front edge needs.
Ref<Node> AddRoom(Ref<Node> parent, const RoomLook& look) {
  const Ref<Node> room = parent->AddChild("Room");
  AddModel(room, Model(Key("House/Room/Floor", look.floor), [&](MeshKit& kit) { LayFloor(kit, look.floor); }));
  AddModel(room, Model(Key("House/Room/Back", look), [&](MeshKit& kit) {
             LayBackWall(kit, look);
             LayWindow(kit, look.curtains, look.windowX);
             LayBunting(kit);
           }));
  AddModel(room, Model(Key("House/Room/Sides", look.wall), [&](MeshKit& kit) { LaySideWalls(kit, look.wall); }));
  return room;
}

}  // namespace Content::House
