#include "content/house/BackyardScene.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Backyard/BackyardChores.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneActivities.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneSceneController.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTools.h"
#include "activity/props/ColliderEvents.h"
#include "activity/props/Interactions.h"
#include "bricks/behaviours/ReturnToOrigin.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/SceneLayers.h"
#include "content/common/Carousel.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/effects/WaterTools.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/house/Backyard.h"
#include "content/house/BackyardMess.h"
#include "content/house/HouseActivity.h"
#include "content/house/HouseBearAnimations.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/Holdables.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "figures/face/EyeBlinks.h"
#include "figures/navigation/FallsWhenStranded.h"

namespace Content::House {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using namespace Palette;
using Targets = WateringTargetActivity::WateringTargets;

// The toy is carried at this size; the yard's anchors are those of the full-sized model.
constexpr float XylophoneScale = 0.8f;
constexpr std::array BarColors{Red, Orange, Yellow, Lime, Green, Teal, Blue, Violet};
// In front of the car, the flowers and the tools, on the camera's side.
constexpr float ToolDragDepth = -1.5f;
// The yard's floor, but for its front, whose feet the camera does not see.
constexpr Rect Lawn{BackyardFloor.x, -5, BackyardFloor.width, BackyardFloor.y + BackyardFloor.height + 5};
// From the can's rose, where its node is.
constexpr Vec3 CanGrip{0, -0.1f, -0.85f};

Vec3 InRoot(Ref<Node> root, Ref<Node> place) { return place->Position() - root->Position(); }

// ---- The family

Ref<MagicXylophoneTokkel> AddYardFigure(Ref<Node> root, Bear bear, Ref<Node> place) {
  const Ref<Node> node = root->AddChild(FigureName(bear), InRoot(root, place), place->Rotation());
  node->Add<MagicXylophoneLookingController>();
  const auto figure = MakeFigure<MagicXylophoneTokkel>(node, bear);
  AddHouseAnimations(figure->AnimationDriver(), bear);
  // One left standing on nothing, when what it stood on is taken away from under it, comes down.
  node->Add<KanvoVesko::Tokkels::FallsWhenStranded>();
  // Its face, which has a renderer of its own: the body's parts are below its node.
  node->Add<KanvoVesko::Utilities::VisibilityChangeHandler>()->visibleMesh =
      node->Get<KanvoVesko::Tokkels::EyeBlinks>()->faceRenderer->GetNode();
  figure->spartickles = Particles::AddTwinkle(node, Up * 0.9f, 0.75f, Butter);
  figure->pouringCollision = AddWaterTarget(node, Up * 0.8f, 0.45f).collision;
  for (const auto& hand : {figure->VirtualBrick_LeftHand(), figure->VirtualBrick_RightHand()}) {
    figure->holdingPegs.insert(figure->holdingPegs.end(), hand->pegs.begin(), hand->pegs.end());
  }
  return figure;
}

// ---- The xylophone

MeshPtr NoteMesh() {
  return Model("House/MusicNote", [](MeshKit& kit) {
    kit.Ball({0.5f, 0.38f, 0.22f}).Turn(0, 0, -20).Glow(0.5f);
    kit.Capsule({0.4f, 0.05f, 0}, {0.4f, 1.3f, 0}, 0.09f).Glow(0.5f);
    kit.Capsule({0.4f, 1.3f, 0}, {0.85f, 0.95f, 0}, 0.09f).Glow(0.5f);
  });
}

// Notes that rise and drift from a bar, in its colour.
Ref<ParticleSystem> AddNotes(Ref<Node> parent, Vec3 position, Color color) {
  const auto notes = parent->AddChild("Notes", position)->Add<ParticleSystem>();
  notes->mesh = NoteMesh();
  notes->castsShadows = false;
  notes->duration = 0.05f;
  notes->bursts = {{2}};
  notes->color = ParticleColors::Between(color, Lighter(color, 0.4f));
  notes->shape = ParticleShape::Cone(25, 0.1f, Up);
  notes->speed = {1.6f, 2.4f};
  notes->size = {0.22f, 0.3f};
  notes->lifetime = {1.1f, 1.5f};
  notes->gravity = -0.5f;
  notes->drag = 1.5f;
  notes->flutter = 0.8f;
  notes->rotation = {-25, 25};
  notes->sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {0.8f, 0.9f}, {1, 0}};
  return notes;
}

