#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "input/touch/TouchInput.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko::TeaParty {

// Says when one other node comes near, and when it goes away again. It needs no colliders.
class TeaPartyAreaTrigger : public Component {
 public:
  Ref<Node> otherTransform;
  float radius = 5;
  bool invokeExitEventOnDisable = false;
  Event<> onOtherTransformEnter, onOtherTransformExit;

  Ref<Node> OtherTransform() const { return otherTransform; }
  void SetOtherTransform(Ref<Node> value) { otherTransform = value; }
  void SetRadius(float value) { radius = value; }
  void OverrideTriggerEnteredState(bool value) { triggerEntered = value; }

 protected:
  void OnFixedTick() override;
  void OnDisable() override;

 private:
  bool triggerEntered = false;
};

// Offers logical pegs to every butterfly, to land on or to be put on.
class TeaPartyButterflySnapTarget : public Component {
 public:
  using List = std::vector<Ref<TeaPartyButterflySnapTarget>>;

  std::vector<Ref<Peg>> snapPegs;

  static const List& AllTargets() { return allTargets; }
  static void SetAllTargets(List targets) { allTargets = std::move(targets); }
  static void ForAllTargets(const std::function<void(Ref<TeaPartyButterflySnapTarget>)>& action);
  static Ref<TeaPartyButterflySnapTarget> GetNearest(
      Vec3 position, const std::function<bool(Ref<TeaPartyButterflySnapTarget>)>& condition = {});

  const std::vector<Ref<Peg>>& SnapPegs() const { return snapPegs; }
  std::vector<Ref<Peg>> FreePegs() const;

 protected:
  void OnCreate() override { allTargets.push_back(this); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline List allTargets;
};

// Flutters from one snap target to another, resting on each. Its node is a draggable brick, which lands on its first
// hole, with an Animator and a TeaPartyAreaTrigger.
class TeaPartyButterfly : public Component {
 public:
  static const std::vector<Ref<TeaPartyButterfly>>& AllButterflies() { return allButterflies; }
  static void ForAllButterflies(const std::function<void(Ref<TeaPartyButterfly>)>& action);

  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }
  Ref<TouchInput> GetTouchInput() const { return Get<TouchInput>(); }
  Ref<TeaPartyAreaTrigger> GetAreaTrigger() const { return Get<TeaPartyAreaTrigger>(); }

  // It stays where it is when every target is close by, disabled or full.
  void FlyToNextSpot();

 protected:
  void OnCreate() override;
  void OnEnable() override { FlyToNextSpot(); }
  void OnStart() override;
  void OnDestroy() override { RemoveFirst(allButterflies, this); }

 private:
  void HandleDragBegin();
  void HandleDragEnd();
  Routine FlightRoutine(Ref<Peg> peg);
  void RestIfSeated(float seconds);

  static inline std::vector<Ref<TeaPartyButterfly>> allButterflies;

  Ref<Animator> animator;
  int aiRoutineID = 0;  // of the newest flight, rest or drag
};

}  // namespace KanvoVesko::TeaParty
