/*
 * Turns shape descriptions into triangles, as coarse as a tolerance allows: the distance by which
 * a flat facet may stray from the true curve. ArcSegments makes that choice for nearly every
 * curve. Round shapes become a profile of knots that Revolve turns about y, tubes become rings
 * along a path, and boxes and extrusion walls are grids too; all triangles pass through
 * AddTriangle, which settles their winding by the vertex normals. So each vertex needs a sensible
 * outward normal before its triangles are added. The functions share no state.
 */
#include "content/kit/Shapes.h"

namespace Content::Shapes {
namespace {

constexpr int MinCircleSegments = 6, SpeckSegments = 4, MaxCircleSegments = 72;
constexpr float CreaseCosine = 0.819f;  // of 35 degrees

// A point of a profile or an outline, with its outward normal.
struct Knot {
  Vec2 position, normal;
};

// A chord over an angle w strays from its circle by radius * (1 - cos(w / 2)), which is solved
// here for w. With radius 1 and tolerance 0.01 the widest is 0.283, so a quarter circle takes
// 1.571 / 0.283 - 0.2 = 5.35, rounded up to 6. The 0.2 forgives a slight excess rather than adding
// a segment for it. A tolerance above the radius gives half circles, and no segment is narrower
// than 5 degrees.
int ArcSegments(float radius, float radians, float tolerance) {
  const float widest = 2 * std::acos(std::max(1 - tolerance / std::max(radius, 1e-6f), 0.f));
  return std::max(1, CeilToInt(radians / std::max(widest, 2 * Pi / MaxCircleSegments) - 0.2f));
}

// Whether a straight line will do for a quarter of a circle. It strays by 0.3 of the radius, and always inwards.
bool IsSpeck(float radius, float tolerance) { return radius < 2.5f * tolerance; }

// Even, so that shapes are symmetrical.
int CircleSegments(float radius, float tolerance) {
  if (IsSpeck(radius, tolerance)) return SpeckSegments;
  // Doubling the count for a half circle makes it even; the finest is 2 * 36 = 72.
  return std::max(2 * ArcSegments(radius, Pi, tolerance), MinCircleSegments);
}

float Fraction(int part, int whole) { return static_cast<float>(part) / whole; }
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Outward for an outline that runs anticlockwise and for a profile that goes up its outside: the
// way (0, 1) gives (1, 0).
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

// Leaves out a triangle with no area, and turns the others to face the way their normals do.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The limit is on the squared cross product, whose length is twice the area. Grids rely on it:
  // where a row shrinks to a pole, or two columns share a place, the collapsed triangles vanish
  // here.
  const Vertex &first = geometry.vertices[a], &second = geometry.vertices[b], &third = geometry.vertices[c];
  const Vec3 facing = Cross(second.position - first.position, third.position - first.position);
  if (SqrMagnitude(facing) < 1e-16f) return;
  if (Dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// A sheet of quads; `vertexAt(row, column)` is asked for both limits too.
template <class VertexAt>
void AddGrid(Geometry& geometry, int rows, int columns, VertexAt vertexAt) {
  // Indices start at what the geometry holds already, so several grids can share one. A grid of 2
  // rows and 3 columns has 3 * 4 = 12 vertices and at most 12 triangles.
  const std::uint32_t first = geometry.vertices.size(), stride = columns + 1;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) geometry.vertices.push_back(vertexAt(row, column));
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t i = first + row * stride + column;
      AddTriangle(geometry, i, i + 1, i + stride);
      AddTriangle(geometry, i + 1, i + stride + 1, i + stride);
    }
  }
}

// The profile turned about y. The texture wraps round it, with its middle facing -z.
Geometry Revolve(const std::vector<Knot>& profile, int segments) {
  Geometry geometry;
  const int last = profile.size() - 1;
  const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const Knot& knot) { return knot.position.y; });
  AddGrid(geometry, last, segments, [&](int row, int column) {
    const auto& [position, normal] = profile[row];
    // The last column wraps to exactly the first one's angle, so no crack opens at the seam. It is
    // still a separate vertex, because its u is 1 and not 0.
    const Vec2 around = OnCircle(Pi / 2 + 2 * Pi * Fraction(column % segments, segments));
    const auto turned = [&](Vec2 v) { return Vec3(around.x * v.x, v.y, around.y * v.x); };
    const Vec2 uv{Fraction(column, segments), InverseLerp(lowest.position.y, highest.position.y, position.y)};
    return Vertex{.position = turned(position), .uv = uv, .normal = turned(normal)};
  });
  return geometry;
}

