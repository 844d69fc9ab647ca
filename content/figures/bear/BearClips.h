#pragma once

#include "content/figures/bear/BearSkeleton.h"
#include "engine/animation/Clip.h"

// The bears' performances, on the joints of BearSkeleton.h. One-sided ones use the right paw.
namespace Content::BearClips {

// The move of "ReachRight" that puts the paw at this point from the waist.
constexpr Vec3 PawAt(float x, float y, float z) {
  using BearSkeleton::PawAtRest;
  return {x - PawAtRest.x, y - PawAtRest.y, z - PawAtRest.z};
}
// The move of "ReachLeft" to the mirror image of where this one puts the right paw.
constexpr Vec3 OnTheLeft(Vec3 rightPawMove) { return {-rightPawMove.x, rightPawMove.y, rightPawMove.z}; }
inline constexpr Vec3 PawHolding = PawAt(0.4f, 0.39f, 0.42f), PawRaised = PawAt(0.72f, 0.86f, 0.16f);
inline constexpr Vec3 PawOutstretched = PawAt(0.76f, 0.5f, 0.04f), PawWaving = PawAt(0.73f, 0.92f, 0.18f);

// See BearMaterials::Face.
struct Expression {
  float joy = 0, alarm = 0, open = 0, round = 0;
};
// For Clip::With: the expression throughout, or coming and going between two times.
Clip Face(Expression expression);
Clip Face(Expression expression, float from, float to);
// For Clip::With: both ears flap forward and back after a jolt.
Clip EarFlop(float from, float to);

// For Clip::With: up and down again, stretching as it leaves the ground and squashing as it lands.
Clip Hop(float height, float takeOff, float touchDown);

// ---- Lasting (BearPostures.cpp)
Clip Stand();
// Their feet keep their place on the ground at 1, 2.5 and 5 units a second.
Clip Stroll();
Clip Walk();
Clip Run();
Clip Shuffle();
Clip Hang();
Clip Leap();
Clip Plummet();
Clip Sit();
// Both paws on a wheel whose hub is this far from the waist, steering a little and bouncing with the road. The right
// paw holds it at ten to two, tilted back.
inline constexpr Vec3 SteeringWheel{0, 0.5f, 0.5f};
inline constexpr float SteeringWheelRadius = 0.2f;
inline constexpr Vec3 PawOnWheel = PawAt(SteeringWheel.x + SteeringWheelRadius * 0.8f,
                                         SteeringWheel.y + SteeringWheelRadius * 0.55f, SteeringWheel.z - 0.04f);
Clip Steer();
// Four bars: paws in the air from side to side, the twist, and a twirl.
Clip Dance();
Clip KeepWaving();
Clip KeepPouring();
// 0 is low at the side, 0.5 level in front and 1 held high. What is held stays upright.
Clip Hold(float handAngle);

// ---- Added on top of everything (BearPostures.cpp)
Clip Life();
Clip Dizzy();
// In quarter turns, to the right and up.
Clip LookAcross(float amount);
Clip LookUp(float amount);

// ---- Played once, and but for Bend named after their triggers (BearActions.cpp)
Clip Wave();
Clip Cheer();
Clip Laugh();
Clip FreakOut();
Clip JumpOnSpot();
Clip JumpInstantly();
Clip Land();
Clip Tumble();
Clip Bend(float degrees);
Clip Reach();
Clip Drink();
Clip Eat();

}  // namespace Content::BearClips
