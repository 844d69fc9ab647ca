#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/input/Pointer.h"
#include "foundation/Prelude.h"

namespace Engine {
class UiButton;
class UiRect;
}  // namespace Engine

namespace Wenmoor::UI {
class MultiEventMultiTouchScrollList;
}

namespace KanvoVesko::Stickers {

class Sticker;
class StickerGame;

// A button of the strip, which makes stickers of one kind: a tap drops one somewhere on the page, a pull hands one
// the finger. Every second sticker of a button is mirrored.
class StickerUIElement : public Component {
 public:
  Template<Sticker> template_;
  float offsetPercentage = 0.17f;  // of the screen, kept free at the sides and the bottom
  float topOffset = 325;           // pixels kept free at the top, under the panel

  Ref<StickerGame> Game() const { return game; }
  void SetGame(Ref<StickerGame> value) { game = value; }
  int StickerCount() const { return stickerCount; }
  void SetStickerTemplate(Template<Sticker> sticker) { template_ = std::move(sticker); }

  void HandleButtonClick();
  void ForceTap() { HandleButtonClick(); }
  void DragOut(PointerEvent pointer);
  Ref<Sticker> CreateNewSticker(Ref<Node> parent);
  // Pixels from the bottom left.
  Vec2 GenerateRandomPoint() const;
  void Signal(float direction);

 protected:
  void OnCreate() override;

 private:
  Ref<StickerGame> game;
  Ref<UiButton> button;
  int stickerCount = 0;
};

// The strip of sticker buttons. A drag that starts on a button scrolls it when it goes sideways, and pulls a sticker
// out when it goes down or leaves the strip.
class StickerScrollViewController : public Component {
 public:
  Ref<Wenmoor::UI::MultiEventMultiTouchScrollList> scrollRect;
  Ref<UiRect> parentRect;  // the strip's area
  Ref<StickerGame> game;
  Ref<Node> content;
  float dragTreshold = 50;  // canvas units

  template <class T = StickerUIElement>
  void AddAndRandomizeUIElements(const std::vector<Template<T>>& uiElements) {
    std::vector<Template<StickerUIElement>> elements(uiElements.begin(), uiElements.end());
    AddAll(std::move(elements));
  }
  void RemoveAllStickerUIElements();
  std::vector<Ref<StickerUIElement>> Elements() const;
  void ResetScroll();
  void HandleTimeOut();
  void ForceOutFirstSticker();

  void HandleBeginDrag(PointerEvent pointer);
  void HandleDrag(PointerEvent pointer);
  void HandleEndDrag(PointerEvent pointer);
  void DragOutSelectedElement(PointerEvent pointer);

 protected:
  void OnEnable() override { ResetScroll(); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void AddAll(std::vector<Template<StickerUIElement>> elements);
  Routine ListenRoutine();
  void UpdateCanvasToScreenRatio();

  Ref<StickerUIElement> selectedElement;
  bool scrollDragInited = false;
  Vec2 initInputPos;
  float canvasToScrennRatio = 1;
};

}  // namespace KanvoVesko::Stickers