// Drops points that repeat the one before, since an edge of no length has no direction to take a
// normal from. In a closed line the last is also compared with the first; an open profile may end
// where it began.
Outline WithoutRepeats(const Outline& points, bool closed) {
  Outline result;
  for (Vec2 point : points) {
    if (result.empty() || !Approximately(point, result.back())) result.push_back(point);
  }
  if (closed && result.size() > 1 && Approximately(result.front(), result.back())) result.pop_back();
  return result;
}

// Replaces a corner by a curve that takes at most half of each edge. Normals point to the right of the way.
void AddFillet(std::vector<Knot>& knots, Vec2 before, Vec2 corner, Vec2 after, float radius, float tolerance) {
  const Vec2 in = Normalized(corner - before), out = Normalized(after - corner);
  // The turn is held to 0.014 radians or more, so that the division by its tangent below stays
  // finite on a straight run.
  const float turn = std::acos(Clamp(Dot(in, out), -1, 0.9999f));
  const float wanted = radius * std::min(std::tan(std::min(turn, 3.f) / 2), 2.f);
  // An arc of this radius touches the edges at radius * tan(turn / 2) from the corner: for a right
  // angle, the radius itself. Stopping at half of each edge keeps the fillets of neighbouring
  // corners from overlapping.
  const float reach = std::min({wanted, Distance(before, corner) / 2, Distance(after, corner) / 2});
  const Vec2 start = corner - in * reach, end = corner + out * reach;
  // The weight that makes a rational quadratic curve an arc of a circle.
  const float weight = std::cos(turn / 2);
  // The radius is worked back from `reach`, which may have been cut short. With a reach of 0 there
  // is one step: two knots in one place with the normals of the two edges, which shade as a sharp
  // crease.
  const int steps = ArcSegments(reach / std::tan(std::min(turn, 3.f) / 2), turn, tolerance);
  for (int i = 0; i <= steps; ++i) {
    const float t = Fraction(i, steps), a = (1 - t) * (1 - t), b = 2 * t * (1 - t) * weight, c = t * t;
    knots.push_back({(start * a + corner * b + end * c) / (a + b + c), RightOf(Normalized(Lerp(in, out, t)))});
  }
}

// Drops the points of a closed outline that it barely misses without them.
Outline Simplified(const Outline& points, float tolerance) {
  Outline kept{points[0]};
  std::size_t anchor = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Tries to go straight from the last kept point to the next one. If a point in between lies
    // too far from that line, the current point is kept and becomes the new anchor.
    const Vec2 chord = Normalized(points[(i + 1) % points.size()] - points[anchor]);
    const auto strays = [&](Vec2 point) { return std::abs(Cross2(chord, point - points[anchor])) > tolerance; };
    // The distance is measured to an endless line, which would miss an outline that doubles back
    // along it. So a chord may not lean more than about 13 degrees from the first edge it
    // replaces.
    const bool turnsFar = Dot(chord, Normalized(points[anchor + 1] - points[anchor])) < 0.975f;
    if (turnsFar || std::any_of(&points[anchor + 1], &points[i] + 1, strays)) kept.push_back(points[anchor = i]);
  }
  // Fewer than three points would enclose nothing, so the outline is then left as it was.
  return kept.size() >= 3 ? kept : points;
}

