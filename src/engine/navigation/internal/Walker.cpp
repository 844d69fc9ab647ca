/*
 * Moves all joined agents over the ground together, once in each navigation step. First each
 * walker catches up with its node, its ground and its destination, plans if it has to and sets the
 * velocity it would like. Those standing on ground form the crowd, and only they may be asked for
 * their `location` by others. Every member then picks a dodge and a shove from the same unchanged
 * state, and only after that do velocities, spots and nodes change. A need for a new plan found
 * while moving is met in the next `Update`.
 */
#include "engine/navigation/internal/Walker.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/core/Frame.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace Engine::Internal {
namespace {

// How fast a node whose ground was carved away glides to the nearest that is left.
constexpr float RecoverySpeed = 3;
// The share of the stopping distance at which it aims to come to rest.
constexpr float StoppingShare = 0.9f;
constexpr float ArrivalDistance = 1e-3f, CornerDistance = 0.02f;
// It plans anew when it is this far from its way.
constexpr float MaxStray = 0.25f;
constexpr float MinTurningSpeed = 0.1f;
// Others are dodged when they could be met within this time, and not at all on another storey.
constexpr float DodgeSeconds = 1, StoreyHeight = 1.5f;
// Detour ignores circles beyond this number, so in a dense crowd those added first are the ones
// that count, and agents are added before obstacles.
constexpr int MaxDodged = 8;
// The share of an overlap between two agents that is undone in a step.
constexpr float ShoveShare = 0.5f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

std::map<std::uint32_t, Walker*>& Walkers() {
  static auto* walkers = new std::map<std::uint32_t, Walker*>;  // by serial; outlives every scene
  return *walkers;
}

// One query serves every agent, so each use has to begin with a reset.
dtObstacleAvoidanceQuery& Avoidance() {
  static dtObstacleAvoidanceQuery query;
  [[maybe_unused]] static const bool ready = query.init(MaxDodged, 1);
  return query;
}

}  // namespace

// The static subscribes `StepAll` once, when the first agent joins; later joins only add to the
// map.
void Walker::Join() {
  [[maybe_unused]] static const ListenerToken stepping = Frame::On(Phase::Navigation).Add(StepAll);
  Walkers()[agent.Id().serial] = this;
}

void Walker::Leave() {
  Walkers().erase(agent.Id().serial);
  SetDestination({});
  location.reset();
  velocity = desiredVelocity = Zero;
}

void Walker::SetDestination(std::optional<Vec3> value) {
  destination = value;
  if (!value) trail = {};
  // Setting the same goal every frame costs no new plan. The comparison is with the place last
  // planned for, not the last one set, so a slow drift adds up: two moves of 0.0006 exceed 0.001
  // and trigger a plan. The |= keeps a plan that is already due.
  mustPlan |= value && (trail.route.corners.empty() || Distance(*value, plannedFor) > ArrivalDistance);
}

bool Walker::Update() {
  if (!agent.IsActiveAndEnabled()) return false;
  Terrain& terrain = Terrain::Get();
  // `Move` stores where it left the node, so any difference now means that something else has
  // moved it.
  const bool moved = std::exchange(nodePosition, agent.Position()) != agent.Position();
  const bool reconfigured = std::exchange(areaMask, agent.areaMask) != agent.areaMask;
  // Kept until the next `Move` uses it, even if `Update` is called again before then.
  scripted |= moved;

  const bool onSurface = location && location->surface && location->surface->IsActiveAndEnabled();
  const bool reshaped = !onSurface || terrain.GroundOf(location->surface).Version() != groundVersion;
  if (moved || reconfigured || reshaped) {
    const Asker asker = destination ? Asker::Agent : Asker::IdleAgent;
    location = terrain.Nearest(nodePosition - Up * agent.baseOffset, GroundReach, areaMask, asker);
  }
  if (!location) {
    trail = {};
    // The destination is kept, so the agent sets off again once there is ground near it.
    mustPlan = true;
    return false;
  }
  const Ground& ground = terrain.GroundOf(location->surface);
  groundVersion = ground.Version();
  if (destination && (mustPlan || moved || reconfigured || (reshaped && IsTrailStale(ground)))) Plan(ground);
  return true;
}

bool Walker::IsTrailStale(const Ground& ground) const {
  // A way that bends, or ends short of the destination, may have been opened up by a change anywhere.
  if (trail.polygons.empty() || Magnitude(Flat(trail.route.corners.back() - *destination)) > CornerDistance)
    return true;
  // A way that reaches its destination is kept while each polygon it crosses is current, so that a
  // change elsewhere costs no new plan.
  return !std::ranges::all_of(trail.polygons, [&](dtPolyRef polygon) { return ground.IsCurrent(polygon); });
}

