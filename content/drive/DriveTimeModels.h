#pragma once

#include "content/kit/MeshKit.h"

// Stand-ins for the road activity's vehicles and stops, until the shared country models come: toy-like, with the
// wheels apart so that they can turn. Each vehicle faces +z and stands on its origin.
namespace Content::DriveTimeModels {

inline constexpr float WheelRadius = 0.46f;

MeshPtr FamilyCar();              // open-topped, 4.8 long
MeshPtr Camper(Color body);       // 5.2 long
MeshPtr Tractor();                // 3.6 long
MeshPtr Truck(Color cab);         // 6 long
MeshPtr RecyclingTruck();         // 6 long
MeshPtr LittleCar(Color body);    // 3.8 long
MeshPtr Wheel(float radius);      // its axle along x
MeshPtr RoadStrip(float length);  // three lanes, along x
MeshPtr LayBy(float length);
MeshPtr ToiletHut();
MeshPtr PetrolPump();
MeshPtr PetrolShop();
MeshPtr TrafficCone();
MeshPtr Barrier();
MeshPtr TrafficLightPost();  // the lamp brick goes on top, at 2.2
MeshPtr Cow();

}  // namespace Content::DriveTimeModels
