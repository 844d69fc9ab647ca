#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine {

// What a graphic draws with, in its own node's space. The graphic's tint and its groups' alpha are applied here; its
// colour is not. One painter lasts for one picture of one canvas.
class UiPainter {
 public:
  // Gives the colour and texture coordinates at a point. It should be linear, as only corners are asked.
  using Shading = std::function<Vertex(Vec2 point)>;

  UiPainter(DrawList& list, float canvasScale) : list(list), canvasScale(canvasScale) {}

  // ---- For the canvas
  void Paint(UiGraphic& graphic, float alpha);
  void PushClip(UiRect& rect);
  void PopClip();

  // ---- For the graphic
  // Nothing is drawn: the graphic gives every way that it can look, though it is hidden or has no picture yet.
  bool IsForPrograms() const { return list.IsForPrograms(); }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  // Neither turned nor scaled on its canvas, so that it can line up with the pixels.
  bool IsAtRest() const { return atRest; }
  Vec2 SnapToPixel(Vec2 point) const;
  // False when it is all outside the screen or the masks.
  bool CanShow(const Rect& area) const;

  // For the shapes that follow.
  void Use(const TexturePtr& value);
  void Quad(const Rect& area, const Rect& uv, Color color);
  void Quad(const Rect& area, const Shading& shading);
  // Anticlockwise points, all of which the first can see. The edge is smoothed.
  void Polygon(std::span<const Vec2> points, const Shading& shading);
  void RoundedRect(const Rect& area, float radius, const Shading& shading);
  // Fades out from `blur` inside the edge to `blur` outside it. A hollow one is only that band.
  void Blur(const Rect& area, float radius, float blur, Color color, bool hollow);

 private:
  Vec2 ToPixels(Vec3 world) const;
  int CornerSteps(float radius) const;
  // A closed loop of vertices; gives the index of its first.
  std::uint32_t AddLoop(std::span<const Vec2> points, const Shading& shading, float alpha);
  void FillLoop(std::uint32_t first, std::uint32_t count);
  void JoinLoops(std::uint32_t inner, std::uint32_t outer, std::uint32_t count);
  void Flush();

  DrawList& list;
  float canvasScale;
  std::vector<Rect> clips;  // in pixels

  Mat4 toWorld;
  Color tint;
  MaterialPtr material;
  TexturePtr texture;
  Vec2 pixelOrigin;
  float pixelsPerUnit = 1;
  bool atRest = true;
  Geometry geometry;
};

}  // namespace Engine
