#pragma once

#include "content/kit/MeshKit.h"

// The beach's toys and props. Each stands on its origin (or lies on it, if it is flat) and shows its best side to -z;
// the figures are sizes. Where a prop is held, its grip is at the origin's height noted.
namespace Content::Beach::Models {

// Free play
MeshPtr CoolBox();                // 1 x 0.6 x 0.7, without its lid
MeshPtr CoolBoxLid();             // hinged at its back edge, at the origin
MeshPtr BeachChair(Color cloth);  // 0.9 x 0.85; the seat is 0.35 high
MeshPtr Towel(Color stripes);     // 1.6 x 2.6, flat
MeshPtr BoomBox();                // 1 x 0.6
MeshPtr Parasol(Color canopy);    // 2.6 high, 2.4 across; held at 0.8
MeshPtr ToyCamera();              // 0.45 x 0.3
MeshPtr LotionBottle();           // 0.4
MeshPtr CoffeeCup();              // 0.3; its coffee fills it up to 0.55 of its height
MeshPtr Sunglasses();             // 0.45 wide
MeshPtr SandBucket(Color color);  // 0.5
MeshPtr Spade(Color color);       // 0.7
MeshPtr Banana();                 // 0.35
MeshPtr IceLolly();               // 0.4
MeshPtr HotSand();                // a shimmering patch of radius 1
MeshPtr Windbreak();              // 3.4 long, 1.2 high

// Surfing
MeshPtr Wave();              // 26 long along x, 3.2 high, its face sloping down towards -z
MeshPtr WaveBack();          // the water behind the wave's crest, as long, falling away towards +z
MeshPtr WaveLip();           // the foam along the wave's lip, as long
MeshPtr Surfboard();         // 2.8 long along x, lying
MeshPtr Shell(Color color);  // 0.6 across
MeshPtr GoldShell();         // 0.8 across
MeshPtr Seaweed();           // 0.95
MeshPtr Fish();              // 0.7 long along x, about its middle
MeshPtr ShoreStrip();        // 30 wide: the sand in front of a camera that looks out to sea

// Sand castle
MeshPtr SandCastle();  // 2.6 across, 2.2 high, on a sand base of 3.4 whose top is at 0.3
MeshPtr CastleCrab();  // 0.5 across

// Treasure hunt
MeshPtr Mound();        // 1.8 across, 0.6
MeshPtr DugHole();      // 1.2 across, flat
MeshPtr Shovel();       // 1.1 long; held at 0.45
MeshPtr Gem();          // 0.6, about its middle
MeshPtr Crab();         // 0.8 across
MeshPtr TreasureMap();  // 1.2 x 0.9, flat and facing -z, rolled at its ends
MeshPtr Footprint();    // 0.22 long, flat
MeshPtr Pippie();       // a clam half in the sand, 0.5
MeshPtr Flag();         // 3 high; its cloth points +x
MeshPtr PalmTree();     // 5.5
// The same in parts: the trunk, and leaves that fan out from `PalmCrown` by `PalmLeafTurns`, each along +x.
MeshPtr PalmTrunk();
MeshPtr PalmLeaf();
Vec3 PalmCrown();
std::vector<Quat> PalmLeafTurns();
MeshPtr Groyne(float length);     // posts along z, 0.9 high
MeshPtr Rock();                   // 1.2 across
MeshPtr BeachHut(Color stripes);  // 2.4 x 2.8

}  // namespace Content::Beach::Models