Ref<MagicXylophone> AddXylophone(Ref<Node> yard, const std::vector<Ref<Component>>& figures) {
  const Ref<Node> node = yard->Find("Xylophone");
  node->Get<MeshRenderer>()->SetEnabled(false);
  const auto toy = MakeHeldItem<MagicXylophone>(
      node, {.size = Vec3(2.2f, 0.8f, 1.2f) * XylophoneScale, .grip = Vec3(0, 0.5f, -0.6f) * XylophoneScale, .yaw = 0});
  // Below the brick's own model node, which its snapping eases.
  toy->group = toy->GetBrickConnectivity()->meshesParent->AddChild("Toy");
  AddModel(toy->group, Models::Xylophone(), {}, 0, XylophoneScale);
  for (int bar = 0; bar < 8; bar += 2) {
    const Vec3 at = node->Find(fmt::format("Bar{}", bar + 2))->LocalPosition() * XylophoneScale;
    toy->soundParticles.push_back(AddNotes(toy->group, at, BarColors.at(bar + 1)));
  }
  toy->spartikle =
      Particles::AddSparkleBurst(toy->group, node->Find("Sparkle")->LocalPosition() * XylophoneScale, Butter);
  toy->timeoutInteractions = {AddWobble(toy->group),
                              Ref<KanvoVesko::Effects::AbstractInteraction>(AddSparkles(toy->group, Up * 0.5f))};
  toy->freezableElements = figures;
  return toy;
}

// ---- Tools and flowers

// A peg on the rack that the brush hangs on.
Ref<MagicXylophoneBrush> AddYardBrush(Ref<Node> root, Ref<Node> yard) {
  const Ref<Node> rack = yard->Find("ToolRack");
  const auto hook = rack->Add<BrickConnectivity>();
  const Ref<Peg> peg = AddPeg(hook, yard->Find("ToolRack/BrushPeg")->LocalPosition(), ConnectionType::Logical);
  const Ref<Node> place = yard->Find("ToolRack/BrushPeg");
  const auto prop = AddBrush<MagicXylophoneBrush>(root, InRoot(root, place), {Orange, ToolDragDepth, false});
  const auto brush = prop->GetNode()->Get<MagicXylophoneBrush>();
  brush->startingBrickConnectivity = hook;
  brush->startingPeg = peg;
  brush->hole->AddPotentialLogicalPeg(peg);
  brush->GetNode()->Get<ReturnToOrigin>()->SetBrickConnectivityOrigin(hook);
  return brush;
}

// While the can pours, it tips a little further and shakes its water out.
Ref<Animator> AddPouringSway(Ref<Node> can) {
  AnimationGraph graph;
  auto& layer = graph.Layer("Pouring");
  layer.Empty();
  layer
      .Play(Clip("Pouring", 0.8f, Clip::Loop)
                .Turn("Group",
                      {{0, {6, 0, 0}}, {0.2f, {12, 0, 4}}, {0.4f, {8, 0, 0}}, {0.6f, {12, 0, -4}}, {0.8f, {6, 0, 0}}}))
      .While(MagicXylophoneWateringCan::isPouringTrigger, 0.2f);
  const auto animator = can->Add<Animator>();
  animator->SetGraph(std::move(graph));
  return animator;
}

struct Flower {
  Ref<HandAccessoryItem> item;
  Ref<PouringTarget> aim;
};

Flower AddFlower(Ref<Node> root, Ref<Node> place, Color color) {
  const Ref<Node> node = root->AddChild(place->Name(), InRoot(root, place));
  const auto item = MakeHeldItem(node, {.size = {0.5f, 0.9f, 0.5f}, .grip = {0, 0.2f, 0}});
  AddModel(item->GetBrickConnectivity()->meshesParent, Content::Models::Tulip(color), {}, 0, 1.5f);
  node->Add<ReturnToOrigin>();
  return {item, AddWaterTarget(node, Up * 0.9f, 0.35f).aim};
}

