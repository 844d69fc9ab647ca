#pragma once

#include "content/kit/MeshKit.h"

// Stand-ins for the road activity's road and stops, until the shared country models take their place. Each stands on
// its origin; the road runs along x.
namespace Content::DriveTimeModels {

MeshPtr RoadStrip(float length);  // three lanes, along x
MeshPtr LayBy(float length);
MeshPtr TrafficCone();
MeshPtr Barrier();
MeshPtr TrafficLightPost();  // the lamp brick goes on top, at 2.2
MeshPtr PetrolIsland();      // the kerbed base that a pump stands on
// The pump's nozzle with its spout along +z, about its grip; its hose leaves at PetrolNozzleTail.
inline constexpr Vec3 PetrolNozzleTail{0, -0.56f, -0.14f};
MeshPtr PetrolNozzle();

// The petrol gauge, facing -z about its middle: a board with a pump on its left and a slot for the bar. The bar's
// mesh starts at its origin and runs along +x; put it at GaugeBarStart on the board, and scale it in x to fill it.
inline constexpr float GaugeBarStart = -0.42f;
MeshPtr PetrolGauge();
MeshPtr PetrolGaugeBar();

}  // namespace Content::DriveTimeModels
