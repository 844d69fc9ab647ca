/*
 * Turns an image's settings into shapes for the painter. Paint settles the frame, then where the
 * whole picture would lie, then which part of it shows, and draws the shadow before the picture so
 * that it lies beneath. Fitting and filling change the shown area but not the picture's, so
 * texture coordinates crop instead of squashing. A sliced sprite takes its own path.
 */
#include "engine/ui/graphics/UiImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiPainter.h"

namespace Engine {
namespace {

// Where the whole picture lies when it is fitted to `frame`.
Rect PictureArea(const Rect& frame, Vec2 picture, ImageFit fit) {
  if ((fit != ImageFit::Contain && fit != ImageFit::Cover) || picture.x <= 0 || picture.y <= 0) return frame;
  // A 200 by 100 picture in a 100 by 100 frame has ratios 0.5 and 1: Contain gives 100 by 50, and
  // Cover gives 200 by 100, which overhangs by 50 at the left and right.
  const Vec2 ratio = frame.Size() / picture;
  const Vec2 half = picture / 2 * (fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  return Rect::FromCorners(frame.Center() - half, frame.Center() + half);
}

// A line of a few pixels would otherwise look thicker or thinner from place to place.
Rect SnapIfThin(const UiPainter& painter, const Rect& frame) {
  constexpr float ThinPixels = 4;
  Vec2 corner = frame.Min(), size = frame.Size();
  for (int axis : {0, 1}) {
    const float pixels = size[axis] * painter.PixelsPerUnit();
    if (pixels > ThinPixels) continue;
    corner[axis] = painter.SnapToPixel(corner)[axis];
    // At least one pixel remains: 0.4 pixels become 1, and 1.4 also become 1.
    size[axis] = std::max(Round(pixels), 1.f) / painter.PixelsPerUnit();
  }
  return Rect::FromCorners(corner, corner + size);
}

// Clockwise from the top, of an ellipse or of a box.
std::vector<Vec2> Wedge(const Rect& area, float amount, bool round) {
  constexpr float StepDegrees = 5;
  std::vector<Vec2> points{area.Center()};
  // Starts at the far end and falls to 0 through multiples of 5: an amount of 0.3 gives 108, 105,
  // 100 and so on. Falling angles make the points anticlockwise, as Polygon needs, and the centre
  // comes first because it sees them all.
  for (float angle = amount * 360;; angle = (std::ceil(angle / StepDegrees) - 1) * StepDegrees) {
    Vec2 direction(std::sin(angle * Deg2Rad), std::cos(angle * Deg2Rad));
    // Pushes the point out to the edge of the box; the multiples of 5 include 45 degrees, so
    // corners are hit exactly.
    if (!round) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    points.push_back(area.Center() + direction * area.Size() / 2);
    if (angle <= 0) return points;
  }
}

void PaintSlices(UiPainter& painter, const Rect& area, const Sprite& sprite, float borderScale, Color color) {
  const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
  // Borders too big for the area shrink until they meet: 20 and 20 in a width of 30 get a scale of
  // 0.75, so 15 each. The lower bound of 1 avoids a division by zero.
  const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(low + high, Vec2(1)));
  const Rect uv = sprite.Uv();
  const Vec2 texels = sprite.texture->Size();
  const Vec2 cuts[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
  const Vec2 uvCuts[] = {uv.Min(), uv.Min() + low / texels, uv.Max() - high / texels, uv.Max()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* at) {
        return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
      };
      painter.Quad(cell(cuts), cell(uvCuts), color);
    }
  }
}

}  // namespace

void UiImage::Paint(UiPainter& painter) {
  Rect frame = GetRect()->LocalRect();
  const bool hidden = frame.width <= 0 || frame.height <= 0 || color.a <= 0 || fillAmount <= 0;
  if (hidden && !painter.IsForPrograms()) return;
  // The area is grown by the shadow's reach, so that a shadow still shows when its box is just off
  // the screen.
  if (!painter.CanShow(Insets::All(-shadow.blur - Magnitude(shadow.offset)).Shrink(frame))) return;
  if (painter.IsAtRest()) frame = SnapIfThin(painter, frame);

  const Rect picture = PictureArea(frame, sprite ? sprite->region.Size() : texture ? texture->Size() : Vec2(), fit);
  Rect shown = fit == ImageFit::Contain ? picture : frame;
  if (fill == ImageFill::LeftToRight) shown.width *= Clamp01(fillAmount);
  if (fill == ImageFill::BottomToTop) shown.height *= Clamp01(fillAmount);

  if (shadow.color.a > 0) {
    const Rect cast = Rect::FromCorners(shown.Min() + shadow.offset, shown.Max() + shadow.offset);
    const bool middleIsCovered = !sprite && !texture && Magnitude(shadow.offset) <= shadow.blur;
    painter.Blur(cast, cornerRadius, shadow.blur, shadow.color.WithAlpha(shadow.color.a * color.a), middleIsCovered);
  }

  painter.Use(sprite ? sprite->texture : texture);
  // Corner radius, bottom tint, mirroring and the clockwise fill have no effect on a sliced
  // sprite; the straight fills shorten it with its borders.
  if (fit == ImageFit::Sliced && sprite) return PaintSlices(painter, shown, *sprite, borderScale, color);

  const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  const bool turned = mirrorsWithLayout && GetRect()->IsMirrored();
  const UiPainter::Shading shading = [&](Vec2 point) {
    // Measured on the whole picture: in the Cover example the frame's left edge lies 50 into 200,
    // so it gets 0.25.
    Vec2 along = (point - picture.Min()) / picture.Size();
    if (turned) along.x = 1 - along.x;
    return Vertex{.uv = uv.Min() + along * uv.Size(), .color = color * Lerp(bottomTint, Color::White, along.y)};
  };
  if (fill == ImageFill::Clockwise && fillAmount < 1) {
    painter.Polygon(Wedge(shown, fillAmount, cornerRadius > 0), shading);
  } else if (cornerRadius > 0) {
    painter.RoundedRect(shown, cornerRadius, shading);
  } else {
    painter.Quad(shown, shading);
  }
  if (!sprite && !texture && painter.IsForPrograms()) {
    painter.Use(DrawList::PictureToCome());
    painter.Quad(shown, shading);
  }
}

}  // namespace Engine
