#include "engine/ui/graphics/UiRawImage.h"

#include "engine/ui/graphics/UiPainter.h"

namespace Engine {

void UiRawImage::Paint(UiPainter& painter) {
  const Rect frame = GetRect()->LocalRect();
  if (frame.width <= 0 || frame.height <= 0 || color.a <= 0 || !painter.CanShow(frame)) return;
  painter.Use(texture);
  painter.Quad(frame, uvRect, color);
}

}  // namespace Engine
