/*
 * Builds collision shapes and answers exact questions about them: where a ray enters, which point
 * is closest, what bounds they have, and how deep two of them overlap. Boxes, capsules and hulls
 * cast rays by plain arithmetic, while a surface leaves that to Bullet's triangle tree. The
 * factories near the end bring sizes into range and drop triangles without area, and the classes
 * rely on that. Intersect then picks the test for a pair; its direction moves the first shape out
 * of the second, and a negative depth is a gap within the allowed reach.
 */
#include "engine/physics/internal/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/internal/Bullet.h"

namespace Engine::Internal {
namespace {

using Physics::Overlap;

// What is left of a shape at scale 0.
constexpr float MinHalfSize = 1e-4f;
// Bullet rounds a box's edges by its margin, and grows a hull by it.
constexpr float Margin = 0.01f;
// A surface has no inside: a body that has sunk halfway through one is pushed on through it. This much of a margin
// keeps a flat plate that lands hard and skids on a sheet from slipping through it.
constexpr float SurfaceMargin = 0.02f;

// Twice the triangle's area in length: corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) give (0, 0, 1),
// and three in a line give zero.
Vec3 AreaNormal(const Triangle& t) { return Cross(t[1] - t[0], t[2] - t[0]); }

Bounds BoundsOf(const std::vector<Vec3>& points) {
  // Needs at least one point. Starting from it, rather than from zero, keeps the origin out of the
  // bounds.
  Bounds bounds{points.front(), points.front()};
  for (Vec3 point : points) bounds.Encapsulate(point);
  return bounds;
}

std::vector<Triangle> HullTriangles(const std::vector<Vec3>& points) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  // The hull's own vertices are rounded to a grid.
  const auto corner = [&](int vertex) { return points.at(hull.original_vertex_index[vertex]); };
  std::vector<Triangle> triangles;
  for (int face = 0; face < hull.faces.size(); ++face) {
    const auto* first = &hull.edges[hull.faces[face]];
    const int apex = first->getSourceVertex();
    // Cuts a face into a fan around its first corner: a square 0, 1, 2, 3 gives 0-1-2 and 0-2-3,
    // and the walk ends at the edge that returns to 0.
    for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace()) {
      triangles.push_back({corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
    }
  }
  return triangles;
}

Vec3 ClosestOnTriangles(const std::vector<Triangle>& triangles, Vec3 point) {
  btVoronoiSimplexSolver solver;
  // A corner to start from, so the list must not be empty.
  Vec3 closest = triangles.front()[0];
  for (const Triangle& t : triangles) {
    btSubSimplexClosestResult result;
    solver.closestPtPointTriangle(ToBullet(point), ToBullet(t[0]), ToBullet(t[1]), ToBullet(t[2]), result);
    const Vec3 candidate = FromBullet(result.m_closestPointOnSimplex);
    if (SqrMagnitude(candidate - point) < SqrMagnitude(closest - point)) closest = candidate;
  }
  return closest;
}

// A ray is inside a convex solid from the last face it crosses inwards to the first it crosses
// outwards. For a box of half size 1 and a ray from x = -3 towards +x, the near face gives an
// entry of 2 and the far one an exit of 4, so it hits at 2.
std::optional<ShapeHit> RaycastPlanes(std::span<const Plane> faces, const Ray& ray, float maxDistance) {
  std::optional<ShapeHit> entry;
  float exit = maxDistance;
  for (const Plane& face : faces) {
    const float height = face.SignedDistance(ray.origin), descent = -Dot(face.normal, ray.direction);
    if (descent > 0) {
      // From inside, the heights are negative, so there is no entry and no hit.
      if (height >= 0 && (!entry || height / descent > entry->distance)) entry = {height / descent, face.normal};
    } else if (height > 0) {
      // In front of this face and not approaching it, the ray cannot get in.
      return {};
    } else if (descent < 0) {
      exit = std::min(exit, height / descent);
    }
  }
  // Since `exit` began at maxDistance, this also turns down hits that are too far away.
  return entry && entry->distance <= exit ? entry : std::nullopt;
}

// Where a line comes within `radius` of the origin; `direction` need not be of unit length.
std::optional<float> EnterRadius(Vec3 origin, Vec3 direction, float radius) {
  const float rate = SqrMagnitude(direction);
  // A ray along a capsule's axis flattens to nothing here, and the division below would fail.
  if (rate < 1e-12f) return {};
  const float nearest = -Dot(origin, direction) / rate;
  // From (-3, 0, 0) along (1, 0, 0) with radius 1, `nearest` is 3 and the slack 1, so the line
  // enters at 2. The result is negative where the entry lies behind the origin, which the caller
  // must sort out.
  const float slack = radius * radius - SqrMagnitude(origin + direction * nearest);
  if (slack < 0) return {};
  return nearest - std::sqrt(slack / rate);
}

class BoxShape final : public Shape {
 public:
  explicit BoxShape(Vec3 half) : box(ToBullet(half)) {
    bounds = {-half, half};
    // Caps the margin, but keeps a smaller one that Bullet may have picked for a thin box.
    box.setMargin(std::min(Margin, box.getMargin()));
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal;
      normal[axis] = 1;
      // The corner `half` lies on all three positive faces, and `-half` on the three negative
      // ones.
      faces[2 * axis] = {normal, half};
      faces[2 * axis + 1] = {-normal, -half};
    }
  }

  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override {
    return RaycastPlanes(faces, ray, maxDistance);
  }
  Vec3 ClosestPoint(Vec3 point) const override { return bounds.ClosestPoint(point); }
  btConvexShape& Convex() override { return box; }

