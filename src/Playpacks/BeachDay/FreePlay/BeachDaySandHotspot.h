#pragma once

#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "figures/actions/Gestures.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace KanvoVesko::BeachDay {

// Hot sand: a figure that stands on the patch jumps with a start and runs off to a random point around it, again every
// `FleeInterval`, until it has left; then it turns to the camera. A figure that walks on is left until it stops.
class BeachDaySandHotspot : public Component {
 public:
  static constexpr float FleeInterval = 1.25f;
  static constexpr float FleeRadius = 2.5f;
  // A figure walking faster than this is waited for.
  static constexpr float StillWalkSpeed = 0.1f;

  void HandleEnter(Ref<Tokkel> figure);
  void HandleExit(Ref<Tokkel> figure);
  bool IsOccupant(Ref<Tokkel> figure) const { return Contains(occupants, figure); }
  const std::vector<Ref<Tokkel>>& Occupants() const { return occupants; }

  // Checks now and then once a frame; the first time the condition holds, the action runs and the routine ends.
  struct TimingUtils {
    static Routine DoWhen(std::function<bool()> condition, Callback<> action);
  };

 protected:
  void OnCreate() override;

 private:
  struct Pending {
    Ref<Tokkel> figure;
    RoutineHandle routine;
  };

  void Flee(Ref<Tokkel> figure);
  void RunOff(Ref<Tokkel> figure);
  void StopFleeCoroutine(Ref<Tokkel> figure);
  static void StopPending(std::vector<Pending>& pending, Ref<Tokkel> figure);

  std::vector<Ref<Tokkel>> occupants;
  std::vector<Pending> fleeCoroutines;
  // Each figure's own wait, so that one leaving never cancels another's.
  std::vector<Pending> waitUntilNotWalkingCoroutines;
  MainCameraRef mainCamera;
};

// On the patch's trigger volume: turns colliders of figures into figures coming and going. A collider that is switched
// off or destroyed inside counts as leaving at the end of that step.
class BeachDaySandHotSpotTrigger : public Component, public ITriggerListener {
 public:
  // How far above a collider its figure may be. A figure's own node is not searched.
  static constexpr int FigureDepth = 2;

  Ref<BeachDaySandHotspot> hotspot;

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 protected:
  void OnLateTick() override;

 private:
  void Leave(Ref<Collider> collider, Ref<Node> node);

  struct Inside {
    Ref<Collider> collider;
    Ref<Node> node;  // outlives a destroyed collider for the step
  };
  std::vector<Inside> currentColliders;
};

// The start on hot sand: a hop with everything flung out.
class BeachDayJumpAndFreakAction : public Tokkels::GestureAction {
 public:
  static constexpr float Seconds = 0.6f;
  BeachDayJumpAndFreakAction() : GestureAction(Tokkels::AnimationId::FreakJump, Seconds, true) {}
};

}  // namespace KanvoVesko::BeachDay
