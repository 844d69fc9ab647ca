#pragma once

#include "content/kit/MeshKit.h"
#include "content/toybox/Holdables.h"

namespace Content::TeaGarden::TableModels {

// ---- The table and what goes on it
inline constexpr float TableHeight = 0.72f;
inline constexpr Vec2 TableSize{3.2f, 2};
// From the front left, which is the order in which a seated figure helps itself.
inline constexpr std::array<Vec2, 7> TableStuds{
    {{-1.05f, -0.42f}, {-0.35f, -0.5f}, {0.35f, -0.5f}, {1.05f, -0.42f}, {-0.75f, 0.38f}, {0, 0.42f}, {0.75f, 0.38f}}};
MeshPtr Table();
MeshPtr Patio();
MeshPtr Parasol();

ItemShape Teacup(Color color);
Outline TeacupInside();
ItemShape Cupcake(Color icing, Color paper);
ItemShape Teapot();
ItemShape WateringCan();
inline constexpr Vec3 TeapotSpout{0, 0.53f, 0.46f}, CanSpout{0, 0.86f, 0.56f};

// ---- Plants in pots
enum class Plant { Sunflower, Tulips, Roses, Strawberries, Bluebells, Daisy };
struct PlantShape {
  MeshPtr model;
  Vec3 perch;  // its top, where the butterfly sits
};
inline constexpr float PotHeight = 0.6f;
PlantShape PottedPlant(Plant plant);

// ---- Toys
MeshPtr BeachBall();
MeshPtr RubberDuck();

inline constexpr Vec3 ChestSize{1.9f, 0.78f, 1.1f};
inline constexpr float ChestLidHeight = 0.45f;
MeshPtr ChestBox();
MeshPtr ChestLid();  // about its hinge
MeshPtr ChestCushion();

// The robot's parts, each about its joint. It faces +z.
inline constexpr float RobotNeck = 0.66f, RobotHeight = 1.12f;
MeshPtr RobotBody();
MeshPtr RobotHead();
MeshPtr RobotJaw();
MeshPtr RobotArm();
MeshPtr RobotFoot();
MeshPtr RobotKey();

MeshPtr ButterflyBody();
MeshPtr ButterflyWing(float side);

}  // namespace Content::TeaGarden::TableModels
