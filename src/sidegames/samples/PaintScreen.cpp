/*
 * Makes a UI image paintable by giving it a texture of its own, created in OnCreate with the
 * painter that draws on it. The start of a touch only places the brush, a tap then paints at that
 * place, and the end of a long press clears the picture.
 */
#include "sidegames/samples/PaintScreen.h"

#include "engine/render/Texture.h"
#include "foundation/extensions/UIExtensions.h"

namespace KanvoVesko::Scratch {

void UIPaintScreen::OnCreate() {
  AbstractTappable::OnCreate();
  GetTouchInput()->onLongPressEnd.Add(this, &UIPaintScreen::HandleLongPressEnd);
  texture = Texture::Create(textureDimensions.x, textureDimensions.y);
  texture->name = "Painting";
  texture->mipmaps = false;
  if (useInitialTexture && initialTexture) {
    const Bitmap& start = initialTexture->Pixels();
    texture->SetPixels(start);
    painter = std::make_unique<TexturePainter>(texture, start.pixels);
  } else {
    painter = std::make_unique<TexturePainter>(texture, Color::White);
  }
  const auto image = Get<UiImage>();
  imageRect = image->Get<UiRect>();
  const SpritePtr sprite = Sprite::Create(texture);
  sprite->pivot = imageRect->Pivot();
  image->sprite = sprite;
}

void UIPaintScreen::HandleTouchBegin(PointerEvent pointer) {
  painter->SetBrushPosition(ScreenToImagePoint(pointer->position));
}

void UIPaintScreen::HandleTap(PointerEvent) {
  if (painter->TryApplyBrush(Color{1, 0, 0, 1}, BrushSize)) painter->ApplyChangedPixels();
}

void UIPaintScreen::HandleLongPressBegin(PointerEvent pointer) { OnLongPressBegin.Invoke(this, pointer); }

void UIPaintScreen::HandleLongPressEnd(PointerEvent pointer, float duration) {
  OnLongPressEnd.Invoke(this, pointer, duration);
  painter->Clear();
  painter->ApplyChangedPixels();
}

Vec2 UIPaintScreen::ScreenToImagePoint(Vec2 screenPoint) const {
  const Vec2 c = UIExtensions::ScreenToCanvasPoint(uiCanvas, screenPoint);
  const Vec2 s = XY(imageRect->GetNode()->LocalScale()), d = imageRect->Size(), p = imageRect->Pivot();
  const Vec2 l = XY(imageRect->GetNode()->LocalPosition());
  // Works from the rect's lower left corner, in unscaled units. With width 200, pivot 0.5, scale 2
  // and local position 0, canvas x 0 gives (0 + 2 * 200 * 0.5 - 0) / 2 = 100, the middle, and x
  // -200 gives 0.
  return (c + s * d * p - l) / s;
}

}  // namespace KanvoVesko::Scratch
