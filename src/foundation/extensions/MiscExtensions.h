#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace Wenmoor::GameUtils {

// Copies of vectors and colours with some components replaced or added to.
//
//   WithY(position, 0)     AddY(position, 2)     With(position, {.x = 1, .z = 2})     With(color, {.a = 0.5f})
namespace MiscExtensions {

struct OptionalXY {
  std::optional<float> x, y;
};
struct OptionalXYZ {
  std::optional<float> x, y, z;
};
struct OptionalRGBA {
  std::optional<float> r, g, b, a;
};

constexpr Vec2 With(Vec2 v, OptionalXY with) { return {with.x.value_or(v.x), with.y.value_or(v.y)}; }
constexpr Vec3 With(Vec3 v, OptionalXYZ with) {
  return {with.x.value_or(v.x), with.y.value_or(v.y), with.z.value_or(v.z)};
}
constexpr Color With(Color c, OptionalRGBA with) {
  return {with.r.value_or(c.r), with.g.value_or(c.g), with.b.value_or(c.b), with.a.value_or(c.a)};
}
inline Vec2 Add(Vec2 v, OptionalXY amount) { return v + With(Vec2{0, 0}, amount); }
inline Vec3 Add(Vec3 v, OptionalXYZ amount) { return v + With(Zero, amount); }

constexpr Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
constexpr Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec2 AddX(Vec2 v, float x) { return {v.x + x, v.y}; }
constexpr Vec2 AddY(Vec2 v, float y) { return {v.x, v.y + y}; }
constexpr Vec3 AddX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
constexpr Vec3 AddY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
constexpr Vec3 AddZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }

// The same as routine.Stop(): a handle knows its host, and an empty or ended one is harmless.
inline void Stop(const RoutineHandle& routine) { routine.Stop(); }

// Utils::Loop on each axis.
Vec2 Loop(Vec2 v, Vec2 repeatVector);
// Scales the four components. That is not a part of the rotation.
inline Quat ScaleBy(Quat q, float scalar) { return q * scalar; }
float Volume(const Bounds& bounds);

}  // namespace MiscExtensions

using MiscExtensions::AddX, MiscExtensions::AddY, MiscExtensions::AddZ;
using MiscExtensions::With, MiscExtensions::WithX, MiscExtensions::WithY, MiscExtensions::WithZ;

}  // namespace Wenmoor::GameUtils
