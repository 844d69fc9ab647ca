#include "content/drive/Packing.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"
#include "activity/carousel/SceneTransitionController.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/common/Carousel.h"
#include "content/drive/DriveBearAnimations.h"
#include "content/drive/PackingModels.h"
#include "content/effects/Flourishes.h"
#include "content/effects/MovingProps.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/scenery/Countryside.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/ToyBricks.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "figures/navigation/FallsWhenStranded.h"
#include "figures/seats/TokkelSnapTarget.h"

namespace Content::Drive {
namespace {

using namespace KanvoVesko::GoForADrive;
using namespace Palette;
using namespace PackingModels;
using Controller = ImperfectPackingSceneController;

constexpr Vec3 CarPlace{Controller::ParkedX, 0, DrivewayZ};
// The family car's "FrontSeat" and "RearSeat", turned to face +x.
constexpr Vec3 FrontSeat{0.25f, 0.98f, 0}, BackSeat{-1.35f, 0.98f, 0};
constexpr int RackStuds = 10, RackRows = 4;
constexpr float ItemDragDepth = -2.5f;

constexpr float WheelBase = CarLength - 1.6f;
const AnimatorId LeftRightTilt{"LeftRightTilt"}, UpDownEffect{"UpDownEffect"}, TurnUpsideDown{"TurnUpsideDown"};

// Shows the car's animator on its body: the lean, the sink of the springs, and a roll right over when it throws its
// load.
class PackingCarPose final : public Component {
 public:
  Ref<Animator> animator;
  Ref<Node> body;

 protected:
  void OnTick() override {
    constexpr float FlipSeconds = 0.9f, FlipHop = 1.3f, SinkDepth = 0.18f;
    if (animator->GetBool(TurnUpsideDown)) {
      animator->ResetTrigger(TurnUpsideDown);
      flipTime = 0;
    }
    float roll = 0, hop = 0;
    if (flipTime < FlipSeconds) {
      flipTime += Time::Delta();
      const float t = Clamp01(flipTime / FlipSeconds);
      roll = 360 * t * t * (3 - 2 * t);
      hop = FlipHop * std::sin(Pi * t);
    }
    const float lean = (0.5f - animator->GetFloat(LeftRightTilt)) * 2 * ImperfectPackingCar::maxCarRotationAngle;
    // It leans on the wheels of its lower side, as a car does, so that its end and its load stay above the ground.
    const Vec3 wheels = Right * (lean > 0 ? -1.f : 1.f) * WheelBase / 2;
    const Quat pose = Euler(roll, 0, lean);
    body->SetLocalPosition(wheels - pose * wheels + Up * (hop - animator->GetFloat(UpDownEffect) * SinkDepth));
    body->SetLocalRotation(pose);
  }

 private:
  float flipTime = Infinity;
};

// Shows whoever is in the window's holder while the window is open: the house is solid behind its windows.
class PeekingFromWindow final : public Component {
 public:
  Ref<TappableWindowOrDoor> window;