// Cuts off one convex corner after another. The outline runs anticlockwise.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Outline& points) {
  std::vector<std::uint32_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  // Each cut takes one corner away, so n points give n - 2 triangles. After a cut the next corner
  // slides into `at` and the loop steps past it, which spreads the cuts round the outline instead
  // of fanning them from one point.
  for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    const auto isInside = [&](std::uint32_t i) {
      const Vec2 p = points[i];
      return std::ranges::count(ear, i) == 0 && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
             Cross2(a - c, p - c) >= 0;
    };
    // An outline that crosses itself can run out of ears.
    const bool isEar = Cross2(b - a, c - b) > 0 && std::ranges::none_of(left, isInside);
    // Once every corner left has been tried in vain, the current one is cut anyway, so the loop
    // comes to an end.
    if (!isEar && ++misses <= left.size()) continue;
    triangles.push_back(ear);
    left.erase(left.begin() + at);
    misses = 0;
  }
  return triangles;
}

// A Catmull-Rom curve through the points.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, float tolerance) {
  const int last = points.size() - 1;
  // The way through a point runs between its two neighbours; at an end, along its one edge.
  const auto direction = [&](int i) { return Normalized(points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]); };
  std::vector<Vec3> path{points[0]};
  for (int i = 0; i < last; ++i) {
    const Vec3 from = points[i], to = points[i + 1];
    const float length = Distance(from, to);
    const float turn = (Angle(direction(i), to - from) + Angle(to - from, direction(i + 1))) * Deg2Rad;
    // Takes the stretch for an arc: its length over its turn is the radius, and the 1.3 allows for
    // sharper bending within it. A straight stretch needs one step, so a capsule's path stays at
    // two points.
    const int steps = turn < 0.01f ? 1 : std::max(2, ArcSegments(length / turn, turn * 1.3f, tolerance));
    const Vec3 out = from + direction(i) * length / 3, in = to - direction(i + 1) * length / 3;
    // Starts at 1, because the stretch before has already added `from`.
    for (int step = 1; step <= steps; ++step) {
      const float t = Fraction(step, steps), u = 1 - t;
      path.push_back(from * (u * u * u) + out * (3 * u * u * t) + in * (3 * u * t * t) + to * (t * t * t));
    }
  }
  return path;
}

// A tube with a half ball on each end.
Geometry Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, float tolerance) {
  struct Ring {
    Vec3 centre;
    Quat frame;  // its +z runs along the path
    float radius, latitude;
  };
  const int last = path.size() - 1, segments = CircleSegments(std::max(startRadius, endRadius), tolerance);
  // Rings from the equator of an end cap to its pole. With 8 segments there are 2, so a straight
  // tube has 3 rings at each end, 6 in all.
  const int capRings = segments == SpeckSegments ? 1 : std::max(2, segments / 4);
  std::vector<float> travelled{0};
  for (int i = 0; i < last; ++i) travelled.push_back(travelled[i] + Distance(path[i], path[i + 1]));

  std::vector<Ring> rings;
  Quat frame = Identity;
  for (int i = 0; i <= last; ++i) {
    // Turns the previous frame by the least that brings its +z onto the new direction. Building
    // each frame afresh could make the tube twist between rings.
    frame = FromToRotation(frame * Forward, path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]) * frame;
    // The taper goes by distance travelled, not by point, because the points crowd together in the
    // bends.
    const float radius = Lerp(startRadius, endRadius, InverseLerp(0, travelled[last], travelled[i]));
    for (int k = i == 0 ? -capRings : 0; k <= (i == last ? capRings : 0); ++k) {
      rings.push_back({path[i], frame, radius, Pi / 2 * Fraction(k, capRings)});
    }
  }

  Geometry geometry;
  const int rows = rings.size() - 1;
  AddGrid(geometry, rows, segments, [&](int row, int column) {
    const Ring& ring = rings[row];
    const Vec2 tilt = OnCircle(ring.latitude), uv{Fraction(row, rows), Fraction(column, segments)};
    const Vec3 normal = ring.frame * Vec3(OnCircle(2 * Pi * uv.y) * tilt.x, tilt.y);
    return Vertex{.position = ring.centre + normal * ring.radius, .uv = uv, .normal = normal};
  });
  return geometry;
}

}  // namespace

