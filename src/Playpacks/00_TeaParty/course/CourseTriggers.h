#pragma once

#include "foundation/Prelude.h"

// How the obstacles notice figures: each trigger watches a list of nodes in the physics step, without colliders.
namespace KanvoVesko::TeaParty {

// Reports the nodes that come within its radius, and those that leave it.
class AreaTrigger : public Component {
 public:
  std::vector<Ref<Node>> otherTransforms;  // once created, change it through the methods
  float radius = 5;
  bool invokeExitEventOnDisable = false;
  Event<Ref<Node>> onOtherTransformEnter, onOtherTransformExit;

  const std::vector<Ref<Node>>& OtherTransform() const { return otherTransforms; }
  void AddOtherTransform(Ref<Node> other);
  void RemoveOtherTransform(Ref<Node> other);
  // Raises nothing.
  void OverrideTriggerEnteredState(Ref<Node> other, bool entered);
  void SetRadius(float value) { radius = value; }

 protected:
  void OnCreate() override { triggersEntered.assign(otherTransforms.size(), false); }
  void OnFixedTick() override;
  void OnDisable() override;

 private:
  void Report(int index, bool entered);

  std::vector<bool> triggersEntered;
};

// Reports the nodes that step over a line on the ground, either way. Moves made while it was disabled do not count.
class LineCrossTrigger : public Component {
 public:
  std::vector<Ref<Node>> otherTransforms;  // once created, change it through the methods
  Ref<Node> lineStart, lineEnd;
  Event<Ref<Node>> onOtherTransformCross;

  const std::vector<Ref<Node>>& OtherTransform() const { return otherTransforms; }
  void AddOtherTransform(Ref<Node> other);
  void RemoveOtherTransform(Ref<Node> other);
  // Seen from above. Touching ends meet; parallel segments never do.
  static bool DoSegmentsIntersect2D(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);

 protected:
  void OnCreate() override { RememberPositions(); }
  void OnEnable() override { RememberPositions(); }
  void OnStart() override { RememberPositions(); }
  void OnFixedTick() override;

 private:
  void RememberPositions();

  std::vector<Vec3> prevPositions;
};

}  // namespace KanvoVesko::TeaParty
