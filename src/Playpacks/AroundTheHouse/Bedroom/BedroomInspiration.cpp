/*
 * Brings the model's picture to a sign and to an overlay, and keeps a row of slots that fill one
 * at a time. The overlay and the row fade through PanelFade and listen to their buttons from
 * creation to destruction. The row's fill state is a single counter, which picks the next slot and
 * decides when the row is complete, until ResetCount starts it over.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"

#include "activity/ui/ScreenEffects.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/TweenUtilityExtensions.h"

namespace KanvoVesko::AroundTheHouse {

// ---- The sign

void BedroomInspirationSign::SetInspiration(SpritePtr picture) {
  Signal();
  signRenderer->sprite = std::move(picture);
}

void BedroomInspirationSign::Signal() { TweenUtilityExtensions::Wobble(GetNode(), GetNode()->Forward()); }

// ---- The overlay

void BedroomInspirationOverlay::OnCreate() {
  if (closeButton) closeButton->onClick.Add(this, &BedroomInspirationOverlay::HandleCloseButtonClicked);
}

void BedroomInspirationOverlay::OnDestroy() {
  if (closeButton) closeButton->onClick.Remove(this, &BedroomInspirationOverlay::HandleCloseButtonClicked);
}

void BedroomInspirationOverlay::Show() { PanelFade::Show(GetNode(), displayGroup); }

void BedroomInspirationOverlay::Hide() { PanelFade::Hide(GetNode(), displayGroup); }

void BedroomInspirationOverlay::HideImmediately() { PanelFade::HideImmediately(GetNode(), displayGroup); }

void BedroomInspirationOverlay::SetInspiration(SpritePtr picture) { inspirationImage->sprite = std::move(picture); }

// ---- The collectible slots

void BedroomCollectibleUI::OnCreate() {
  if (doneButton) doneButton->onClick.Add(this, &BedroomCollectibleUI::HandleDoneButtonClicked);
}

void BedroomCollectibleUI::OnDestroy() {
  if (doneButton) doneButton->onClick.Remove(this, &BedroomCollectibleUI::HandleDoneButtonClicked);
}

void BedroomCollectibleUI::ResetCount() {
  count = 0;
  for (Ref<UiImage> slot : collectibleImages) {
    // Stops a pop still running from a recent AddItem, which would otherwise go on scaling a slot
    // that is meant to be empty.
    Tweens::Kill(slot->GetNode());
    slot->SetAlpha(0);
  }
}

void BedroomCollectibleUI::EnableUserCompletion(bool enabled) { doneButton->SetInteractable(enabled); }

void BedroomCollectibleUI::Show() { PanelFade::Show(GetNode(), collectibleCanvasGroup); }

void BedroomCollectibleUI::Hide() {
  if (!GetNode()->IsActiveSelf()) return;
  EnableUserCompletion(false);
  PanelFade::Hide(GetNode(), collectibleCanvasGroup);
}

void BedroomCollectibleUI::HideImmediately() {
  EnableUserCompletion(false);
  PanelFade::HideImmediately(GetNode(), collectibleCanvasGroup);
}

void BedroomCollectibleUI::AddItem() {
  // A row without slots counts as complete, 0 >= 0, so the lookup below is not reached with a bad
  // index.
  if (IsComplete()) return;
  const Ref<UiImage> slot = collectibleImages.at(count);
  slot->GetNode()->SetLocalScale(Zero);
  slot->SetAlpha(1);
  Tweens::Scale(slot->GetNode(), 1, PopSeconds).SetEase(Ease::OutElastic, PopAmplitude);
  // Raised before the events, so that listeners read the new count. With three slots, the third
  // call makes it 3 and fires both events, and a fourth returns at the top.
  ++count;
  OnCountChanged.Invoke();
  if (count == MaxCount()) OnMaxCountReached.Invoke();
}

}  // namespace KanvoVesko::AroundTheHouse