// A ball of radius `bevel`, pulled apart into its eight octants.
Geometry RoundedBox(Vec3 size, float bevel, float tolerance) {
  // A larger bevel would turn `core` negative and the box inside out.
  bevel = Clamp(bevel, 0, std::min({size.x, size.y, size.z}) / 2);
  const Vec3 core = size / 2 - bevel;
  const int steps = ArcSegments(bevel, Pi / 2, tolerance * 1.5f), knots = steps + 1;
  // The end of one quarter and the start of the next have the same angle but belong to different
  // octants, and the flat faces stretch between them. With 2 steps there are 3 knots to a quarter,
  // and the angles run 0, 45, 90, 90, 135, 180 degrees.
  const auto angle = [&](int knot) { return Pi / 2 * (knot / knots + Fraction(knot % knots, steps)); };

  Geometry geometry;
  const auto vertex = [&](Vec3 position, Vec3 normal) {
    return Vertex{.position = position, .uv = XY(position) / XY(size) + 0.5f, .normal = normal};
  };
  AddGrid(geometry, 2 * knots - 1, 4 * knots, [&](int row, int column) {
    const int quadrant = column / knots % 4;
    const Vec2 tilt = OnCircle(angle(row)), around = OnCircle(angle(column % (4 * knots)));
    const Vec3 normal{tilt.y * around.x, tilt.x, tilt.y * around.y};
    // Quadrants 0 to 3 have x signs +, -, -, + and z signs +, +, -, -; the rows run from top to
    // bottom.
    const Vec3 side{quadrant % 3 ? -1 : 1, row < knots ? 1 : -1, quadrant < 2 ? 1 : -1};
    return vertex(side * core + normal * bevel, normal);
  });
  // The grid's first and last rows are rectangles, not poles, and leave the top and bottom open.
  // One quad closes each.
  for (float side : {-1.f, 1.f}) {
    AddGrid(geometry, 1, 1, [&](int row, int column) {
      return vertex({core.x * (2 * column - 1), side * size.y / 2, core.z * (2 * row - 1)}, Up * side);
    });
  }
  return geometry;
}

Geometry Ellipsoid(Vec3 radii, float fromLatitude, float tolerance) {
  const float across = std::max(radii.x, radii.z), span = (90 - fromLatitude) * Deg2Rad;
  // A petal or a spot is so flat that it needs nothing between its rim and its poles.
  const int rings = IsSpeck(radii.y, tolerance) ? RoundToInt(span / (Pi / 2))
                                                : std::max(ArcSegments(std::max(across, radii.y), span, tolerance),
                                                           RoundToInt(span / (Pi / 4)));
  std::vector<Knot> profile;
  for (int i = 0; i <= rings; ++i) {
    const Vec2 outward = OnCircle(fromLatitude * Deg2Rad + span * Fraction(i, rings));
    // On a ball of radius 1 a point is its own normal. The real radii come in with the scaling
    // below, but the counts already use them, because the tolerance is for the final size.
    profile.push_back({outward, outward});
  }
  Geometry geometry;
  geometry.Append(Revolve(profile, CircleSegments(across, tolerance)), Trs({}, Identity, radii));
  return geometry;
}

