#pragma once

#include "activity/scenery/TexturePainter.h"
#include "engine/ui/Ui.h"
#include "input/touch/Touchables.h"

namespace KanvoVesko::Scratch {

// Finger painting on a UI image: a tap leaves a red dab where the finger came down, and a long press wipes it all.
class UIPaintScreen : public AbstractTappable, public ILongPressable {
 public:
  static constexpr int BrushSize = 20;

  Ref<UiCanvas> uiCanvas;
  TexturePtr initialTexture;
  bool useInitialTexture = false;
  Vec2i textureDimensions{512, 512};

  Event<Ref<UIPaintScreen>, PointerEvent> OnLongPressBegin;
  Event<Ref<UIPaintScreen>, PointerEvent, float> OnLongPressEnd;

  bool IsLongPressable() const override { return GetTouchInput()->isLongPressable; }
  void SetLongPressable(bool value) override { GetTouchInput()->SetLongPressable(value); }
  void HandleTouchBegin(PointerEvent pointer) override;
  void HandleTap(PointerEvent pointer) override;
  void HandleLongPressBegin(PointerEvent pointer) override;
  void HandleLongPressEnd(PointerEvent pointer, float duration) override;

  // In the image's pixel-sized frame, from its lower left corner.
  Vec2 ScreenToImagePoint(Vec2 screenPoint) const;
  const TexturePtr& Texture() const { return texture; }

 protected:
  void OnCreate() override;

 private:
  Ref<UiRect> imageRect;
  TexturePtr texture;
  std::unique_ptr<TexturePainter> painter;
};

}  // namespace KanvoVesko::Scratch
