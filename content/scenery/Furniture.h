#pragma once

#include "content/kit/MeshKit.h"

// Toy furniture for the rooms of a house. Each stands on its origin and shows its best side to -z. The figures are
// width, depth and height; a figure is about 2 tall.
namespace Content::Models {

MeshPtr Sofa(Color cover);              // 3.4 x 1.4 x 1.6, seat at 0.75
MeshPtr Armchair(Color cover);          // 1.7 x 1.4 x 1.6, seat at 0.75
MeshPtr Pouf(Color cover);              // 1 across, 0.6
MeshPtr RoundTable(Color top);          // 1.6 across, 0.8
MeshPtr Bed(Color quilt);               // 2.4 x 3.6 x 1.7, its head to +z
MeshPtr ToyChest(Color color);          // 1.8 x 1 x 1.1, a star on its front
MeshPtr Bookcase();                     // 2 x 0.6 x 2.6, full of books and toys
MeshPtr FloorLamp(Color shade);         // 0.8 across, 2.8
MeshPtr PottedPlant(Color pot);         // 0.8 across, 1.6
MeshPtr Rug(Color inner, Color outer);  // an oval, `RugSize`, with a scalloped edge
inline constexpr Vec2 RugSize{5, 3.4f};

// A chest of three drawers, 1.8 x 0.9 x 1.6, whose top drawer is left out: `Drawer` slides in and out of it along z
// from `DrawerSlot`, which is relative to the chest's origin.
MeshPtr ChestOfDrawers(Color color);
MeshPtr Drawer(Color color);  // 1.5 x 0.8 x 0.36, its front at -z, its origin at the middle of its back
inline constexpr Vec3 DrawerSlot{0, 1.22f, 0.4f};

// A frame on a wall, facing -z, with its back on its origin. `Picture` is painted: a sun over hills. A portrait's frame
// is empty, for a figure's picture a little in front of it.
MeshPtr Picture(Color frame);        // 1.6 x 1.2
MeshPtr PortraitFrame(Color frame);  // 1.1 x 1.4, oval
inline constexpr float PortraitDepth = -0.07f;

// Toy furniture that is a brick: white bodies of that extent, standing on their origin, for the brick to colour (a
// `BrickKind::body`). Their tops are flat at the extent's height, where the brick's studs go.
MeshPtr StoolBrick(Vec3 extent);   // a seat on four legs
MeshPtr PouffeBrick(Vec3 extent);  // round and buttoned, for a round brick
MeshPtr BenchBrick(Vec3 extent);   // a plank on two end boards
MeshPtr TableBrick(Vec3 extent);   // a top over an apron, on four legs

}  // namespace Content::Models
