#pragma once

#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"
#include "figures/actions/AbstractAction.h"
#include "figures/dragging/DragStrategies.h"

namespace KanvoVesko::BeachDay {

// Lets its holder fly: a tap, and then a gust every 7 to 10 seconds while it is held, lifts the figure 2 units and
// floats it back down. Held, it keeps a dragged figure at the finger's height, and one let go in the air floats down.
class BeachDayParasol : public BeachDayHandAccessory {
 public:
  static constexpr float LiftHeight = 2, MinGustSeconds = 7, MaxGustSeconds = 10;
  static constexpr Vec3 WindOffset{-1.5f, 5, -2};

  std::shared_ptr<Tokkels::AbstractDragStrategy> defaultDragStrategy;
  std::vector<Ref<ParticleSystem>> windParticleSystems;
  std::shared_ptr<Tokkels::AbstractDragStrategy> parasolDragStrategy;
  RoutineHandle liftOffCoroutine;

  void HandleConnection() override;
  void HandleDisconnection() override;
  // `IsInUse` stays set after a gust that could not lift the holder, until one that does has landed.
  void PerformHeldTapAction() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// The figure stays exactly under the finger at any height; let go in the air, it floats down, drifting on.
class BeachDayParasolDragStrategy : public Tokkels::DefaultTokkelDragStrategy {
 public:
  Plane draggingPlane;
  Vec3 dragOffset;

  void BeginDragging(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) override;
  void UpdateDragging(Ref<Tokkels::Tokkel> figure, PointerEvent pointer, Vec3 currentDragPosition) override;
  void EndDragging(Ref<Tokkels::Tokkel> figure, PointerEvent pointer, Vec3 endDragPosition) override;

 private:
  Vec3 PointerOnPlane(Ref<Tokkels::Tokkel> figure, PointerEvent pointer) const;
};

// Rising with the gust, and then floating down to where it rose from.
class BeachDayFloatUpAction : public Tokkels::AbstractAction {
 public:
  static inline const AnimatorId IsFloatingId{"IsFloating"};
  static constexpr float RiseGravity = 5;

  Vec3 targetRisePosition, targetFallPosition;
  Ref<Tokkels::Tokkel> tokkel;

  BeachDayFloatUpAction(Vec3 targetRisePosition, Vec3 targetFallPosition)
      : targetRisePosition(targetRisePosition), targetFallPosition(targetFallPosition) {}
  void Perform(Ref<Tokkels::Tokkel> figure, Callback<> onComplete) override;
  Routine FloatToPositionCoroutine(Ref<Tokkels::Tokkel> figure, Vec3 target, Callback<> callback);
  void HandleUmbrellaRemoved(Ref<BrickConnectivity> hand, Ref<BrickConnectivity> other);
};

// Down to `targetFallPosition`, further along `velocity` by the height it starts from.
class BeachDayFloatDownAction : public Tokkels::AbstractAction {
 public:
  static inline const AnimatorId IsFloatingId{"IsFloating"};
  static constexpr float FallGravity = 2;

  Vec3 targetFallPosition, velocity;
  Ref<Tokkels::Tokkel> tokkel;

  BeachDayFloatDownAction(Vec3 targetFallPosition, Vec3 velocity)
      : targetFallPosition(targetFallPosition), velocity(velocity) {}
  void Perform(Ref<Tokkels::Tokkel> figure, Callback<> onComplete) override;
  Routine FloatToPositionCoroutine(Ref<Tokkels::Tokkel> figure, Vec3 target, Callback<> callback);
  void HandleUmbrellaRemoved(Ref<BrickConnectivity> hand, Ref<BrickConnectivity> other);
};

}  // namespace KanvoVesko::BeachDay
