#include "content/SceneLayers.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/course/Course.h"
#include "content/teaparty/course/CourseModels.h"
#include "content/toybox/BrickRig.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"

namespace Content::TeaGarden {
namespace {

using namespace CourseModels;
using namespace CoursePlan;

constexpr Vec3 OnLawn(float x, float z) { return {x, 0, z}; }

constexpr Vec3 PodiumPlace = OnLawn(20.6f, 4.5f), DanceFloor = OnLawn(11.9f, 3.8f);

void AddFlat(Ref<Node> parent, MeshPtr mesh, Spot spot = {}) {
  AddModel(parent, std::move(mesh), spot.position, spot.yaw)->Get<MeshRenderer>()->castsShadows = false;
}

void AddTrack(Garden& garden, Ref<Node> parent) {
  const std::vector<Lane> lanes{
      {{Start.position, Hurdle.position, Tunnel.position, OnLawn(28, -0.2f), OnLawn(29.8f, 1.8f)}, 1.35f},
      {{OnLawn(29.8f, 7.4f), OnLawn(29, 9.5f), OnLawn(26.6f, 10)}, 1.35f},
      {{Slalom.position + Right * 3, Slalom.position + Left * 3}, 2.15f},
      {{OnLawn(19.5f, 9.4f), Ball.position, OnLawn(12.6f, 8.2f), Finish.position, DanceFloor}, 1.35f}};
  AddFlat(parent, RunningTrack(lanes));
  AddFlat(parent, ChequeredLine(), Finish);
  AddFlat(parent, BallMat(), Ball);
  AddFlat(parent, Puddle(), Rope);

  garden.bareGround.insert(garden.bareGround.end(),
                           {Rect::FromCorners({10.5f, -2.4f}, {31.5f, 1.5f}),
                            Rect::FromCorners({27.5f, 1}, {32.2f, 11}), Rect::FromCorners({10.5f, 7.3f}, {31, 12.3f}),
                            Rect::FromCorners({9.5f, 2}, {14, 9}), Rect::FromCorners({17, 3.5f}, {24.2f, 5.5f})});
}

void AddPennants(Ref<Node> parent) {
  std::vector<Vec3> places;
  for (float x = 14.5f; x < 29; x += 2.4f) places.push_back(OnLawn(x, -2.6f));
  for (float z = -0.8f; z < 11; z += 2.6f) places.push_back(OnLawn(32.3f, z));
  for (float x = 30; x > 11; x -= 2.4f) places.push_back(OnLawn(x, 12.6f));
  AddModel(parent, Pennants(places));
}

void Block(Ref<Node> node, Vec2 footprint) {
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = {footprint.x, 1, footprint.y};
}

// It hops and sparkles when tapped, and a drag on it pans. Gives the node that shows it.
Ref<Node> AddToy(const Garden& garden, Ref<Node> node, MeshPtr mesh, const char* sound) {
  const Vec3 size = mesh->GetBounds().Size() + One * 0.3f;
  const auto body = node->AddChild("Body");
  PlayOnTap(MakeTappable(node, size), {AddHop(body), AddSquish(body), AddSparkles(node, Up * size.y * 0.7f)}, sound);
  node->Get<TouchInput>()->isDraggable = true;
  node->Add<TeaPartyDragTransfer>()->targetGO = garden.rig->GetNode();
  return AddModel(body, std::move(mesh));
}

// The lamps, their pole and the brick below take a finger each. One box round them all, as wide as the brick and as
// high as the lamps, hid a bear who stood behind the pole, though he showed on both sides of it. The lamps take it no
// wider than they are: from afar, a bear far behind them showed on both sides of them too.
void FitToLights(Ref<Node> lights) {
  constexpr float Margin = 0.1f;
  const auto foot = lights->Get<BoxCollider>();
  foot->size.y = LayerHeight + StudHeight + 2 * Margin;
  foot->center.y = foot->size.y / 2;
  const auto pole = lights->Add<BoxCollider>();
  pole->size = {2 * (LightsPoleRadius + Margin), LampsMiddle, 2 * (LightsPoleRadius + Margin)};
  pole->center = Up * pole->size.y / 2;
  const auto lamps = lights->Add<BoxCollider>();
  lamps->size = LampsSize + Up * 2 * Margin;
  lamps->center = Up * LampsMiddle;
}

void Sway(Ref<Node> model, Vec3 degrees, float seconds) {
  AnimationGraph graph;
  graph.Layer().Play(Clip("Sway", seconds, Clip::Loop).Turn("", Tracks::Swing(degrees)));
  model->Add<Animator>()->SetGraph(graph);
}

void AddInfield(const Garden& garden, Ref<Node> parent) {
  Block(AddModel(parent, Podium(), PodiumPlace), {3, 1});
  AddToy(garden, parent->AddChild("Trophy", PodiumPlace + Up * PodiumHeight), Trophy(), "sfx_fanfare");
  for (const float side : {-1.f, 1.f}) {
    const Vec3 place = PodiumPlace + Right * side * 2.5f;
    Block(AddModel(parent, HayBale(), place, side * 14), {1.3f, 0.75f});
    const Ref<Node> bunch = parent->AddChild("Balloons", place + Up * 0.5f);
    Sway(AddToy(garden, bunch, Balloons(), "sfx_squeak"), {0, 12, 5}, 3.5f + side / 2);
    // Only the balloons take a finger, each a ball: a box round the bunch hid a bear who stood behind it, though he
    // showed below and between them.
    DestroyNow(bunch->Get<BoxCollider>());
    for (const Vec3& centre : BalloonCentres) {
      const auto ball = bunch->Add<SphereCollider>();
      ball->center = centre;
      ball->radius = BalloonRadius + 0.05f;
    }
  }
}

}  // namespace

void AddCourseGrounds(Garden& garden, Ref<Node> parent) {
  AddTrack(garden, parent);
  AddPennants(parent);
  AddInfield(garden, parent);

  const auto lights = parent->AddChild("StartLights", Start.position + OnLawn(3.2f, 2));
  AddToy(garden, lights, StartLights(), "sfx_ding");
  FitToLights(lights);
  Block(lights, {0.6f, 0.6f});

  const auto duck = parent->AddChild("Duck", Rope.position + OnLawn(1.15f, -0.1f), Euler(0, 40, 0));
  Sway(AddToy(garden, duck, RubberDuck(), "sfx_quack"), {6, 20, 0}, 2.8f);
}

}  // namespace Content::TeaGarden