// ---- Chores

template <class Chore>
Ref<Chore> AddChore(Ref<Node> root, const char* name, Vec3 joinAt) {
  const auto chore = root->AddChild(name)->Add<Chore>();
  chore->activityTargetPosition = root->AddChild(fmt::format("{}Start", name), joinAt);
  return chore;
}

// The lawn reaches further to each side than the camera sees near the front, the more so on a narrow screen: walls
// along the view's edges keep the family where a finger finds them.
void AddViewEdges(Ref<Node> root) {
  constexpr float HalfHeight = 0.325f;  // tan of half the camera's field of view, 36 degrees
  constexpr float Margin = 0.9f;        // a bear's width and a little more
  constexpr float Thickness = 10, Length = 40, Middle = -1.5f;
  const float spread = HalfHeight * Screen::Aspect();
  const float yaw = std::atan(spread) * 180 / Pi;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 edge{side * (spread * (Middle - BackyardViewpoint.z) - Margin), 0, Middle};
    const Quat facing = Euler(0, side * yaw, 0);
    const Ref<Node> wall = root->AddChild("ViewEdge", edge + facing * (Right * side * Thickness / 2), facing);
    const auto obstacle = wall->Add<NavigationObstacle>();
    obstacle->form = NavigationObstacle::Form::Box;
    obstacle->size = {Thickness, 3, Length};
    obstacle->center = Up * 1.5f;
  }
}

Targets Target(Ref<TouchInput> input, Ref<Node> place) { return {input, place, place->Find("LookTarget")}; }

// A place to stand by the car, facing the point of it to work on.
Ref<Node> AddCarPlace(Ref<Node> root, const char* name, Vec3 at, Vec3 look) {
  const Ref<Node> place = root->AddChild(name, at);
  place->AddChild("LookTarget", look - at);
  return place;
}