// With no limit on reach, a destination off the ground leads to the nearest place on this surface.
// If there is none the trail is empty but `mustPlan` is still cleared, so the search is not
// repeated each step; it waits for a change of ground, node, area mask or destination.
void Walker::Plan(const Ground& ground) {
  const auto goal = ground.Nearest(*destination, Infinity, areaMask);
  trail = goal ? ground.FindTrail(location->spot, *goal, areaMask) : Trail{};
  plannedFor = *destination;
  mustPlan = false;
}

float Walker::RemainingDistance() const {
  const std::vector<Vec3>& corners = trail.route.corners;
  if (!destination) return 0;
  if (corners.empty()) return Infinity;
  const Vec3 feet{nodePosition.x, location->spot.point.y, nodePosition.z};
  const float toGround = Distance(feet, location->spot.point);
  // With corners at 0, 4 and 10 on a line and the agent at 1, this gives 3 + 10 - 4 = 9. A trail
  // that is not empty is taken to have at least two corners.
  return toGround + Distance(location->spot.point, corners[1]) + trail.route.Length() -
         Distance(corners[0], corners[1]);
}

// The pace falls with the square root of what is left: with an acceleration of 8 and 2 to go it is
// at most 4, and stopping from there needs a deceleration of 4. The last limit, distance over
// time, keeps a long step from overshooting.
void Walker::Steer() {
  desiredVelocity = Zero;
  if (agent.IsStopped() || trail.route.corners.empty()) return;
  const float left = RemainingDistance() - agent.stoppingDistance * StoppingShare;
  if (left < ArrivalDistance) return;
  // Braking takes half of the acceleration, which leaves some for steering.
  const float pace = std::min({agent.speed, std::sqrt(agent.acceleration * left), left / Time::Delta()});
  const Vec3 toCorner = Flat(trail.route.corners[1] - location->spot.point);
  // On the corner itself there is no direction to take, and the wish stays zero.
  if (Magnitude(toCorner) > ArrivalDistance / 2) desiredVelocity = Normalized(toCorner) * pace;
}

bool Walker::IsLevelWith(const Walker& other) const {
  return &other != this && std::abs(other.nodePosition.y - nodePosition.y) < StoreyHeight;
}

Vec3 Walker::Dodge(const Crowd& crowd) const {
  if (desiredVelocity == Zero) return Zero;
  const Vec3 position = location->spot.point;
  const float pace = Magnitude(desiredVelocity);
  // Two agents meeting head on at the same pace close in at twice that pace, so at 3 each looks 6
  // ahead, though not past its own destination.
  const float lookAhead = std::min(2 * pace * DodgeSeconds, RemainingDistance());
  dtObstacleAvoidanceQuery& query = Avoidance();
  query.reset();
  const auto mind = [&](Vec3 center, float radius, Vec3 itsVelocity, Vec3 itsWish) {
    if (Magnitude(Flat(center - position)) - radius - agent.radius > lookAhead) return;
    query.addCircle(&center.x, radius, &itsVelocity.x, &itsWish.x);
  };
  for (const Walker* other : crowd) {
    // The lower number has precedence: an agent of priority 50 dodges those of 50 and 30 and
    // leaves those of 70 to dodge it.
    if (!IsLevelWith(*other) || other->agent.avoidancePriority > agent.avoidancePriority) continue;
    mind(other->location->spot.point, other->agent.radius, other->velocity, other->desiredVelocity);
  }
  for (const auto& [serial, obstacle] : Terrain::Get().Uncarved()) {
    if (std::abs(obstacle.center.y - position.y) > obstacle.halfSize.y + StoreyHeight) continue;
    // The circle goes around the whole box: half sizes of 1.5 and 2 give a radius of 2.5, plus the
    // rounding.
    mind(obstacle.center, Magnitude(XZ(obstacle.halfSize)) + obstacle.rounding, Zero, Zero);
  }
  // With nothing near, the wish is returned exactly instead of the closest sample to it.
  if (query.getObstacleCircleCount() == 0) return desiredVelocity;

  constexpr dtObstacleAvoidanceParams Weights{.velBias = 0.4f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = DodgeSeconds,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 5};
  Vec3 chosen;
  // Passing `pace` as the top speed means that a dodge cannot be faster than the wish.
  query.sampleVelocityAdaptive(&position.x, agent.radius, pace, &velocity.x, &desiredVelocity.x, &chosen.x, &Weights);
  return chosen;
}

