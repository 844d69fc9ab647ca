/*
 * Works out the tilt and level of a liquid surface from how its container moves, and hands both to
 * the shader. Each step first turns earlier motion into wobble, then places the surface, and last
 * records the pose that the next step measures against.
 */
#include "activity/water/VolumetricLiquid.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace KanvoVesko::Effects {
namespace {

constexpr float FastestFollow = 10;
constexpr float VerticalShare = 0.2f;
constexpr float CompensationRate = 10;

// In radians a second. Less than about 3.6 degrees in a step counts as no turn.
Vec3 GetAngularVelocity(Quat previous, Quat current, float dt) {
  constexpr float Unturned = 2047.f / 2048;
  const Quat turn = current * Inverse(previous);
  // Near no turn, sin(halfAngle) approaches zero and the division below would break down.
  if (std::abs(turn.w) > Unturned) return Zero;
  const float halfAngle = std::acos(std::abs(turn.w));
  // The vector part is the axis times sin(halfAngle), and the sign of w picks the shorter way
  // round. A quarter turn in 0.5 s gives 1.571 / 0.5 = 3.14.
  return Vec3{turn.x, turn.y, turn.z} * (Sign(turn.w) * 2 * halfAngle / (std::sin(halfAngle) * dt));
}

}  // namespace

void VolumetricLiquid::Punch(float magnitude) {
  wobbleAmountToAdd = Normalized(Random::InsideUnitCircle()) * magnitude;
}

void VolumetricLiquid::OnTick() {
  static const PropertyId WobbleX = "_WobbleX", WobbleZ = "_WobbleZ";
  const float dt = Time::Delta();
  time += dt;
  // A step without time would divide by zero in the velocities.
  if (dt != 0) Slosh(dt);

  rend->properties.SetFloat(WobbleX, wobbleAmount.x);
  rend->properties.SetFloat(WobbleZ, wobbleAmount.y);
  if (fillAmount > 0 && std::max(wobbleAmount.x, wobbleAmount.y) >= splashThreshold) onSplash.Invoke();

  UpdatePos(dt);
  lastPos = Position();
  lastRot = GetNode()->Rotation();
}

// The motion measured here shows from the next step on.
void VolumetricLiquid::Slosh(float dt) {
  wobbleAmountToAdd = Lerp(wobbleAmountToAdd, Vec2{0, 0}, dt * recovery);
  // Faster motion makes the surface follow the oscillation more closely. thickness must not exceed
  // FastestFollow, or the range is inverted.
  const float speed = Clamp(Magnitude(velocity) + Magnitude(angularVelocity), thickness, FastestFollow);
  sineWave = Lerp(sineWave, std::sin(2 * Pi * wobbleSpeedMove * time), dt * speed);
  wobbleAmount = wobbleAmountToAdd * sineWave;

  velocity = (lastPos - Position()) / dt;
  angularVelocity = GetAngularVelocity(lastRot, GetNode()->Rotation(), dt);
  const float bothWays = VerticalShare * velocity.y + angularVelocity.y;
  // With maxWobble at 0.03, a motion of 0.5 adds 0.015, while 2 would add 0.06 and is held to
  // 0.03.
  const auto kick = [&](float motion) { return Clamp((motion + bothWays) * maxWobble, -maxWobble, maxWobble); };
  wobbleAmountToAdd += Vec2{kick(velocity.x + angularVelocity.z), kick(velocity.z + angularVelocity.x)};
}

void VolumetricLiquid::UpdatePos(float dt) {
  static const PropertyId Fill = "_FillAmount";
  const Vec3 centre = GetNode()->TransformPoint(mesh->GetBounds().Center());
  // Without compensation, a fill of 0.75 lowers the surface 0.25 below the mesh's centre, and a
  // full one not at all.
  float depth = 1 - fillAmount;
  if (compensateShapeAmount > 0) {
    const Vec3 target = centre - Up * LowestPoint();
    // Eased, so that the level does not jump when another vertex becomes the lowest.
    comp = dt == 0 ? target : Lerp(comp, target, dt * CompensationRate);
    depth -= comp.y * compensateShapeAmount;
  }
  rend->properties.SetVector(Fill, Vec4(centre - Position() - Up * depth, 0));
}

float VolumetricLiquid::LowestPoint() const {
  // Without this, an empty mesh would yield infinity and spoil the level.
  if (mesh->Vertices().empty()) return 0;
  const Mat4 toWorld = GetNode()->WorldMatrix();
  float lowest = Infinity;
  for (const Vertex& vertex : mesh->Vertices()) lowest = std::min(lowest, MultiplyPoint(toWorld, vertex.position).y);
  return lowest;
}

}  // namespace KanvoVesko::Effects
