/*
 * Checks the shape of editable paths, the followers and particles that move along them, and the
 * agents that steer themselves. The path tests share one straight default path, so expected
 * positions can be worked out along x. The agents are not left to the running scene: their updates
 * are called by hand, one time step at a time, and what they sense or avoid is given to them
 * beforehand.
 */
#include "engine/physics/Collider.h"
#include "figures/paths/PathFollower.h"
#include "figures/paths/WayPathParticleSystem.h"
#include "figures/steering/AiAgent.h"
#include "figures/steering/RaycastSensor.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Paths;
using namespace AI::Sensors;
using namespace AI::Tokkels;
using Mode = WayPath::PathControlPointMode;

// From (1, 0, 0) to (7, 0, 0).
Ref<WayPath> StraightPath() { return Node::Create("Path")->Add<WayPath>(); }

TEST(WayPath, EditingKeepsHandlesAndLoopsTogether) {
  const auto path = StraightPath();
  // A path keeps its only segment, so this removes nothing and the one added next makes two. The
  // join is then halfway along, at x 7, and the end is at 10. Asking for 1.7 gives the end as
  // well, since values past 1 are held there.
  path->RemoveSegment();
  path->AddSegment();
  path->GetNode()->SetPosition(Up);
  EXPECT_TRUE(Near(path->GetPoint(0.5f), {7, 1, 0}));
  EXPECT_TRUE(Near(path->GetPoint(1.7f), {10, 1, 0}));
  EXPECT_NEAR(path->GetLength(20), 9, 1e-3);

  // Control points are local, which is why the raised node does not show in them. Moving the join
  // takes its handles along. Aligned, point 4 turns to face away from point 2 but keeps its length
  // of 1, ending at z 3. Mirrored, it also takes over the length of 3 and ends at z 5.
  path->SetControlPoint(3, {7, 0, 2});
  EXPECT_TRUE(Near(path->GetControlPoint(4), {8, 0, 2}));
  path->SetControlPointMode(3, Mode::Aligned);
  path->SetControlPoint(2, {7, 0, -1});
  EXPECT_TRUE(Near(path->GetControlPoint(4), {7, 0, 3}));
  path->SetControlPointMode(2, Mode::Mirrored);
  EXPECT_TRUE(Near(path->GetControlPoint(4), {7, 0, 5}));

  // Closing the loop joins the two ends, and the mirrored mode makes the direction and speed match
  // across the seam too.
  path->SetControlPointMode(0, Mode::Mirrored);
  path->SetLoop(true);
  EXPECT_TRUE(Near(path->GetPoint(1), path->GetPoint(0)));
  EXPECT_TRUE(Near(path->GetVelocity(1), path->GetVelocity(0)));
}

TEST(PathFollower, EachModeMeetsTheEndInItsOwnWay) {
  struct Case {
    PathFollowMode mode;
    float x;
    Vec3 facing;
  };
  for (const Case& each : {Case{PathFollowMode::Once, 7, Right}, Case{PathFollowMode::Loop, 2.5f, Right},
                           Case{PathFollowMode::PingPong, 5.5f, Left}}) {
    const auto car = Node::Create("Car");
    car->Add<PathFollowerController>([&](PathFollowerController& controller) {
      controller.pathFollower = car;
      controller.path = StraightPath();
      controller.mode = each.mode;
      controller.rotateToPath = true;
    });
    // The 6 units take one second, so a quarter of the way, 1.5, is left over. Once stays at 7,
    // Loop starts again and reaches 2.5, and PingPong turns back to 5.5 and faces left.
    StepSeconds(1.25f);
    EXPECT_TRUE(Near(car->Position(), Right * each.x, 0.15f));
    EXPECT_TRUE(Near(car->Forward(), each.facing));
  }
}

