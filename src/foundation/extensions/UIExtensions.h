#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class UiCanvas;
class UiRect;
class UiText;
}  // namespace Engine

namespace Wenmoor::GameUtils::UIExtensions {

// As it is wrapped now. Each line keeps the blank or line break that ends it.
std::vector<std::string> SplitLines(Ref<UiText> text);

// By the rectangle's corners alone.
bool IsFullyVisible(Ref<UiRect> rect, Ref<Camera> camera);
bool IsPartiallyVisible(Ref<UiRect> rect, Ref<Camera> camera);

// In canvas units from the canvas's centre.
Vec2 ScreenToCanvasPoint(Ref<UiCanvas> canvas, Vec2 screenPoint);
Vec2 ViewportToCanvasPoint(Ref<UiCanvas> canvas, Vec2 viewportPoint);

}  // namespace Wenmoor::GameUtils::UIExtensions
