/*
 * Draws one texture, or a plain box without one, over its whole rectangle with its own texture
 * coordinates.
 */
#include "engine/ui/graphics/UiRawImage.h"

#include "engine/ui/graphics/UiPainter.h"

namespace Engine {

void UiRawImage::Paint(UiPainter& painter) {
  const Rect frame = GetRect()->LocalRect();
  const bool hidden = frame.width <= 0 || frame.height <= 0 || color.a <= 0 || !painter.CanShow(frame);
  if (hidden && !painter.IsForPrograms()) return;
  painter.Use(texture);
  painter.Quad(frame, uvRect, color);
  // Drawn a second time, so that the look with a picture is listed too.
  if (!texture && painter.IsForPrograms()) {
    painter.Use(DrawList::PictureToCome());
    painter.Quad(frame, uvRect, color);
  }
}

}  // namespace Engine
