#pragma once

#include "activity/ui/CounterUI.h"

namespace KanvoVesko::GoForADrive {

// A slot of the overtaking counter, which can be switched off (and then leaves its row), pop in, and let its filled
// picture fall away.
class DriveTimeCounterUIElement : public Effects::CounterUIElement {
 public:
  void EnableUI();
  void DisableUI();
  void ScaleUp();
  // Call after Hide: the filled picture hops, drops and fades, then the slot shows empty.
  void Fall();
  void Reveal() override;

 private:
  Routine ScaleUpRoutine();
  Routine FallRoutine();

  RoutineHandle scaleUp, fall;
};

// The row of slots that the traffic waves fill. Every slot of `counterUI` is a DriveTimeCounterUIElement. The slots in
// play stand in the middle of `row`, which shrinks where they would reach into `clearance` at either side of the
// screen, kept for the buttons in its corners.
class DriveTimeCounterUIController : public Effects::CounterUIController {
 public:
  Ref<UiRow> row;
  float clearance = 0;

  // Slots 0 to amount - 1.
  void EnableCounterUI(int amount);
  // The last `amount` slots.
  void DisableCounterUI(int amount);
  void ScaleUpCounterUI(int index);

  // An icon fills the first empty slot when it lands, unless its fill has been voided meanwhile.
  void SpawnCollectableUI(Ref<Node> spawnWorldPosition, Callback<> callback = {});
  // False when no icon is on its way.
  bool VoidPendingFill();
  int PendingFills() const { return iconsInFlight - voidedFills; }

  Ref<DriveTimeCounterUIElement> Slot(int index) const { return counterUI.at(index).As<DriveTimeCounterUIElement>(); }

  // Where an icon lands.
  void Reveal() override;
  using CounterUIController::Reveal;

 protected:
  void OnTick() override;

 private:
  int iconsInFlight = 0, voidedFills = 0;
};

}  // namespace KanvoVesko::GoForADrive
