#pragma once

#include "content/kit/MeshKit.h"

// The looks of the car packing. Each stands on its origin; the car faces +x, the house shows its front to -z.
namespace Content::Drive::PackingModels {

inline constexpr float WheelRadius = 0.46f;
inline constexpr float CarLength = 5, CarWidth = 2.1f;
inline constexpr float RoofHeight = 2.3f;  // the top of the roof rack, where luggage stands
inline constexpr Vec3 HouseSize{5, 3.2f, 3};

MeshPtr CarBody();
MeshPtr House();
MeshPtr Suitcase(Color color);  // two studs square
MeshPtr Holdall(Color color);

}  // namespace Content::Drive::PackingModels
