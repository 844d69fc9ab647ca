#pragma once

#include "content/kit/MeshKit.h"

// What stands about a family's garden. Each is on its origin and shows its best side to -z. The figures are width
// and height.
namespace Content::Models {

MeshPtr Cottage();                    // 9.4 x 5.7
MeshPtr Shed();                       // 4 x 3.5
MeshPtr Windmill();                   // 5 x 7.5
MeshPtr WashingLine();                // 6 x 2.6
MeshPtr Swing();                      // 4.4 x 3.3
MeshPtr Bunting(float width);         // between two poles, 3.3 high
MeshPtr VegetableBed();               // 4.4 x 0.7
MeshPtr FlowerBed(Color a, Color b);  // 3 x 0.8
MeshPtr Sunflower();                  // 0.9 x 2.3
MeshPtr Birdhouse();                  // 0.9 x 2.7
MeshPtr Pond();                       // 5.4 x 1.1
MeshPtr SteppingStone();              // 1 wide, flat

// The parts that houses share.
namespace Building {

inline constexpr float Painted = 0.15f;  // the gloss of painted wood

// A gable end in xy, standing on its base.
Outline Gable(float width, float eaves, float ridge);
// Two slopes over such a gable, in courses of tiles.
MeshKit Roof(float width, float eaves, float ridge, float depth, Color color, int courses);
// 1.25 square about its middle, with shutters and a window box.
MeshKit Window(Color shutters);
// 1.6 x 4.9, standing on its foot.
MeshKit Door(Color color);

}  // namespace Building

}  // namespace Content::Models
