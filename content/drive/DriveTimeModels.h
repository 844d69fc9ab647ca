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

}  // namespace Content::DriveTimeModels
