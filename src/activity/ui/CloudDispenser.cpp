/*
 * Makes items from a cloud on the screen and hands them the finger that asked for them. A click or
 * drag on an enabled cloud creates the element, and HandOver then announces it, plays the sound
 * and passes the touch on. Enabling and disabling change the state at once, while the look follows
 * in a short fade.
 */
#include "activity/ui/CloudDispenser.h"

#include "engine/audio/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/Utils.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko::Effects {

void CloudDispenserUIElement::OnCreate() {
  image = Get<UiImage>();
  mainCam = Camera::Main();
}

void CloudDispenserUIElement::SwitchUI(bool enabled) {
  constexpr float DisabledAlpha = 0.55f;
  // Stores the new state and compares the old one, so a repeated call does not restart the fade.
  if (std::exchange(isUIEnabled, enabled) == enabled) return;
  const float alpha = enabled ? 1 : DisabledAlpha;
  fadeRoutine.Stop();
  // An inactive node takes its alpha at once, without a routine. The image is looked up because
  // the field is filled only in OnCreate.
  if (!GetNode()->IsActive()) return Get<UiImage>()->SetAlpha(alpha);
  fadeRoutine = StartRoutine(FadeRoutine(alpha));
}

Routine CloudDispenserUIElement::FadeRoutine(float targetAlpha) {
  constexpr float Seconds = 0.3f;
  // Each step goes on from the present alpha, so an interrupted fade does not jump, and t = 1
  // lands on the target.
  co_await Utils::DoActionForDuration(
      Seconds, {this, [=, this](float t) { image->SetAlpha(Lerp(image->Alpha(), targetAlpha, t)); }});
}

void CloudDispenserUIElement::HandleTimeout() {
  Tweens::PunchRotation(GetNode(), Forward * 35, 0.6f, {.vibrato = 8, .elasticity = 0.8f});
}

// Does not ask whether the cloud is enabled, and has no finger to hand over.
Ref<Node> CloudDispenserUIElement::ForceSpawnElement(Vec3 spawnPosition) {
  const Ref<Node> element = CreateNewElement(spawnPosition);
  InitializeItem(element);
  Sounds::Play(spawnBrickSFX);
  return element;
}

void CloudDispenserUIElement::OnPointerClick(PointerEvent pointer) {
  if (isUIEnabled) TransferClick(pointer, CreateNewElement(ToVec3(pointer->position)));
}

void CloudDispenserUIElement::DragOut(PointerEvent pointer) {
  if (isUIEnabled) TransferDrag(pointer, CreateNewElement(ToVec3(pointer->position)));
}

void CloudDispenserUIElement::HandOver(PointerEvent pointer, Ref<Node> element) {
  const Ref<TouchInput> input = element ? element->Get<TouchInput>() : nullptr;
  // Without an element that takes touches there is no event and no sound. The base class creates
  // none.
  if (!input) return;
  InitializeItem(element);
  Sounds::Play(spawnBrickSFX);
  const bool isLifted = !pointer->dragging;
  input->TransferTouch(pointer, {}, element, mainCam);
  if (!isLifted) return;
  // A click comes after the finger has left: nothing more will arrive to end the drag.
  pointer->dragging = true;
  input->CancelTouch(true);
  // Puts the flag back, so whoever sees this pointer next still finds a click.
  pointer->dragging = false;
}

void CloudDispenserUIElement::PlaySpawnAnimation() {
  constexpr float Seconds = 0.325f, StartSize = 0.2f, Swell = 0.5f;
  const auto swell = [this](float t) {
    // Measured against the scale that OnStart stored, so repeated spawns do not add up.
    GetNode()->SetLocalScale(baseImageScale * Lerp(StartSize, 1, t) + One * Utils::Sin(t, 1, Swell));
  };
  spawnRoutine.Stop();
  spawnRoutine = StartRoutine(Utils::DoActionForDuration(Seconds, {this, swell}));
}

}  // namespace KanvoVesko::Effects
