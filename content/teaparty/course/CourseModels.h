#pragma once

#include "content/kit/MeshKit.h"

// The pieces of the obstacle course. Each stands on its origin, and the run goes through it along +z.
namespace Content::CourseModels {

inline constexpr float StartHeight = 0.4f;
inline constexpr float BroomHeight = 0.57f, HurdleHalfWidth = 1.3f;
inline constexpr float BoxLength = 1.2f, BoxWidth = 1.7f, BoxHeight = 1.75f;
inline constexpr float RopeHeight = 0.26f, RopeLength = 4.2f;
inline constexpr float ArchHalfWidth = 2;

MeshPtr StartBrick();
MeshPtr HurdleStands();
MeshPtr Broom();  // about the middle of its handle
// Its porthole is towards +x. `flaps` is -1 or 1 for a box that opens out at that end of z.
MeshPtr CardboardBox(Color paint, float flaps);
MeshPtr RopeStumps();
MeshPtr BouncyBall();
MeshPtr TrafficCone(Color color);
MeshPtr FinishArch();

// ---- What lies and stands about them. These show their best side to -z.
// Flat, through the points of each lane and as wide as its half width says.
struct Lane {
  std::vector<Vec3> points;
  float halfWidth;
};
MeshPtr RunningTrack(const std::vector<Lane>& lanes);
MeshPtr ChequeredLine();
MeshPtr BallMat();
MeshPtr Puddle();
MeshPtr RubberDuck();
MeshPtr StartLights();  // a 2 by 2 brick, and on it a thin pole that carries the lamps
inline constexpr Vec3 LampsSize{0.66f, 1.5f, 0.36f};
inline constexpr float LampsMiddle = 1.95f, LightsPoleRadius = 0.08f;
MeshPtr Podium();  // its top step is at PodiumHeight
inline constexpr float PodiumHeight = 0.72f;
MeshPtr Trophy();
MeshPtr HayBale();
MeshPtr Balloons();  // tied together at the origin
inline constexpr Vec3 BalloonCentres[]{{-0.42f, 1.05f, 0}, {0.42f, 1.1f, -0.1f}, {0, 1.5f, 0.2f}};
inline constexpr float BalloonRadius = 0.37f;  // up and down; they are a little narrower
MeshPtr Pennants(const std::vector<Vec3>& places);

}  // namespace Content::CourseModels