// Of two equals overlapping by 0.2 each moves 0.05, which together undoes half. Against one with
// precedence the other moves the whole 0.1 alone.
Vec3 Walker::ShoveFrom(const Crowd& crowd) const {
  Vec3 shove;
  for (const Walker* other : crowd) {
    const int precedence = other->agent.avoidancePriority - agent.avoidancePriority;
    const Vec3 away = Flat(location->spot.point - other->location->spot.point);
    const float overlap = agent.radius + other->agent.radius - Magnitude(away);
    if (!IsLevelWith(*other) || precedence > 0 || overlap < ArrivalDistance) continue;
    Vec3 direction = Normalized(away);
    // Two agents on the same spot must part in opposite directions, which comparing their ids
    // settles the same way from both sides.
    if (direction == Zero) direction = agent.Id() < other->agent.Id() ? Left : Right;
    // Out of the other's way, or one pushed head on would be pushed all along it.
    const Vec3 aside = Cross(Up, Normalized(other->velocity));
    // If the other stands still, `aside` is zero and the push goes straight away from it.
    direction = Normalized(direction + aside * Sign(Dot(aside, direction)) / 2);
    shove += direction * (overlap * ShoveShare / (precedence == 0 ? 2 : 1));
  }
  return shove;
}

void Walker::Move(Vec3 shove) {
  const Vec3 start = location->spot.point, stride = velocity * Time::Delta();
  // The shove moves the spot without entering the velocity, so an agent pushed aside does not keep
  // drifting.
  if (stride + shove != Zero) {
    location->spot = Terrain::Get().GroundOf(location->surface).Slide(location->spot, start + stride + shove, areaMask);
    // An edge takes away the speed that runs into it.
    if (shove == Zero && Distance(XZ(location->spot.point), XZ(start + stride)) > ArrivalDistance) {
      // Skipped after a shove, whose displacement would otherwise be counted as speed.
      velocity = Flat(location->spot.point - start) / Time::Delta();
    }
    PassCorners();
  }
  const Vec3 offGround = nodePosition - Up * agent.baseOffset - start;
  // A node placed by a script keeps its whole offset from the ground for this step. After that the
  // offset shrinks at RecoverySpeed: 0.3 is gone in five steps of 0.02 seconds.
  const Vec3 slack =
      std::exchange(scripted, false) ? offGround : MoveTowards(offGround, Zero, RecoverySpeed * Time::Delta());
  const Vec3 position = location->spot.point + Up * agent.baseOffset + slack;
  if (!Approximately(position, nodePosition)) agent.GetNode()->SetPosition(position);
  // Read back instead of taken from `position`, as the node may report a slightly different value,
  // which the next `Update` would take for a script's move.
  nodePosition = agent.Position();
}

void Walker::PassCorners() {
  std::vector<Vec3>& corners = trail.route.corners;
  if (corners.empty()) return;
  const Vec3 position = location->spot.point;
  const Vec3 leg = Flat(corners[1] - corners[0]), toCorner = Flat(corners[1] - position);
  // The distance sideways from the current leg: 0.3 beside it is too far, however much of the leg
  // is left.
  const bool strayed = Magnitude(ProjectOnPlane(toCorner, leg)) > MaxStray;
  if (corners.size() > 2 && Magnitude(toCorner) < CornerDistance) {
    // The corner just reached becomes the first. Since the last two are not erased, `corners[1]`
    // stays valid.
    corners.erase(corners.begin());
  } else if (strayed || (corners.size() > 2 && Dot(leg, toCorner) < 0)) {
    mustPlan = true;
  }
}

void Walker::Turn() {
  // The velocity is flat, so turning towards it also keeps the node upright.
  if (!agent.turnsNode || Magnitude(velocity) < MinTurningSpeed) return;
  Node& node = *agent.GetNode();
  node.SetRotation(RotateTowards(node.Rotation(), LookRotation(velocity), agent.turnSpeed * Time::Delta()));
}

// Each pass reads only what the one before wrote, so that no agent has the advantage of going first.
void Walker::StepAll() {
  // With no time passing, `Steer` and `Move` would divide by zero.
  if (Time::Delta() == 0) return;
  Crowd crowd;
  for (const auto& [serial, walker] : Walkers()) {
    if (walker->Update()) {
      walker->Steer();
      crowd.push_back(walker);
    } else {
      walker->velocity = walker->desiredVelocity = Zero;
    }
  }
  std::vector<std::pair<Vec3, Vec3>> choices;
  // Runs to the end before anyone moves, and fills `choices` in the order of `crowd`, since the
  // loop below pairs them by index.
  for (const Walker* walker : crowd) choices.emplace_back(walker->Dodge(crowd), walker->ShoveFrom(crowd));
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    const auto [wish, shove] = choices[i];
    Walker& walker = *crowd[i];
    walker.velocity = MoveTowards(Flat(walker.velocity), wish, walker.agent.acceleration * Time::Delta());
    walker.Move(shove);
    walker.Turn();
  }
}

}  // namespace Engine::Internal