  std::vector<Triangle> Triangles() const override {
    std::vector<Triangle> triangles;
    for (const Plane& face : faces) {
      // Shifting the components gives a direction at right angles: (1, 0, 0) gives (0, 0, 1), and
      // v then runs along (0, -1, 0). The cross product of u and v follows n, so both triangles
      // face outwards.
      const Vec3 n = face.normal, across{n.y, n.z, n.x};
      const Vec3 middle = n * bounds.max, u = across * bounds.max, v = Cross(n, across) * bounds.max;
      triangles.push_back({middle - u - v, middle + u - v, middle + u + v});
      triangles.push_back({middle - u - v, middle + u + v, middle - u + v});
    }
    return triangles;
  }

 private:
  btBoxShape box;
  std::array<Plane, 6> faces;
};

class CapsuleShape final : public Shape {
 public:
  CapsuleShape(float radius, float halfLength) : radius(radius), halfLength(halfLength) {
    bounds = Bounds{Down * halfLength, Up * halfLength}.Padded(radius);
    if (halfLength > 0) {
      // Bullet wants the full length of the straight part, without the caps.
      solid = std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
    } else {
      solid = std::make_unique<btSphereShape>(radius);
    }
  }

  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override {
    // Without this, a ray going down from inside the upper cap could hit the lower cap's sphere
    // within the body.
    if (Distance(ray.origin, OnAxis(ray.origin)) < radius) return {};
    constexpr Vec3 Flat{1, 0, 1};
    // Seen along the axis, the side is a circle. The flattened direction is shorter than 1, but
    // the result still measures distance along the real ray.
    auto side = EnterRadius(ray.origin * Flat, ray.direction * Flat, radius);
    // Beyond the straight part the endless cylinder is not the capsule, and the caps decide.
    if (side && std::abs(ray.GetPoint(*side).y) > halfLength) side.reset();
    float nearest = Infinity;
    // The two ends are spheres, each moved to the origin. With radius 1 and half length 2, a ray
    // from y = 5 straight down meets the upper one at 2 and the lower one at 6, so the hit is at y
    // = 3.
    for (const auto distance : {side, EnterRadius(ray.origin + Up * halfLength, ray.direction, radius),
                                EnterRadius(ray.origin - Up * halfLength, ray.direction, radius)}) {
      if (distance && *distance >= 0) nearest = std::min(nearest, *distance);
    }
    if (nearest == Infinity || nearest > maxDistance) return {};
    const Vec3 point = ray.GetPoint(nearest);
    return ShapeHit{nearest, Normalized(point - OnAxis(point))};
  }

  Vec3 ClosestPoint(Vec3 point) const override {
    const Vec3 core = OnAxis(point);
    // Returning inner points as they are also avoids normalizing a zero vector on the axis.
    return Distance(point, core) <= radius ? point : core + Normalized(point - core) * radius;
  }

