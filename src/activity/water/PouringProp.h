#pragma once

#include "activity/water/PouringTarget.h"
#include "bricks/BaseDraggableBrick.h"

namespace KanvoVesko::Bricks {

// Makes the draggable brick on its node do something to what it is held over. Near a target it leaves the finger's
// path, leans over the target from the finger's side and pours; anywhere else it follows the finger like any brick.
class PouringProp : public Component {
 public:
  float pouringDistanceMultiplier = 1;
  float pouringAngle = 45;  // degrees of forward tilt
  std::vector<Ref<PouringTarget>> pouringTargets;
  float maxDistance = 0.16f;  // the reach, as a fraction of the screen's smaller side
  float smoothTime = 0.2f;    // seconds for the position; for the rotation, the share turned in each step

  // By every StartPouring and StopPouring, also when nothing changes.
  Event<bool> onPouring;
  // In every step, once the pouring or the rest has lasted a moment.
  Event<> onPourAudioBegin, onPourAudioEnd;

  bool IsPouring() const { return isPouring; }
  Ref<Node> CurrentTarget() const { return currentTarget; }
  Ref<BrickConnectivity> GetBrickConnectivity() const { return Get<BrickConnectivity>(); }
  Ref<BaseDraggableBrick> DraggableBrick() const { return Get<BaseDraggableBrick>(); }

  virtual void SetCurrentTarget(Ref<Node> target) { currentTarget = target; }
  virtual void StartPouring();
  virtual void StopPouring();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTick() override;

  virtual void HandleDragBegin(Ref<IDraggable> draggable, PointerEvent eventData);
  // After the brick has moved itself under the finger, so that this pose wins.
  virtual void HandleDragLateUpdate(Ref<ILateDraggable> draggable, PointerEvent eventData);
  virtual void HandleDragEnd(Ref<IDraggable> draggable, PointerEvent eventData);
  virtual void HandleConnectedFromOther(Ref<BrickConnectivity>, Ref<BrickConnectivity>) { StopPouring(); }
  virtual void HandleDisconnectedFromOther(Ref<BrickConnectivity>, Ref<BrickConnectivity>) { StopPouring(); }
  virtual void HandleDisconect(bool triggerEvents);

  virtual Pose UpdateDragPositionAndRotation(PointerEvent eventData);
  // This step's pose on the way to pouring onto the target.
  virtual Pose GetPositionAndRotation(Ref<Node> target, PointerEvent eventData);
  virtual void SetPositionAndRotation(Pose pose);
  virtual Ref<Node> GetCurrentTarget(PointerEvent eventData) { return GetClosestPouringTarget(eventData); }
  virtual Ref<Node> GetClosestPouringTarget(PointerEvent eventData);

  // One step from the pose that this last gave, or else the one at the start of the drag.
  Pose EaseTowards(Pose goal);
  Pose CurrentPose() const { return {Position(), GetNode()->Rotation()}; }
  Ref<Camera> InputCamera() const;

 private:
  void SetPouring(bool value);

  bool isPouring = false;
  Ref<Node> currentTarget;
  Pose previousPose;
  Vec3 positionVelocity;
  double pouringStateChangeTime = 0;
};

}  // namespace KanvoVesko::Bricks
