/*
 * Runs the sticker book from opening to closing. Opening clears the page and slides the panel in,
 * with a fade-in when a picture is chosen; closing slides it out under a fade that ends by
 * switching the node off. One routine handle holds the slide and one the fade, and a new run stops
 * the old one, so whatever the old one would have done at its end must be done elsewhere. Stickers
 * are subscribed when added and leave through RemoveSticker, whether thrown or cleared. Clear-all
 * hands the list to a strategy component, which reports back through a callback.
 */
#include "sidegames/stickers/StickerGame.h"

#include <numbers>

#include "engine/audio/Sounds.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerStrip.h"

namespace KanvoVesko::Stickers {
namespace {

constexpr float RevealSeconds = 1.05f, MinimizeSeconds = 0.65f, HideSeconds = 0.35f;
constexpr float FadeInSeconds = 0.75f, FadeOutSeconds = 0.25f;
constexpr float PanelDip = 100;  // canvas units below the straight way, half-way

}  // namespace

// ---- Clear-all

void SuckingStickerHoover::HooverStickers(const std::vector<Ref<Sticker>>& placedStickers,
                                          std::function<void(Ref<Sticker>)> onStickersRemoved) {
  // A copy: each removal edits the list.
  std::vector<Ref<Sticker>> stickers(placedStickers.rbegin(), placedStickers.rend());
  // All are marked and locked up front, so none can be dragged or tapped while it waits its turn.
  for (Ref<Sticker> sticker : stickers) {
    if (!sticker) continue;
    sticker->SetBeingHoovered(true);
    sticker->Disable();
  }
  // Stopping an earlier run loses nothing: it removes stickers only after its last wait, so they
  // are still in the game's list and in the new copy.
  hoovering.Stop();
  hoovering = StartRoutine(HooverRoutine(std::move(stickers), std::move(onStickersRemoved)));
}

Routine SuckingStickerHoover::HooverRoutine(std::vector<Ref<Sticker>> stickers,
                                            std::function<void(Ref<Sticker>)> onStickersRemoved) {
  for (Ref<Sticker> sticker : stickers) {
    // A sticker may have been destroyed during a wait, as when the book is opened anew.
    if (!sticker) continue;
    const Ref<Node> node = sticker->GetNode();
    // Ends a running wobble, which would work against the shrinking and spinning.
    Tweens::Kill(node);
    Tweens::Scale(node, Zero, secondsEach).SetEase(Ease::InBack);
    Tweens::SpinLocal(node, node->LocalEulerAngles() + Forward * 360, secondsEach);
    if (mouth) Tweens::Move(node, mouth->Position(), secondsEach).SetEase(Ease::InCubic);
    // Shorter than one flight, so they overlap: at 0.06 and 0.35 seconds up to six are moving at
    // once.
    co_await WaitForSeconds(gap);
  }
  // Gives the last sticker time to arrive before they are all removed together.
  co_await WaitForSeconds(secondsEach);
  for (Ref<Sticker> sticker : stickers) {
    if (sticker) onStickersRemoved(sticker);
  }
}

// ---- The game

void StickerGame::OnCreate() {
  stickerHoover = stickerHooverObject ? stickerHooverObject.As<IStickerHoover>() : nullptr;
  if (!stickerHoover) throw Error(fmt::format("\"{}\" has no clear-all strategy", GetNode()->Path()));
  hooverButton->onClick.Wire(this, &StickerGame::HooverStickers);
  toggleButton->onClick.Wire(this, &StickerGame::Toggle);
  // The size as built; ShowArrow derives both directions from it.
  arrowBaseScale = arrowImage->GetNode()->LocalScale();
  // Reveal slides from wherever the panel stands, so the first opening needs it placed here.
  dispenserGroup->SetAnchoredPosition(hiddenPanelPosition);
  // With fewer than two pictures there is nothing to change to, and CycleBG would divide by zero
  // for an empty list.
  if (backgrounds.size() < 2) {
    swapBGButton->GetNode()->SetActive(false);
  } else {
    swapBGButton->onClick.Wire(this, &StickerGame::CycleBG);
  }
}

void StickerGame::OnDestroy() {
  if (hooverButton) hooverButton->onClick.RemoveAllOf(this);
  if (swapBGButton) swapBGButton->onClick.RemoveAllOf(this);
}

// The index must lie within the backgrounds: SetBackground looks it up with at, which throws
// otherwise.
void StickerGame::InitGame(int bgIndex) {
  RemoveAllStickers();
  StopClosing();
  backgroundIndex = bgIndex;
  GetNode()->SetActive(true);
  SetBackground();
  Reveal(false);
}

// Leaves the picture, its colour and its index as they are.
void StickerGame::InitGameNoBackground() {
  RemoveAllStickers();
  StopClosing();
  GetNode()->SetActive(true);
  Reveal(false);
}

// Opening again while it closes keeps it open.
void StickerGame::StopClosing() {
  // Only a fade-out is stopped, and with it the callback that would switch the node off; a fade-in
  // runs on.
  if (std::exchange(isClosing, false)) fade.Stop();
}

void StickerGame::DeinitGame() {
  Hide(false);
  // A fade-in cut short would leave the swap button locked.
  if (fade.IsRunning() && !isClosing) swapBGButton->SetInteractable(true);
  fade.Stop();
  isClosing = true;
  // The fade is over before the panel is up, and switching off ends its way there: it is put where it rests.
  fade = StartRoutine(FadeOutRoutine({this, [this] {
                                        isClosing = false;
                                        transition.Stop();
                                        // The fade takes 0.25 seconds and the slide 0.35, so the
                                        // panel is still short of its place. The next Reveal
                                        // starts from here.
                                        dispenserGroup->SetAnchoredPosition(hiddenPanelPosition);
                                        GetNode()->SetActive(false);
                                      }}));
}

// Add a sticker once: duplicates aren't looked for. What is subscribed here has to be undone in
// Unsubscribe.
void StickerGame::AddSticker(Ref<Sticker> sticker) {
  sticker->onThrownFromScreen.Add(this, &StickerGame::HandleStickerThrownFromScreen);
  sticker->onTouchBegin.Add(this, &StickerGame::HandleStickerTouchBegin);
  sticker->onDragBegin.Add(this, &StickerGame::HandleStickerDragBegin);
  sticker->onDragEnd.Add(this, &StickerGame::HandleStickerDragEnd);
  sticker->onTap.Add(this, &StickerGame::HandleStickerTap);
  sticker->onLongPressBegin.Add(this, &StickerGame::HandleStickerLongPressBegin);
  placedStickers.push_back(sticker);
  hooverButton->SetInteractable(true);
}

void StickerGame::Unsubscribe(Ref<Sticker> sticker) {
  sticker->onThrownFromScreen.RemoveAllOf(this);
  sticker->onTouchBegin.RemoveAllOf(this);
  sticker->onDragBegin.RemoveAllOf(this);
  sticker->onDragEnd.RemoveAllOf(this);
  sticker->onTap.RemoveAllOf(this);
  sticker->onLongPressBegin.RemoveAllOf(this);
}

void StickerGame::RemoveSticker(Ref<Sticker> sticker) {
  std::erase(placedStickers, sticker);
  // Drops references to stickers that are gone, so that the test below can call into each one
  // left.
  std::erase_if(placedStickers, [](Ref<Sticker> placed) { return !placed; });
  // Stickers already on their way out don't count: while three are being cleared, the button stays
  // off until another is added.
  hooverButton->SetInteractable(std::ranges::any_of(
      placedStickers, [](Ref<Sticker> placed) { return !placed->IsBeingHoovered() && !placed->IsBeingThrown(); }));
  // An empty sticker still gets the list tidied and the button updated.
  if (!sticker) return;
  Unsubscribe(sticker);
  Destroy(sticker->GetNode());
}

void StickerGame::RemoveAllStickers() {
  for (Ref<Sticker> sticker : placedStickers) {
    if (!sticker) continue;
    Unsubscribe(sticker);
    Destroy(sticker->GetNode());
  }
  placedStickers.clear();
  hooverButton->SetInteractable(false);
}

bool StickerGame::AnyStickersIsDragging() const {
  return std::ranges::any_of(placedStickers, [](Ref<Sticker> sticker) { return sticker && sticker->IsDragging(); });
}

void StickerGame::HooverStickers() {
  // Raised while the list is still whole, so listeners can see what is about to go.
  onStickersHoovered.Invoke();
  hooverButton->SetInteractable(false);
  Sounds::Play(clearAllStickersSFX);
  // The strategy may call back later, so the callback holds a reference it can test instead of a
  // bare pointer to the game.
  stickerHoover->HooverStickers(placedStickers, [game = Ref<StickerGame>(this)](Ref<Sticker> sticker) {
    if (game) game->RemoveSticker(sticker);
  });
}

// ---- The background

void StickerGame::SetBackground() {
  backgroundImage->sprite = backgrounds.at(static_cast<std::size_t>(backgroundIndex));
  scrollView->ResetScroll();
  fade.Stop();
  fade = StartRoutine(FadeInRoutine());
}

Routine StickerGame::FadeInRoutine() {
  // Locked until the fade ends. A run that is stopped skips the unlocking, which is why DeinitGame
  // does it and a new fade-in starts by locking again.
  swapBGButton->SetInteractable(false);
  co_await Utils::DoActionForDuration(FadeInSeconds, {this, [this](float p) {
                                                        // This easing overshoots 1 before it settles; the
                                                        // clamp keeps the colour at full white meanwhile.
                                                        const float e = Clamp01(Easing::Back::Out(p));
                                                        backgroundImage->color = Lerp(transparent, Color::White, e);
                                                      }});
  swapBGButton->SetInteractable(true);
}

Routine StickerGame::FadeOutRoutine(Callback<> onFaded) {
  // Starts from the present colour, so closing during a fade-in makes no jump.
  const Color start = backgroundImage->color;
  co_await Utils::DoActionForDuration(FadeOutSeconds, {this, [this, start](float p) {
                                                         // This easing first dips below 0, so the clamp holds
                                                         // the picture unchanged for a moment before it
                                                         // fades.
                                                         const float e = Clamp01(Easing::Back::In(p));
                                                         backgroundImage->color = Lerp(start, transparent, e);
                                                         // The whole canvas group fades along; Reveal puts
                                                         // its alpha back to 1.
                                                         canvasGroup->alpha = 1 - e;
                                                       }});
  onFaded();
}

void StickerGame::CycleBG() {
  // Wraps round: with three pictures, 2 is followed by 0.
  backgroundIndex = (backgroundIndex + 1) % static_cast<int>(backgrounds.size());
  onBackgroundCycled.Invoke(backgroundIndex);
  SetBackground();
}

// ---- The panel

void StickerGame::ShowArrow() {
  const Ref<Node> arrow = arrowImage->GetNode();
  const Vec3 scale = arrow->LocalScale();
  // The sign is put on the stored height, not the present one, so repeated calls don't turn the
  // arrow back.
  arrow->SetLocalScale({scale.x, isMinimized ? arrowBaseScale.y : -arrowBaseScale.y, scale.z});
}

void StickerGame::HandleTransition(Vec2 start, Vec2 target, float duration, Callback<> callback) {
  // A slide that is cut short never runs its callback.
  transition.Stop();
  transition = StartRoutine(PanelRoutine(start, target, duration, std::move(callback)));
}

Routine StickerGame::PanelRoutine(Vec2 start, Vec2 target, float duration, Callback<> callback) {
  ShowArrow();
  co_await Utils::DoActionForDuration(
      duration, {this, [this, start, target](float p) {
                   const float e = Easing::Quadratic::Out(p);
                   // The dip is zero at both ends, so the panel lands exactly on its target. From
                   // 400 to 0 at half time, e is 0.75: the straight way gives 100, the dip about
                   // -71, and the panel stands at about 29.
                   const Vec2 dip{0, -PanelDip * std::sin(std::numbers::pi_v<float> * e)};
                   dispenserGroup->SetAnchoredPosition(start + (target - start) * Clamp01(e) + dip);
                 }});
  if (callback) callback();
}

void StickerGame::Reveal(bool minimized) {
  canvasGroup->alpha = 1;
  // Set before the slide starts, since its routine points the arrow by this flag. The panel goes
  // to the open position whatever the value.
  isMinimized = minimized;
  HandleTransition(dispenserGroup->AnchoredPosition(), revealPosition, RevealSeconds, {});
  Sounds::Play(transitionOpenSFX);
}

void StickerGame::Hide(bool minimized) {
  isMinimized = minimized;
  if (minimized) {
    // Starting from the present position lets a slide be turned round midway without a jump.
    HandleTransition(dispenserGroup->AnchoredPosition(), minimizedPostion, MinimizeSeconds, {});
  } else {
    HandleTransition(dispenserGroup->AnchoredPosition(), hiddenPanelPosition, HideSeconds, {});
  }
}

void StickerGame::Toggle() {
  Sounds::Play(toggleClickSFX);
  // Gives the state before the click: an open panel returns false and is folded away, a folded one
  // is revealed.
  const bool wasMinimized = std::exchange(isMinimized, !isMinimized);
  if (wasMinimized) {
    Reveal(false);
  } else {
    Hide(true);
  }
}

// ---- Idling and the strip

void StickerGame::HandleTimeOut() {
  // A child who is holding a sticker isn't idle, so neither the page nor the strip reacts.
  if (AnyStickersIsDragging()) return;
  const Ref<Sticker> sticker = Wenmoor::GameUtils::IEnumerableExtensions::RandomElement(placedStickers);
  // The pick may be gone or on its way out; then only the strip gets the time-out.
  if (sticker && !sticker->IsBeingThrown() && !sticker->IsBeingHoovered()) sticker->HandleTap(nullptr);
  scrollView->HandleTimeOut();
}

void StickerGame::ForceOutFirstSticker() { scrollView->ForceOutFirstSticker(); }

void StickerGame::HandleUIElementTapped(Ref<StickerUIElement> element) { onUIElementTapped.Invoke(element); }
void StickerGame::HandleUIDragBegin(PointerEvent pointer) { onUIDragBegin.Invoke(pointer); }
void StickerGame::HandleUIDragEnd(PointerEvent pointer) { onUIDragEnd.Invoke(pointer); }

// ---- What the stickers report

void StickerGame::HandleStickerThrownFromScreen(Ref<Sticker> sticker) { RemoveSticker(sticker); }

void StickerGame::HandleStickerTouchBegin(Ref<ITouchable> touchable, PointerEvent pointer) {
  onStickerTouchBegin.Invoke(touchable, pointer);
}

void StickerGame::HandleStickerDragBegin(Ref<IDraggable> draggable, PointerEvent pointer) {
  onStickerDragBegin.Invoke(draggable, pointer);
}

void StickerGame::HandleStickerDragEnd(Ref<IDraggable> draggable, PointerEvent pointer) {
  // Listeners hear this before the sticker returns to the page, and IsBeingThrown is still false
  // even if the release becomes a throw.
  onStickerDragEnd.Invoke(draggable, pointer);
}

// The pointer is left out; it is empty for the wobbles of idling and of a first placement.
void StickerGame::HandleStickerTap(Ref<ITappable> tappable, PointerEvent) { onStickerTap.Invoke(tappable); }

void StickerGame::HandleStickerLongPressBegin(Ref<ILongPressable> pressable, PointerEvent) {
  // Passed on before the flip, so listeners still see the old mirror.
  onStickerLongPressBegin.Invoke(pressable);
}

}  // namespace KanvoVesko::Stickers
