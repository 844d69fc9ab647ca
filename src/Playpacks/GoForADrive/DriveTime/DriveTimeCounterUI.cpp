/*
 * Shows how many slots of the overtaking row are in play and filled, and animates each change. The
 * controller switches slots on and off and counts the icons in flight; an icon that lands comes
 * through Reveal, which fills a slot unless a voided fill uses up that landing. Each slot runs its
 * pop and its fall as separate routines, restarted rather than stacked.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCounterUI.h"

#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {

void DriveTimeCounterUIElement::EnableUI() {
  IsActive = true;
  GetNode()->SetActive(true);
  empty->GetNode()->SetActive(true);
  filled->GetNode()->SetActive(false);
}

void DriveTimeCounterUIElement::DisableUI() {
  CounterUIElement::Hide();
  IsActive = false;
  scaleUp.Stop();
  empty->GetNode()->SetActive(false);
  filled->GetNode()->SetActive(false);
  GetNode()->SetActive(false);
}

// Puts back the pose and opacity that a fall changed, so a slot refilled halfway through its drop
// shows upright and opaque.
void DriveTimeCounterUIElement::Reveal() {
  CounterUIElement::Reveal();
  fall.Stop();
  const Ref<Node> picture = filled->GetNode();
  picture->SetLocalPosition(Zero);
  picture->SetLocalRotation(Identity);
  filled->color.a = 1;
}

void DriveTimeCounterUIElement::ScaleUp() {
  scaleUp.Stop();
  scaleUp = StartRoutine(ScaleUpRoutine());
}

void DriveTimeCounterUIElement::Fall() {
  empty->GetNode()->SetActive(true);
  filled->GetNode()->SetActive(true);
  fall.Stop();
  fall = StartRoutine(FallRoutine());
}

Routine DriveTimeCounterUIElement::ScaleUpRoutine() {
  const auto grow = [this](float t) {
    const float e = Easing::Back::Out(t);
    empty->GetNode()->SetLocalScale(One * e + One * Utils::Sin(e, 1, 0.3f));
  };
  co_await Utils::DoActionForDuration(0.6f, {this, grow});
  empty->GetNode()->SetLocalScale(One);
}

Routine DriveTimeCounterUIElement::FallRoutine() {
  constexpr float Drop = 75, Hop = 60, Tilt = -12;
  const auto drop = [this](float t) {
    const float c = Clamp01(t);
    const Ref<Node> picture = filled->GetNode();
    picture->SetLocalPosition(Down * Drop * c + Up * Utils::Sin(t, 1, Hop));
    picture->SetLocalRotation(Euler(0, 0, Tilt * c));
    filled->color.a = 1 - t;
  };
  co_await Utils::DoActionForDuration(0.8f, {this, drop});
  empty->GetNode()->SetActive(true);
  filled->GetNode()->SetActive(false);
}

void DriveTimeCounterUIController::EnableCounterUI(int amount) {
  for (int i = 0; i < std::min(amount, CountOf(counterUI)); ++i) Slot(i)->EnableUI();
}

void DriveTimeCounterUIController::DisableCounterUI(int amount) {
  // Counts down from the end: with 6 slots and an amount of 2 it switches off 5 and 4. An amount
  // beyond the row stops at slot 0.
  for (int i = CountOf(counterUI) - 1; i >= std::max(0, CountOf(counterUI) - amount); --i) Slot(i)->DisableUI();
}

void DriveTimeCounterUIController::ScaleUpCounterUI(int index) {
  if (index < 0 || index >= CountOf(counterUI)) return;
  Slot(index)->EnableUI();
  Slot(index)->ScaleUp();
}

void DriveTimeCounterUIController::OnTick() {
  if (!row) return;
  const float room = GetNode()->Parent()->Get<UiRect>()->Width() - 2 * clearance, wanted = row->PreferredWidth();
  // A row wanting 800 in a room of 600 is scaled to 0.75, and one wanting 400 stays at 1. The
  // floor of 1 under the width avoids dividing by zero for an empty row.
  row->GetNode()->SetLocalScale(One * std::min(1.f, room / std::max(wanted, 1.f)));
}

void DriveTimeCounterUIController::SpawnCollectableUI(Ref<Node> spawnWorldPosition, Callback<> callback) {
  if (!useTransitionCounter || !transitionTemplate) return;
  ++iconsInFlight;
  CounterUIController::SpawnCollectableUI(spawnWorldPosition, {this, [this, callback] {
                                                                 --iconsInFlight;
                                                                 callback();
                                                               }});
}

bool DriveTimeCounterUIController::VoidPendingFill() {
  // With two icons in flight and one already voided, one more can be voided, then the answer is
  // false.
  if (PendingFills() <= 0) return false;
  ++voidedFills;
  return true;
}

void DriveTimeCounterUIController::Reveal() {
  if (voidedFills > 0) return void(--voidedFills);
  CounterUIController::Reveal();
}

}  // namespace KanvoVesko::GoForADrive