  Bounds BoundsAt(const Pose& pose) const override {
    // Tighter than turning the local box: with radius 1 and half length 2, a capsule lying along x
    // reaches (3, 1, 1).
    const Vec3 reach = glm::abs(pose.rotation * Up) * halfLength + radius;
    return {pose.position - reach, pose.position + reach};
  }

  std::vector<Triangle> Triangles() const override {
    constexpr int FacetDegrees = 30;
    std::vector<Vec3> points;
    for (float end : {-1.f, 1.f}) {
      for (int pitch = 0; pitch <= 90; pitch += FacetDegrees) {
        for (int yaw = 0; yaw < 360; yaw += FacetDegrees) {
          // Two ends, four pitches and twelve yaws make 96 points. Those at a pole coincide, and
          // the hull needs only one of them.
          points.push_back(Up * (end * halfLength) + Euler(-end * pitch, yaw, 0) * Forward * radius);
        }
      }
    }
    return HullTriangles(points);
  }

  btConvexShape& Convex() override { return *solid; }

 private:
  Vec3 OnAxis(Vec3 point) const { return Up * Clamp(point.y, -halfLength, halfLength); }

  float radius, halfLength;
  std::unique_ptr<btConvexShape> solid;
};

std::unique_ptr<btConvexHullShape> MakeHull(const std::vector<Vec3>& points) {
  auto hull = std::make_unique<btConvexHullShape>();
  // `false` puts off the bounds until all points are in; recalcLocalAabb then works them out once.
  for (Vec3 point : points) hull->addPoint(ToBullet(point), false);
  hull->setMargin(Margin);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

class HullShape final : public Shape {
 public:
  HullShape(const std::vector<Vec3>& points, std::vector<Triangle> sides)
      : triangles(std::move(sides)), hull(MakeHull(points)) {
    bounds = BoundsOf(points);
    for (const Triangle& triangle : triangles) {
      const Vec3 normal = AreaNormal(triangle);
      // A sliver's normal is mostly rounding error, and one wrong plane could cut away part of the
      // solid.
      if (SqrMagnitude(normal) > 1e-16f) faces.emplace_back(glm::normalize(normal), triangle[0]);
    }
  }

  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override {
    return RaycastPlanes(faces, ray, maxDistance);
  }
  Vec3 ClosestPoint(Vec3 point) const override {
    // Behind all planes means inside. The triangles alone would drag an inner point out to the
    // surface.
    const bool inside = std::ranges::all_of(faces, [&](const Plane& face) { return face.SignedDistance(point) <= 0; });
    return inside ? point : ClosestOnTriangles(triangles, point);
  }
  std::vector<Triangle> Triangles() const override { return triangles; }
  btConvexShape& Convex() override { return *hull; }

 private:
  std::vector<Triangle> triangles;
  std::vector<Plane> faces;
  std::unique_ptr<btConvexHullShape> hull;
};

class SurfaceShape final : public Shape {
 public:
  SurfaceShape(std::vector<Vec3> corners, std::vector<Triangle> sides)
      : points(std::move(corners)), triangles(std::move(sides)) {
    bounds = BoundsOf(points);
    for (const Triangle& t : triangles) mesh.addTriangle(ToBullet(t[0]), ToBullet(t[1]), ToBullet(t[2]));
    surface = std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
    surface->setMargin(SurfaceMargin);
  }

  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const override {
    struct Nearest : btTriangleRaycastCallback {
      using btTriangleRaycastCallback::btTriangleRaycastCallback;
      btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        hit = {fraction * m_from.distance(m_to), FromBullet(normal)};
        // Shortens the ray for the triangles still to come, so that the last hit reported is the
        // nearest.
        return fraction;
      }
      std::optional<ShapeHit> hit;
    };
    // The ray needs a finite end even if maxDistance is infinite. With the centre 10 away and a
    // diagonal of 4 it is 14 long, and no corner is further than 12.
    const float length = Distance(ray.origin, bounds.Center()) + Magnitude(bounds.Size());
    Nearest nearest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)));
    surface->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    return nearest.hit && nearest.hit->distance <= maxDistance ? nearest.hit : std::nullopt;
  }

  Vec3 ClosestPoint(Vec3 point) const override { return ClosestOnTriangles(triangles, point); }

  std::vector<Triangle> Triangles() const override {
    std::vector<Triangle> bothSides = triangles;
    // Swapping two corners turns the normal round, which gives the sheet a back.
    for (const Triangle& t : triangles) bothSides.push_back({t[0], t[2], t[1]});
    return bothSides;
  }

  btCollisionShape& Exact() override { return *surface; }
  btConvexShape& Convex() override {
    // Made on first use. It stands in for the sheet where a solid is needed: when two surfaces
    // meet, the hull of one is tested against the triangles of the other.
    if (!hull) hull = MakeHull(points);
    return *hull;
  }

 private:
  std::vector<Vec3> points;
  std::vector<Triangle> triangles;
  // `surface` keeps a pointer to this, so it must be declared first and thus destroyed last.
  btTriangleMesh mesh;
  std::unique_ptr<btBvhTriangleMeshShape> surface;
  std::unique_ptr<btConvexHullShape> hull;
};