Geometry ThriftyEllipsoid(Vec3 radii, float tolerance) {
  const float across = std::max(radii.x, radii.z);
  const int rings = std::max(ArcSegments(std::max(across, radii.y), Pi, tolerance), 4);
  Geometry geometry;
  std::vector<std::uint32_t> firsts;  // of each ring's corners, and past the last
  for (int ring = 0; ring <= rings; ++ring) {
    firsts.push_back(geometry.vertices.size());
    const float latitude = Pi * Fraction(ring, rings) - Pi / 2, girth = std::cos(latitude);
    // Each ring has as many corners as its own girth needs, so the triangles do not crowd towards
    // the poles as in a grid. The corners wrap round without a doubled seam.
    const int corners = ring == 0 || ring == rings ? 1 : std::max(2 * ArcSegments(across * girth, Pi, tolerance), 3);
    for (int i = 0; i < corners; ++i) {
      const Vec2 around = OnCircle(2 * Pi * Fraction(i, corners));
      const Vec3 unit{girth * around.x, std::sin(latitude), girth * around.y};
      geometry.vertices.push_back({.position = unit * radii,
                                   .uv = {Fraction(i, corners), Fraction(ring, rings)},
                                   .normal = Normalized(unit / radii)});
    }
  }
  // One entry past the last ring, so that firsts[ring + 2] exists for the topmost band too.
  firsts.push_back(geometry.vertices.size());
  // Each band between two rings, walking round both at once; a pole is a ring of one corner.
  for (int ring = 0; ring < rings; ++ring) {
    const std::uint32_t lower = firsts[ring], upper = firsts[ring + 1];
    const std::uint32_t below = upper - lower, above = firsts[ring + 2] - upper;
    for (std::uint32_t i = 0, j = 0; i < below || j < above;) {
      // Steps along whichever ring has its next corner sooner round the circle, comparing (i + 1)
      // / below with (j + 1) / above without dividing. With 4 corners below and 6 above, it steps
      // above, below, above, below and so on, for 4 + 6 = 10 triangles.
      if (j == above || (i < below && (i + 1) * above <= (j + 1) * below)) {
        // A pole's one corner makes no edge, so stepping along it adds no triangle. The remainders
        // close the band at its end.
        if (below > 1) AddTriangle(geometry, lower + i, lower + (i + 1) % below, upper + j % above);
        ++i;
      } else {
        if (above > 1) AddTriangle(geometry, lower + i % below, upper + j, upper + (j + 1) % above);
        ++j;
      }
    }
  }
  return geometry;
}

Geometry Torus(float radius, float tubeRadius, float degrees, float tolerance) {
  if (degrees < 360) {
    // Measured at the outer edge, where the facets stray furthest. The arc goes straight to Tube,
    // since its points already lie closely enough on the curve.
    const int steps = std::max(3, ArcSegments(radius + tubeRadius, degrees * Deg2Rad, tolerance));
    std::vector<Vec3> arc;
    for (int i = 0; i <= steps; ++i) {
      const Vec2 point = OnCircle(degrees * Deg2Rad * Fraction(i, steps)) * radius;
      arc.push_back({point.x, 0, point.y});
    }
    return Tube(arc, tubeRadius, tubeRadius, tolerance);
  }
  const int segments = CircleSegments(tubeRadius, tolerance);
  std::vector<Knot> profile;
  for (int i = 0; i <= segments; ++i) {
    const Vec2 outward = OnCircle(2 * Pi * Fraction(i, segments));
    profile.push_back({Vec2(radius, 0) + outward * tubeRadius, outward});
  }
  return Revolve(profile, CircleSegments(radius + tubeRadius, tolerance));
}

Geometry Lathe(const Outline& profile, float rounding, float tolerance) {
  const Outline points = WithoutRepeats(profile, false);
  if (points.size() < 2) throw Error("A lathe needs a profile of two points or more");
  const std::size_t last = points.size() - 1;

  // The two end points keep the plain normals of their edges; the corners between them are
  // rounded. A profile of two points has no such corner and gives a flat or conical sheet.
  std::vector<Knot> knots{{points[0], RightOf(Normalized(points[1] - points[0]))}};
  for (std::size_t i = 1; i < last; ++i) {
    AddFillet(knots, points[i - 1], points[i], points[i + 1], rounding, tolerance * 1.5f);
  }
  knots.push_back({points[last], RightOf(Normalized(points[last] - points[last - 1]))});
  // The widest point decides the segments for every height, since all the rows of the grid share
  // its columns.
  return Revolve(knots, CircleSegments(std::ranges::max(points, {}, [](Vec2 p) { return p.x; }).x, tolerance));
}

Geometry Sweep(const std::vector<Vec3>& path, float startRadius, float endRadius, float tolerance) {
  if (path.size() < 2) throw Error("A sweep needs a path of two points or more");
  // SmoothPath and Tube read the first point and the direction between points unchecked, so the
  // path must be tested before them.
  return Tube(SmoothPath(path, tolerance), startRadius, endRadius, tolerance);
}

