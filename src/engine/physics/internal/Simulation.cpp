#include "engine/physics/internal/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Frame.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/internal/Bullet.h"

namespace Engine::Internal {
namespace {

constexpr int SolverIterations = 20;
constexpr int MaxSubsteps = 16;
constexpr float MaxSpin = 20;  // radians a second
constexpr float MinMass = 1e-3f;
// A body falls asleep after moving slower than this for so long.
constexpr float SleepSpeed = 0.08f, SleepSpin = 0.2f, SleepSeconds = 0.5f;
// Or when no point of it has gone further than this in as long: slower than the sleeping speed on average.
constexpr float StillDrift = SleepSpeed * SleepSeconds / 2;
// A fixed collider this near a body is touching it, and a move this large is felt.
constexpr float TouchGap = 0.002f, FeltMove = 0.002f;
// A body awake that has gone as far as one that settles may wakes those that it touched; one that has gone down by this
// much, those that rest on it: on a face that slopes by less than 75 degrees.
constexpr float LetDown = 0.005f, RestsOn = 0.25f;
// A body this deep in fixed shapes for so long is jammed among things that will not make way, and the solver only
// shoves it to and fro.
constexpr float JammedDepth = 0.05f, JammedSeconds = 1;
// Colliders this close may be holding a body up.
constexpr float ContactReach = 0.05f;
// A body that goes this far in a step wakes what it may strike before it strikes it, so that the blow is shared. One
// that has sunk this much further into a body asleep than it was when they met is pushing it.
constexpr float StrikingTravel = 0.01f, PressingDepth = 0.01f;

Vec3 Freedom(bool lockX, bool lockY, bool lockZ) { return Vec3(!lockX, !lockY, !lockZ); }

// Its centre of mass is where its middle is.
bool IsCentred(const Shape& shape) { return SqrMagnitude(shape.bounds.Center()) < 1e-12f; }

bool PartsMayMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto *first = static_cast<ColliderState*>(a->getUserPointer()),
             *second = static_cast<ColliderState*>(b->getUserPointer());
  return !first || !second || Space::Get().MayMeet(*first, *second);
}

// Bullet multiplies the frictions of the two sides; the roots make that their geometric mean.
void SetMaterial(btCollisionObject& object, const Collider& collider) {
  object.setFriction(std::sqrt(std::max(collider.friction, 0.f)));
  object.setRestitution(collider.bounciness);
}

// A bouncy thing bounces off a dull one.
btScalar LivelierOf(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

// None for a fixed collider. A body asleep is fixed for Bullet too, but it stays a body.
BodyState* BodyOf(const btCollisionObject& object) {
  return object.getInternalType() == btCollisionObject::CO_RIGID_BODY ? static_cast<BodyState*>(object.getUserPointer())
                                                                      : nullptr;
}

ColliderState* ColliderOf(const btCollisionObject& object, int child) {
  const BodyState* body = BodyOf(object);
  if (!body) return static_cast<ColliderState*>(object.getUserPointer());
  return body->parts.at(ClampInt(child, 0, static_cast<int>(body->parts.size()) - 1)).collider;
}

// The collider that an object is to Bullet, or none for a body of several parts.
const ColliderState* SoleColliderOf(const btCollisionObject& object) {
  const BodyState* body = BodyOf(object);
  if (!body) return static_cast<const ColliderState*>(object.getUserPointer());
  return body->compound ? nullptr : body->parts.front().collider;
}

// A compound asks PartsMayMeet of each of its parts; two single shapes are asked here, in every step, as they are.
// Most pairs that Bullet goes through are of two bodies asleep in a heap, or of one asleep and something fixed: Bullet
// leaves those as they are, and so they are left here, without asking whether they may meet.
void MeetIfAllowed(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto &a = *static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
             &b = *static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a.isActive() && !b.isActive()) return;
  const ColliderState *first = SoleColliderOf(a), *second = SoleColliderOf(b);
  const bool meet =
      (!first || !second || Space::Get().MayMeet(*first, *second)) && !Simulation::Get().LetsThrough(a, b);
  if (meet) {
    return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }
  // What they found before they were kept apart pushes no more.
  if (!pair.m_algorithm) return;
  btManifoldArray manifolds;
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

// In this step; it may have fallen asleep since.
bool TookPart(const btCollisionObject& object) {
  const BodyState* body = BodyOf(object);
  return body && (object.isActive() || body->stepped);
}

Vec3 VelocityOf(const ColliderState& state) { return state.Falls() ? state.body->velocity : Zero; }

bool IsInPlace(const ColliderState& state) {
  const auto& parts = state.body->parts;
  const auto part = std::ranges::find(parts, &state, &BodyState::Part::collider);
  return part != parts.end() && part->shape == state.spec.shape &&
         IsSamePose(part->onBody, Unapply(state.body->NodePose(), state.pose));
}

}  // namespace

BodyState::BodyState(RigidBody& component) : component(component) {}
BodyState::~BodyState() = default;

Pose BodyState::NodePose() const {
  const Node& node = *component.GetNode();
  return {node.Position(), node.Rotation()};
}

void BodyState::Assemble() {
  std::ranges::sort(members, {}, &ColliderState::Serial);
  Vec3 moment;
  float volume = 0;
  for (ColliderState* member : members) {
    if (member->trigger) continue;
    const Part& part = parts.emplace_back(member, member->spec.shape, Unapply(NodePose(), member->pose));
    const Vec3 size = part.shape->bounds.Padded(TouchTolerance).Size();
    moment += Apply(part.onBody, part.shape->bounds.Center()) * (size.x * size.y * size.z);
    volume += size.x * size.y * size.z;
  }
  frame = {parts.empty() ? Zero : moment / volume};

  Bounds extent;
  btCollisionShape* shape = nullptr;
  if (parts.size() == 1 && IsCentred(*parts.front().shape)) {
    // Bullet takes the shape as it is, turned as it lies on the node, without a compound around it to look through.
    const Part& part = parts.front();
    frame.rotation = part.onBody.rotation;
    shape = &part.shape->Convex();
    shape->setUserPointer(part.collider);
    extent = part.shape->bounds;
  } else {
    compound = std::make_unique<btCompoundShape>(parts.size() > 1);
    for (const Part& part : parts) {
      const Pose placed{part.onBody.position - frame.position, part.onBody.rotation};
      part.shape->Convex().setUserPointer(part.collider);
      compound->addChildShape(ToBullet(placed), &part.shape->Convex());
      extent.Encapsulate(part.shape->BoundsAt(placed));
    }
    shape = compound.get();
  }
  const Vec3 size = glm::max(extent.Size(), 0.05f);
  reach = Magnitude(glm::max(-extent.min, extent.max));
  safeTravel = Clamp(std::min({size.x, size.y, size.z}) / 4, 0.02f, 0.1f);

  mass = std::max(component.mass, MinMass);
  const Vec3 squares = size * size;
  inertia = (squares.x + squares.y + squares.z - squares) * (mass / 12);
  rigid = std::make_unique<btRigidBody>(mass, nullptr, shape, ToBullet(inertia));
  rigid->setUserPointer(this);
  rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid->setSleepingThresholds(SleepSpeed, SleepSpin);
  if (!parts.empty()) SetMaterial(*rigid, parts.front().collider->collider);
  shapeStale = false;
}

void BodyState::Push() {
  pose = NodePose();
  rigid->setMassProps(mass, ToBullet(inertia));  // it may have slept
  const Vec3 moves = Freedom(locks.moveX, locks.moveY, locks.moveZ);
  const Vec3 turns = Freedom(locks.turnX, locks.turnY, locks.turnZ);
  rigid->setLinearFactor(ToBullet(moves));
  rigid->setAngularFactor(ToBullet(turns));
  rigid->setLinearVelocity(ToBullet(velocity * moves));
  rigid->setAngularVelocity(ToBullet(angularVelocity * turns));
  rigid->setCenterOfMassTransform(ToBullet(Apply(pose, frame)));
  rigid->updateInertiaTensor();
  rigid->setDamping(component.drag, component.angularDrag);
  rigid->setGravity(ToBullet(usesGravity ? Simulation::Get().Gravity() : Zero));
  // One that is already awake goes on from where it last rested, so that a script that keeps nudging it does not hide
  // how far it has gone from those it left asleep.
  calmSeconds = IsAwake() && calmSeconds >= 0 ? 0 : -1;
  rigid->activate(true);
}

void BodyState::Pull() {
  velocity = IsAwake() ? FromBullet(rigid->getLinearVelocity()) : Zero;
  angularVelocity = IsAwake() ? FromBullet(rigid->getAngularVelocity()) : Zero;
  const Pose placed = Apply(FromBullet(rigid->getWorldTransform()), Unapply(frame, Pose{}));
  component.GetNode()->SetPositionAndRotation(placed.position, placed.rotation);
  pose = NodePose();
  moved = false;
}

// Each body sleeps on its own, once it has been slow for a while (as Bullet tells), or has stayed in one place: in a
// deep heap the solver never quite holds the bricks still, and they keep some speed, or turn a little to and fro, and
// go nowhere. Bullet would keep all bodies that touch awake while one of them moves; here one that moves wakes only
// those it touches (see WakeJostled).
void BodyState::Settle() {
  shifted = sank = false;
  if (!IsAwake()) return Sleep();
  const Pose now = FromBullet(rigid->getWorldTransform());
  const auto distance = [&](const Pose& from) {
    return Distance(now.position, from.position) + reach * Angle(now.rotation, from.rotation) * Deg2Rad;
  };
  // The solver's shoving of one that is jammed moves nothing. One that has only gone down matters only to what rests on
  // it: beside it or below, it leaves nothing without support.
  if (calmSeconds >= 0 && !jammed) {
    if (distance(jostledAt) > StillDrift) {
      shifted = true;
      leftAt = jostledAt;
    } else if (sankFrom.position.y - now.position.y > LetDown) {
      shifted = sank = true;
      leftAt = sankFrom;
    }
  }
  if (calmSeconds < 0 || (shifted && !sank)) jostledAt = now;
  if (calmSeconds < 0 || shifted) sankFrom = now;
  if (calmSeconds < 0 || distance(stillAt) > StillDrift) {
    stillAt = now;
    calmSeconds = 0;
  } else {
    calmSeconds += Time::StepSeconds;
  }
  jammedSeconds = jammed ? jammedSeconds + Time::StepSeconds : 0;
  jammed = cornered = false;
  if (calmSeconds >= SleepSeconds || jammedSeconds >= JammedSeconds ||
      rigid->getActivationState() == WANTS_DEACTIVATION) {
    Sleep();
  }
}

// Without mass, Bullet's solver holds it still for the bodies that touch it, and its islands end there.
void BodyState::Sleep() {
  velocity = angularVelocity = Zero;
  calmSeconds = -1;
  jammedSeconds = 0;
  if (rigid->isStaticObject()) return;
  rigid->setLinearVelocity(btVector3(0, 0, 0));
  rigid->setAngularVelocity(btVector3(0, 0, 0));
  rigid->setMassProps(0, btVector3(0, 0, 0));
  rigid->updateInertiaTensor();
  rigid->setActivationState(ISLAND_SLEEPING);
}

struct Simulation::World {
  // The default pools take megabytes; these overflow to the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation& Simulation::Get() {
  static auto* simulation = new Simulation;
  return *simulation;
}

Simulation::Simulation() : world(std::make_unique<World>()) {
  gDeactivationTime = SleepSeconds;
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = PartsMayMeet;
  world->dispatcher.setNearCallback(MeetIfAllowed);
  gCalculateCombinedRestitutionCallback = LivelierOf;
  world->dynamics.setForceUpdateAllAabbs(false);
  world->dynamics.getDispatchInfo().m_deterministicOverlappingPairs = true;
  btContactSolverInfo& solving = world->dynamics.getSolverInfo();
  solving.m_numIterations = SolverIterations;
  solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Overlaps are undone by moving, never by speed, so that nothing leaps out of a tight spot.
  solving.m_splitImpulsePenetrationThreshold = 0;
  solving.m_linearSlop = 0.001f;
  // The pushes that held a heap up last step are all tried again first; with less, the bricks at the bottom sink and
  // are shoved out sideways each step, and a deep heap creeps for ever.
  solving.m_warmstartingFactor = 1;
  Frame::On(Phase::Physics).Add(Unowned, [this] { Step(); });
}

void Simulation::Add(BodyState& body) {
  body.enabled = true;
  bodies[body.component.Id().serial] = &body;
  // Whichever had the node until now gives it up.
  for (Ref<RigidBody> rival : body.component.GetNode()->GetAll<RigidBody>()) Withdraw(rival->State());
  Wake(body);
  for (Ref<Collider> collider : body.component.GetAllInChildren<Collider>()) {
    collider->State().bodyStale = true;
    Space::Get().Queue(collider->State());
  }
}

void Simulation::Remove(BodyState& body) {
  body.enabled = false;
  bodies.erase(body.component.Id().serial);
  Withdraw(body);
  for (ColliderState* member : Colliders(body.members)) {
    SetBody(*member, nullptr);
    member->bodyStale = true;
    Space::Get().Queue(*member);
  }
}

void Simulation::SetKinematic(BodyState& body, bool kinematic) {
  if (std::exchange(body.kinematic, kinematic) == kinematic) return;
  body.velocity = body.angularVelocity = Zero;
  Withdraw(body);
  for (ColliderState* member : body.members) Reconsider(*member);
  Wake(body);
}

void Simulation::Wake(BodyState& body) {
  body.disturbed = true;
  restless |= body.enabled && !body.kinematic;
}

void Simulation::NoteMoved(BodyState& body) {
  body.moved = true;
  restless |= body.enabled && !body.kinematic;
}

// A body jammed deep in shapes that stand still cannot make way for one that a script moves. Shoved on, it would be
// squeezed out of them, or out of the moving shape, the shortest way, which can be down through the floor, and a plate
// lying there would then hold it below. So the moving shape passes through it, and what stands still pushes it out.
bool Simulation::LetsThrough(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionObject* shape = BodyOf(a) ? &b : &a;
  const BodyState* body = BodyOf(shape == &a ? b : a);
  if (!body || BodyOf(*shape)) return false;
  const auto* state = static_cast<const ColliderState*>(shape->getUserPointer());
  if (IsPassing(*body, *state)) return true;
  if (!body->cornered || !IsMoving(*state)) return false;
  passing.emplace_back(body, state);
  return true;
}

// By their bounds, which is how far Bullet looks too.
void Simulation::LetApart() {
  std::erase_if(passing, [](const auto& pair) {
    const auto& [body, state] = pair;
    return std::ranges::none_of(body->parts, [&](const BodyState::Part& part) {
      return part.collider->bounds.Padded(TouchGap).Intersects(state->bounds);
    });
  });
}

void Simulation::SetGravity(Vec3 value) {
  gravity = value;
  for (const auto& [serial, body] : bodies) Wake(*body);
}

bool Simulation::Regroup(ColliderState& state) {
  const Ref<RigidBody> found = bodies.empty() ? nullptr : state.collider.Body();
  BodyState* body = found ? &found->State() : nullptr;
  if (body == state.body) return false;
  SetBody(state, body);
  return true;
}

void Simulation::SetBody(ColliderState& state, BodyState* body) {
  Reconsider(state);
  if (state.body) std::erase(state.body->members, &state);
  state.body = body;
  state.settledShape = nullptr;
  if (body) body->members.push_back(&state);
  if (state.Falls()) Reconsider(state);
}

void Simulation::Reconsider(ColliderState& state) {
  RemoveFixture(state);
  if (state.Falls()) {
    state.body->shapeStale = true;
    Wake(*state.body);
  }
  if (state.leaf && !state.trigger) WakeAround(state.bounds);
}

void Simulation::NoteChanged(ColliderState& state, const std::shared_ptr<Shape>& oldShape, const Pose& oldPose,
                             const Bounds& oldBounds) {
  if (state.trigger) return;
  if (state.Falls()) {
    if (!state.body->shapeStale && !IsInPlace(state)) Reconsider(state);
    if (state.body->moved) WakeAround(oldBounds);
    return;
  }
  RemoveFixture(state);
  if (oldShape && !IsSamePose(oldPose, state.pose)) state.movedInStep = steps;
  if (!state.settledShape) {
    state.settledShape = oldShape;
    state.settledPose = oldPose;
    state.settledBounds = oldBounds;
  }
  WakeTouched(state);
}

void Simulation::Release(ColliderState& state) {
  std::erase_if(passing, [&](const auto& pair) { return pair.second == &state; });
  SetBody(state, nullptr);
  state.bodyStale = true;
  state.settledShape = nullptr;
}

void Simulation::WakeAround(const Bounds& bounds) {
  if (bodies.empty()) return;
  for (ColliderState* near :
       Space::Get().Within(bounds.Padded(ContactReach), Space::Kinds::Solids, Space::Order::Any)) {
    if (near->Falls()) Wake(*near->body);
  }
}

// Only what it pressed into, let go of, or let down or slid out from under, since they last took note of it. Bullet's
// fixed shapes push but never drag, so a figure's hand that sways against a heap, or a brick that bobs beside it, must
// not keep it awake once it has pushed the heap out of its way; a platform that goes down however slowly still lets its
// load down with it.
void Simulation::WakeTouched(ColliderState& state) {
  const auto settle = [&] {
    state.settledShape = state.spec.shape;
    state.settledPose = state.pose;
    state.settledBounds = state.bounds;
  };
  if (bodies.empty()) return settle();
  Bounds around = state.settledBounds;
  around.Encapsulate(state.bounds);
  bool touches = false, woke = false;
  for (ColliderState* near : Space::Get().Within(around.Padded(TouchGap), Space::Kinds::Solids, Space::Order::Any)) {
    if (!near->Falls() || !Space::Get().MayMeet(state, *near) || IsPassing(*near->body, state)) continue;
    Shape& other = *near->spec.shape;
    const auto before = state.settledShape
                            ? Intersect(*state.settledShape, state.settledPose, other, near->pose, TouchGap)
                            : std::nullopt;
    const auto after = Intersect(*state.spec.shape, state.pose, other, near->pose, TouchGap);
    if (!before && !after) continue;
    touches = true;
    if (near->body->disturbed) continue;
    const float was = before ? before->depth : -TouchGap, is = after ? after->depth : -TouchGap;
    const bool holdsUp = before && before->direction.y < -0.5f;  // from below
    // Pressed in, from any side, it may have squeezed the body into something else, which undoes that once let go.
    const bool pressed = holdsUp || was > FeltMove;
    bool felt = (is > 0 && is > was + FeltMove) || (pressed && (!after || is < was - FeltMove));
    if (!felt && holdsUp && after) {
      // Has the part below its middle moved across?
      const Vec3 middle = near->pose.position;
      const Vec3 shift = Apply(state.pose, Unapply(state.settledPose, middle)) - middle;
      felt = Magnitude(shift - after->direction * Dot(shift, after->direction)) > FeltMove;
    }
    if (felt) {
      Wake(*near->body);
      woke = true;
    }
  }
  if (woke || !touches) settle();
}

void Simulation::AddFixture(ColliderState& state) {
  state.fixture = std::make_unique<btCollisionObject>();
  state.spec.shape->Exact().setUserPointer(&state);
  state.fixture->setCollisionShape(&state.spec.shape->Exact());
  state.fixture->setWorldTransform(ToBullet(state.pose));
  state.fixture->setUserPointer(&state);
  state.fixture->setActivationState(ISLAND_SLEEPING);
  SetMaterial(*state.fixture, state.collider);
  world->dynamics.addCollisionObject(state.fixture.get());
}

void Simulation::RemoveFixture(ColliderState& state) {
  if (state.fixture) world->dynamics.removeCollisionObject(state.fixture.get());
  state.fixture.reset();
}

void Simulation::Withdraw(BodyState& body) {
  std::erase_if(passing, [&](const auto& pair) { return pair.first == &body; });
  if (body.rigid) world->dynamics.removeRigidBody(body.rigid.get());
  body.rigid.reset();
  body.compound.reset();
  body.parts.clear();
  body.shapeStale = true;
  body.stepped = false;
}

void Simulation::Prepare(BodyState& body) {
  if (body.kinematic) return;
  if (body.shapeStale) {
    Withdraw(body);
    if (RigidBody::On(body.component.GetNode()) != &body.component) return;
    body.Assemble();
    body.Push();
    world->dynamics.addRigidBody(body.rigid.get());
  } else if (body.disturbed || (body.moved && !IsSamePose(body.pose, body.NodePose()))) {
    body.Push();
  }
  body.disturbed = body.moved = false;
}

// Gives Bullet what the body could reach in this step, and says how many substeps keep it from passing through.
// Those that it may strike at speed are put in `struck`.
int Simulation::MeetSurroundings(BodyState& body, std::vector<BodyState*>& struck) {
  btRigidBody& rigid = *body.rigid;
  const Vec3 velocity = FromBullet(rigid.getLinearVelocity());
  const Vec3 spin = ClampMagnitude(FromBullet(rigid.getAngularVelocity()), MaxSpin);
  rigid.setAngularVelocity(ToBullet(spin));
  const float travel = (Magnitude(velocity) + Magnitude(spin) * body.reach) * Time::StepSeconds;

  // Most of what is near, in a heap, is already known to Bullet; only the rest is sorted, to be taken in creation
  // order.
  bool alone = true;
  Colliders unknown;
  for (const BodyState::Part& part : body.parts) {
    const Bounds swept = part.collider->bounds.Padded(travel + ContactReach);
    unknown.clear();
    for (ColliderState* near : Space::Get().Within(swept, Space::Kinds::Solids, Space::Order::Any)) {
      if (near->body == &body) continue;
      alone = false;
      const bool strikes = travel > StrikingTravel && near->body && near->body->rigid && !near->body->IsAwake();
      if (near->Falls() ? strikes : !near->fixture) unknown.push_back(near);
    }
    std::ranges::sort(unknown, {}, &ColliderState::Serial);
    for (ColliderState* near : unknown) {
      if (!near->Falls()) {
        if (!near->fixture) AddFixture(*near);
      } else {
        struck.push_back(near->body);
      }
    }
  }
  if (alone) return 1;
  rigid.setLinearVelocity(ToBullet(ClampMagnitude(velocity, MaxSubsteps * body.safeTravel / Time::StepSeconds)));
  return ClampInt(CeilToInt(travel / body.safeTravel), 1, MaxSubsteps);
}

void Simulation::GatherContacts(Contacts& touching) const {
  for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject &first = *manifold.getBody0(), &second = *manifold.getBody1();
    if (manifold.getNumContacts() == 0 || !(TookPart(first) || TookPart(second))) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    ColliderState *own = ColliderOf(first, point.m_index0), *other = ColliderOf(second, point.m_index1);
    if (!Reports::HearsContacts(*own) && !Reports::HearsContacts(*other)) continue;
    Vec3 normal = FromBullet(point.m_normalWorldOnB);
    if (other->Serial() < own->Serial()) {
      std::swap(own, other);
      normal = -normal;
    }
    const Collision collision{&own->collider, &other->collider, FromBullet(point.getPositionWorldOnB()), normal,
                              VelocityOf(*other) - VelocityOf(*own)};
    touching.try_emplace({collision.own, collision.other}, collision);
  }
}