// By separating axes, which is exact where Bullet's general test rounds the edges: bricks fit edge to edge.
std::optional<Overlap> IntersectBoxes(Vec3 halfOfA, const Pose& a, Vec3 halfOfB, const Pose& b, float gap) {
  const glm::mat3 axesOfA = glm::mat3_cast(a.rotation), axesOfB = glm::mat3_cast(b.rotation);
  Overlap least{Up, Infinity};
  // Compares the shadows of both boxes on an axis. Two unturned boxes of half size 1 with centres
  // 1.5 apart along x have a reach of 2 there, so their depth is 0.5.
  const auto separates = [&](Vec3 axis) {
    const float offset = Dot(a.position - b.position, axis);
    // A vector times a matrix gives the axis in that box's own frame, where its half size applies.
    const float reach = Dot(glm::abs(axis * axesOfA), halfOfA) + Dot(glm::abs(axis * axesOfB), halfOfB);
    const float depth = reach - std::abs(offset);
    // The smallest depth is the shortest way out, and the sign of the offset points it from b to
    // a.
    if (depth < least.depth) least = {axis * Sign(offset), depth};
    return depth < -gap;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesOfA[i]) || separates(axesOfB[i])) return {};
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vec3 axis = Cross(axesOfA[i], axesOfB[j]);
      // Parallel edges have a cross product near zero, which gives no usable axis; the face axes
      // cover that case.
      if (SqrMagnitude(axis) > 1e-6f && separates(Normalized(axis))) return {};
    }
  }
  return least;
}

float GrowthOf(const btConvexShape& shape) { return shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE ? Margin : 0; }

std::optional<Overlap> IntersectConvex(const btConvexShape& a, const Pose& poseOfA, const btConvexShape& b,
                                       const Pose& poseOfB, float gap) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ToBullet(poseOfA);
  input.m_transformB = ToBullet(poseOfB);
  btPointCollector nearest;
  btGjkPairDetector(&a, &b, &simplex, &depthSolver).getClosestPoints(input, nearest, nullptr);
  // Bullet's distance is negative in an overlap and too small by the margin of each hull. Two
  // hulls that are really 0.01 apart are reported at -0.01, and the depth comes out as -0.01, a
  // gap.
  const float depth = -nearest.m_distance - GrowthOf(a) - GrowthOf(b);
  if (!nearest.m_hasResult || depth < -gap) return {};
  return Overlap{FromBullet(nearest.m_normalOnBInWorld), depth};
}

