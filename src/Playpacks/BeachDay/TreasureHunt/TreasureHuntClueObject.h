#pragma once

#include "engine/physics/Contacts.h"
#include "figures/Tokkel.h"

namespace Engine {
class ParticleSystem;
}
namespace Wenmoor::Touch {
class TouchInput;
}

namespace KanvoVesko::BeachDay {

// The area round a mound. While the finger that steers the figure is down (`IsDraggingTokkel`), a figure inside is
// watched; when the finger lifts with it still inside, the area reports it. Leaving first cancels that.
class TreasureHuntSpecialProximityDetector : public Component, public ITriggerListener {
 public:
  Event<Ref<Tokkel>> onTokkelDraggedIntoArea;

  bool IsDraggingTokkel() const { return isDraggingTokkel; }
  void SetIsDraggingTokkel(bool value) { isDraggingTokkel = value; }
  Ref<Tokkel> CurrentTokkel() const { return currentTokkel; }
  void ClearCurrentTokkel();

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine CheckDragRoutine();

  Ref<Tokkel> currentTokkel;
  bool isDraggingTokkel = false, isCheckingDrag = false;
  RoutineHandle checking;
};

// The same for a figure that a finger drags and drops inside the area. Nothing listens to it yet.
class TreasureHuntProximityDetector : public Component, public ITriggerListener {
 public:
  Event<Ref<Tokkel>> onTokkelDraggedIntoArea;

  void ClearCurrentTokkel();

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine CheckDragRoutine();

  Ref<Tokkel> currentTokkel;
  bool isCheckingDrag = false;
  RoutineHandle checking;
};

// A heap of sand on the beach with an item on top. It is chosen by a touch on it, or by a steered figure let go in its
// area; dug, it shrinks in three scoops and leaves a hole.
class TreasureHuntClueObject : public Component {
 public:
  static constexpr float FullMoundScale = 3;
  static constexpr float ScoopShrink = 0.8f;
  static constexpr float ScoopSeconds = 0.8f;
  static constexpr int Scoops = 3;
  static constexpr float ShakeSeconds = 0.5f;

  Ref<Node> standingToDigTransform, lookAtDuringDigTransform;
  Ref<Node> clueAssetStartingLocation;  // the item's holder, which shakes
  Ref<TreasureHuntSpecialProximityDetector> treasureHuntProximityDetector;
  Ref<Node> sandMoundObject, sandHoleObject;
  Ref<ParticleSystem> sandParticleSystem;
  Event<Ref<TreasureHuntClueObject>> onTreasureClueClicked;

  int ClueId() const { return clueId; }
  Ref<Node> StandingToDigPosition() const { return standingToDigTransform; }
  Ref<Node> LookAtDuringDigPosition() const { return lookAtDuringDigTransform; }
  Ref<Node> SandMound() const { return sandMoundObject; }
  Ref<Node> ClueAssetLocation() const { return instantiatedClueAsset; }

  void Initialize(int currentClueClueId, Template<Node> treasureClueAsset);
  // Leaves the mound on the beach, flat and deaf.
  void Deactivate();
  void StartDigging();
  void ResetDigging();
  void ShowHole();
  void ShakeClueAsset();

  void HandleTreasureClueObjectTouchBegin();
  void HandleTreasureClueObjectEntered(Ref<Tokkel> figure);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine DiggingRoutine();
  Routine ShakeRoutine();
  void StopListening();

  int clueId = -1;
  Ref<TouchInput> touchInput;
  Ref<Node> instantiatedClueAsset;
  Vec3 originalClueAssetPosition;
  RoutineHandle digging, shaking;
};

// Digs on the spot for 2.7 seconds. Interrupted, it never completes.
class TreasureHuntDiggingAction : public AbstractAction {
 public:
  static constexpr float Seconds = 2.7f;
  static inline const AnimatorId IsDigging{"isDigging"};

  explicit TreasureHuntDiggingAction(bool interruptCurrentAction) : interruptCurrentAction(interruptCurrentAction) {}
  void Perform(Ref<Tokkel> figure, Callback<> onComplete) override;

 private:
  const bool interruptCurrentAction;
};

}  // namespace KanvoVesko::BeachDay