void BuildBackyard(Ref<Node> stage) {
  namespace Audio = AroundTheHouse_AudioID;
  const CarouselActivity activity{.address = BackyardScene,
                                  .index = AroundTheHouse::Backyard.index,
                                  .gap = AroundTheHouse::ActivityGap,
                                  .viewpoint = BackyardViewpoint,
                                  .pivot = BackyardPivot,
                                  .ambientLoop = Audio::SFX::ath_magic_xylophone_ambience_loop,
                                  .musicLoop = Audio::Music::ath_magicxylophone_loop,
                                  .indoors = false,
                                  .lighting = LightingOf(false)};
  const auto controller = AddActivity<MagicXylophoneSceneController>(stage, activity);
  const Ref<Node> root = controller->GetNode();
  AddViewWhenAlone(root, activity);
  const Ref<Node> yard = AddBackyard(root);

  // The family walk on the lawn and the drive; taps on the ground send nobody anywhere.
  const auto floor =
      AddWalkableFloor(root, {Lawn.width, Lawn.height}, {}, {Lawn.x + Lawn.width / 2, 0, Lawn.y + Lawn.height / 2});
  floor->SetTappable(false);
  floor->SetDraggable(false);
  AddViewEdges(root);
  for (const auto& [name, size] : {std::pair{"HoseReel", Vec3{1.4f, 1.4f, 1.2f}},
                                   {"ToolRack", Vec3{2.6f, 2, 0.8f}},
                                   {"Drive/Bucket", Vec3{0.9f, 0.7f, 0.9f}}}) {
    const auto obstacle = yard->Find(name)->Add<NavigationObstacle>();
    obstacle->form = NavigationObstacle::Form::Box;
    obstacle->size = size;
    obstacle->center = Up * size.y / 2;
  }

  // What stands on the drive moves in with it on narrow screens, so that all of it is seen.
  const Ref<Node> drive = yard->Find("Drive");
  if (Screen::Aspect() <= 1.35f) drive->SetPosition(yard->Find("DriveOnNarrowScreens")->Position());

  // The car, with a body to tap and to wet.
  const Ref<Node> spot = yard->Find("Drive/CarSpot");
  const FamilyCarParts car = AddFamilyCar(drive, spot->LocalPosition(), spot->LocalEulerAngles().y);
  const Ref<TouchInput> carTouch = MakeTappable(car.root->AddChild("Touch"), {2.9f, 1.9f, 4.9f});
  const Ref<Node> wet = car.root->AddChild("Washable");
  wet->SetLayer(KanvoVesko::SceneLayers::Washable);
  const auto wetBox = wet->Add<BoxCollider>();
  wetBox->size = {2.6f, 1.6f, 4.5f};
  wetBox->center = Up * 0.85f;
  // Nobody walks behind the car, where it would hide them from a finger: its left side faces away.
  const auto carObstacle = car.root->Add<NavigationObstacle>();
  carObstacle->form = NavigationObstacle::Form::Box;
  carObstacle->size = {7.4f, 1.6f, 7.3f};
  carObstacle->center = {-2.5f, 0.8f, 0.85f};  // round its front too
  // Nor right beside its near flank, where one at work by its front hides a figure against the body.
  const auto flankObstacle = car.root->AddChild("BesideTheFlank")->Add<NavigationObstacle>();
  flankObstacle->form = NavigationObstacle::Form::Box;
  flankObstacle->size = {1.1f, 1.6f, 1.5f};
  flankObstacle->center = {1.55f, 0.8f, 1.25f};
  const Ref<PouringTarget> carAim = car.root->AddChild("Aim", Up * 1.3f)->Add<PouringTarget>();
  controller->car = car.root;

  // Koshel's favourite is the hose, Zorbin's the brush, Tuvva's the can and Ramsa's the puddle.
  const auto koshel = AddYardFigure(root, Bear::Koshel, yard->Find("Drive/Place2"));
  const auto zorbin = AddYardFigure(root, Bear::Zorbin, yard->Find("Drive/Place1"));
  const auto tuvva = AddYardFigure(root, Bear::Tuvva, yard->Find("Place3"));
  const auto ramsa = AddYardFigure(root, Bear::Ramsa, yard->Find("Place4"));
  controller->tokkels = {koshel, zorbin, tuvva, ramsa};
  for (Ref<MagicXylophoneTokkel> figure : controller->tokkels) figure->backyard = controller;

  const Ref<Node> cameraLook = root->AddChild("CameraLook", Vec3(BackyardViewpoint.x, 1.4f, BackyardViewpoint.z));
  controller->cameraLookTarget = cameraLook;
  controller->xylophone = AddXylophone(yard, {koshel, zorbin, tuvva, ramsa});

  // The tools, each where it rests.
  const Ref<Node> reel = yard->Find("HoseReel");
  const Ref<Node> holder = reel->Find("HoseHolder");
  const HoseMount mount{{holder->LocalPosition(), holder->LocalRotation()},
                        {reel->Find("HoseOutlet")->LocalPosition(), Euler(0, 200, 0)}};
  const auto hose = AddSprayingHose(reel, mount, {Green, ToolDragDepth, false});
  hose->pouringTargets = {carAim};
  const auto brush = AddYardBrush(root, yard);
  const Ref<Node> canSpot = yard->Find("ToolRack/WateringCanSpot");
  const auto can = AddWateringCan<MagicXylophoneWateringCan, HandAccessoryItem>(root, InRoot(root, canSpot),
                                                                                {Teal, ToolDragDepth, false});
  can->GetNode()->SetLocalRotation(canSpot->Rotation());
  // Held by its top, near its middle, so that its rose stays clear of the lawn as a figure tips it.
  can->GetNode()->Get<HandAccessoryItem>()->hole->GetNode()->SetLocalPosition(CanGrip);
  can->waterAnimator = AddPouringSway(can->GetNode());
  controller->hoseHandle = hose->GetNode()->Get<BaseDraggableBrick>();
  controller->brush = brush;
  controller->wateringCan = can->GetNode()->Get<BaseDraggableBrick>();
  controller->bucket = MakeTappable(yard->Find("Drive/Bucket"), {0.9f, 0.8f, 0.9f});

  std::vector<Flower> flowers;
  for (int i = 0; i < 3; ++i) {
    flowers.push_back(
        AddFlower(root, yard->Find(fmt::format("FlowerBed/Flower{}", i + 1)), std::array{Red, Pink, Yellow}.at(i)));
    controller->flowers.emplace_back(flowers.back().item);
    can->pouringTargets.push_back(flowers.back().aim);
  }

  // The chores, each begun beside its tool. The car's places are on the drive, in front of the car.
  const Vec3 carAt = spot->LocalPosition();
  const auto scrubbing = AddChore<MagicXylophoneCarBubblesActivity>(
      root, "CarBubbles", InRoot(root, yard->Find("ToolRack/BrushPeg")) * Vec3(1, 0, 1) + Vec3(0.4f, 0, -1.1f));
  scrubbing->pouringProp = brush->GetNode()->Get<PouringProp>();
  const Ref<Node> driveNear = yard->Find("Drive/Place1");
  scrubbing->wateringTargets = {
      Target(carTouch, driveNear),
      Target(carTouch, AddCarPlace(drive, "ScrubEnd", carAt + Vec3(-3.2f, 0, -1.2f), carAt + Vec3(-1.6f, 1, 0)))};

  const auto washing = AddChore<MagicXylophoneCarWashingActivity>(
      root, "CarWashing", InRoot(root, holder) * Vec3(1, 0, 1) + Vec3(0.7f, 0, -0.9f));
  washing->pouringProp = hose;
  washing->wateringTargets = {
      Target(carTouch, yard->Find("Drive/Place2")),
      Target(carTouch, AddCarPlace(drive, "SprayFront", carAt + Vec3(1.6f, 0, -2.6f), carAt + Vec3(0.6f, 1, 0)))};
  washing->brush = brush->GetTouchInput();

  const auto watering = AddChore<MagicXylophoneWateringFlowersActivity>(
      root, "WateringFlowers", InRoot(root, canSpot) * Vec3(1, 0, 1) + Vec3(0.6f, 0, -1.2f));
  watering->pouringProp = can;
  for (const Flower& flower : flowers) {
    const Vec3 at = flower.item->GetNode()->LocalPosition() * Vec3(1, 0, 1);
    watering->wateringTargets.push_back(Target(
        flower.item->GetTouchInput(), AddCarPlace(root, "WaterFlower", at + Vec3(0.2f, 0, -1.3f), at + Up * 0.4f)));
  }

  const auto idle = AddChore<MagicXylophoneIdleActivity>(root, "Idle", InRoot(root, yard->Find("Place5")));
  idle->cameraLookPosition = cameraLook;
  const Ref<Node> bigPuddle = yard->Find("Puddle2");
  const auto puddle = root->AddChild("MuddyPuddle")->Add<MagicXylophoneMuddyPuddleActivity>();
  // On the puddle's right, clear of the xylophone behind it.
  puddle->activityTargetPosition = bigPuddle->AddChild("JumpingSpot", {1.1f, 0, -0.2f});
  puddle->cameraLookPosition = cameraLook;
  const Ref<Node> volume = bigPuddle->AddChild("Volume");
  volume->SetLayer(Layers::IgnoreRaycast);  // a finger reaches what lies in the puddle
  const auto water = volume->Add<BoxCollider>();
  water->isTrigger = true;
  water->size = {PuddleRadius[1] * 1.8f, 1, PuddleRadius[1] * 1.3f};
  water->center = Up * 0.5f;
  puddle->colliders = {volume->Add<KanvoVesko::Effects::ColliderEvents>()};

  controller->idleActivity = idle;
  controller->carBubblesActivity = scrubbing;
  controller->carWashingActivity = washing;
  controller->wateringFlowersActivity = watering;
  controller->muddyPuddleActivity = puddle;
  koshel->genericActivity = washing;
  zorbin->genericActivity = scrubbing;
  tuvva->genericActivity = watering;
  ramsa->genericActivity = puddle;
  AddBackyardMess(controller, yard);
}

}  // namespace

void RegisterBackyardScene() { Scenes::Register({BackyardScene, BuildBackyard}); }

}  // namespace Content::House