// The deepest overlap with any one triangle.
std::optional<Overlap> IntersectSurface(Shape& a, const Pose& poseOfA, const btConcaveShape& surface,
                                        const Pose& poseOfSurface, float gap) {
  struct Deepest : btTriangleCallback {
    Deepest(const btConvexShape& convex, const Pose& pose, float gap) : convex(convex), pose(pose), gap(gap) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // The sheet's own margin would make the overlap look deeper than it is.
      triangle.setMargin(0);
      const auto found = IntersectConvex(convex, pose, triangle, {}, gap);
      if (found && (!overlap || found->depth > overlap->depth)) overlap = found;
    }
    const btConvexShape& convex;
    Pose pose;
    float gap;
    std::optional<Overlap> overlap;
  };
  // Works in the surface's frame, where its triangles are stored. That is why they take an empty
  // pose above, and why the direction is turned back to the world below.
  Deepest deepest(a.Convex(), Unapply(poseOfSurface, poseOfA), gap);
  // Padded so that triangles within the gap but not yet touched are visited too.
  const Bounds reach = a.BoundsAt(deepest.pose).Padded(gap);
  surface.processAllTriangles(&deepest, ToBullet(reach.min), ToBullet(reach.max));
  if (deepest.overlap) deepest.overlap->direction = poseOfSurface.rotation * deepest.overlap->direction;
  return deepest.overlap;
}

}  // namespace

std::shared_ptr<Shape> Shape::Box(Vec3 halfSize) {
  // A mirrored or flat size still gives a solid: (-2, 0, 1) becomes (2, 0.0001, 1).
  return std::make_shared<BoxShape>(glm::max(glm::abs(halfSize), MinHalfSize));
}

std::shared_ptr<Shape> Shape::Capsule(float radius, float halfLength) {
  // A negative half length becomes 0, which makes a sphere.
  return std::make_shared<CapsuleShape>(std::max(radius, MinHalfSize), std::max(halfLength, 0.f));
}

std::shared_ptr<Shape> Shape::Mesh(const TriangleMesh& mesh, Vec3 scale, bool convex) {
  std::vector<Vec3> points;
  for (Vec3 vertex : mesh.vertices) points.push_back(vertex * scale);
  std::vector<Triangle> triangles;
  // An incomplete triangle at the end of the list is passed over.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Triangle triangle{points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]]};
    // Scaling by 0 along an axis can flatten triangles that had an area before.
    if (SqrMagnitude(AreaNormal(triangle)) > 0) triangles.push_back(triangle);
  }
  // Nothing solid is left, so the caller gets null and must test for it.
  if (triangles.empty()) return nullptr;
  if (convex) {
    std::vector<Triangle> sides = HullTriangles(points);
    float sixVolumes = 0;
    // Adds up tetrahedra from one point to the sides, each counted six times: a cube of side 1
    // comes to 6.
    for (const Triangle& side : sides) sixVolumes += Dot(side[0] - points.front(), AreaNormal(side));
    // A flat hull has no inside to bound with planes.
    if (sixVolumes > 1e-6f) return std::make_shared<HullShape>(points, std::move(sides));
  }
  return std::make_shared<SurfaceShape>(std::move(points), std::move(triangles));
}

Bounds Shape::BoundsAt(const Pose& pose) const {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vec3 middle = pose.position + axes * bounds.Center(), half = bounds.Extents();
  // The three turned half axes add up on each world axis: a cube of half size 1 turned by 45
  // degrees about y reaches 1.41 along x and z, and 1 along y.
  const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return {middle - reach, middle + reach};
}

// One and the same for solid shapes; only SurfaceShape differs.
btCollisionShape& Shape::Exact() { return Convex(); }

std::optional<Overlap> Intersect(Shape& a, const Pose& poseOfA, Shape& b, const Pose& poseOfB, float reach) {
  const btCollisionShape &exactA = a.Exact(), &exactB = b.Exact();
  if (exactA.getShapeType() == BOX_SHAPE_PROXYTYPE && exactB.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // A box is centred on its origin, so the upper corner of its bounds is its half size.
    return IntersectBoxes(a.bounds.max, poseOfA, b.bounds.max, poseOfB, reach);
  }
  if (exactB.isConcave()) {
    return IntersectSurface(a, poseOfA, static_cast<const btConcaveShape&>(exactB), poseOfB, reach);
  }
  if (!exactA.isConcave()) return IntersectConvex(a.Convex(), poseOfA, b.Convex(), poseOfB, reach);
  // Only the first is a surface here. Swapped, it comes second, where the test above takes it, so
  // this recurses just once; the direction then moves b and has to be reversed.
  auto reversed = Intersect(b, poseOfB, a, poseOfA, reach);
  if (reversed) reversed->direction = -reversed->direction;
  return reversed;
}

}  // namespace Engine::Internal
