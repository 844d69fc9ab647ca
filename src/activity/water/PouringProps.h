#pragma once

#include "activity/water/PouringProp.h"
#include "activity/water/WaterStream.h"

// The kinds of PouringProp.
namespace KanvoVesko::Tokkels::Accessories {
class LiquidStream;
}

namespace KanvoVesko::Bricks {

// Draws an arc of liquid into its target.
class LiquidStreamPouringProp : public PouringProp {
 public:
  Ref<Tokkels::Accessories::LiquidStream> liquidStream;

  // Does nothing without a target.
  void StartPouring() override;
  void StopPouring() override;
};

// The to and fro of a prop's visible part while it is at work in a child's hand.
class WorkingMotion {
 public:
  WorkingMotion(float strokes, float reach, Vec3 rocking) : strokes(strokes), reach(reach), rocking(rocking) {}

  // Does nothing while it runs, or while the prop is attached to something.
  void Start(Ref<PouringProp> prop, Ref<Node> group);
  void Stop(Ref<Node> group);

 private:
  static Routine Run(Ref<Node> group, Vec3 stroke, float strokes, Vec3 rocking);

  float strokes;  // in one swing of the rocking
  float reach;
  Vec3 rocking;  // degrees
  RoutineHandle animationRoutine;
};

// Scrubs whatever surface lies behind it as the camera sees it, and leaves foam where that has a SudsBubbleSpawner.
class BrushPouringProp : public PouringProp {
 public:
  Ref<Node> group;  // the visible part; the bristles point along +z
  LayerMask layerMask = 0;
  float offset = 1;  // from the surface, towards the camera
  Ref<Node> bubbleSpawnPosition;

  void StartPouring() override;
  void StopPouring() override;

 protected:
  void HandleDragBegin(Ref<IDraggable> draggable, PointerEvent eventData) override;
  Ref<Node> GetCurrentTarget(PointerEvent eventData) override;
  Pose GetPositionAndRotation(Ref<Node> target, PointerEvent eventData) override;

 private:
  static constexpr float ViewRange = 100;

  Ray ViewRay() const;

  WorkingMotion scrubbing{4, 0.2f, {0, 0, 14}};
};

// Runs a jet of water, and tells a PouringTargetCollision when the jet hits it.
class WaterStreamPouringProp : public PouringProp {
 public:
  Ref<WaterStream> waterStream;
  std::vector<Ref<ParticleSystem>> pouringParticles;

  void StartPouring() override;
  void StopPouring() override;

 protected:
  void OnCreate() override;
  void OnTick() override;
  void HandleDragBegin(Ref<IDraggable> draggable, PointerEvent eventData) override;
  void HandleDragEnd(Ref<IDraggable> draggable, PointerEvent eventData) override;
  virtual void HandleHitByWaterStream(Ref<Node> hit);
};

// Stays under the finger and points at its target, nodding while it sprays.
class WaterHosePouringProp : public WaterStreamPouringProp {
 public:
  Ref<Node> group;  // the visible part

  void StartPouring() override;
  void StopPouring() override;

 protected:
  Pose GetPositionAndRotation(Ref<Node> target, PointerEvent eventData) override;

 private:
  WorkingMotion nodding{2, 0.1f, {3, 0, 0}};
};

}  // namespace KanvoVesko::Bricks
