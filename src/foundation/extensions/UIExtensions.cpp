/*
 * Cuts wrapped text into its lines, tests a rectangle against the screen by its corners, and turns
 * screen or viewport points into canvas points. Both visibility tests compare one corner count,
 * and a screen point takes the viewport route.
 */
#include "foundation/extensions/UIExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/text/UiText.h"

namespace Wenmoor::GameUtils::UIExtensions {
namespace {

auto NumCornersVisible(Ref<UiRect> rect, Ref<Camera> camera) {
  const Rect screenRect = Rect::FromCorners({0, 0}, Screen::Size());
  return std::ranges::count_if(rect->WorldCorners(),
                               [&](Vec3 corner) { return screenRect.Contains(XY(camera->WorldToScreen(corner))); });
}

}  // namespace

std::vector<std::string> SplitLines(Ref<UiText> text) {
  std::vector<int> cuts = text->LineStarts();
  // The text's end closes the last line: starts 0 and 6 in 11 characters give lines of 6 and 5.
  cuts.push_back(CountOf(text->Text()));
  std::vector<std::string> lines;
  for (std::size_t i = 1; i < cuts.size(); ++i)
    lines.push_back(text->Text().substr(cuts[i - 1], cuts[i] - cuts[i - 1]));
  return lines;
}

bool IsFullyVisible(Ref<UiRect> rect, Ref<Camera> camera) { return NumCornersVisible(rect, camera) == 4; }
bool IsPartiallyVisible(Ref<UiRect> rect, Ref<Camera> camera) { return NumCornersVisible(rect, camera) > 0; }

Vec2 ScreenToCanvasPoint(Ref<UiCanvas> canvas, Vec2 screenPoint) {
  return ViewportToCanvasPoint(canvas, screenPoint / Screen::Size());
}

// Viewport (1, 0.5) on an 800 by 600 canvas gives (400, 0).
Vec2 ViewportToCanvasPoint(Ref<UiCanvas> canvas, Vec2 viewportPoint) { return (viewportPoint - 0.5f) * canvas->Size(); }

}  // namespace Wenmoor::GameUtils::UIExtensions
