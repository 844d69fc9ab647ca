#pragma once

#include "bricks/BaseDraggableBrick.h"

namespace Engine {
class NavigationObstacle;
class RigidBody;
}  // namespace Engine

namespace KanvoVesko::Bricks {

// The base of what a brick has only while it lies loose: picking it up or seating it switches that off, and letting it
// go or taking its support away switches it on. It needs a TouchInput and a BrickConnectivity on its node.
class LooseBrickSwitch : public Component {
 protected:
  void OnCreate() override;
  virtual void SetLoose(bool loose) = 0;
  // Asked when the finger lets go.
  virtual bool IsLeftLoose() const = 0;

  Ref<TouchInput> touchInput;
  Ref<BrickConnectivity> brickConnectivity;
};

// Makes a brick fall when it is let go without resting on anything.
class DraggableBrickGravity : public LooseBrickSwitch {
 public:
  // Along and about the world's axes.
  bool FreezePositionX = false, FreezePositionY = false, FreezePositionZ = false;
  bool FreezeRotationX = false, FreezeRotationY = false, FreezeRotationZ = false;

  void AddPhysicsBody();
  void RemovePhysicsBody();
  void SetConstraints(Ref<RigidBody> body) const;

 protected:
  // One that starts out on nothing has its body from the start: without it, a brick lifted off it would take it along.
  void OnStart() override;
  void SetLoose(bool loose) override;
  bool IsLeftLoose() const override;

 private:
  // Shoved under a brick that overhangs the end of its plate, as a heap or an unseen wall may shove it, a loose brick
  // is pressed down into the floor, and sleeps there jammed, out of every finger's reach. As it falls asleep like
  // that, it is lifted out on top, with what it carries, to fall from there.
  Routine RiseWhenJammedRoutine();

  RoutineHandle comingToRest;
};

// Makes figures walk round a brick only while it stands alone. It needs a NavigationObstacle on its node.
class NavigationObstacleToggle : public LooseBrickSwitch {
 public:
  void SetNavigationObstacleState(bool enabled);

 protected:
  void OnCreate() override;
  void SetLoose(bool loose) override { SetNavigationObstacleState(loose); }
  bool IsLeftLoose() const override { return !brickConnectivity->HasConnections(); }

 private:
  Ref<NavigationObstacle> navigationObstacle;
};

}  // namespace KanvoVesko::Bricks
