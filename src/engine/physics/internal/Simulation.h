#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <map>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Reports.h"

class btCompoundShape;

namespace Engine::Internal {

// A RigidBody's settings, and its counterpart in Bullet while it is simulated.
struct BodyState {
  // A solid collider as it was when the body's shape was put together.
  struct Part {
    ColliderState* collider;
    std::shared_ptr<Shape> shape;
    Pose onBody;
  };

  explicit BodyState(RigidBody& component);
  ~BodyState();

  Pose NodePose() const;
  bool IsAwake() const { return rigid && rigid->isActive(); }
  void Assemble();
  // Gives Bullet the node's pose, the velocities and the settings.
  void Push();
  void Pull();
  // Lets a body that has stayed in one place for a while sleep, though the solver may leave it some speed.
  void Settle();
  // Holds it where it is, as if it were fixed, until something wakes it.
  void Sleep();

  RigidBody& component;
  bool kinematic = false, usesGravity = true;
  AxisLocks locks;
  Vec3 velocity, angularVelocity;

  Colliders members;
  std::vector<Part> parts;  // in the order of the compound's children
  Pose frame;               // Bullet's body on the node: at the centre of mass
  Vec3 inertia;
  float mass = 1;
  Pose pose;             // the node's, when it and Bullet last agreed
  float reach = 0;       // of its shape from the centre of mass
  float safeTravel = 0;  // in one substep, without sinking far into anything
  bool enabled = false;
  bool shapeStale = true;
  bool disturbed = true;   // a script changed something, or it must wake
  bool moved = false;      // its node, perhaps
  bool stepped = false;    // it was awake in this step
  bool shifted = false;    // and went from where it last woke those around it
  bool sank = false;       // or only went down from where it last woke those on it
  Pose stillAt;            // its centre of mass, where it has stayed for calmSeconds
  Pose jostledAt;          // and where it last woke those around it
  Pose sankFrom;           // or those on it
  Pose leftAt;             // and before that, when it has just shifted
  float calmSeconds = -1;  // below 0 while it is not watched
  bool jammed = false;     // deep in something fixed in this step
  bool cornered = false;   // and in something that stands still
  float jammedSeconds = 0;

  std::unique_ptr<btCompoundShape> compound;  // unless it has one part, in its middle
  std::unique_ptr<btRigidBody> rigid;
};

// Runs Bullet for the bodies that fall. All other colliders, those of kinematic bodies too, are fixtures that Bullet
// only learns of when an awake body comes near. While every body sleeps it does not run at all.
class Simulation {
 public:
  static Simulation& Get();

  void Add(BodyState& body);
  void Remove(BodyState& body);
  void SetKinematic(BodyState& body, bool kinematic);
  void Wake(BodyState& body);
  void NoteMoved(BodyState& body);

  // Finds the body that a collider belongs to; true when that is a different one.
  bool Regroup(ColliderState& state);
  // With the shape, pose and bounds that it had until now.
  void NoteChanged(ColliderState& state, const std::shared_ptr<Shape>& oldShape, const Pose& oldPose,
                   const Bounds& oldBounds);
  // Forgets a collider that is leaving.
  void Release(ColliderState& state);
  // Has Bullet look at a collider's contacts anew.
  void Reconsider(ColliderState& state);

  // A shape that a script moves passes through a body that is jammed in fixed shapes, until the two are apart.
  bool LetsThrough(const btCollisionObject& a, const btCollisionObject& b);

  Vec3 Gravity() const { return gravity; }
  void SetGravity(Vec3 value);

 private:
  struct World;

  Simulation();
  void Step();
  void Prepare(BodyState& body);
  void Withdraw(BodyState& body);
  void SetBody(ColliderState& state, BodyState* body);
  void AddFixture(ColliderState& state);
  void RemoveFixture(ColliderState& state);
  void WakeAround(const Bounds& bounds);
  void WakeTouched(ColliderState& state);
  int MeetSurroundings(BodyState& body, std::vector<BodyState*>& struck);
  void WakeJostled();
  void GatherContacts(Contacts& touching) const;
  void MoveNodes();
  bool IsMoving(const ColliderState& state) const { return state.movedInStep + 1 >= steps; }
  bool IsPassing(const BodyState& body, const ColliderState& state) const {
    return std::ranges::find(passing, std::pair{&body, &state}) != passing.end();
  }
  void LetApart();

  std::unique_ptr<World> world;
  std::map<std::uint32_t, BodyState*> bodies;  // by serial
  Vec3 gravity = Down * 9.81f;
  bool restless = false;  // some body is awake or wants looking at
  std::uint64_t steps = 0;
  // Each a body and a shape that a script moved into it while it was jammed: they do not meet while they overlap.
  std::vector<std::pair<const BodyState*, const ColliderState*>> passing;
  // Of a body asleep and one awake that touch it, by their serials: how deep the one awake has been in it, at least.
  std::map<std::pair<std::uint32_t, std::uint32_t>, float> pressedDepths;
};

}  // namespace Engine::Internal
