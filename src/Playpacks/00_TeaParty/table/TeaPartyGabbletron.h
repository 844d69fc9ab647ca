#pragma once

#include "bricks/connectivity/BrickConnectivity.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "foundation/curves/Noise.h"

namespace Engine {
class Animator;
}

namespace KanvoVesko::TeaParty {

// The talking toy. Switched on, it scurries about for one cycle, squawking, rattling the props near it and jumping off
// whatever it is put on. Its node is a holdable item with a SurfaceDropItem, a NavigationAgent and an Animator.
class TeaPartyGabbletron : public Component {
 public:
  float cycleDuration = 10;
  Ref<Node> shakeEffectTransform;  // what is put on the toy hangs from this
  // Pivots that rest at no offset and no rotation.
  std::vector<Ref<Node>> propShakeTransforms;
  float shakeRadius = 3;
  float propsShakeMultiplier = 0.15f;
  float propsShakeSpeed = 5;
  float squawkDuration = 0.35f;
  Ref<Node> TargetAreaTransform;  // without one it wanders anywhere
  float TargetAreaRadius = 1;

  // Still false during the squawk with which it switches on.
  bool IsOn() const { return isOn; }
  int CyclesCount() const { return cyclesCount; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }
  Ref<TouchInput> GetTouchInput() const { return Get<TouchInput>(); }
  Ref<NavigationAgent> NavAgent() const { return Get<NavigationAgent>(); }
  Ref<NavigationObstacle> NavObstacle() const { return Get<NavigationObstacle>(); }

  void TurnOn();
  void TurnOff();
  void SlipAway(Vec3 target);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void HandleOtherBrickConnected(Ref<BrickConnectivity> toy, Ref<BrickConnectivity> other);
  void HandleConnectedToOther();
  void HandleDragBegin();
  void HandleDragEnd();
  void HandleDroppedOnSurface();
  void CarryOnShaker(Ref<BrickConnectivity> support);

  void StartCycle(float squawkTimer);
  Routine CycleRoutine(float squawkTimer);
  Routine TakeToTheFloorRoutine(int id);
  Vec3 RandomDestination() const;
  bool HasStrayed() const;
  void HaltAfterCycle(int id);
  void WindDown();
  void JumpOff();
  Routine JumpRoutine(Vec3 target);

  void Squawk();
  void SquawkOverMusic();
  void Say(const char* line) const;
  void DisableAgent();
  bool IsLoose() const;
  void ShakeProps();
  void ResetProps();

  Ref<Animator> animator;
  Ref<NavigationAgent> agent;
  Ref<SurfaceDropItem> surfaceDrop;
  std::vector<Noise::D1> noises;
  RoutineHandle cycle;
  bool isOn = false;
  bool isWoundUp = false;  // from TurnOn until the end jingle
  float timeOfLatSquawkClip = 0;
  float cycleTime = 0;
  int cyclesCount = 0;
  int gabbletronCycleRoutineID = 0;  // of the newest switch-on, cycle, jump or switch-off
};

}  // namespace KanvoVesko::TeaParty