// A body asleep is fixed for the bodies awake. It wakes when one that touched it has moved on it or away from under it
// (Bullet forgets a contact as soon as the two part, so this looks at the shapes), or has sunk further into it than it
// was when they met: not for a jam that the solver holds, which a push does not change. Each push thus wakes only what
// it may move, and a heap that something keeps jostling sleeps but where it is jostled.
void Simulation::WakeJostled() {
  for (const auto& [serial, body] : bodies) {
    if (!body->shifted) continue;
    // Those asleep have not moved since, so what touched it there, within a step's travel, is what it has left.
    for (const BodyState::Part& part : body->parts) {
      Shape& shape = *part.collider->spec.shape;
      const Pose was = Apply(body->leftAt, Unapply(body->frame, part.onBody));
      for (ColliderState* near :
           Space::Get().Within(shape.BoundsAt(was).Padded(StrikingTravel), Space::Kinds::Solids, Space::Order::Any)) {
        if (!near->Falls() || near->body == body || !near->body->rigid || near->body->IsAwake()) continue;
        const auto met = Intersect(shape, was, *near->spec.shape, near->pose, StrikingTravel);
        if (met && (!body->sank || met->direction.y < -RestsOn)) Wake(*near->body);
      }
    }
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, float> depths;  // of the pairs of one awake and one asleep
  for (int i = 0; i < world->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world->dispatcher.getManifoldByIndexInternal(i);
    BodyState *first = BodyOf(*manifold.getBody0()), *second = BodyOf(*manifold.getBody1());
    const auto stepped = [](const BodyState* body) { return body && body->stepped; };
    if (!(stepped(first) || stepped(second)) || manifold.getNumContacts() == 0) continue;
    float depth = 0;
    bool met = true;  // in this step
    for (int point = 0; point < manifold.getNumContacts(); ++point) {
      depth = std::max(depth, -manifold.getContactPoint(point).getDistance());
      met &= manifold.getContactPoint(point).getLifeTime() <= 1;
    }
    if (!first || !second) {
      BodyState& body = first ? *first : *second;
      const auto& fixed =
          *static_cast<const ColliderState*>((first ? manifold.getBody1() : manifold.getBody0())->getUserPointer());
      const bool deep = body.stepped && depth > JammedDepth;
      body.jammed |= deep;
      body.cornered |= deep && !IsMoving(fixed);
      continue;
    }
    for (const auto& [sleeper, mover] : {std::pair{first, second}, std::pair{second, first}}) {
      if (sleeper->IsAwake() || !mover->stepped) continue;
      const std::pair pair{sleeper->component.Id().serial, mover->component.Id().serial};
      const auto was = pressedDepths.find(pair);
      const float from = was != pressedDepths.end() ? std::min(was->second, depth) : met ? 0 : depth;
      depths[pair] = from;
      if (depth > from + PressingDepth) Wake(*sleeper);
    }
  }
  pressedDepths = std::move(depths);
}

void Simulation::MoveNodes() {
  for (const auto& [serial, body] : bodies) {
    body->stepped |= body->IsAwake();
    if (body->stepped) body->Pull();
    if (body->rigid) body->Settle();
  }
  // A body below another was carried along just now, and goes back to where it belongs.
  for (bool carried = true; std::exchange(carried, false);) {
    for (const auto& [serial, body] : bodies) {
      if (!body->rigid || !body->moved) continue;
      body->Pull();
      carried = true;
    }
  }
}

void Simulation::Step() {
  ++steps;
  Space::Get().Sync();
  if (std::exchange(restless, false)) {
    int substeps = 0;
    std::vector<BodyState*> struck;
    for (const auto& [serial, body] : bodies) {
      Prepare(*body);
      body->stepped = body->IsAwake();
      if (body->stepped) substeps = std::max(substeps, MeetSurroundings(*body, struck));
    }
    for (std::size_t i = 0; i < struck.size(); ++i) {
      BodyState& body = *struck[i];
      if (body.IsAwake()) continue;
      Wake(body);
      Prepare(body);
      body.stepped = body.IsAwake();
      if (body.stepped) substeps = std::max(substeps, MeetSurroundings(body, struck));
    }
    Contacts touching;
    for (int i = 0; i < substeps; ++i) {
      world->dynamics.stepSimulation(Time::StepSeconds / substeps, 0);
      GatherContacts(touching);
    }
    MoveNodes();
    restless = substeps > 0;
    Space::Get().Sync();
    WakeJostled();
    LetApart();
    Reports::Get().ReportContacts(touching);
  }
  Reports::Get().ReportTriggers();
}

}  // namespace Engine::Internal
