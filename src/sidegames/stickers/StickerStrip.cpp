/*
 * Makes stickers from a scrolling strip of buttons, and decides whether a drag that starts on a
 * button scrolls the strip or pulls a sticker out. The strip hooks into its list's drag events,
 * remembers the button under the finger, and on a pull ends the list's drag and passes the pointer
 * to a new sticker. Taps and pulls both go through CreateNewSticker, which registers the sticker
 * with the game. Buttons and stickers are given their game while dormant, so it is set before they
 * wake.
 */
#include "sidegames/stickers/StickerStrip.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/collections/CoreExtensions.h"
#include "input/lists/MultiEventMultiTouchScrollList.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerGame.h"

namespace KanvoVesko::Stickers {
namespace {

// Degrees from straight down: less pulls a sticker out, between the two scrolls.
constexpr float MinScrollAngle = 45, MaxScrollAngle = 135;
// In normalized scroll units, where 0 and 1 are the ends: a pull begins below -0.5 or above 1.5.
constexpr float MaxOverscroll = 0.5f;
constexpr float WiggleDegrees = 40, WiggleSeconds = 0.65f;
constexpr Tweens::Punch Wiggle{.vibrato = 8, .elasticity = 1};

}  // namespace

// ---- A button

void StickerUIElement::OnCreate() {
  button = Get<UiButton>();
  if (button) button->onClick.Wire(this, &StickerUIElement::HandleButtonClick);
}

Ref<Sticker> StickerUIElement::CreateNewSticker(Ref<Node> parent) {
  const Ref<Sticker> sticker = template_.InstantiateDormant(parent);
  sticker->SetGame(game);
  sticker->GetNode()->Wake();
  game->AddSticker(sticker);
  // Tested before the count goes up: at 0 the first sticker stays as it is, at 1 the second has
  // its x scale negated.
  if (stickerCount % 2 == 1) {
    const Vec3 scale = sticker->GetNode()->LocalScale();
    sticker->GetNode()->SetLocalScale({-scale.x, scale.y, scale.z});
  }
  ++stickerCount;
  return sticker;
}

void StickerUIElement::DragOut(PointerEvent pointer) {
  CreateNewSticker(game->DragContainer()->GetNode())->TransferTouch(pointer);
}

Vec2 StickerUIElement::GenerateRandomPoint() const {
  const Vec2 screen = Screen::Size();
  // On a 1000 by 800 screen with the default offsets, x falls between 170 and 830 and y between
  // 136 and 475.
  return {Random::Range(offsetPercentage * screen.x, screen.x - offsetPercentage * screen.x),
          Random::Range(offsetPercentage * screen.y, screen.y - topOffset)};
}

void StickerUIElement::HandleButtonClick() {
  game->HandleUIElementTapped(this);
  // The point is converted before a sticker is made, so a failed conversion leaves no unplaced
  // sticker behind. The game has heard of the tap by then.
  const std::optional<Vec2> point = game->StickerContainer()->ScreenToLocal(GenerateRandomPoint());
  if (!point) return;
  const Ref<Sticker> sticker = CreateNewSticker(game->StickerContainer()->GetNode());
  sticker->GetNode()->SetLocalPosition(ToVec3(*point));
  sticker->HandlePlacement();
}

void StickerUIElement::Signal(float direction) {
  Tweens::PunchRotation(GetNode(), Forward * (WiggleDegrees * direction), WiggleSeconds, Wiggle);
}

// ---- The strip

void StickerScrollViewController::OnStart() { StartRoutine(ListenRoutine()); }

// The list may be given a little after the strip starts.
Routine StickerScrollViewController::ListenRoutine() {
  while (!scrollRect) co_await NextFrame();
  scrollRect->onBeginDrag.Add(this, &StickerScrollViewController::HandleBeginDrag);
  scrollRect->onDrag.Add(this, &StickerScrollViewController::HandleDrag);
  scrollRect->onEndDrag.Add(this, &StickerScrollViewController::HandleEndDrag);
  UpdateCanvasToScreenRatio();
}

void StickerScrollViewController::UpdateCanvasToScreenRatio() {
  // A reference height of 1080 on a screen 2160 pixels high gives 0.5, so a threshold of 50 canvas
  // units takes 100 pixels of movement.
  canvasToScrennRatio = game->Scaler()->referenceSize.y / Screen::Size().y;
}

void StickerScrollViewController::OnDestroy() {
  // The list may not have been given before the strip goes, and then nothing was hooked up.
  if (!scrollRect) return;
  scrollRect->onBeginDrag.RemoveAllOf(this);
  scrollRect->onDrag.RemoveAllOf(this);
  scrollRect->onEndDrag.RemoveAllOf(this);
}

void StickerScrollViewController::AddAll(std::vector<Template<StickerUIElement>> elements) {
  RemoveAllStickerUIElements();
  for (const Template<StickerUIElement>& element : Wenmoor::Core::CoreExtensions::Shuffle(elements)) {
    const Ref<StickerUIElement> button = element.InstantiateDormant(content);
    button->SetGame(game);
    button->GetNode()->Wake();
  }
}

std::vector<Ref<StickerUIElement>> StickerScrollViewController::Elements() const {
  std::vector<Ref<StickerUIElement>> elements;
  for (Ref<Node> child : content->Children()) {
    if (const auto element = child->Get<StickerUIElement>()) elements.push_back(element);
  }
  return elements;
}

void StickerScrollViewController::RemoveAllStickerUIElements() {
  for (Ref<StickerUIElement> element : Elements()) {
    // Detached at once, so the button is out of Elements() before AddAll puts in new ones.
    element->GetNode()->SetParent(nullptr);
    Destroy(element->GetNode());
  }
}

void StickerScrollViewController::ResetScroll() {
  if (!scrollRect) return;
  scrollRect->SetNormalizedPosition({0, scrollRect->NormalizedPosition().y});
}

void StickerScrollViewController::HandleTimeOut() {
  const std::vector<Ref<StickerUIElement>> elements = Elements();
  // Neighbours tilt opposite ways, as the sign follows the index.
  for (int i = 0; i < CountOf(elements); ++i) elements.at(i)->Signal(i % 2 == 0 ? 1 : -1);
}

void StickerScrollViewController::ForceOutFirstSticker() {
  const std::vector<Ref<Node>> children = content->Children();
  if (children.empty()) return;
  if (const auto element = children.front()->Get<StickerUIElement>(); element && children.front()->Get<UiButton>())
    element->HandleButtonClick();
}

void StickerScrollViewController::HandleBeginDrag(PointerEvent pointer) {
  game->HandleUIDragBegin(pointer);
  const Ref<Node> under = pointer->hit.node;
  // The hit node is expected to be a direct child of the button. Over anything else this is null,
  // and HandleDrag then ignores the whole drag.
  selectedElement = under && under->Parent() ? under->Parent()->Get<StickerUIElement>() : nullptr;
  scrollDragInited = false;
  initInputPos = pointer->position;
  UpdateCanvasToScreenRatio();  // the window may have changed
}

void StickerScrollViewController::HandleDrag(PointerEvent pointer) {
  if (!selectedElement) return;
  if (!scrollDragInited) {
    const Vec2 moved = pointer->position - initInputPos;
    const float angle = moved == Vec2{} ? 0 : Angle(moved, Vec2{0, -1});
    // With a ratio of 1, a move of (60, -20) is 63 long at about 72 degrees, so it scrolls; (20,
    // -60) is at about 18 degrees, so it pulls. An upward move beyond 135 degrees settles nothing,
    // and the next event measures again from the start point.
    if (Magnitude(moved) * canvasToScrennRatio > dragTreshold) {
      if (angle > MinScrollAngle && angle < MaxScrollAngle) {
        scrollDragInited = true;
      } else if (angle < MinScrollAngle) {
        return DragOutSelectedElement(pointer);
      }
    }
  }
  // Kept one pixel inside the screen, so a finger at the very edge does not count as having left a
  // strip that reaches it.
  const Vec2 clamped = glm::clamp(pointer->position, Vec2(1), Screen::Size() - 1.f);
  const float progress = scrollRect->NormalizedPosition().x;
  // Also tested once scrolling has been settled, so a scroll can still turn into a pull.
  if (!parentRect->ContainsScreenPoint(clamped) || progress < -MaxOverscroll || progress > 1 + MaxOverscroll)
    DragOutSelectedElement(pointer);
}

void StickerScrollViewController::HandleEndDrag(PointerEvent pointer) { game->HandleUIDragEnd(pointer); }

void StickerScrollViewController::DragOutSelectedElement(PointerEvent pointer) {
  // Needs a selected button, which HandleDrag checks. Clearing it first makes later events of this
  // drag return early, so one drag pulls out one sticker at most.
  const Ref<StickerUIElement> element = std::exchange(selectedElement, nullptr);
  element->DragOut(pointer);
  // Otherwise the strip could glide on with the speed of the drag that has just been taken from
  // it.
  scrollRect->velocity = {};
  scrollRect->OnEndDrag(pointer);
}

}  // namespace KanvoVesko::Stickers
