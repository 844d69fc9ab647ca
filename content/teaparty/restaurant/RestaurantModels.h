#pragma once

#include "content/kit/MeshKit.h"

// Each stands on its origin. Gnomes and food face +z, and the rest show their best side to -z.
namespace Content::TeaGarden::RestaurantModels {

inline constexpr int GnomeKinds = 4;
inline constexpr float GnomeHeight = 1.3f;
MeshPtr Gnome(int kind);

// The stools stand in an arc behind the table.
inline constexpr float TableHeight = 0.72f, TableRadius = 0.92f, StoolHeight = 0.56f, StoolDistance = 1.25f;
inline constexpr std::array SeatAngles{-63.f, -21.f, 21.f, 63.f};
inline Vec3 TowardsSeat(float angle) { return AngleAxis(angle, Up) * Forward; }
// The cap is white, to be tinted; the frame is everything else.
MeshPtr TableCap();
MeshPtr TableFrame();

MeshPtr MudPie();
MeshPtr Flower();
inline constexpr float BottleHeight = 0.62f;
MeshPtr Bottle();
// Scale it in y to fill the bottle.
MeshPtr BottleWater();
MeshPtr Plate();

inline constexpr float MudBoardHeight = 0.34f;
MeshPtr MudPatch();
// The origin is under the spout.
inline constexpr float BasinHeight = 0.22f;
inline constexpr Vec3 TapPost{-0.72f, 0, 0}, TapSpout{-0.2f, 1.06f, 0};
inline constexpr float TapPostHeight = 1.05f;
MeshPtr Tap();
// About its middle.
MeshPtr TapWheel();
MeshPtr Bush();
// About its middle, facing up.
MeshPtr Blossom();

MeshPtr Terrace(Vec2 size);
MeshPtr KitchenTiles(int columns, int rows);
MeshPtr LanternString(float width);
MeshPtr MenuBoard();
MeshPtr Planter(Color pot, Color petals);

}  // namespace Content::TeaGarden::RestaurantModels
