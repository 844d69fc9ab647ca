#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/render/Resources.h"
#include "input/touch/TouchInterfaces.h"

namespace Engine {
class Camera;
class UiButton;
class UiCanvas;
class UiGroup;
class UiImage;
class UiRect;
}  // namespace Engine

namespace KanvoVesko::Stickers {

class Sticker;
class StickerScrollViewController;
class StickerUIElement;

// What clear-all does to the stickers on the page. It calls `onStickersRemoved` for each one it takes away, and may
// do so later; the call edits `placedStickers`.
class IStickerHoover {
 public:
  virtual ~IStickerHoover() = default;
  virtual void HooverStickers(const std::vector<Ref<Sticker>>& placedStickers,
                              std::function<void(Ref<Sticker>)> onStickersRemoved) = 0;
};

// Strategies that leave every sticker where it is.
class EatingStickerHoover final : public Component, public IStickerHoover {
 public:
  void HooverStickers(const std::vector<Ref<Sticker>>&, std::function<void(Ref<Sticker>)>) override {}
};
class OriginalStickerHoover final : public Component, public IStickerHoover {
 public:
  void HooverStickers(const std::vector<Ref<Sticker>>&, std::function<void(Ref<Sticker>)>) override {}
};
class ShrinkStickerHoover final : public Component, public IStickerHoover {
 public:
  void HooverStickers(const std::vector<Ref<Sticker>>&, std::function<void(Ref<Sticker>)>) override {}
};

// Sucks the stickers up one after another, last placed first: each shrinks and spins away into the mouth, when there
// is one, then is removed.
class SuckingStickerHoover final : public Component, public IStickerHoover {
 public:
  Ref<Node> mouth;
  float secondsEach = 0.35f;
  float gap = 0.06f;  // seconds between one sticker and the next

  void HooverStickers(const std::vector<Ref<Sticker>>& placedStickers,
                      std::function<void(Ref<Sticker>)> onStickersRemoved) override;

 private:
  Routine HooverRoutine(std::vector<Ref<Sticker>> stickers, std::function<void(Ref<Sticker>)> onStickersRemoved);

  RoutineHandle hoovering;
};

// The sticker book: a picture to stick things on, and a panel at the top with the strip of stickers and buttons for
// clear-all, the next picture and folding the panel away. It keeps the list of placed stickers and passes on what they
// and the strip report. Its host opens it with InitGame, closes it with DeinitGame, fills the strip and forwards idle
// time-outs.
class StickerGame : public Component {
 public:
  Ref<UiImage> backgroundImage;
  Ref<UiButton> hooverButton;
  Ref<UiButton> swapBGButton;
  Ref<UiButton> toggleButton;
  std::vector<SpritePtr> backgrounds;
  Ref<Camera> uiCamera;
  Ref<UiRect> stickerContainer;
  Ref<UiRect> stickerDragContainer;  // where a sticker pulled out of the strip is until it is let go
  Ref<UiRect> uiRect;
  Ref<UiCanvas> gameCanvas;
  Ref<StickerScrollViewController> scrollView;
  Ref<UiRect> arrowImage;
  Ref<UiGroup> canvasGroup;
  Ref<UiRect> dispenserGroup;  // the sliding panel
  Ref<Component> stickerHooverObject;
  Vec2 revealPosition;
  Vec2 minimizedPostion{0, 210};

  static constexpr Vec2 hiddenPanelPosition{0, 400};
  static constexpr Color transparent{1, 1, 1, 0};
  static constexpr const char* transitionOpenSFX = "sfx_emb_brick_dispenser_open";
  static constexpr const char* toggleClickSFX = "sfx_emb_clickselect_02";
  static constexpr const char* clearAllStickersSFX = "sfx_emb_hoover_oneshot";

  Event<Ref<ITouchable>, PointerEvent> onStickerTouchBegin;
  Event<Ref<IDraggable>, PointerEvent> onStickerDragBegin, onStickerDragEnd;
  Event<Ref<ITappable>> onStickerTap;
  Event<Ref<ILongPressable>> onStickerLongPressBegin;
  Event<> onStickersHoovered;
  Event<int> onBackgroundCycled;
  Event<Ref<StickerUIElement>> onUIElementTapped;
  Event<PointerEvent> onUIDragBegin, onUIDragEnd;

  void InitGame(int bgIndex);
  void InitGameNoBackground();
  void DeinitGame();

  void AddSticker(Ref<Sticker> sticker);
  void RemoveSticker(Ref<Sticker> sticker);
  void RemoveAllStickers();
  const std::vector<Ref<Sticker>>& PlacedStickers() const { return placedStickers; }
  bool AnyStickersIsDragging() const;

  void HooverStickers();
  void CycleBG();
  int BackgroundIndex() const { return backgroundIndex; }
  void HandleTimeOut();
  void ForceOutFirstSticker();

  virtual void HandleTransition(Vec2 start, Vec2 target, float duration, Callback<> callback);
  virtual void Reveal(bool minimized);
  virtual void Hide(bool minimized);
  virtual void Toggle();
  bool IsMinimized() const { return isMinimized; }
  bool IsTransitioning() const { return transition.IsRunning(); }

  void HandleUIElementTapped(Ref<StickerUIElement> element);
  void HandleUIDragBegin(PointerEvent pointer);
  void HandleUIDragEnd(PointerEvent pointer);

  Ref<Camera> UICamera() const { return uiCamera; }
  Ref<UiRect> StickerContainer() const { return stickerContainer; }
  Ref<UiRect> DragContainer() const { return stickerDragContainer; }
  Ref<UiCanvas> GameCanvas() const { return gameCanvas; }
  // The canvas scales itself to its reference size.
  Ref<UiCanvas> Scaler() const { return gameCanvas; }
  Ref<UiRect> UIRect() const { return uiRect; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetBackground();
  void StopClosing();
  void ShowArrow();
  Routine PanelRoutine(Vec2 start, Vec2 target, float duration, Callback<> callback);
  Routine FadeInRoutine();
  Routine FadeOutRoutine(Callback<> onFaded);

  void HandleStickerThrownFromScreen(Ref<Sticker> sticker);
  void HandleStickerTouchBegin(Ref<ITouchable> touchable, PointerEvent pointer);
  void HandleStickerDragBegin(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleStickerDragEnd(Ref<IDraggable> draggable, PointerEvent pointer);
  void HandleStickerTap(Ref<ITappable> tappable, PointerEvent pointer);
  void HandleStickerLongPressBegin(Ref<ILongPressable> pressable, PointerEvent pointer);
  void Unsubscribe(Ref<Sticker> sticker);

  std::vector<Ref<Sticker>> placedStickers;
  Vec3 arrowBaseScale = One;
  int backgroundIndex = 0;
  Ref<IStickerHoover> stickerHoover;
  bool isMinimized = false;
  bool isClosing = false;  // the fade is the one out
  RoutineHandle transition, fade;
};

}  // namespace KanvoVesko::Stickers
