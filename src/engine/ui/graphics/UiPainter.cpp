/*
 * Collects a graphic's shapes as triangles in its own space and hands them to the draw list in
 * world space. Paint sets the matrix, tint, material and pixel scale that the other methods rely
 * on, lets the graphic draw, and flushes what is left. Shapes are loops of vertices that are
 * filled as fans or joined as bands; a band that fades to nothing makes a smooth edge. A change of
 * texture starts a new batch, while clips last across graphics until they are popped.
 */
#include "engine/ui/graphics/UiPainter.h"

namespace Engine {
namespace {

constexpr int MaxCornerSteps = 24;
constexpr int BlurBands = 6;

std::array<Vec2, 4> CornersOf(const Rect& area) {
  return {area.Min(), Vec2(area.Max().x, area.y), area.Max(), Vec2(area.x, area.Max().y)};
}

float LargestRadius(const Rect& area) { return std::min(area.width, area.height) / 2; }

// Anticlockwise from the top of the right side.
std::vector<Vec2> RoundedOutline(const Rect& area, float radius, int steps) {
  const auto centres = CornersOf(Insets::All(radius).Shrink(area));
  std::vector<Vec2> points;
  // Each quarter has both its ends, so the count depends on the steps alone. That lets two
  // outlines of different radius be joined point by point.
  points.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps)) * Pi / 2;
      // Corner 0 turns from 0 to 90 degrees about the top right centre, which is number 2 in
      // CornersOf; the others follow in the same order.
      points.push_back(centres[(corner + 2) % 4] + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return points;
}

std::vector<Vec2> Offset(std::span<const Vec2> points, float distance) {
  const auto outward = [](Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); };
  std::vector<Vec2> moved;
  for (std::size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 sum = outward(points[(i + count - 1) % count], points[i]) + outward(points[i], points[(i + 1) % count]);
    // Moves both edges at a point by the distance: on a straight run the sum has length 2 and the
    // point moves by 1 distance, at a right angle by 1 along each axis. The lower bound of 1 keeps
    // sharp points from moving more than 2 distances.
    moved.push_back(points[i] + sum * (2 * distance / std::max(SqrMagnitude(sum), 1.f)));
  }
  return moved;
}

}  // namespace

void UiPainter::Paint(UiGraphic& graphic, float alpha) {
  constexpr float Probe = 100, Tolerance = 0.002f;
  toWorld = graphic.GetNode()->WorldMatrix();
  tint = graphic.tint.WithAlpha(graphic.tint.a * alpha);
  material = graphic.material ? graphic.material : Material::UnlitOnTop();
  texture = nullptr;

  pixelOrigin = ToPixels(MultiplyPoint(toWorld, Zero));
  // Measured over 100 units and divided again, which gives the pixels that one unit covers along
  // each axis of the graphic.
  const Vec2 across = (ToPixels(MultiplyPoint(toWorld, Right * Probe)) - pixelOrigin) / Probe;
  const Vec2 up = (ToPixels(MultiplyPoint(toWorld, Up * Probe)) - pixelOrigin) / Probe;
  pixelsPerUnit = std::max(Magnitude(across), Magnitude(up));
  if (IsForPrograms()) {
    tint.a = 1;
    // Written as a negation so that NaN is caught as well as a scale near zero.
    if (!(pixelsPerUnit > 1e-4f)) pixelsPerUnit = 1;
  }
  if (!(pixelsPerUnit > 1e-4f) || tint.a <= 0) return;
  // Zero only when the graphic's axes run along the screen's and are equally long; the next line
  // also compares its scale with the canvas's.
  const float askew = Distance(across / pixelsPerUnit, Vec2(1, 0)) + Distance(up / pixelsPerUnit, Vec2(0, 1));
  atRest = askew < Tolerance && std::abs(Magnitude(Vec3(toWorld[0])) / canvasScale - 1) < Tolerance;

  graphic.Paint(*this);
  // The last batch must go out now, as the next graphic replaces the matrix and tint that it
  // needs.
  Flush();
}

void UiPainter::PushClip(UiRect& rect) {
  const auto corners = rect.WorldCorners();
  list.PushClip(corners[0], corners[2]);
  const Vec2 a = ToPixels(corners[0]), b = ToPixels(corners[2]);
  // A mirrored rectangle can swap its corners on the screen, so they are sorted here.
  clips.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
}

void UiPainter::PopClip() {
  list.PopClip();
  clips.pop_back();
}

Vec2 UiPainter::ToPixels(Vec3 world) const {
  const Vec4 clip = list.View().viewProjection * Vec4(world, 1);
  return (Vec2(clip) / clip.w + 1.f) / 2 * list.View().pixelSize;
}

Vec2 UiPainter::SnapToPixel(Vec2 point) const {
  // With the origin at pixel 10.3 and 2 pixels a unit, 5 lies at 20.3, snaps to 20 and comes back
  // as 4.85. Rotation is ignored, so it suits a graphic at rest.
  return (glm::round(pixelOrigin + point * pixelsPerUnit) - pixelOrigin) / pixelsPerUnit;
}

