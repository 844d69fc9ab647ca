#pragma once

#include "content/kit/MeshKit.h"

// What stands along a country road. Each is on its origin and shows its best side to -z. The figures are width and
// height.
namespace Content::Models {

MeshPtr Barn();                                    // 7.6 x 6.4
MeshPtr FarmHouse();                               // 6.6 x 5.6
MeshPtr Silo();                                    // 2.8 x 7.4
MeshPtr HayBale();                                 // 1.2 x 1.2, lying along x
MeshPtr HayStack();                                // 2.2 x 1.5, three square bales
MeshPtr Hedge(float length);                       // length x 1.1, along x
MeshPtr Field(Vec2 size, Color soil, Color crop);  // rows of a crop along x, flat
MeshPtr WheatField(Vec2 size);                     // golden and tufted, 0.5 high

// The petrol station
MeshPtr FuelPump(bool withHose = true);  // 1.4 x 2.6; the hose hangs on its right
MeshPtr Nozzle();                        // the pump's handle, held at its origin with the spout to -x
MeshPtr Canopy();                        // 7.7 x 4.6, on two posts
MeshPtr Kiosk();                         // 5 x 3.6, a shop with an awning and a counter in front
MeshPtr Snack(int kind);                 // 0.35, on the counter: an apple, a biscuit or a juice box

// The lay-by
MeshPtr Outhouse();      // 1.9 x 3.1, with a doorway on -z
MeshPtr OuthouseDoor();  // 1.3 x 2.1, hinged at its origin and reaching to +x
MeshPtr PicnicTable();   // 2.6 x 1.1

// The roadworks
MeshPtr TrafficLightPost();     // 0.8 x 3.6, with two empty hoods
MeshPtr Lamp();                 // white and glowing: colour it
MeshPtr TrafficCone();          // 0.8 x 0.9
MeshPtr Barrier();              // 2.6 x 1.2, striped
MeshPtr RubbleChunk(int kind);  // about 0.7, white: colour it
MeshPtr SpoilHeap();            // 3.4 x 1.1, the mound the rubble lies on

}  // namespace Content::Models