Geometry Extrusion(const Outline& outline, float depth, float bevel, float tolerance) {
  Outline points = WithoutRepeats(outline, true);
  if (points.size() < 3) throw Error("An extrusion needs an outline of three points or more");
  Bounds bounds{ToVec3(points[0]), ToVec3(points[0])};
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The sum is twice the signed area and is negative for a clockwise outline. That is then
    // reversed, because RightOf and Triangulate need it anticlockwise.
    area += Cross2(points[i], points[(i + 1) % points.size()]);
    bounds.Encapsulate(ToVec3(points[i]));
  }
  if (area < 0) std::ranges::reverse(points);
  points = Simplified(points, tolerance);
  // At most half the depth, or the front and back bevels would pass through each other.
  bevel = Clamp(bevel, 0, depth / 2);

  // A crease is two columns in one place.
  struct Column {
    Vec2 position, normal, mitre;
  };
  std::vector<Column> columns;
  Outline face;
  for (std::size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 in = points[i] - points[(i + count - 1) % count], out = points[(i + 1) % count] - points[i];
    const Vec2 before = RightOf(Normalized(in)), after = RightOf(Normalized(out));
    // How far the corner moves when both of its edges move by 1. For normals (1, 0) and (0, 1) it
    // is (1, 1), so a bevel of 0.04 draws the corner in by 0.04 each way. The 0.3 limits the long
    // spikes of very sharp corners.
    const Vec2 mitre = (before + after) / std::max(1 + Dot(before, after), 0.3f);
    face.push_back(points[i] - mitre * bevel);
    // A gentle corner shares one normal, in which the longer edge weighs more. A sharper one gets
    // a column for each edge, so the light breaks there; the strip between them has no area and is
    // dropped.
    if (Dot(before, after) > CreaseCosine) {
      columns.push_back({points[i], Normalized(RightOf(in + out)), mitre});
    } else {
      columns.insert(columns.end(), {{points[i], before, mitre}, {points[i], after, mitre}});
    }
  }

  Geometry geometry;
  const auto vertex = [&](Vec2 point, float z, Vec3 normal) {
    return Vertex{.position = {point, z}, .uv = (point - XY(bounds.min)) / XY(bounds.Size()), .normal = normal};
  };
  const int steps = ArcSegments(bevel, Pi / 2, tolerance * 1.5f);
  // The first half of the rows climbs the bevel at -z, the second goes down the one at +z, and the
  // plain wall lies between. With 1 step there are 4 rows of points, the outermost at half the
  // depth and drawn in by the whole bevel, where they meet the edge of `face`.
  AddGrid(geometry, 2 * steps + 1, columns.size(), [&](int row, int index) {
    const Column& column = columns[index % columns.size()];
    const float side = row <= steps ? -1 : 1;
    const Vec2 tilt = OnCircle(Pi / 2 * Fraction(row <= steps ? row - steps : row - steps - 1, steps));
    return vertex(column.position - column.mitre * bevel * (1 - tilt.x), side * (depth / 2 - bevel) + tilt.y * bevel,
                  {column.normal * tilt.x, tilt.y});
  });
  const auto triangles = Triangulate(face);
  for (float side : {-1.f, 1.f}) {
    const std::uint32_t first = geometry.vertices.size();
    // The faces have vertices of their own, because their normals point along z. One triangulation
    // serves both, as AddTriangle turns each triangle to its side.
    for (Vec2 point : face) geometry.vertices.push_back(vertex(point, side * depth / 2, Forward * side));
    for (const auto& [a, b, c] : triangles) AddTriangle(geometry, first + a, first + b, first + c);
  }
  return geometry;
}

Outline RoundCorners(const Outline& corners, float radius) {
  const Outline points = WithoutRepeats(corners, true);
  std::vector<Knot> knots;
  for (std::size_t i = 0, count = points.size(); i < count; ++i) {
    // The tolerance is a fixed share of the radius, so the same outline in a larger size gets as
    // many points.
    AddFillet(knots, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius, radius * 0.008f);
  }
  Outline rounded;
  for (const Knot& knot : knots) rounded.push_back(knot.position);
  // With a radius of 0 each corner's knots all fall in one place, and with a large one
  // neighbouring curves meet in the middle of an edge. Both leave repeats to drop.
  return WithoutRepeats(rounded, true);
}

}  // namespace Content::Shapes