bool UiPainter::CanShow(const Rect& area) const {
  if (IsForPrograms()) return true;
  // Tests the upright box around the four corners, so a turned area may count as showing when only
  // its box overlaps.
  Vec2 min(Infinity), max(-Infinity);
  for (Vec2 corner : CornersOf(area)) {
    const Vec2 pixel = ToPixels(MultiplyPoint(toWorld, ToVec3(corner)));
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const auto overlaps = [&](const Rect& clip) { return clip.Overlaps(Rect::FromCorners(min, max)); };
  return overlaps(Rect::FromCorners({}, list.View().pixelSize)) && std::ranges::all_of(clips, overlaps);
}

void UiPainter::Use(const TexturePtr& value) {
  if (value == texture) return;
  // The shapes collected so far belong to the old texture.
  Flush();
  texture = value;
}

void UiPainter::Quad(const Rect& area, const Rect& uv, Color color) {
  const auto points = CornersOf(area), uvs = CornersOf(uv);
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (int i = 0; i < 4; ++i) geometry.vertices.push_back({ToVec3(points[i]), uvs[i], color});
  FillLoop(first, 4);
}

void UiPainter::Quad(const Rect& area, const Shading& shading) { FillLoop(AddLoop(CornersOf(area), shading, 1), 4); }

void UiPainter::Polygon(std::span<const Vec2> points, const Shading& shading) {
  const auto count = static_cast<std::uint32_t>(points.size());
  // The edge fades over one pixel, from half a pixel inside at full alpha to half a pixel outside
  // at none.
  const float halfPixel = 0.5f / pixelsPerUnit;
  const std::uint32_t inner = AddLoop(Offset(points, -halfPixel), shading, 1);
  FillLoop(inner, count);
  JoinLoops(inner, AddLoop(Offset(points, halfPixel), shading, 0), count);
}

void UiPainter::RoundedRect(const Rect& area, float radius, const Shading& shading) {
  const float halfPixel = std::min(0.5f / pixelsPerUnit, LargestRadius(area));
  // An infinite radius becomes half the shorter side, 20 for a box of 100 by 40. The lower limit
  // keeps the inner outline's radius from going below zero.
  radius = Clamp(radius, halfPixel, LargestRadius(area));
  const int steps = CornerSteps(radius);
  const auto loop = [&](float grown, float alpha) {
    return AddLoop(RoundedOutline(Insets::All(-grown).Shrink(area), radius + grown, steps), shading, alpha);
  };
  const std::uint32_t count = 4 * (steps + 1), inner = loop(-halfPixel, 1);
  FillLoop(inner, count);
  JoinLoops(inner, loop(halfPixel, 0), count);
}

void UiPainter::Blur(const Rect& area, float radius, float blur, Color color, bool hollow) {
  blur = std::min(std::max(blur, 0.5f / pixelsPerUnit), LargestRadius(area));
  // The innermost outline has a radius smaller by the blur, so the radius may not be less than
  // that.
  radius = Clamp(radius, blur, LargestRadius(area));
  const int steps = CornerSteps(radius);
  const std::uint32_t count = 4 * (steps + 1);
  const Shading flat = [&](Vec2) { return Vertex{.color = color}; };
  for (int band = 0; band <= BlurBands; ++band) {
    const float t = static_cast<float>(band) / BlurBands, grown = Lerp(-blur, blur, t);
    const auto outline = RoundedOutline(Insets::All(-grown).Shrink(area), radius + grown, steps);
    const std::uint32_t first = AddLoop(outline, flat, SmoothStep(1, 0, t));
    // Loops of equal count are added one after another, so the previous one begins exactly one
    // count earlier.
    if (band > 0) JoinLoops(first - count, first, count);
    if (band == 0 && !hollow) FillLoop(first, count);
  }
}

// Keeps a corner within a sixth of a pixel of the true arc.
int UiPainter::CornerSteps(float radius) const {
  // A radius of 16 pixels gives 5.6, so 6 steps; beyond about 294 pixels the limit of 24 holds.
  return ClampInt(CeilToInt(1.4f * std::sqrt(radius * pixelsPerUnit)), 1, MaxCornerSteps);
}

std::uint32_t UiPainter::AddLoop(std::span<const Vec2> points, const Shading& shading, float alpha) {
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (Vec2 point : points) {
    Vertex& vertex = geometry.vertices.emplace_back(shading(point));
    vertex.position = ToVec3(point);
    vertex.color.a *= alpha;
  }
  return first;
}

void UiPainter::FillLoop(std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t i = 1; i + 1 < count; ++i) {
    // Four points give the triangles 0 2 1 and 0 3 2: an anticlockwise loop yields clockwise
    // triangles, and JoinLoops winds its own the same way.
    geometry.indices.insert(geometry.indices.end(), {first, first + i + 1, first + i});
  }
}

void UiPainter::JoinLoops(std::uint32_t inner, std::uint32_t outer, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    geometry.indices.insert(geometry.indices.end(),
                            {inner + i, outer + next, outer + i, inner + i, inner + next, outer + next});
  }
}

void UiPainter::Flush() {
  if (geometry.indices.empty()) return;
  // A graphic mirrored by a negative scale keeps its winding on the screen, so that a material that culls still draws
  // it.
  if (glm::determinant(glm::mat3(toWorld)) < 0) {
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
      std::swap(geometry.indices[i + 1], geometry.indices[i + 2]);
    }
  }
  for (Vertex& vertex : geometry.vertices) {
    vertex.position = MultiplyPoint(toWorld, vertex.position);
    vertex.color = vertex.color * tint;
  }
  list.AddTriangles(geometry.vertices, geometry.indices, material, texture);
  // Indices count from the start of the batch, so vertices and indices are emptied together.
  geometry.Clear();
}

}  // namespace Engine
