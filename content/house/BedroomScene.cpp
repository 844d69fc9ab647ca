#include "content/house/BedroomScene.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSceneController.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"
#include "activity/particles/ConfettiCelebration.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/common/Carousel.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/house/Bedroom.h"
#include "content/house/BedroomModels.h"
#include "content/house/HouseActivity.h"
#include "content/house/HouseBearAnimations.h"
#include "content/house/HouseRoom.h"
#include "content/toybox/DispenserPanel.h"
#include "content/toybox/ToyBricks.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "engine/ui/graphics/UiImage.h"
#include "figures/face/EyeBlinks.h"
#include "figures/navigation/FallsWhenStranded.h"
#include "figures/paths/WayPath.h"

namespace Content::House {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using namespace Palette;
using enum BrickShape;
using Controller = BedroomSceneController;

// Bricks are carried, and fall, just in front of the plinth.
constexpr float BrickDragDepth = -0.4f;
// The floor reaches this far beyond the sides of the widest screen, where the figures walk in from, and no nearer
// the camera than a figure's feet are in view.
constexpr float FloorHalfWidth = 17, FloorFront = -3.6f;
constexpr float WallHeight = 30, WallDepth = 40, WallThickness = 1, WallTowardsCamera = 12;
constexpr float StackLean = 6;
// Just below the bottom of the view at 16:9, in front of the floor.
constexpr float KerbFront = -4.2f;

// What a brick or figure of the room must not be seated inside: the floor, the boards and the kerb.
using Scenery = std::vector<Ref<Collider>>;

constexpr BrickPlay BedroomPlay{.falls = false, .clicks = false, .dragPlaneZ = BrickDragDepth};

// Where a place of the room lies under the activity's own root, which stands at its place in the carousel.
Vec3 InRoot(Ref<Node> root, Ref<Node> place) { return place->Position() - root->Position(); }

// A figure holds it by a grip at its front, the first hole: halfway up, but for a tall one, as the slide, no higher
// than its bottom clears the floor from a figure's hands, which come down to about this height as it walks.
constexpr float HighestGrip = 0.36f;

void RigBrick(Ref<BedroomDraggableBrick> brick, const BrickKind& kind, const Scenery& ground) {
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  const Vec3 extent = kind.size.Extent();
  AddHole(connectivity, {0, std::min(extent.y / 2, HighestGrip), -extent.z / 2}, ConnectionType::Logical);
  std::ranges::rotate(connectivity->holes, connectivity->holes.end() - 1);
  connectivity->environmentColliders = ground;
  connectivity->linesUpInDepth = true;
}

Ref<BedroomDraggableBrick> MakeBrick(Ref<Node> node, const BrickKind& kind, const Scenery& ground) {
  const auto brick = MakeToyBrick<BedroomDraggableBrick>(node, kind, BedroomPlay);
  RigBrick(brick, kind, ground);
  return brick;
}

Template<BedroomDraggableBrick> BrickOf(const BrickKind& kind, const Scenery& ground) {
  return {BedroomBrickName(kind), [kind, ground](Ref<Node> root) { MakeBrick(root, kind, ground); }};
}

// A little armchair: a seat for one, its back and arms a model on the brick.
MeshPtr ArmchairBody() {
  return Model("House/BedroomArmchair", [](MeshKit& kit) {
    kit.Box({1.6f, 0.48f, 0.8f}, 0.08f).At(0, 0.24f, 0).Paint(White);
    kit.Box({1.6f, 0.9f, 0.2f}, 0.08f).At(0, 0.9f, 0.3f).Paint(White);
    for (const float x : {-0.7f, 0.7f}) kit.Box({0.2f, 0.4f, 0.8f}, 0.08f).At(x, 0.68f, 0).Paint(White);
  });
}

// The seat brick: figures sit on it once it stands on the plinth, or on what stands there.
Template<BedroomDraggableBrick> SeatBrick(const Scenery& ground) {
  return {"Armchair", [ground](Ref<Node> root) {
            const BrickKind kind{{4, 2}, Coral, Tile, {}, ArmchairBody(), "Armchair"};
            const auto brick = MakeBrick(root, kind, ground);
            const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
            const Ref<Peg> seat = AddPeg(connectivity, {0, 0.48f, -0.05f}, ConnectionType::Logical);
            seat->GetNode()->SetLocalRotation(Euler(0, 180, 0));
            root->Add<BedroomSitBrick>([&](BedroomSitBrick& it) {
              it.brickConnectivity = connectivity;
              it.sitPegs = {seat};
            });
          }};
}

MeshPtr SlideBody() {
  return Model("House/BedroomSlide", [](MeshKit& kit) {
    kit.Box({0.8f, 1.44f, 0.8f}, 0.06f).At(0.4f, 0.72f, 0).Paint(White);
    kit.Sweep({{0.1f, 1.44f, 0}, {-0.6f, 0.9f, 0}, {-1.4f, 0.2f, 0}}, 0.3f).Paint(White);
  });
}

// The slide: a figure put on its top rides down to the left and hops off.
Template<BedroomDraggableBrick> SlideBrick(const Scenery& ground) {
  return {"Slide", [ground](Ref<Node> root) {
            const BrickKind kind{{2, 2, 3 * LayerHeight}, Yellow, Tile, {}, SlideBody(), "Slide"};
            const auto brick = MakeBrick(root, kind, ground);
            const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
            const Ref<Peg> top = AddPeg(connectivity, {0.2f, 3 * LayerHeight, 0}, ConnectionType::Logical);
            top->GetNode()->SetLocalRotation(Euler(0, -90, 0));
            const auto path = root->AddChild("Path")->Add<KanvoVesko::Paths::WayPath>();
            path->SetPoints({{0.2f, 1.44f, 0}, {-0.3f, 1.3f, 0}, {-0.8f, 0.5f, 0}, {-1.5f, 0.1f, 0}});
            root->Add<BedroomSlide>([&](BedroomSlide& it) {
              it.brickConnectivity = connectivity;
              it.sitPegs = {top};
              it.path = path;
            });
          }};
}

// A figure's stack: the bricks one above the other, each leaning a little, under the stack's own node.
Template<BedroomWobblingStack> StackOf(std::string name, std::vector<BrickKind> kinds, const Scenery& ground) {
  return {std::move(name), [kinds, ground](Ref<Node> root) {
            std::vector<Ref<Node>> bricks;
            Ref<Node> below = root;
            float height = 0;
            for (const BrickKind& kind : kinds) {
              const Ref<Node> node = below->AddChild(BedroomBrickName(kind), Up * height);
              node->SetLocalEulerAngles({0, CountOf(bricks) % 2 ? StackLean : -StackLean, 0});
              MakeBrick(node, kind, ground);
              bricks.push_back(node);
              below = node;
              height = kind.size.height;
            }
            root->Add<BedroomWobblingStack>([&](BedroomWobblingStack& it) { it.wobblingTransforms = bricks; });
          }};
}

// Of the bedroom's own bricks, whose first hole is the grip: the blueprint counts their holes as they are.
BlueprintText BlueprintOfModel(const BrickModel& model) {
  const Ref<Node> mockup = Node::CreateDormant("Mockup");
  const Ref<BrickConnectivity> plate = AddBasePlate(mockup, PlinthStuds, PlinthRows);
  BrickList bricks;
  for (const PlacedBrick& placed : model)
    bricks.push_back(MakeBrick(mockup->AddChild(placed.kind.BrickId()), placed.kind, {})->GetBrickConnectivity());
  PlaceModel(model, bricks, plate);
  BlueprintText blueprint = BlueprintOf(bricks, {plate});
  DestroyNow(mockup);
  return blueprint;
}

std::vector<Controller::BuildStacks> Models(int figures, const Scenery& ground) {
  std::vector<Controller::BuildStacks> models;
  for (const BedroomModel& model : BedroomModels()) {
    Controller::BuildStacks stacks{.blueprint = BlueprintOfModel(model.bricks),
                                   .inspirationSprite = PictureOf(model.bricks)};
    // The bottom of the model at the bottom of the stacks: thrown last, it lands nearest.
    std::vector<std::vector<BrickKind>> kinds(figures);
    for (int i = 0; i < CountOf(model.bricks); ++i) kinds.at(i % figures).push_back(model.bricks.at(i).kind);
    for (int i = 0; i < figures; ++i)
      stacks.stackTemplates.push_back(StackOf(model.name + "Stack" + std::to_string(i + 1), kinds.at(i), ground));
    models.push_back(std::move(stacks));
  }
  return models;
}

void AddDispenserItems(const DispenserPanel& panel, Ref<Controller> controller, const Scenery& ground) {
  const auto keep = [&](Ref<BedroomDraggableBrickDragOutElement> item) {
    controller->dragOutElementButtons.push_back(item->GetNode()->Get<UiButton>());
  };
  for (const BrickKind& kind : BedroomKit())
    keep(panel.AddItem<BedroomDraggableBrickDragOutElement>(BrickOf(kind, ground)));
  keep(panel.AddItem<BedroomDraggableBrickDragOutElement>(SeatBrick(ground)));
  keep(panel.AddItem<BedroomDraggableBrickDragOutElement>(SlideBrick(ground)));
}

Ref<BedroomInspirationSign> AddSign(Ref<Node> room) {
  const Ref<Node> node = room->Find("Sign");
  MakeTappable(node, {SignPictureSize + 0.5f, SignPictureSize + 0.5f, 0.3f})->Get<BoxCollider>()->center = {0, 0,
                                                                                                            -0.1f};
  const auto sign = node->Add<BedroomInspirationSign>();
  sign->signRenderer = room->Find("Sign/Picture")->Add<SpriteRenderer>();
  sign->signRenderer->size = Vec2(SignPictureSize);
  return sign;
}

// The model's picture, large, over a dimmed screen; a tap anywhere puts it away.
Ref<BedroomInspirationOverlay> AddOverlay(Ref<Node> root) {
  constexpr float PictureSize = 620;
  const auto backdrop = Ui::Backdrop(Ui::Canvas(root, "Overlay", 20));
  const Ref<Node> node = backdrop.GetNode();
  node->SetName("CloseOverlay");
  const auto picture = Ui::Picture(backdrop, "Model").Size(PictureSize, PictureSize).Pin(Anchor::Middle);
  const auto button = Ui::MakeButton(backdrop);
  return node->Add<BedroomInspirationOverlay>([&](BedroomInspirationOverlay& it) {
    it.displayGroup = node->Add<UiGroup>();
    it.closeButton = button;
    it.inspirationImage = picture;
  });
}

void AddWalls(Ref<Node> root, Ref<Node> room, Ref<Controller> controller) {
  for (const bool isLeft : {true, false}) {
    const Ref<Node> place = room->Find(isLeft ? "WallLeft" : "WallRight");
    const Ref<Node> node = root->AddChild(place->Name(), InRoot(root, place) + Up * (WallHeight / 2 - 2));
    const auto box = node->Add<BoxCollider>();
    box->size = {WallThickness, WallHeight, WallDepth};
    box->center = Forward * (WallDepth / 2 - WallTowardsCamera);
    box->isTrigger = true;
    box->SetEnabled(false);
    const auto wall = node->Add<BedroomBrickDestroyer>();
    wall->sceneController = controller;
    wall->col = box;
    wall->isAlignedWithLeftSide = isLeft;
    controller->walls.push_back(wall);
  }
}

Ref<KanvoZorbinTokkel> AddBear(Ref<Node> root, Bear bear, Vec3 position, float yaw, const Scenery& ground) {
  const auto figure = AddFigure(root, bear, position, yaw);
  figure->GetBrickConnectivity()->environmentColliders = ground;
  AddHouseAnimations(figure->AnimationDriver(), bear);
  // Its face, which has a renderer of its own: a figure's body has no one mesh to watch, and with none the room heard
  // of no figure leaving the view and took every one let go for out of sight.
  figure->GetNode()->Add<KanvoVesko::Utilities::VisibilityChangeHandler>()->visibleMesh =
      figure->Get<KanvoVesko::Tokkels::EyeBlinks>()->faceRenderer->GetNode();
  // A jump cut short by a turn, a fetch or a cheer ends where it got to; this brings the figure down from there.
  figure->GetNode()->Add<KanvoVesko::Tokkels::FallsWhenStranded>();
  return figure;
}

void BuildBedroom(Ref<Node> stage) {
  const CarouselActivity activity{.address = BedroomScene,
                                  .index = AroundTheHouse::Bedroom.index,
                                  .gap = AroundTheHouse::ActivityGap,
                                  .viewpoint = RoomViewpoint,
                                  .pivot = RoomPivot,
                                  .musicLoop = AroundTheHouse_AudioID::Music::ath_bedroom_loop,
                                  .indoors = true,
                                  .walledIn = true,
                                  .lighting = LightingOf(true)};
  const auto controller = AddActivity<Controller>(stage, activity);
  const Ref<Node> root = controller->GetNode();
  AddViewWhenAlone(root, activity);
  const Ref<Node> room = AddBedroom(root);

  // From beyond both sides of the widest screen; a tap on the floor sends nobody anywhere.
  const float floorBack = BedroomFloor.y + BedroomFloor.height;
  const auto floor =
      AddWalkableFloor(root, {2 * FloorHalfWidth, floorBack - FloorFront}, {}, {0, 0, (FloorFront + floorBack) / 2});
  floor->SetTappable(false);
  floor->SetDraggable(false);
  // Bricks lie on the whole of the room's boards, up to the kerb. A brick hanging below one put on the plinth by
  // its overhang, or a figure on the studs of a brick lying upside down, would reach into them: none is seated there.
  const Ref<Node> boards = root->AddChild("Boards", Down * 1.005f);
  const auto boardsBox = boards->Add<BoxCollider>();
  boardsBox->size = {2 * FloorHalfWidth, 2, 30};
  const Scenery ground{floor->Get<Collider>(), boardsBox, AddFrontKerb(root, KerbFront)};

  const Ref<Node> plinthPlace = room->Find("Plinth");
  controller->plinth = AddBasePlate(root, PlinthStuds, PlinthRows, White, InRoot(root, plinthPlace));
  // From the room's camera a row deeper or shallower cannot be seen, and the models are only as deep as their bricks:
  // a brick let go on the plinth stands in its middle rows, and one let go on another in line with it, so that what
  // looks like the sign is the sign's model.
  controller->plinth->linesUpInDepth = true;
  const auto obstacle = root->AddChild("PlinthFoot", InRoot(root, plinthPlace))->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = BrickSize{PlinthStuds, PlinthRows, 1}.Extent();
  controller->centerStage = room->Find("CentreStage");

  const Vec3 middle = InRoot(root, controller->centerStage);
  controller->tokkels = {AddBear(root, Bear::Zorbin, middle + Left * 2.5f, 180, ground),
                         AddBear(root, Bear::Tuvva, middle + Right * 2.5f, 180, ground)};

  const auto canvas = Ui::CameraCanvas(root, "Canvas");
  controller->brickDispenserCanvas = canvas;
  const DispenserPanel panel = AddDispenserPanel(canvas);
  controller->dispenser = panel.dispenser;
  // The controller hides it as it starts, and shows it as the room comes in.
  panel.dispenser->hideInStart = false;
  controller->scrollRectHandler = panel.dragOut;
  // The reset button clears the room through the controller.
  panel.dispenser->hooverButton->onClick.RemoveAllOf(panel.dispenser);
  controller->resetButton = panel.dispenser->hooverButton;
  AddDispenserItems(panel, controller, ground);
  // Each new model opens the list again and wobbles its bricks, for the child to start.
  const auto firstModelButton = Ui::MakeButton(Ui::Box(canvas, "FirstModelBrick"));
  firstModelButton->GetNode()->SetActive(false);
  firstModelButton->onClick.Add(panel.dispenser, [dispenser = panel.dispenser] {
    if (!dispenser->IsOpen()) dispenser->Toggle();
    dispenser->Signal();
  });
  controller->initialBrickButton = firstModelButton;

  controller->inspirationSign = AddSign(room);
  controller->inspirationOverlay = AddOverlay(root);
  controller->blueprintBuildData = Models(CountOf(controller->tokkels), ground);
  controller->poofParticles = Particles::FlickPoof();
  controller->trailParticles = Particles::FlickTrail();
  controller->veskoConfetti = AddConfettiCelebration<KanvoVesko::Effects::VeskoConfettiCelebration>(root);
  controller->veskoConfetti->activeSceneCheck = controller;
  AddWalls(root, room, controller);
}

}  // namespace

void RegisterBedroomScene() { Scenes::Register({BedroomScene, BuildBedroom}); }

}  // namespace Content::House
