/*
 * Fills a row of counter slots, on request or by an icon that flies from the collectable to its
 * slot. The controller makes the icon and picks its target at launch. The icon pops up over the
 * collectable, flies, removes itself and calls back, and only then does a slot fill and the caller
 * hear of it. So the pointer follows launches, while Next and Previous go by the slots that are
 * filled.
 */
#include "activity/ui/CounterUI.h"

#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void CounterUIElement::SetFilled(bool value) {
  isFilled = value;
  empty->GetNode()->SetActive(!value);
  filled->GetNode()->SetActive(value);
}

void TransitionUIElement::OnCreate() {
  mainCam = Camera::Main();
  canvas = UiCanvas::Of(GetNode());
  // A canvas that already has a camera keeps it.
  if (canvas->space == CanvasSpace::Camera && !canvas->GetCamera()) canvas->SetCamera(mainCam);
  // Hidden until a flight starts and gives it a place.
  collectableCounter->GetNode()->SetActive(false);
}

void TransitionUIElement::SpawnCollectableUI(Ref<Node> spawnWorldPosition, Ref<Node> targetWorldPosition,
                                             Callback<> callback) {
  collectableCounter->GetNode()->SetActive(true);
  transitionRoutine.Stop();
  transitionRoutine = StartRoutine(TransitionRoutine(spawnWorldPosition, targetWorldPosition, callback));
}

void TransitionUIElement::RemoveCollectableUI() {
  transitionRoutine.Stop();
  Destroy(GetNode());
}

void TransitionUIElement::EndTransition() {
  GetNode()->SetActive(false);
  RemoveCollectableUI();
}

Vec2 TransitionUIElement::OnCanvas(Vec2 screenPoint) const {
  // A screen point that does not map onto the canvas counts as (0, 0).
  return canvas->GetRect()->ScreenToLocal(screenPoint).value_or(Vec2{});
}

Routine TransitionUIElement::TransitionRoutine(Ref<Node> spawn, Ref<Node> target, Callback<> callback) {
  constexpr float PopSeconds = 0.6f, Swell = 1.2f, FlightSeconds = 0.75f, Dip = 55;
  const Ref<Node> icon = collectableCounter->GetNode(), pivot = collectableCounterPivot->GetNode();

  Vec2 start;  // stays where the collectable was last seen, should it be destroyed
  // Capturing by reference works because the locals live in the coroutine's frame, which waits for
  // the action to finish.
  const auto pop = [&](float t) {
    if (spawn) start = OnCanvas(XY(mainCam->WorldToScreen(spawn->Position())));
    icon->SetLocalPosition(ToVec3(start));
    pivot->SetLocalScale(targetSpawnScale * t + One * Utils::Sin(t, 1, Swell));
  };
  co_await Utils::DoActionForDuration(PopSeconds, {this, pop});

  // Read once, after the pop: a slot that moves during the flight is not followed. The slot is
  // mapped by the canvas, the collectable by the main camera.
  const Vec2 end = OnCanvas(canvas->WorldToScreen(target->Position()));
  const auto fly = [&](float t) {
    const float eased = Easing::Sinusoidal::InOut(t);
    icon->SetLocalPosition(ToVec3(Lerp(start, end, eased)) + Down * Utils::Sin(eased, 1, Dip));
    pivot->SetLocalScale(Lerp(targetSpawnScale, targetEndScale, eased));
  };
  co_await Utils::DoActionForDuration(FlightSeconds, {this, fly});

  // The icon is hidden before the callback, so it is not seen on top of the slot that fills.
  EndTransition();
  callback();
}

// The first empty slot, or -1 when all are filled or there are none. With two of four filled from
// the left, Next gives 2 and Previous gives 1.
int CounterUIController::Next() const {
  for (int i = 0; i < CountOf(counterUI); ++i) {
    if (!counterUI[i]->IsFilled()) return i;
  }
  return -1;
}

int CounterUIController::Previous() const {
  int i = CountOf(counterUI) - 1;
  while (i >= 0 && !counterUI[i]->IsFilled()) --i;
  return i;
}

void CounterUIController::Reveal() {
  // A full row is left as it is.
  if (Next() >= 0) Reveal(Next());
}

void CounterUIController::Hide() {
  if (Previous() >= 0) Hide(Previous());
}

void CounterUIController::ResetCounters() {
  for (Ref<CounterUIElement> slot : counterUI) slot->Hide();
}

void CounterUIController::SpawnCollectableUI(Ref<Node> spawnWorldPosition, Callback<> callback) {
  // Without the switch or a template nothing happens, and the callback is not called either.
  if (!useTransitionCounter || !transitionTemplate) return;
  const auto icon = transitionTemplate.Instantiate(transitionParent->GetNode());
  icon->GetNode()->SetLocalPosition(Zero);
  icon->GetNode()->SetActive(true);
  const Ref<Node> slot = counterUI.at(pointer)->GetNode();
  // Called at launch, not on landing, since another collectable may set off while this icon is in
  // the air.
  IncreasePointer();
  // On landing, Reveal looks for the first slot empty at that moment, not for the one aimed at.
  icon->SpawnCollectableUI(spawnWorldPosition, slot, {this, [=, this] { Reveal(), callback(); }});
}

void CounterUIController::SetTextCount(int count) {
  // The count is kept even when no text shows it.
  Count = count;
  if (useTextCounter && counterText) counterText->SetText(std::to_string(Count));
}

}  // namespace KanvoVesko::Effects
