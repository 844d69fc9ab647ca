#pragma once

#include "content/kit/MeshKit.h"

// The geometry behind MeshKit, which describes each shape. No point strays further than about `tolerance` from the
// true surface.
namespace Content::Shapes {

inline Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

Geometry RoundedBox(Vec3 size, float bevel, float tolerance);
// From a latitude in degrees up to the pole.
Geometry Ellipsoid(Vec3 radii, float fromLatitude, float tolerance);
// A whole ellipsoid whose rings have as many corners as their own girth needs: those near the poles fewer than the
// waist, for about a fifth fewer triangles. Its texture is not wrapped round it.
Geometry ThriftyEllipsoid(Vec3 radii, float tolerance);
Geometry Torus(float radius, float tubeRadius, float degrees, float tolerance);
Geometry Lathe(const Outline& profile, float rounding, float tolerance);
Geometry Sweep(const std::vector<Vec3>& path, float startRadius, float endRadius, float tolerance);
Geometry Extrusion(const Outline& outline, float depth, float bevel, float tolerance);

Outline RoundCorners(const Outline& corners, float radius);

}  // namespace Content::Shapes
