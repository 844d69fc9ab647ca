/*
 * Builds the driving activity in code: a scrolling road with three stops, the family car on its
 * lanes, the traffic, the camper counter and the two figures. Build makes the scene controller
 * first and then hands it each part, so the controller's fields are where the parts meet. Road
 * pieces, stops, vehicles and the flying icon are templates: their lambdas run after the function
 * that made them has returned, so they capture by value. Whatever belongs to a stop is placed in
 * that stop's own frame. The order in Build matters: the family's activities come before the road,
 * whose stops copy them, and the lanes before the car, which keeps them.
 */
#include "content/drive/DriveTime.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeActivities.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeCar.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeChargingUI.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeHose.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "Playpacks/GoForADrive/DriveTimeHoldableTapNavigation.h"
#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "content/SceneLayers.h"
#include "content/common/Carousel.h"
#include "content/drive/DriveBearAnimations.h"
#include "content/drive/DriveTimeModels.h"
#include "content/drive/DriveTimeStops.h"
#include "content/effects/Reactions.h"
#include "content/effects/WaterTools.h"
#include "content/figures/Chairs.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/ToyBricks.h"
#include "content/ui/UiKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Clip.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "input/camera/CameraEffects.h"

namespace Content::Drive {
namespace {

using namespace KanvoVesko::GoForADrive;
namespace Stand = DriveTimeModels;
using StoppingTypes = AbstractDriveTimeOneShotBackground::StoppingTypes;

// The road runs along x. Lanes are numbered from the far one.
constexpr std::array LaneDepths{1.75f, 0.0f, -1.75f};
// The bounds of the scrolling road lie half of RoadSpan to either side of the origin, at x -22 and
// 22. Changing either length here also changes how many pieces AddRoad needs.
constexpr float RoadPieceLength = 12, RoadSpan = 44;
// The car keeps to this stretch of the road, inside the view and clear of the carousel's arrows, where it drifts back
// to rest.
constexpr Rect CarRoad{-3.8f, -2.7f, 8.8f, 5.4f};
// An area's index, not a mask: the car's mask is made from it by a shift, 1 << 1 = 2.
constexpr int RoadArea = 1;
// Where the family gets out: beside the far side of the road, where nothing hides them.
constexpr float LayByDepth = 4.4f, StopLength = 20;
// A stop comes to rest with its start here.
constexpr float StopRestX = -10;

// The viewpoint and the pivot also give the camera its direction, in AddOwnView and in Build: (0,
// -9.5, 14.2), so it looks down and towards greater z. That is why the far lane has the largest
// depth.
const CarouselActivity Activity{
    .address = DriveTimeScene,
    .index = GoForADrive::DriveTime.index,
    .gap = GoForADrive::ActivityGap,
    .viewpoint = {0, 9.5f, -13},
    .pivot = {0, 0, 1.2f},
    .ambientLoop = GoForADrive_AudioID::SFX::gfd_drivetime_background_ambience_loop,
};

// ---- The road

Template<Effects::AbstractScrollingBackground> RoadPiece(int variant) {
  // The variant sets the name and the planting. The first tree stands at x 3, 4 or 5 and the
  // second at 9, 8 or 7 for variants 0 to 2, so both stay within the piece's 12. A larger variant
  // would still find a tree through the remainder, but from 10 on it would plant beyond the
  // piece's ends.
  return {fmt::format("RoadPiece{}", variant), [variant](Ref<Node> root) {
            const auto piece = root->Add<Effects::BaseScrollingBackground>();
            piece->startBounds = root->AddChild("Start");
            piece->endBounds = root->AddChild("End", Right * RoadPieceLength);
            AddModel(root, Stand::RoadStrip(RoadPieceLength));
            const std::array behind{Models::Tree(), Models::PineTree(), Models::FruitTree()};
            AddModel(root, behind.at(variant % 3), {3 + variant, 0, 9.5f}, 20.f * variant);
            AddModel(root, behind.at((variant + 1) % 3), {9 - variant, 0, 12}, 0, 1.1f);
            AddModel(root, Models::Bush(), {7, 0, 6.8f}, 30);
            AddModel(root, Models::FloweringBush(variant == 1 ? Palette::Butter : Palette::Rose), {1.5f, 0, -4.6f});
            AddModel(root, Models::GrassTuft(), {5.5f, 0, -3.7f}, 40.f * variant);
            Outdoors::AddFence(root, {0, 0, 7.6f}, {RoadPieceLength, 0, 7.6f});
          }};
}

// The stops' templates keep a copy of this, taken when AddRoad is called. A field filled in after
// that does not reach them, so root, controller and family are all set first.
struct Scene {
  Ref<Node> root;
  Ref<DriveTimeSceneController> controller;
  FamilyActivities family;
};

// Where the car stands at a stop, in the stop's frame, and in the scene's once the stop has come to rest.
constexpr Vec3 Parking{StopLength / 2 - 0.5f, 0, LayByDepth - 0.2f};
// Parking is (9.5, 0, 4.2) in the stop's frame. With the stop's start at rest at -10 this gives
// (-0.5, 0, 4.2), the place that the family's activities are built around.
constexpr Vec3 ParkingAtRest = Parking + Vec3(StopRestX, 0, 0);

// What every stop has: the lay-by, the car's way in, the camera's pose and where each figure lands.
template <std::derived_from<AbstractDriveTimeOneShotBackground> Stop>
Ref<Stop> BuildStop(Ref<Node> root, StoppingTypes kind) {
  // The shared half of a stop. It leaves both figures' Activity unset, so each caller fills in
  // koshelTargets and zorbinTargets on the stop that it gets back.
  const auto stop = root->Add<Stop>();
  stop->type = Effects::AbstractScrollingBackground::Types::Oneshot;
  stop->stoppingType = kind;
  stop->startBounds = root->AddChild("Start");
  stop->endBounds = root->AddChild("End", Right * StopLength);
  AddModel(root, Stand::RoadStrip(StopLength));
  AddModel(root, Stand::LayBy(StopLength - 6), {StopLength / 2, 0, LayByDepth});

  const Vec3 parking = Parking;
  stop->wayPath = root->AddChild("WayPath")->Add<Paths::WayPath>();
  // Leads from the middle lane, at depth 0, to the lay-by at depth 4.2. It ends exactly on
  // Parking, which the camera's pose and the landing places are measured from as well; move the
  // one and the others follow.
  stop->wayPath->SetPoints({{3, 0, 0}, {6, 0, 0}, parking + Vec3(-5, 0, 0), parking});
  // Stands 11 above the parked car and 8.5 nearer the viewer, looking about 44 degrees down. As a
  // child of the stop it scrolls in with it, and it is at x -0.5 once the stop rests.
  stop->cameraTarget =
      root->AddChild("CameraTarget", parking + Vec3(0, 11, -8.5f), LookRotation(Vec3(0, -10.2f, 10.5f)));
  // They land beyond the car, where it hides neither.
  stop->koshelTargets.JumpOutTarget = root->AddChild("KoshelJumpOut", parking + Vec3(1.7f, 0, 2.2f));
  // The petrol stop moves this node afterwards instead of making another, so the reference held in
  // the targets stays good.
  stop->zorbinTargets.JumpOutTarget = root->AddChild("ZorbinJumpOut", parking + Vec3(-3.6f, 0, 3.8f));
  return stop;
}

// Zorbin has the toilet here while Koshel gets the activity that waves at a timeout. At the
// roadworks the parts are swapped: Koshel is the frustrated one and Zorbin waves.
Template<Effects::AbstractScrollingBackground> ToiletStop(const Scene& scene) {
  return {"StopToilet", [scene](Ref<Node> root) {
            const auto stop = BuildStop<DriveTimeOneShotBackgroundToilet>(root, StoppingTypes::Toilet);
            // At (14.5, 0, 7.8) in the stop's frame, 5 further along the road than the parked car
            // and 3.6 beyond it, so the car does not stand in front of it.
            stop->zorbinTargets.Activity = AddToilet(root, {StopLength / 2 + 4.5f, 0, LayByDepth + 3.4f}, scene.family);
            stop->koshelTargets.Activity = AddWaveAtTimeout(root, scene.family);
            AddModel(root, Models::Tree(), {StopLength / 2, 0, LayByDepth + 6.5f});
            AddModel(root, Models::Bush(), {StopLength / 2 - 7, 0, LayByDepth + 2.5f});
          }};
}

// One brick serves for both colours: the light holds its meshes and the two textures, and the
// brick is made with the red one, so a stop arrives showing red.
Ref<DriveTimeTrafficLight> AddTrafficLight(Ref<Node> parent, Vec3 position) {
  const Ref<Node> post = AddModel(parent, Stand::TrafficLightPost(), position);
  // The half turn points the lamp's own z back at the viewer, who looks along the scene's z.
  const Ref<Node> lamp = post->AddChild("TrafficLight", Up * 2.2f, Euler(0, 180, 0));
  const auto brick =
      MakeFixedBrick(lamp, {{2, 1, 3 * LayerHeight}, Palette::Ink, BrickShape::Tile, "decals/traffic_red"});
  const auto light = lamp->Add<DriveTimeTrafficLight>();
  light->trafficLightMesh = brick->meshesParent;
  light->redLight = Texture::Load("decals/traffic_red");
  light->greenLight = Texture::Load("decals/traffic_green");
  AnimationGraph graph;
  auto& layer = graph.Layer("Light");
  // The empty state is where the layer rests, so the lamp keeps still until HopTrigger is set. The
  // hop then rises 0.35 in 0.2 s and is down again at 0.5 s.
  layer.Empty();
  layer.Play(Clip("Hop", 0.5f).Move("Model", {{0.2f, Up * 0.35f, Ease::OutQuad}, {0.5f, Zero, Ease::InQuad}}))
      .On(DriveTimeTrafficLight::HopTrigger);
  light->animator = lamp->Add<Animator>();
  light->animator->SetGraph(graph);
  return light;
}

Template<Effects::AbstractScrollingBackground> RoadworksStop(const Scene& scene) {
  return {"StopRoadworks", [scene](Ref<Node> root) {
            const auto stop = BuildStop<DriveTimeOneShotBackgroundRoadworks>(root, StoppingTypes::Roadworks);
            const float middle = StopLength / 2;
            stop->koshelTargets.Activity = AddFrustration(root, Parking + Vec3(-4.4f, 0, 1.8f), scene.family);
            stop->zorbinTargets.Activity = AddWaveAtTimeout(root, scene.family);
            stop->trafficLight = AddTrafficLight(root, {middle - 6.5f, 0, LayByDepth + 1.6f});
            // Made before the cows, because AddCowField takes the activity that it is to serve.
            stop->fieldAnimalActivity = root->AddChild("Field")->Add<DriveTimeFieldAnimalActivity>();
            for (float x : {-4.5f, -2.5f, -0.5f, 1.5f, 3.5f}) {
              AddModel(root, Stand::TrafficCone(), {middle + x, 0, LayByDepth + 2.6f});
            }
            AddModel(root, Stand::Barrier(), {middle - 8, 0, LayByDepth + 1.8f}, 90);
            Outdoors::AddFence(root, {middle - 7, 0, LayByDepth + 4.5f}, {middle + 7, 0, LayByDepth + 4.5f},
                               Palette::Wood);
            const auto rubble = root->AddChild("Rubble")->Add<DriveTimeRubbleInteraction>();
            // Three boulders lie on the ground and the fourth, at height 0.35, sits on top in the
            // middle of them.
            for (const Vec3& at : {Vec3{middle - 3.5f, 0, LayByDepth + 3.4f},
                                   {middle - 2.6f, 0, LayByDepth + 3.7f},
                                   {middle - 1.6f, 0, LayByDepth + 3.3f},
                                   {middle - 3.0f, 0.35f, LayByDepth + 3.5f}}) {
              // The angle comes from the place, so that no two boulders look alike: x 6.5 gives
              // 455 degrees, which is 95, and x 7.4 gives 518, which is 158.
              const auto piece = root->AddChild("RubblePiece", at, Euler(0, at.x * 70, 0));
              // The hop and the punch go on this inner node, while the outer one takes the taps.
              // The touch box therefore need not move with the boulder.
              const auto body = piece->AddChild("Body");
              AddModel(body, Models::Boulder(), {}, 0, 1.6f);
              AddHop(body, 0.35f);
              AddPunch(body);
              rubble->rubble.push_back(MakeTappable(piece, {0.8f, 0.6f, 0.8f}));
            }
            // The same depth as the fence, 8.9, so the field begins where the roadworks end.
            AddCowField(root, stop->fieldAnimalActivity, {middle + 2, 0, LayByDepth + 4.5f});
          }};
}

// The petrol pump with its hose and nozzle, which Koshel takes to the car at a tap. It stands behind the parked car,
// so that the hose reaches the cap on the car's near flank.
void AddPump(Ref<Node> root, Ref<DriveTimeOneShotBackgroundPetrolStation> stop) {
  // Comes to (4.8, 0, 5.3), which is 4.7 behind the parked car's middle and 1.1 beyond it. The
  // dock and the outlet below are given from the pump, so they go along if it is moved.
  constexpr Vec3 At{StopLength / 2 - 5.2f, 0, LayByDepth + 0.9f};
  AddModel(root, Stand::PetrolIsland(), At + Right * 0.3f);
  const Ref<Node> pump = AddModel(root, Models::FuelPump(false), At);
  pump->SetName("Pump");
  const HoseMount mount{.dock = {{0.84f, 1.38f, -0.05f}, Euler(20, 90, 0)},
                        .outlet = {{0.62f, 0.75f, 0.05f}, Euler(30, 90, 0)},
                        .nozzle = Stand::PetrolNozzle(),
                        .tail = Stand::PetrolNozzleTail};
  const auto nozzle =
      AddHose<DriveTimeHoseHandle, DriveTimeHose>(pump, mount, {.color = Palette::Ink, .dragPlaneZ = 2.4f});
  nozzle->GetNode()->SetName("Nozzle");
  nozzle->GetNode()->Add<DriveTimeHoldableTapNavigation>();
  stop->hoseHandle = nozzle;
  // AddHose returns the handle, not the station, which is looked up on the pump. Keep this after
  // the hose has been fitted.
  stop->hoseStation = pump->Get<HoseStation>();
}

// The shop stands on the other side of the car, so that whoever goes there is clear of the pump and its hose.
Template<Effects::AbstractScrollingBackground> PetrolStop() {
  // Takes no Scene, unlike the other two stops: both of its activities, the filling and the shop,
  // are made here for this stop alone.
  return {"StopPetrol", [](Ref<Node> root) {
            const auto stop = BuildStop<DriveTimeOneShotBackgroundPetrolStation>(root, StoppingTypes::Petrol);
            AddPump(root, stop);
            const float middle = StopLength / 2;
            AddModel(root, Models::Bush(), {middle - 8, 0, LayByDepth + 2.6f});
            AddModel(root, Models::Tree(), {middle + 1, 0, LayByDepth + 7});

            const auto petrol = root->AddChild("PetrolActivity")->Add<DriveTimePetrolActivity>();
            // At (5.6, 0, 6.4), a step to the right of the pump and beyond it, so Koshel stands
            // clear of the pump while working.
            petrol->activityTargetPosition = root->AddChild("ByThePump", Parking + Vec3(-3.9f, 0, 2.2f));
            stop->koshelTargets.Activity = petrol;
            // One call gives both the spawners that the stop holds and Zorbin's activity. The shop
            // is at (14.6, 0, 8.8) and Zorbin lands at (12.9, 0, 6), 2.8 in front of it.
            const Shop shop = AddShop(root, {middle + 4.6f, 0, LayByDepth + 4.4f});
            stop->consumableSpawners = shop.spawners;
            stop->zorbinTargets.Activity = shop.activity;
            // Before the counter, clear of the shop.
            stop->zorbinTargets.JumpOutTarget->SetLocalPosition(Parking + Vec3(3.4f, 0, 1.8f));
          }};
}

// The stops copy the scene here, so its family must be complete by now.
Ref<Effects::ScrollingBackgroundController> AddRoad(Ref<Node> parent, const Scene& scene) {
  const auto node = parent->AddChild("Road");
  const auto road = node->Add<Effects::ScrollingBackgroundController>();
  road->baseSpeed = 10;
  road->startBounds = node->AddChild("Start", Left * RoadSpan / 2);
  road->endBounds = node->AddChild("End", Right * RoadSpan / 2);
  // Five pieces of 12 make 60. With one of them wholly outside the bounds the other four still
  // cover 48, more than the span of 44, so no gap shows. A shorter piece or a wider span needs
  // this worked out again.
  road->minLoopableBackgrounds = 5;
  // The first three are the looping pieces. The last three are marked Oneshot by BuildStop and
  // carry a stoppingType, which is what stoppingOrder in Build names them by.
  road->backgroundTemplates = {RoadPiece(0),      RoadPiece(1), RoadPiece(2),
                               ToiletStop(scene), PetrolStop(), RoadworksStop(scene)};
  return road;
}

// The ground that the car and the figures share. The car keeps to the road's own area.
void AddGroundToWalkOn(Ref<Node> parent) {
  // With its centre at depth 2 the floor reaches from -5 to 9 in depth and from -14 to 14 along
  // the road, which takes in the lanes as well as the lay-by of a stop at rest.
  const auto floor = AddWalkableFloor(parent, {28, 14}, {}, {0, 0, 2});
  floor->GetNode()->Get<NavigationSurface>()->layers = Layers::Bit(SceneLayers::Floor);
  const auto road = floor->GetNode()->AddChild("CarRoad")->Add<NavigationArea>();
  road->area = RoadArea;
  // CarRoad is in the scene's frame and its y is depth, while this node hangs under the floor,
  // whose centre is at depth 2; hence the subtraction. The result is x 0.6 and z -2, or 0 in the
  // scene. The area covers depths -2.7 to 2.7, so the outer lanes at 1.75 have 0.95 to spare.
  road->center = {CarRoad.x + CarRoad.width / 2, 0, CarRoad.y + CarRoad.height / 2 - 2};  // below the floor's centre
  road->size = {CarRoad.width, 2, CarRoad.height};
}

// The order of the result is that of LaneDepths, far lane first, and the car and the controller
// are given the same list.
std::vector<Ref<DriveTimeLane>> AddLanes(Ref<Node> parent) {
  std::vector<Ref<DriveTimeLane>> lanes;
  for (int i = 0; i < CountOf(LaneDepths); ++i) {
    const float z = LaneDepths[i];
    const auto node = parent->AddChild(fmt::format("Lane{}", i), {0, 0, z});
    node->SetLayer(SceneLayers::Props);
    node->Add<BoxCollider>([](BoxCollider& box) {
      // As deep as the lanes are apart, so the touch areas meet without overlapping: the middle
      // lane takes -0.875 to 0.875 and the far one goes on from there to 2.625.
      box.size = {RoadSpan, 0.1f, 1.75f};
      box.center = Up * 0.02f;
    });
    node->Add<TouchInput>();
    const auto lane = node->Add<DriveTimeLane>();
    lane->zOverride = z;
    // The lane's node already carries the depth, so the two ends differ in x alone: traffic has
    // its start at 10 and its end at -10.
    lane->startPoint = node->AddChild("Start", Right * 10);
    lane->endPoint = node->AddChild("End", Left * 10);
    lanes.push_back(lane);
  }
  return lanes;
}

// Serves the family car and the traffic alike. The radius is what ties turning to distance, and it
// is one constant for all of them, so a model with wheels of another size would seem to slide.
Ref<DriveTimeSpinningWheels> SpinWheels(const VehicleParts& parts) {
  const auto wheels = parts.root->Add<DriveTimeSpinningWheels>();
  wheels->wheelRadius = VehicleWheelRadius;
  wheels->wheelTransforms = parts.wheels;
  return wheels;
}

// ---- The family car

constexpr float GaugeSize = 1.35f;

// Its body leans into a lane change, rears up at a boost, rocks on its wheels when it has waited long, and shakes.
Ref<Animator> AddCarAnimator(Ref<Node> body) {
  const AnimatorId lean("Lean");
  // A lean turns the body about two axes at once, by equal and opposite amounts: 6 gives (0, -6,
  // 6) and -6 its mirror image, so both sides lean alike.
  const auto pose = [](const char* name, float roll) { return Clip(name).Turn("", Tracks::Still({0, -roll, roll})); };
  AnimationGraph graph;
  // Starts at the centre, so the car is upright before anything has set the value. Between the
  // three poses the blend gives those in between: halfway to the left is a lean of 3 degrees.
  graph.Declare(lean, DriveTimeCar::leanCentre);
  graph.Layer("Lean").Blend("Lean", lean,
                            {{DriveTimeCar::leanLeft, pose("LeanLeft", 6)},
                             {DriveTimeCar::leanCentre, pose("Upright", 0)},
                             {DriveTimeCar::leanRight, pose("LeanRight", -6)}});
  // Additive, so a boost or a wobble is laid over the lean and does not cancel it in the middle of
  // a lane change.
  auto& actions = graph.Layer("Actions").Additive();
  actions.Empty();
  // The nose is highest at 0.12 s, the body is back down at 0.4 s and the squash is deepest just
  // after, at 0.48 s, so that it reads as the weight landing. Change these times together.
  actions
      .Play(Clip("Boost", 0.8f)
                .Turn("", {{0.12f, {-9, 0, 0}, Ease::OutQuad}, {0.45f, {2, 0, 0}}, {0.8f, Zero}})
                .Move("", {{0.12f, {0, 0.18f, -0.1f}, Ease::OutQuad}, {0.4f, Zero, Ease::InQuad}})
                .Squash("", {{0.4f, 0}, {0.48f, -0.06f}, {0.65f, 0}}))
      .On("Boost");
  // The clip itself calls TimeoutAudio, 0.05 s in, so the sound keeps to the rocking and setting
  // the trigger is enough to get both.
  actions
      .Play(Clip("Timeout", 1.6f)
                .Move("", Tracks::Wiggle({0, 0, 0.22f}, 3, 0, 1.4f))
                .Turn("", Tracks::Wiggle({3, 0, 0}, 3, 0, 1.4f))
                .At(0.05f, &DriveTimeCar::TimeoutAudio))
      .On("Timeout");
  actions.Play(Clip("SmallWobble", 0.6f).Turn("", Tracks::Settle({0, 0, 4}, 3, 0, 0.6f))).On("SmallWobble");
  // The hop comes first and the sway sets in at 0.15 s, while the body is still moving. The small
  // wobble has the sway alone, at less than half the angle.
  actions
      .Play(Clip("LargeWobble", 1)
                .Move("", Tracks::Hops({0, 0.22f, 0}, 1))
                .Turn("", Tracks::Settle({2, 0, 9}, 4, 0.15f, 1)))
      .On("LargeWobble");
  const auto animator = body->Add<Animator>();
  // The layers taken above are references into this graph, so none of them may be used once it has
  // been moved away.
  animator->SetGraph(std::move(graph));
  return animator;
}

// High over the parked car and towards the camera, clear of the roof, leaning back to face the stop's camera; with its
// sounds beside it.
Ref<DriveTimeChargingUI> AddPetrolGauge(Ref<Node> car) {
  // The car's heading as AddCar sets it. The gauge is the car's child and would turn with it, so
  // the inverse takes that turn out again: (0, 4.1, -0.8) in the scene becomes (0.8, 4.1, 0) in
  // the car's frame, on its right. With another parked heading the gauge would face away from the
  // camera.
  const Quat parked = Euler(0, 90, 0);
  const Ref<Node> node =
      car->AddChild("PetrolGauge", Inverse(parked) * Vec3(0, 4.1f, -0.8f), Inverse(parked) * Euler(38, 0, 0));
  const auto gauge = node->Add<DriveTimeChargingUI>();
  gauge->group = node->AddChild("Group");
  AddModel(gauge->group, Stand::PetrolGauge(), {}, 0, GaugeSize);
  // The pivot sits at the bar's start, so that scaling it stretches the bar from that end and not
  // from its middle. The place is in the model's own measure and has to be scaled by GaugeSize
  // like the model. The small negative z brings the bar in front of the dial.
  gauge->fillPivot = gauge->group->AddChild("Fill", Vec3(Stand::GaugeBarStart, 0, -0.09f) * GaugeSize);
  AddModel(gauge->fillPivot, Stand::PetrolGaugeBar(), {}, 0, GaugeSize);

  // Beside the group and not in it, so that switching the group off cannot cut short the sound of
  // its disappearing.
  const Ref<Node> sounds = node->AddChild("Sounds");
  using namespace GoForADrive_AudioID::SFX;
  auto& players = gauge->audioPlayers;
  players.revealed = AddSound(sounds, gfd_drivetime_petrol_gauge_appears);
  players.hidden = AddSound(sounds, gfd_drivetime_petrol_gauge_disappears);
  players.flashOn = AddSound(sounds, gfd_drivetime_petrol_gauge_light_flash_on);
  players.flashOff = AddSound(sounds, gfd_drivetime_petrol_gauge_light_flash_off);
  players.startFilling = AddSound(sounds, gfd_drivetime_petrol_filling_start);
  players.fillingLoop = AddSound(sounds, gfd_drivetime_petrol_gauge_filling_up);
  // The pack has no sound of its own for a full tank: the family's cheer says it.
  return gauge;
}

// What Build needs of the finished car: the front chair goes to Koshel and the back one to Zorbin.
struct Car {
  Ref<DriveTimeCar> car;
  Ref<Chair> front, back;
};

// The quarter turn lays the car's own z along the road. In all the boxes below x is therefore the
// car's width, across the lanes, and z its length.
Car AddCar(Ref<Node> parent, const std::vector<Ref<DriveTimeLane>>& lanes) {
  const auto node = parent->AddChild("Car", {-2.5f, 0, LaneDepths[1]}, Euler(0, 90, 0));
  node->SetTag("Player");
  node->Add<BoxCollider>([](BoxCollider& box) {
    box.size = {2.2f, 1.6f, 4.9f};
    box.center = Up * 0.8f;
  });
  // The roof too: held up behind a camper, the car may show nothing else, and a finger must still reach it.
  node->Add<BoxCollider>([](BoxCollider& box) {
    // Reaches from 3 to 3.36 in height, whereas the box above ends at 1.6. Both are on the car's
    // own node, so a touch on either reaches the same car.
    box.size = {2.2f, 0.36f, 3.4f};
    box.center = {0, 3.18f, -0.45f};
  });
  // Nothing on the road is in its way: the traffic holds it up by its zones.
  node->Add<NavigationAgent>([](NavigationAgent& agent) {
    agent.radius = 0.5f;
    agent.avoidancePriority = 0;
  });
  const auto car = MakeDraggable<DriveTimeCar>(node);
  // The ground plane: a finger's place is taken at height 0, so dragging moves the car along and
  // across the road but does not lift it.
  car->GetDragSettings()->SetDraggingPlane(Up, Zero);
  // Allows the car the road's area and nothing else of the floor, which the figures share.
  car->areaMask.mask = 1 << RoadArea;
  car->lanes = lanes;

  node->Add<DriveTimeSwipable>();  // after the car, so that a drag's end reaches the car first

  const FamilyCarParts parts = AddFamilyCar(node);
  // The animator sits on the body, not on the car's node, so leaning and hopping leave the
  // colliders, the agent and the gauge where they are.
  car->group = parts.body;
  car->wheels = {SpinWheels(parts)};
  car->animator = AddCarAnimator(parts.body);

  // What the car needs while driving and what it needs while parked are in two groups, so that
  // either can be switched as a whole.
  car->drivingColliderGroup = node->AddChild("DrivingColliders");
  const auto zone = car->drivingColliderGroup->AddChild("Zone");
  zone->Add<BoxCollider>([](BoxCollider& box) {
    // Narrower than a lane on purpose. A vehicle's zone is 1.2 wide too and the lanes are 1.75
    // apart, so between neighbouring lanes 0.55 stays free and only traffic in the car's own lane
    // touches it. A width of 1.75 for both would hold the car up beside a vehicle that it could
    // pass.
    box.size = {1.2f, 1, 5.2f};
    box.center = Up * 0.6f;
    box.isTrigger = true;
    // A vehicle pooled or switched off inside it leaves it, or the car stays held up for good.
    box.exitsOnDeactivation = true;
  });
  car->trigger = zone->Add<Effects::ColliderEvents>();
  // Parked, the family walks round it.
  car->stoppingColliderGroup = node->AddChild("StoppingColliders");
  car->stoppingColliderGroup->Add<NavigationObstacle>([](NavigationObstacle& obstacle) {
    obstacle.form = NavigationObstacle::Form::Box;
    obstacle.size = {2.1f, 1.6f, 4.8f};
    obstacle.center = Up * 0.8f;
  });
  // Nor does anyone stand or get set down right behind it, where the body and the canopy hide a figure from the stop's
  // camera: the car's left is the side away from it.
  car->stoppingColliderGroup->AddChild("BehindTheCanopy")->Add<NavigationObstacle>([](NavigationObstacle& obstacle) {
    obstacle.form = NavigationObstacle::Form::Box;
    // Joins the car's own obstacle at its left flank and reaches 2.9 from the car's middle. Along
    // the car it ends at 1.05, and Koshel's landing place is at 1.7, so 0.65 is left; keep the
    // landing places outside it when either is changed.
    obstacle.size = {1.85f, 1.6f, 3.05f};
    obstacle.center = {-1.98f, 0.8f, -0.48f};
  });

  car->petrolCapBrickConnectivity = parts.petrolCap->Add<BrickConnectivity>();
  AddPeg(car->petrolCapBrickConnectivity, Zero, ConnectionType::Logical);

  Car result{car};
  // The pairs hold pointers into result, so the chairs made here are stored in it. Within the loop
  // node is a seat's node and hides the car's.
  for (auto [seat, node] : {std::pair{&result.front, parts.frontSeat}, {&result.back, parts.rearSeat}}) {
    *seat = node->Add<Chair>();
    RigSeat(*seat, Zero);
  }
  return result;
}

// ---- Traffic

using AddVehicle = std::function<VehicleParts(Ref<Node> parent)>;

// The length has to match the model that add builds, because the zone, and a camper's touch box,
// are sized by it and not measured.
template <class Vehicle = DriveTimeParallaxingNPCVehicle>
Template<Vehicle> VehicleTemplate(std::string name, AddVehicle add, DriveTimeParallaxingNPCVehicle::VehicleTypes type,
                                  float length) {
  return {std::move(name), [=](Ref<Node> root) {
            const VehicleParts parts = add(root);
            const auto vehicle = root->Add<Vehicle>();
            // Campers alone can be tapped, so the other vehicles get neither the touch input nor
            // the solid box. Testing the class at compile time keeps that in one template.
            if constexpr (std::same_as<Vehicle, DriveTimeGreyNomad>) {
              root->Add<TouchInput>();
              root->Add<BoxCollider>([&](BoxCollider& box) {
                box.size = {2.2f, 2.6f, length};
                box.center = Up * 1.3f;
              });
              root->SetLayer(SceneLayers::Props);
            }
            vehicle->vehicleType = type;
            vehicle->group = parts.root;
            vehicle->wheels = {SpinWheels(parts)};

            AnimationGraph graph;
            // The tracks find their node by name, so whatever add builds must have a node called
            // Body under the root. The wheels are driven separately by SpinWheels.
            graph.Layer("Body").Play(Clip(DriveTimeParallaxingNPCVehicle::IdleState, 0.9f, Clip::Loop)
                                         .Move("Body", Tracks::Swing(Up * 0.04f, 2))
                                         .Turn("Body", Tracks::Swing({1.2f, 0, 0.8f})));
            vehicle->animator = root->Add<Animator>();
            vehicle->animator->SetGraph(graph);

            const auto zone = root->AddChild("Zone");
            // The tag by which the car can tell a vehicle's zone from other triggers that it
            // meets.
            zone->SetTag(DriveTimeCar::VehicleTag);
            zone->Add<BoxCollider>([&](BoxCollider& box) {
              // Stands out 0.2 beyond the vehicle at each end: a lorry of 8 has a zone of 8.4.
              // With the car's own zone also longer than its body, they meet before the bodies do.
              box.size = {1.2f, 1.5f, length + 0.4f};
              box.center = Up * 0.75f;
              box.isTrigger = true;
            });
            vehicle->childCollider = zone->Add<Effects::ColliderEvents>();
            vehicle->collectableCounterSpawnPosition = parts.top;
            root->Add<Utilities::VisibilityChangeHandler>()->visibleMesh = parts.body;
          }};
}

void AddTraffic(Ref<DriveTimeSceneController> controller) {
  using Types = DriveTimeParallaxingNPCVehicle::VehicleTypes;
  // Turns a function that takes a parent, a place and an angle into an AddVehicle, with the
  // vehicle at its root's origin. The little car takes a colour instead and so has a lambda of its
  // own.
  const auto at = [](auto add) { return [add](Ref<Node> parent) { return add(parent, Vec3{}, 0); }; };
  // Campers share the type Basic with the little car, so vehicleType does not tell them apart;
  // their class does.
  controller->greyNomadTemplate = VehicleTemplate<DriveTimeGreyNomad>("GreyNomad", at(AddCamperVan), Types::Basic, 6);
  controller->additionalVehicles = {
      VehicleTemplate("Tractor", at(AddTractor), Types::Tractor, 4.6f),
      VehicleTemplate("Truck", at(AddLorry), Types::Truck, 8),
      VehicleTemplate("RecyclingTruck", at(AddRecyclingTruck), Types::RecyleTruck, 7),
      VehicleTemplate(
          "LittleCar", [](Ref<Node> parent) { return AddTrafficCar(parent, Palette::Yellow); }, Types::Basic, 4.4f),
  };
}

// ---- The counter: a row of campers along the top, the first ones switched on.

Template<Effects::TransitionUIElement> FlyingCamper() {
  return {"FlyingCamper", [](Ref<Node> root) {
            constexpr float Size = 84;
            // Two nested boxes, so that the flight can move the outer one while the inner one
            // turns or scales about its own middle.
            const auto mover = Ui::Box(Ui::Box(Ui::On(root), ""), "Mover").At(Anchor::Middle).Size(Size, Size);
            const auto pivot = Ui::Box(mover, "Pivot");
            Ui::Shape(pivot, "Disc", Palette::White, Size / 2).Size(Size, Size).At(Anchor::Middle);
            Ui::Icon(pivot, "camper", Size * 0.72f, Palette::Teal);
            const auto flyer = root->Add<Effects::TransitionUIElement>();
            flyer->collectableCounter = mover;
            flyer->collectableCounterPivot = pivot;
            flyer->targetSpawnScale = One * 1.3f;
          }};
}

void AddCounter(Ref<Node> parent, Ref<DriveTimeSceneController> controller) {
  constexpr float Slot = 60;
  const auto canvas = Ui::Canvas(parent, "DriveCounter", 5);
  const auto group = Ui::Box(Ui::SafeArea(canvas), "Counter").Pin(Anchor::Top, {}, {});
  const auto row =
      Ui::Row(group, "Slots", 10)
          .Pin(Anchor::Top, {0, -Ui::Margin}, {DriveTimeSceneController::collectableAmount * (Slot + 10), Slot});
  // The width allows a gap of 10 for each slot, one more than there are between them. Centring
  // shares out the rest, 5 at either end.
  row->SetAlignment(Anchor::Middle);
  const auto panel = group.GetNode()->Add<Effects::PanelTransition>();
  panel->group = group;
  controller->panelTransition = panel;

  const auto counter = group.GetNode()->Add<DriveTimeCounterUIController>();
  counter->row = row;
  counter->clearance = Ui::Margin + Ui::ChildButtonSize + Ui::Gap;  // the home button's
  for (int i = 0; i < DriveTimeSceneController::collectableAmount; ++i) {
    const auto box = Ui::Box(row, fmt::format("Slot{}", i)).Size(Slot, Slot);
    const auto empty =
        Ui::Shape(box, "Empty", Palette::Lighter(Palette::Sky, 0.5f), Slot / 2).At(Anchor::Middle).Size(Slot, Slot);
    Ui::Icon(empty, "camper", Slot * 0.7f, Ui::Colors::Line);
    // Lies exactly over the empty disc and starts hidden, so filling a slot comes down to showing
    // this one.
    const auto filled = Ui::Shape(box, "Filled", Palette::White, Slot / 2).At(Anchor::Middle).Size(Slot, Slot).Hidden();
    Ui::Icon(filled, "camper", Slot * 0.7f, Palette::Teal);
    const auto slot = box.GetNode()->Add<DriveTimeCounterUIElement>();
    slot->empty = empty;
    slot->filled = filled;
    // Added in the order of the row, so an index in the list is also the place in the row.
    counter->counterUI.push_back(slot);
  }
  counter->useTransitionCounter = true;
  counter->transitionTemplate = FlyingCamper();
  // Under the canvas and not under the group, so that the panel's own sliding does not carry the
  // icons along in mid-flight.
  counter->transitionParent = Ui::Box(canvas, "FlyingIcons");
  controller->counterUIController = counter;
}

// ---- On its own the activity brings its own camera, light, ground, hills and sky; in the carousel the master scene
// has them, hills of its own would ring into its neighbours' views, and a ground of its own would be shaded again over
// the master scene's.

void AddOwnView(Ref<Node> root) {
  const auto rig = root->AddChild("CameraRig", Activity.viewpoint, LookRotation(Activity.pivot - Activity.viewpoint));
  const auto effects = rig->Add<CameraEffects>();
  effects->camTransform = Outdoors::AddCamera(rig, Activity.viewpoint, Activity.pivot)->GetNode();
  // The rig already has the viewpoint and the direction. The camera rests at zero within it, so
  // the effects can shift it and bring it back to zero without knowing the pose.
  effects->camTransform->SetLocalPosition(Zero);
  effects->camTransform->SetLocalRotation(Identity);
  Outdoors::AddLighting(root);
  Outdoors::AddHills(root, 30);
  Outdoors::AddClouds(root);
  Outdoors::AddGround(root);
}

// Runs once for a stage. The controller's node becomes the root of all that follows, so it has to
// be made first.
void Build(Ref<Node> stage) {
  Scene scene;
  const auto controller = scene.controller = AddActivity<DriveTimeSceneController>(stage, Activity);
  const Ref<Node> root = scene.root = controller->GetNode();
  // Without a transition controller there is no carousel around the activity, and it has to bring
  // its own view.
  if (!SceneTransitionController::Instance()) AddOwnView(root);

  // Before AddRoad, or the stops would copy a scene without activities.
  scene.family = AddFamilyActivities(root, ParkingAtRest);
  controller->idleActivity = scene.family.idle;
  controller->carActivity = scene.family.car;
  // The carousel only reads where it stands; the activity's own camera moves take its rotation too.
  controller->cameraRef = controller->transitionData->cameraRef;
  controller->cameraRef->SetLocalRotation(LookRotation(Activity.pivot - Activity.viewpoint));
  controller->scrollingBackgroundController = AddRoad(root, scene);
  // The same constant that ParkingAtRest is worked out from. If the stops came to rest elsewhere,
  // the family's activities would no longer be where the car parks.
  controller->stoppingAreaTarget = root->AddChild("StoppingAreaTarget", Right * StopRestX);
  // Each type named here needs a template of that stoppingType among those in AddRoad.
  controller->stoppingOrder = {StoppingTypes::Toilet, StoppingTypes::Petrol, StoppingTypes::Roadworks};
  AddGroundToWalkOn(root);
  controller->lanes = AddLanes(root);

  const Car car = AddCar(root, controller->lanes);
  controller->car = car.car;
  // One gauge, held by the car and the controller both, so what either does to it the other sees.
  controller->chargingUI = car.car->chargingUI = AddPetrolGauge(car.car->GetNode());
  controller->pathFollowerController = root->AddChild("CarPath")->Add<Paths::PathFollowerController>();
  // The path moves the car's whole node, with its colliders, seats and gauge, and not just the
  // body.
  controller->pathFollowerController->pathFollower = car.car->GetNode();

  // The figures start 3 beyond the car, off the lanes, each with a seat to attach to. The drive's
  // clips extend the graph that the figure already has, so the figure is made first.
  for (auto [bear, seat] : {std::pair{Bear::Koshel, car.front}, {Bear::Zorbin, car.back}}) {
    const auto figure = AddFigure<DriveTimeTokkel>(root, bear, car.car->Position() + Forward * 3, 0);
    figure->carAttachPoint = seat;
    AddDriveAnimations(figure->AnimationDriver(), bear);
    controller->tokkels.push_back(figure);
  }
  AddTraffic(controller);
  AddCounter(root, controller);
}

}  // namespace

// Puts down the builder under the scene's address; nothing is built until the scene is asked for.
void RegisterDriveTime() { Scenes::Register({DriveTimeScene, Build}); }

}  // namespace Content::Drive
