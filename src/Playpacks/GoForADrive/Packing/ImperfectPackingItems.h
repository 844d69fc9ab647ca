#pragma once

#include "activity/props/TappableWindowOrDoor.h"
#include "figures/KanvoZorbinTokkel.h"
#include "figures/accessories/HoldableBrick.h"

// What the packing activity is played with: the luggage and its sets, the two figures, the house and the levels.
namespace KanvoVesko::GoForADrive {

using Effects::TappableWindowOrDoor;
using Tokkels::Accessories::HoldableBrick;

// A piece of luggage. The car counts only these, and only these answer taps and are thrown.
class ImperfectPackingPackingItem : public HoldableBrick {
 public:
  Ref<BaseDraggableBrick> brick;  // this item's own brick, found when it starts

  // Flies there with its body held still, and is physical again at the end unless it is held or seated.
  void ThrowToTargetFirst(Vec3 targetPosition, float duration, Callback<> doOnComplete);
  // Untouchable for the flight. Figures standing on its stack jump off first. `doAlways` runs however the flight ends.
  void ThrowToLocation(Vec3 targetPosition, float duration, Callback<> doAlways, Callback<> doOnComplete);
  // Knocked off whatever it is on, for good: it tumbles away under the impulse and cannot be touched again.
  void ReleaseTheTrebuchet(Vec3 direction);
  bool IsFlying() const { return flight.IsActive(); }

 protected:
  void OnStart() override;

 private:
  TweenHandle flight;
};

// Templates of one set, bottom first. They come out as one stack.
struct ImperfectPackingBrickSet {
  std::vector<Template<BaseDraggableBrick>> Bricks;
};

class ImperfectPackingBrickSpawner : public Component {
 public:
  std::vector<ImperfectPackingBrickSet> brickSets;
  Ref<Node> spawnParent;  // the activity's root, so that new items belong to its scene

  int BrickSetCount() const { return static_cast<int>(brickSets.size()); }
  void ShuffleBrickSets();
  // At this node, bottom first, each seated on the one before.
  std::vector<Ref<BaseDraggableBrick>> SpawnBricks(int setIndex);
};

// Levels of waves of three items each.
class ImperfectPackingDifficultyManager : public Component {
 public:
  static constexpr int HighDifficultyLoopIndex = 4;  // where the levels go on from after the last
  static constexpr int BricksPerWave = 3;

  std::vector<int> difficultyLevels{1, 2, 2, 2, 3, 3, 3, 4};  // waves of each level
  int currentDifficultyIndex = 0;
  int currentWave = 1;

  // Items on the car that finish the current wave, counting those of the waves before.
  int CurrentWaveBricksCount() const { return currentWave * BricksPerWave; }
  bool IsCurrentDifficultyCleared() const { return currentWave >= difficultyLevels.at(currentDifficultyIndex); }

  void StartCurrentDifficultyLevel() { currentWave = 1; }
  void StartIncreasedDifficultyLevel();
  void IncreaseWave() { ++currentWave; }
};

// One of the two figures: it carries a set out of the house, hands over what it holds, and jumps off a tilting seat.
class ImperfectPackingTokkel : public Tokkels::KanvoZorbinTokkel {
 public:
  static constexpr float SeatTiltDot = 0.95f;  // about 18 degrees off upright

  Ref<Node> jumpLandSpot;
  bool IsRestockingBricks = false;  // fetching a set

  // Neither fetching nor standing on anything.
  bool CanFreakOut() const { return !IsRestockingBricks && !GetBrickConnectivity()->HasHoleConnections(); }
  const std::vector<Ref<BaseDraggableBrick>>& CarriedBricks() const { return carriedBricks; }

  void DropHeldItems(bool triggerEvents);
  // The first item goes into both hands, and the rest rest on it. False, giving up the fetch, when the hands are busy.
  bool AssignHeldItems(std::vector<Ref<BaseDraggableBrick>> items);
  bool TryAssignPickedUpItem(Ref<BaseDraggableBrick> item);
  // Lets the set go, one by one from the bottom, up to any that a finger holds.
  BrickList ReleaseHeldItems();
  // Takes everything out of the hands.
  BrickList RetrieveHeldItems();
  void JumpOff();
  void NegativeReaction();
  void AttractAttention();

  void HandleTap(PointerEvent pointer) override;

 protected:
  void OnFixedTick() override;

 private:
  Routine AssignPickUpItemRoutine(Ref<BaseDraggableBrick> item);
  void HandleCarriedBrickDisconnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other);
  // Stops listening to what it was fetching, and is no longer fetching.
  void ForgetCarriedBricks();
  void StopCarrying(Ref<BaseDraggableBrick> brick);

  std::vector<Ref<BaseDraggableBrick>> carriedBricks;
  AnimatorId negativeReaction{"Negative"}, attractAttention{"AttractAttention"};
};

// The house's front: a figure at each of two windows, who swap places once both windows have been shut.
class ImperfectPackingHouse : public Component {
 public:
  Ref<TappableWindowOrDoor> firstWindow, secondWindow;
  // Each holds a figure, which turns to the child as its window opens if it is a KanvoZorbinTokkel.
  Ref<Node> firstWindowTokkelHolder, secondWindowTokkelHolder;
  bool shouldSwapTokkels = false;

  void AddTapHandlers();
  void RemoveTapHandlers();
  void Cheer();

 private:
  void HandleWindowOpened(Ref<TappableWindowOrDoor> window);
  void HandleWindowClosed(Ref<TappableWindowOrDoor> window);
};

// Only the activity opens and shuts it.
class ImperfectPackingHouseDoor : public TappableWindowOrDoor {
 public:
  void HandleTap(PointerEvent) override {}
};

}  // namespace KanvoVesko::GoForADrive
