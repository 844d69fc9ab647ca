#pragma once

#include "content/kit/MeshKit.h"

// The looks of the car packing. Each stands on its origin; the car faces +x, the house shows its front to -z.
namespace Content::Drive::PackingModels {

inline constexpr float CarLength = 5, CarWidth = 2.1f;
inline constexpr float RoofHeight = 3.45f;  // the top of the roof rack on the family car, where luggage stands
inline constexpr Vec3 RackSize{4.1f, 0.12f, 1.7f};
inline constexpr Vec3 HouseSize{5, 3.2f, 3};

// Rails and slats that stand on the family car's roof, with their top at the origin.
MeshPtr RoofRack();
MeshPtr House();
// The front garden about the activity's origin, for a house at HousePlace and a car parked at CarPlace: a gravel
// drive under the car, stepping stones from the door, hedges, flower beds and bushes.
inline constexpr Vec3 HousePlace{-4.4f, 0, 5.5f};
inline constexpr float DrivewayZ = 0.8f;
MeshPtr FrontGarden();

// A toddler's favourite things, each two studs square.
MeshPtr Suitcase(Color color);  // with holiday stickers
MeshPtr TeddyHoldall(Color color);
MeshPtr PicnicBasket();
MeshPtr BallBag(Color color);

}  // namespace Content::Drive::PackingModels
