#pragma once

#include "content/kit/MeshKit.h"

// Toy vehicles, on new children of a parent. Each stands on its origin and faces +z, with its wheels turning about
// their own x, as `SpinningWheels` expects. At a yaw of 90 it drives along +x and shows its right side to a camera that
// looks along +z. The family car is about 5 long; the others are at the same scale.
namespace Content {

inline constexpr float VehicleWheelRadius = 0.46f;

// What every vehicle has. Its meshes lie on `body`, and its wheels beside it, so that the body can lean, bounce and
// wobble over wheels that stay on the road.
struct VehicleParts {
  Ref<Node> root;
  Ref<Node> body;                 // "Body"
  std::vector<Ref<Node>> wheels;  // "WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight", ...
  Ref<Node> top;                  // "Top": just above the roof, where an icon can rise from
};

// The family's own car, open at the sides so that the two on its seats can be seen.
struct FamilyCarParts : VehicleParts {
  // "Roof", on the body: the roof's touch part, with its origin at its back edge, so that turning it about x opens it.
  Ref<Node> roof;
  // "FrontSeat" (the driver's) and "RearSeat": a sitter's root goes here, facing +z.
  Ref<Node> frontSeat, rearSeat;
  // "PetrolCap": the face of the cap, low on the right flank behind the back seat.
  Ref<Node> petrolCap;
  // "LookTarget": ahead of the car at the driver's eye height.
  Ref<Node> lookTarget;
  // "Front End", "Main Body" and "Rear End": touch parts, each at the middle of its box below.
  Ref<Node> frontEnd, mainBody, rearEnd;
};

// The sizes of the touch parts, more generous than the model.
namespace FamilyCarBoxes {
inline constexpr Vec3 Roof{2.8f, 0.5f, 3.4f}, FrontEnd{2.9f, 1.5f, 1.6f}, MainBody{2.9f, 1.4f, 2.7f};
inline constexpr Vec3 RearEnd{2.9f, 1.5f, 1.1f};
inline constexpr Vec3 RoofCentre{0, 0.11f, 1.6f};  // from the roof's origin
}  // namespace FamilyCarBoxes

FamilyCarParts AddFamilyCar(Ref<Node> parent, Vec3 position = {}, float yaw = 0);

// The traffic, each with a driver.
inline constexpr std::array TrafficCarColors{Palette::Blue, Palette::Yellow, Palette::Green, Palette::Violet,
                                             Palette::Orange};
VehicleParts AddTrafficCar(Ref<Node> parent, Color color, Vec3 position = {}, float yaw = 0);  // 4.4 long
// Its back wheels are larger, 0.78 across the radius.
VehicleParts AddTractor(Ref<Node> parent, Vec3 position = {}, float yaw = 0);         // 4.6 long
VehicleParts AddLorry(Ref<Node> parent, Vec3 position = {}, float yaw = 0);           // 8 long, six wheels
VehicleParts AddRecyclingTruck(Ref<Node> parent, Vec3 position = {}, float yaw = 0);  // 7 long, six wheels
VehicleParts AddCamperVan(Ref<Node> parent, Vec3 position = {}, float yaw = 0);       // 6 long

namespace Models {
// A tyre and hub of radius 1 and 0.7 wide, on an axle along x.
MeshPtr ToyWheel();
}  // namespace Models

}  // namespace Content