 protected:
  void OnTick() override {
    const bool open = window->IsOpen();
    for (Ref<Node> child : GetNode()->Children()) {
      if (child->IsActiveSelf() != open) child->SetActive(open);
    }
  }
};

struct Car {
  Ref<ImperfectPackingCar> car;
  Ref<ImperfectPackingCarController> seats;
};

Car AddCar(Ref<Node> root) {
  const Ref<Node> node = root->AddChild("PackingCar", CarPlace);
  const Ref<Node> pivot = node->AddChild("Pivot");
  const Ref<Node> body = pivot->AddChild("Body");
  const FamilyCarParts familyCar = AddFamilyCar(body, {}, 90);
  const auto wheels = familyCar.root->Add<SpinningWheels>();
  wheels->wheelTransforms = familyCar.wheels;
  wheels->wheelRadius = VehicleWheelRadius;
  // Below the windows only, so that a finger finds the figures on board.
  constexpr float Sill = 0.4f, Waist = 1.4f;
  const auto input = MakeTappable(body, {CarLength, Waist - Sill, CarWidth});
  if (const auto box = body->Get<BoxCollider>()) {
    box->center = Up * (Sill + Waist) / 2;
    box->isTrigger = false;
  }
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = {CarLength, 2, CarWidth};

  // Luggage goes on the rack; the seats are a brick of their own, so that seating a figure is no load.
  AddModel(body, RoofRack(), Up * RoofHeight);
  const Ref<Node> rackNode = body->AddChild("Rack", Up * RoofHeight);
  const auto rack = rackNode->Add<BrickConnectivity>();
  rack->isGroundBrick = true;
  const auto rackTop = rackNode->Add<BoxCollider>();  // what a piece let go above the car lands on
  rackTop->size = {RackStuds * StudPitch + 0.1f, 0.1f, RackRows * StudPitch + 0.1f};
  rackTop->center = Down * 0.05f;
  const BrickSize studs{RackStuds, RackRows, 0};
  AddPeg(rack, studs.Cell(RackStuds / 2 - 1, RackRows / 2 - 1));  // the first is central
  for (int z = 0; z < RackRows; ++z) {
    for (int x = 0; x < RackStuds; ++x) {
      if (x != RackStuds / 2 - 1 || z != RackRows / 2 - 1) AddPeg(rack, studs.Cell(x, z));
    }
  }
  const auto seatsNode = body->AddChild("Seats");
  const auto seatBrick = seatsNode->Add<BrickConnectivity>();
  seatBrick->isGroundBrick = true;
  const auto seats = seatsNode->Add<ImperfectPackingCarController>();
  seats->connectivity = seatBrick;
  seats->FrontSeatPeg = AddPeg(seatBrick, FrontSeat, ConnectionType::Logical);
  seats->BackSeatPeg = AddPeg(seatBrick, BackSeat, ConnectionType::Logical);
  for (Ref<Peg> seat : {seats->FrontSeatPeg, seats->BackSeatPeg}) {
    seat->GetNode()->SetLocalRotation(Euler(0, 90, 0));
    seat->GetNode()->Add<TokkelSnapTarget>()->tokkelSnapPeg = seat;
  }

  const auto animator = node->Add<Animator>();
  AnimationGraph graph;
  graph.Declare(LeftRightTilt, 0.5f).Declare(UpDownEffect).Declare(TurnUpsideDown);
  graph.Layer().Empty();
  animator->SetGraph(std::move(graph));
  const auto pose = node->Add<PackingCarPose>();
  pose->animator = animator;
  pose->body = body;

  const auto car = node->Add<ImperfectPackingCar>();
  car->brickConnectivity = rack;
  car->carAnimator = animator;
  car->input = input;
  car->pivotTransform = pivot;
  return {car, seats};
}

// ---- Luggage

// The lawn, walkable or not: nothing is seated inside it.
using Ground = std::vector<Ref<Collider>>;

Template<BaseDraggableBrick> Luggage(const std::string& name, MeshPtr model, Color color, const Ground& ground) {
  const BrickKind kind{{2, 2}, color, BrickShape::Block, {}, std::move(model), name};
  return BrickTemplate<ImperfectPackingPackingItem>(
      kind, {.dragPlaneZ = ItemDragDepth}, [ground](Ref<ImperfectPackingPackingItem> item) {
        const auto brick = item->GetBrickConnectivity();
        // As on the studs of a piece lying upside down there, hanging below it.
        brick->environmentColliders = ground;
        item->holdableHole = AddHole(brick, {0, 0.25f, -0.45f}, ConnectionType::Logical);
        item->handAlignment = Tokkels::HandAlignment::Both;
        const auto visibility = item->GetNode()->Add<KanvoVesko::Utilities::VisibilityChangeHandler>();
        visibility->visibleMesh = brick->meshesParent;
      });
}

std::vector<ImperfectPackingBrickSet> LuggageSets(const Ground& ground) {
  const auto suitcase = [&](const char* name, Color color) { return Luggage(name, Suitcase(color), White, ground); };
  const auto teddy = [&](const char* name, Color color) { return Luggage(name, TeddyHoldall(color), White, ground); };
  const auto balls = [&](const char* name, Color color) { return Luggage(name, BallBag(color), White, ground); };
  const auto picnic = [&](const char* name) { return Luggage(name, PicnicBasket(), White, ground); };
  return {
      {{suitcase("BlueSuitcase", Blue), teddy("YellowTeddyHoldall", Yellow), suitcase("RedSuitcase", Red)}},
      {{picnic("PicnicBasket"), suitcase("VioletSuitcase", Violet), teddy("TealTeddyHoldall", Teal)}},
      {{teddy("PinkTeddyHoldall", Pink), balls("OrangeBallBag", Orange), suitcase("SkySuitcase", Sky)}},
      {{suitcase("LimeSuitcase", Lime), picnic("PicnicHamper"), balls("BlueBallBag", Blue)}},
  };
}

// ---- The house

Ref<ImperfectPackingHouse> AddHouse(Ref<Node> root, Ref<Controller> controller) {
  const Ref<Node> node = root->AddChild("House", HousePlace);
  AddModel(node, PackingModels::House());
  const float front = -HouseSize.z / 2;
  // Solid, the doorway too: a figure that a finger carried over the roof was set down on the nearest ground, inside
  // the door, where nobody could see him or reach him.
  const auto walls = node->Add<NavigationObstacle>();
  walls->form = NavigationObstacle::Form::Box;
  walls->size = {HouseSize.x, 2, HouseSize.z};
  controller->houseDoor = AddDoor<ImperfectPackingHouseDoor>(node, {0, 0, front - 0.02f}, Red);
  const auto house = node->Add<ImperfectPackingHouse>();
  house->firstWindow = AddWindow(node, {-1.55f, 1.1f, front - 0.02f}, Sky);
  house->secondWindow = AddWindow(node, {1.55f, 1.1f, front - 0.02f}, Sky);
  // Small, in the window's opening, as if seen from further inside.
  constexpr float PeekScale = 0.5f, PeekHeight = 0.95f, PeekDepth = 0.25f;
  const auto holder = [&](const char* name, float x, Ref<TappableWindowOrDoor> window) {
    const auto place = node->AddChild(name, {x, PeekHeight, front - PeekDepth});
    place->SetLocalScale(One * PeekScale);
    place->Add<PeekingFromWindow>()->window = window;
    return place;
  };
  house->firstWindowTokkelHolder = holder("FirstWindowFigure", -1.55f, house->firstWindow);
  house->secondWindowTokkelHolder = holder("SecondWindowFigure", 1.55f, house->secondWindow);
  // Waving statues: no finger can take them out of the house.
  for (const auto& [place, bear] :
       {std::pair{house->firstWindowTokkelHolder, Bear::Tuvva}, {house->secondWindowTokkelHolder, Bear::Ramsa}}) {
    AddPosedBear(place->AddChild(FigureName(bear), {}, Euler(0, 180, 0)), bear, BearPoses::Waving);
  }
  // On the doorstep, where the set is handed out to him.
  controller->homeRestockSpot = node->AddChild("HomeRestockSpot", {0, 0, front - 0.9f});
  return house;
}

// The lawn before the house: the drive, the path, hedges and beds, trees and flowers, and a fence at the back.
// The view widens away from the camera, and is narrowest at 4:3: there the lawn's front corners lie beyond its sides.
// A figure that walked or was set down there could be neither seen nor picked up, so the walkable ground keeps a
// figure's width inside the sides of the narrowest view. Behind the hedges and bushes along the back, which stand as
// tall as a figure, one could be seen no better: the walkable ground ends in front of them.
void KeepWalkersInView(Ref<Node> root) {
  constexpr float FrontZ = -4.5f, FrontEdgeX = 4.4f, Widening = 0.418f;  // the 4:3 view's side at ground level
  constexpr float Margin = 0.9f, Thickness = 4, Length = 24;
  const float angle = std::atan(Widening);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 onSide{side * (FrontEdgeX - Margin + Widening * (1 - FrontZ)), 0, 1};
    const Vec3 outwards{side * std::cos(angle), 0, -std::sin(angle)};
    const Ref<Node> node = root->AddChild(side < 0 ? "LeftViewSide" : "RightViewSide",
                                          onSide + outwards * (Thickness / 2), Euler(0, side * glm::degrees(angle), 0));
    const auto obstacle = node->Add<NavigationObstacle>();
    obstacle->form = NavigationObstacle::Form::Box;
    obstacle->size = {Thickness, 2, Length};
  }
  constexpr float HedgesFront = 3.85f;
  const auto back = root->AddChild("BehindTheHedges", {0, 0, HedgesFront + Thickness / 2})->Add<NavigationObstacle>();
  back->form = NavigationObstacle::Form::Box;
  back->size = {Length, 2, Thickness};
}

void AddFrontGarden(Ref<Node> root) {
  AddModel(root, FrontGarden())->Get<MeshRenderer>()->castsShadows = false;
  AddModel(root, Models::FruitTree(), {-10.5f, 0, 7.5f}, 20);
  AddModel(root, Models::Tree(), {10.5f, 0, 8}, -30);
  AddModel(root, Models::PineTree(), {-14, 0, 10});
  AddModel(root, Models::FruitTree(Palette::Orange), {15, 0, 6.5f}, 70);
  AddModel(root, Models::Sunflower(), {-7.4f, 0, 3.4f});
  AddModel(root, Models::Birdhouse(), {-8.6f, 0, 5.2f}, 15);
  Outdoors::AddFence(root, {-18, 0, 9.5f}, {18, 0, 9.5f});
  const auto clear = [](Vec3 at) {
    const bool drive = at.x > -3.4f && std::abs(at.z - DrivewayZ) < 2.1f;
    const bool play = std::abs(at.x) < 4.6f && at.z < 0 && at.z > -3.2f;
    const bool path = at.x < -2.6f && at.x > -5.4f && at.z > -1 && at.z < 4.2f;
    return drive || play || path;
  };
  Outdoors::AddMeadowFlowers(root, {-16, -7, 32, 15}, 110, clear);
}

void BuildPacking(Ref<Node> stage) {
  const CarouselActivity activity{.address = PackingScene,
                                  .index = GoForADrive::Packing.index,
                                  .gap = GoForADrive::ActivityGap,
                                  .viewpoint = {0, 5.6f, -13.5f},
                                  .pivot = {0, 1.9f, 0},
                                  .musicLoop = GoForADrive_AudioID::Music::gfd_carpacking_loop};
  const bool alone = !SceneTransitionController::Instance();
  const Ref<Controller> controller = AddActivity<Controller>(stage, activity);
  const Ref<Node> root = controller->GetNode();
  // The drive's own scene lays the distance and the ground once for all its activities: each one's hills would ring
  // the next, and grounds of their own would lie on its ground and on each other's, each shaded again over the whole
  // lawn.
  if (alone) {
    Countryside::AddLandscape(root);
    Outdoors::AddCamera(root, activity.viewpoint, activity.pivot);
  }
  AddFrontGarden(root);
  const Ref<Node> floor = AddWalkableFloor(root, {16, 11}, {}, {0, 0, 1})->GetNode();
  KeepWalkersInView(root);
  // Where no figure walks the lawn is still solid, down to the bottom of the view and beyond: a piece let go in front
  // of the walkable ground sank through the grass, with whoever stood on it, and was seen there, out of reach.
  const Ref<Node> fields = root->AddChild("Fields", Down * 1.005f);
  fields->SetLayer(Layers::IgnoreRaycast);
  fields->Add<BoxCollider>()->size = {80, 2, 40};
  const Ground ground{floor->Get<Collider>(), fields->Get<Collider>()};

  const auto [car, seats] = AddCar(root);
  controller->car = car;
  controller->carController = seats;
  controller->house = AddHouse(root, controller);

  const auto spawner = controller->homeRestockSpot->Add<ImperfectPackingBrickSpawner>();
  spawner->brickSets = LuggageSets(ground);
  spawner->spawnParent = root;
  controller->brickSpawner = spawner;
  controller->difficultyManager = root->Add<ImperfectPackingDifficultyManager>();

  const auto spot = [&](const char* name, Vec3 position) { return root->AddChild(name, position); };
  controller->leftSideSpot = spot("LeftSideSpot", {-2.4f, 0, -1.4f});
  controller->middleSpot = spot("MiddleSpot", {CarPlace.x, 0, -1.9f});
  controller->rightSideSpot = spot("RightSideSpot", {3.2f, 0, -1.4f});
  controller->throwingSpot = spot("ThrowingSpot", {-3.6f, 0, 1.6f});
  controller->frontDoorCarSpot = spot("FrontDoorCarSpot", CarPlace + Vec3{FrontSeat.x, 0, -1.5f});
  controller->backDoorCarSpot = spot("BackDoorCarSpot", CarPlace + Vec3{BackSeat.x, 0, -1.5f});
  controller->ThrowingTargetSpot = {spot("ThrowTarget1", {-2.9f, 0, -0.9f}), spot("ThrowTarget2", {-1.6f, 0, -2.2f}),
                                    spot("ThrowTarget3", {-3.4f, 0, -2.3f})};

  const auto figure = [&](Bear bear, Vec3 position, Ref<Node> landing) {
    const auto tokkel = AddFigure<ImperfectPackingTokkel>(root, bear, position, 180);
    AddDriveAnimations(tokkel->AnimationDriver(), bear);
    tokkel->jumpLandSpot = landing;
    // Let go over a piece lying upside down, he hung from its studs inside the lawn, with what he held below it.
    tokkel->GetBrickConnectivity()->environmentColliders = ground;
    // A laugh or a cheer that interrupts a jump or a fall would leave him where it caught him.
    tokkel->GetNode()->Add<FallsWhenStranded>();
    return tokkel;
  };
  controller->zorbinTokkel = figure(Bear::Zorbin, {-1.2f, 0, -1.2f}, controller->backDoorCarSpot);
  controller->koshelTokkel = figure(Bear::Koshel, {2.2f, 0, -1.2f}, controller->frontDoorCarSpot);

  const auto confetti = AddConfettiCelebration<Effects::VeskoConfettiCelebration>(root);
  confetti->activeSceneCheck = controller;
  controller->veskoConfettiCelebration = confetti;
}

}  // namespace

void RegisterPacking() { Scenes::Register({PackingScene, BuildPacking}); }

}  // namespace Content::Drive