TEST(WayPathParticleSystem, StartsSpreadAlongThePathAndStaysWithinItsWidth) {
  const auto node = StraightPath()->GetNode();
  const auto emitter = node->Add<ParticleSystem>([](ParticleSystem& system) {
    system.loop = system.prewarm = system.playOnEnable = true;
    system.lifetime = 2;
  });
  const auto stream = node->Add<WayPathParticleSystem>([](WayPathParticleSystem& system) { system.pathWidth = 0.5f; });
  // After a single step the count must already be full, which prewarming provides. After 200
  // steps, longer than a particle lives if it moves on at all, the same count and spread must
  // still hold.
  for (const int steps : {1, 200}) {
    Step(steps);
    EXPECT_NEAR(emitter->ParticleCount(), 50, 3);
    // The bounds start at the middle of the path, because a box begun at the origin would stretch
    // beyond the particles and spoil the size.
    Bounds spread{Right * 4, Right * 4};
    for (const auto& particle : emitter->Particles()) spread.Encapsulate(particle.position);
    EXPECT_TRUE(Near(spread.Size(), {6, 0.8f, 0.8f}, 0.6f));
  }
  stream->Stop(WayPathParticleSystem::StopBehavior::StopEmittingAndClear);
  Step();
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

Ref<Node> At(Vec3 position) {
  const auto node = Node::Create("Place");
  node->SetPosition(position);
  return node;
}

void Drive(Ref<GroundMover> agent, float seconds, const std::function<void()>& afterEach = [] {}) {
  // The callback runs after each update, so a test can follow extremes along the way and not just
  // the final position.
  for (float t = 0; t < seconds; t += Time::StepSeconds) {
    agent->UpdateBehavior();
    afterEach();
  }
}

TEST(Steering, AnAgentBouncesOffOrWrapsRoundItsBounds) {
  const auto agent = At(Zero)->Add<BaseAgent>();
  agent->Bounds = At(Zero)->Add<AgentBounds>();
  for (const auto& [edge, x] :
       {std::pair{AgentBounds::EdgeBehavior::Bounce, 1.5f}, {AgentBounds::EdgeBehavior::Wrap, -1.5f}}) {
    agent->edgeBehavior = edge;
    // At speed 3 for one second from 1.5, the agent meets the edge at 3 halfway. It either comes
    // back to 1.5 or reappears at -3 and reaches -1.5. The height of 9 must be dropped, since the
    // result is expected at 0.
    agent->ResetVelocityAndPosition(Right * 3, {1.5f, 9, 0});
    Drive(agent, 1);
    EXPECT_TRUE(Near(agent->GetNode()->Position(), Right * x, 0.1f));
  }
}

TEST(Steering, AnAgentFollowsWaypointsRoundAnObstacleAndStopsAtTheLast) {
  const auto agent = At(Zero)->Add<SteeredAiAgent>();
  // The rock sits almost on the straight line to the first waypoint, so the agent has to swerve to
  // stay outside its radius. The slight offset in z gives it a shorter side to pass on.
  const auto rock = At({10, 0, 0.3f})->Add<AgentObstacle>([](AgentObstacle& obstacle) { obstacle.radius = 1; });
  agent->Behavior = AiAgent::SteeringBehavior::FollowPath;
  agent->Path = {At({20, 0, 0}), At({20, 0, 10})};
  agent->LoopPath = false;
  agent->AddObstacle(rock);
  float nearestToRock = Infinity, nearestToCorner = Infinity;
  Drive(agent, 12, [&] {
    nearestToRock = std::min(nearestToRock, Distance(agent->Position(), rock->Position()));
    nearestToCorner = std::min(nearestToCorner, Distance(agent->Position(), {20, 0, 0}));
  });
  EXPECT_GT(nearestToRock, rock->radius);
  EXPECT_LT(nearestToCorner, 1);
  EXPECT_TRUE(Near(agent->Position(), {20, 0, 10}, 0.05f));
}

TEST(Steering, ASensorReportsEachThingOnceTheMiddleRayFirst) {
  const auto wall = At(Forward * 5), post = At({-2, 0, 2});
  // The wall is wide enough for several rays to hit it, yet it may be listed only once. It comes
  // first although the post is nearer, because the middle ray does. Its front face is at 5 - 0.5 =
  // 4.5.
  wall->Add<BoxCollider>([](BoxCollider& box) { box.size = {30, 1, 1}; });
  post->Add<BoxCollider>();
  const auto sensor = At(Zero)->Add<RaycastSensor>();
  sensor->layerMask = Layers::Everything;
  const auto found = sensor->CollectSensorData();
  ASSERT_EQ(found.size(), 2);
  EXPECT_TRUE(found[0].HitNode == wall && found[1].HitNode == post);
  EXPECT_NEAR(found[0].Distance, 4.5f, 1e-3);
}

TEST(Steering, AnAgentFleesWhatIsNearWandersOtherwiseAndFlocksWithThoseInSight) {
  using enum AiAgent::SteeringBehavior;
  struct Case {
    AiAgent::SteeringBehavior behavior;
    Vec3 other, velocity;  // the agent starts at rest at the origin
  };
  // At a distance of 5 the other agent is fled from, and at 7 it is out of range, which leaves the
  // slow wandering. Flocking closes in from 4, rests at 1 and wanders at 7.
  for (const Case& each :
       {Case{Flee, Forward * 5, Backward}, Case{Flee, Forward * 7, Right * 0.1f}, Case{Flock, Forward * 4, Forward},
        Case{Flock, Forward, Zero}, Case{Flock, Forward * 7, Right * 0.1f}}) {
    const auto agent = At(Zero)->Add<SteeredAiAgent>(), other = At(each.other)->Add<SteeredAiAgent>();
    other->SetPosition(each.other);
    agent->Behavior = each.behavior;
    agent->FleeTarget = other->GetNode();
    agent->AddFlockingTarget(other);
    agent->UpdateBehavior();
    EXPECT_TRUE(Near(agent->Velocity(), each.velocity)) << each.other.z;
  }
}

}  // namespace
}  // namespace Testing
