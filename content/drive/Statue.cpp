#include "content/drive/Statue.h"

#include "content/drive/GoForADriveScenes.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingBricksController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCarController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingCharactersController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDragOutElements.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingDraggableBrick.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingSceneController.h"
#include "Playpacks/GoForADrive/Statue/BuildBigThingStatue.h"
#include "activity/carousel/SceneTransitionController.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "content/common/Carousel.h"
#include "content/effects/Flourishes.h"
#include "content/effects/MovingProps.h"
#include "content/effects/Particles.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/kit/MeshKit.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/BrickModel.h"
#include "content/toybox/DispenserPanel.h"
#include "content/ui/UiKit.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/face/EyeBlinks.h"
#include "figures/navigation/FallsWhenStranded.h"

namespace Content::Drive {
namespace {

using namespace Palette;
using namespace KanvoVesko::GoForADrive;
using enum BrickShape;
using Brick = BuildBigThingDraggableBrick;

// ---- The layout, from the activity's origin. The camera looks along +z from in front.

constexpr float BrickDragDepth = -1.5f;  // bricks are carried, and fall, in front of the statue
// Where the figures walk and land: all of it in sight at 4:3 as well, though the car stands partly beyond its left end.
constexpr Vec2 LawnSize{9.2f, 6.6f};
constexpr Vec3 LawnCentre{1, 0, 0};
constexpr Vec3 PlinthPlace{1.2f, 0, 1.4f};
constexpr int PlinthWidth = 12, PlinthDepth = 1;
// In line with the statue, so that what falls behind the car lies behind the plinth too, and is brought back.
constexpr Vec3 CarStart{-7.2f, 0, PlinthPlace.z};
// The car's rear bumper is this far behind its pivot, which the intro stops 4 short of the statue.
constexpr float CarRearOffset = 3.6f;
constexpr Vec3 ZorbinHome{-1.9f, 0, -1.6f}, KoshelHome{4.2f, 0, -1.3f};
constexpr Vec3 CenterStagePlace{1.2f, 0, -1.8f};
constexpr Vec3 SignPlace{5.4f, 0, 2.6f};
// The walls lie along the sides of the view, their inner face half a unit beyond it, and reach far out from it: what a
// finger carries meets nothing on the way, and a stack leaning out from a brick held at the side of the screen was let
// go wholly beyond a thinner wall, which it never touched. Each reaches from short of the camera to far behind the
// stage.
constexpr float WallHeight = 30, WallDepth = 40, WallThickness = 60, WallOffset = 1, WallInside = 0.5f,
                WallTowardsCamera = 10;
// Just below the bottom of the view, in front of the lawn: see AddFrontKerb.
constexpr float KerbFront = -3.5f;

// What a brick or figure of this stage must not be seated inside.
using Scenery = std::vector<Ref<Collider>>;

const Color Shell = Honey, ShellDark = Wood;

// A peanut of one stud's depth, standing on its narrow foot, as is the plinth: a brick fits it on one row only, so
// that what looks right from the front matches the blueprint. Only the lower half is held by its studs when the scene
// starts; the rest merely rests there.
BrickModel Peanut() {
  return {{{{4, 1}, Shell}, 4, 0},     {{{4, 1}, Shell}, 2, 1},     {{{4, 1}, ShellDark}, 6, 1},
          {{{4, 1}, ShellDark}, 2, 2}, {{{4, 1}, Shell}, 6, 2},     {{{4, 1}, Shell}, 4, 3},
          {{{2, 1}, Shell}, 3, 4},     {{{2, 1}, ShellDark}, 5, 4}, {{{2, 1}, Shell}, 7, 4},
          {{{4, 1}, ShellDark}, 3, 5}, {{{2, 1}, Shell}, 3, 6},     {{{2, 1}, ShellDark}, 5, 6}};
}
// Those of the model that stay joined when the car knocks into it.
constexpr int FirmBricks = 6;

// What the sign shows once the statue stands again: build anything.
BrickModel FreeBuild() {
  return {{{{4, 2}, Red}, 0, 0},           {{{2, 2}, Yellow, Block, "decals/window"}, 1, 1},
          {{{4, 2}, Blue, Roof}, 0, 2},    {{{2, 2}, Green}, 5, 0},
          {{{2, 2}, Orange, Round}, 5, 1}, {{{2, 2}, Pink, Dome}, 5, 2}};
}

// A brick of this stage: figures carry it by a grip at its front, and it is never seated inside the lawn.
void RigBrick(Ref<Brick> brick, const BrickKind& kind, const Scenery& ground) {
  const Vec3 grip = kind.size.Extent() * Vec3{0, 0.5f, -0.3f};
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  brick->holdableHole = AddHole(connectivity, grip, ConnectionType::Logical);
  // First already, where waking would move it: the blueprint, written before, counts the holes as they are then.
  std::ranges::rotate(connectivity->holes, connectivity->holes.end() - 1);
  connectivity->environmentColliders = ground;
  brick->frontOfLawnInView = KerbFront;
}

constexpr BrickPlay StatuePlay{.falls = false, .dragPlaneZ = BrickDragDepth};

Template<BaseDraggableBrick> StatueBrick(const BrickKind& kind, const Scenery& ground) {
  const Template<Brick> typed =
      BrickTemplate<Brick>(kind, StatuePlay, [kind, ground](Ref<Brick> brick) { RigBrick(brick, kind, ground); });
  return typed;
}

SpritePtr TrayPicture(const BrickKind& kind) { return DispenserPanel::ItemPicture(BrickTemplate(kind)); }

// ---- The scenery

// The family's own car, facing -x so that it backs into the statue. Its pivot is what the intro moves, and its rear
// bumper is CarRearOffset ahead of it; the seats face where the car does. Its body is scenery too: a brick that fell
// against its back held its studs inside it, and a bear seated on them lay in the car, which pushed him and the brick
// out of its bottom, through the lawn.
Ref<BuildBigThingCarController> AddCar(Ref<Node> root, Scenery& scenery) {
  constexpr float Length = 5, Width = 2.1f, Yaw = -90;
  const Ref<Node> car = root->AddChild("Car", CarStart);
  const Ref<Node> pivot = car->AddChild("Pivot");
  const Ref<Node> body = pivot->AddChild("Body", Right * (CarRearOffset - Length / 2));
  const FamilyCarParts familyCar = AddFamilyCar(body, {}, Yaw);
  const auto wheels = familyCar.root->Add<SpinningWheels>();
  wheels->wheelTransforms = familyCar.wheels;
  wheels->wheelRadius = VehicleWheelRadius;
  // Below the windows only, so that a finger finds a figure on board.
  constexpr float Sill = 0.4f, Waist = 1.4f;
  const auto box = body->Add<BoxCollider>();
  box->size = {Length, Waist - Sill, Width};
  box->center = Up * (Sill + Waist) / 2;
  scenery.push_back(box);
  const auto obstacle = body->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = {Length, 2, Width + 0.1f};

  const auto connectivity = pivot->Add<BrickConnectivity>();
  const auto controller = car->Add<BuildBigThingCarController>();
  controller->carTransform = car;
  controller->pivotTransform = pivot;
  controller->connectivity = connectivity;
  const auto seat = [&](Ref<Node> place) {
    const Ref<Peg> peg = AddPeg(connectivity, pivot->InverseTransformPoint(place->Position()), ConnectionType::Logical);
    peg->GetNode()->SetLocalRotation(Euler(0, Yaw, 0));
    return peg;
  };
  controller->frontSeat = seat(familyCar.frontSeat);
  controller->backSeat = seat(familyCar.rearSeat);
  controller->input = body->Add<TouchInput>();
  return controller;
}

Ref<BuildBigThingTappableSign> AddSign(Ref<Node> root) {
  const Ref<Node> node = root->AddDormantChild("Sign", SignPlace, Euler(0, -14, 0));
  AddModel(node, Models::Easel());
  const auto box = node->Add<BoxCollider>();
  box->size = {1.9f, 2.8f, 0.4f};
  box->center = Up * 1.5f;
  node->Add<TouchInput>();
  const auto sign = node->Add<BuildBigThingTappableSign>();
  const Ref<Node> picture = node->AddChild("Picture", {0, Models::EaselPictureHeight, Models::EaselPictureDepth});
  sign->image = picture->Add<SpriteRenderer>();
  sign->image->sprite = PictureOf(Peanut());
  sign->image->size = Vec2(0.92f * Models::EaselPictureSize);
  sign->freeBuildInspirationImage = PictureOf(FreeBuild());
  node->Wake();
  const auto obstacle = root->AddChild("SignFoot", SignPlace + Forward * 0.8f)->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = One * 2;
  return sign;
}

// The blueprint, large, over a dimmed screen; a tap anywhere puts it away.
Ref<UiGroup> AddOverlay(Ref<UiCanvas> canvas, Ref<BuildBigThingTappableSign> sign) {
  constexpr float PictureSize = 620;
  const auto backdrop = Ui::Backdrop(canvas);
  const Ref<Node> node = backdrop.GetNode();
  const auto group = node->Add<UiGroup>();
  const auto picture = Ui::Picture(backdrop, "Blueprint").Size(PictureSize, PictureSize).Pin(Anchor::Middle);
  picture->sprite = PictureOf(Peanut(), 768);
  Ui::MakeButton(backdrop)->onClick.Wire(sign, &BuildBigThingTappableSign::HideOverlay);
  node->SetActive(false);
  return group;
}

// ---- The panel: every brick and colour of the statue, and some more to build with afterwards

void AddPanelItems(const DispenserPanel& panel, Ref<BuildBigThingBricksController> bricks, const Scenery& ground) {
  const auto keep = [&](Ref<Node> item) { bricks->dragOutElementButtons.push_back(item->Get<UiButton>()); };
  const auto addPlain = [&](const BrickKind& kind) {
    keep(panel.AddItem<BuildBigThingDraggableBrickDragOutElement>(StatueBrick(kind, ground))->GetNode());
  };
  addPlain({{4, 1}, Shell});
  addPlain({{4, 1}, ShellDark});
  addPlain({{2, 1}, Shell});
  addPlain({{2, 1}, ShellDark});

  // The colours in turn; the picture shows the next one.
  {
    const std::vector<Color> colors{Red, Blue, Green, Yellow, Violet};
    const BrickKind first{{2, 2}, colors.front()};
    const Ref<Node> button = panel.AddItem("Rainbow", TrayPicture(first)).GetNode();
    const auto item = button->Add<BuildBigThingAlternatingDraggableBrickDragOutElement>();
    item->template_ = StatueBrick(first, ground);
    for (Color color : colors) item->sprites.push_back(TrayPicture({{2, 2}, color}));
    item->colors = colors;
    keep(button);
  }
  // Another shape at each go.
  {
    const std::vector<BrickKind> kinds{{{3, 2}, Blue, SlopeLeft}, {{3, 2}, Blue, SlopeRight}};
    const Ref<Node> button = panel.AddItem("Slopes", TrayPicture(kinds.front())).GetNode();
    const auto item = button->Add<BuildBigThingAlternatingGroupedDraggableBrickDragOutElement>();
    for (const BrickKind& kind : kinds) item->sprites.push_back(TrayPicture(kind));
    for (const BrickKind& kind : std::views::reverse(kinds)) item->templates.push_back(StatueBrick(kind, ground));
    keep(button);
  }
  // Both shapes in one colour, then both in the next.
  {
    const std::vector<BrickShape> shapes{Round, Cone};
    const std::vector<Color> colors{Orange, Pink};
    const Ref<Node> button = panel.AddItem("Turrets", TrayPicture({{2, 2}, colors[0], shapes[1]})).GetNode();
    const auto item = button->Add<BuildBigThingAlternatingQueuedDraggableBrickDragOutElement>();
    for (BrickShape shape : shapes) item->templates.push_back(StatueBrick({{2, 2}, White, shape}, ground));
    for (Color color : colors) {
      for (BrickShape shape : {shapes[0], shapes[1]}) item->sprites.push_back(TrayPicture({{2, 2}, color, shape}));
    }
    item->colors = colors;
    keep(button);
  }
}

// ---- The statue

struct StatueParts {
  Ref<BuildBigThingStatue> statue;
  Ref<BrickConnectivity> plinth;
  Ref<Node> obstacleBrick;
  BlueprintText blueprint;
};

StatueParts AddStatue(Ref<Node> root, const Scenery& ground) {
  StatueParts parts;
  parts.plinth = AddBasePlate(root, PlinthWidth, PlinthDepth, Stone, PlinthPlace);
  const auto obstacle = root->AddChild("PlinthFoot", PlinthPlace)->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = BrickSize{PlinthWidth, PlinthDepth, 1}.Extent();

  const Ref<Node> node = root->AddChild("Statue");
  parts.statue = node->Add<BuildBigThingStatue>();
  const BrickModel model = Peanut();
  BrickList bricks;
  for (const PlacedBrick& placed : model) {
    const auto brick = AddToyBrick<Brick>(node, placed.kind, {}, StatuePlay);
    RigBrick(brick, placed.kind, ground);
    bricks.push_back(brick->GetBrickConnectivity());
    parts.statue->bricks.push_back(brick);
  }
  const std::vector<ModelSeat> seats = PlaceModel(model, bricks, parts.plinth);
  for (const ModelSeat& seat : seats) {
    if (IndexOf(bricks, seat.brick) < FirmBricks)
      parts.statue->connections.push_back({seat.peg, seat.hole, seat.brick});
  }
  parts.blueprint = BlueprintOf(bricks, {parts.plinth});
  parts.obstacleBrick = bricks.at(1)->GetNode();
  return parts;
}

// ---- The stage

void AddWalls(Ref<Node> root, Ref<BuildBigThingSceneController> scene) {
  for (const bool isLeft : {true, false}) {
    const Ref<Node> node = root->AddChild(isLeft ? "LeftWall" : "RightWall", {0, WallHeight / 2 - 2, 0});
    const auto box = node->Add<BoxCollider>();
    box->size = {WallThickness, WallHeight, WallDepth};
    box->center =
        Forward * (WallDepth / 2 - WallTowardsCamera) + (isLeft ? Left : Right) * (WallThickness / 2 - WallInside);
    box->isTrigger = true;
    box->SetEnabled(false);
    const auto wall = node->Add<BuildBigThingBrickDestroyer>();
    wall->bController = scene->bController;
    wall->col = box;
    wall->isAlignedWithLeftSide = isLeft;
    wall->offset = WallOffset;
    scene->walls.push_back(wall);
  }
}

Ref<KanvoZorbinTokkel> AddBear(Ref<Node> root, Bear bear, Vec3 position, const Scenery& ground) {
  const auto figure = AddFigure(root, bear, position);
  figure->GetBrickConnectivity()->environmentColliders = ground;
  // Its face, which has a renderer of its own: a figure's body has no one mesh to watch, and with none the stage heard
  // of no figure leaving the view.
  figure->GetNode()->Add<VisibilityChangeHandler>()->visibleMesh =
      figure->Get<KanvoVesko::Tokkels::EyeBlinks>()->faceRenderer->GetNode();
  // The reset button stops both figures, one falling from a finger too.
  figure->GetNode()->Add<FallsWhenStranded>();
  return figure;
}

const CarouselActivity Activity{.address = GoForADrive::BuildBigThing.address,
                                .index = GoForADrive::BuildBigThing.index,
                                .gap = GoForADrive::ActivityGap,
                                // Back and up a little, so that the panel does not hide the top of the statue.
                                .viewpoint = {1, 5.4f, -13.4f},
                                .pivot = {1, 2.5f, 0},
                                .ambientLoop = "amb_day_loop",
                                .musicLoop = KanvoVesko::GoForADrive::GoForADrive_AudioID::Music::gfd_giantpeanut_loop};

}  // namespace

void BuildStatueScene(Ref<Node> stage) {
  const auto scene = AddActivity<BuildBigThingSceneController>(stage, Activity);
  const Ref<Node> root = scene->GetNode();
  Ref<Camera> camera;
  if (!SceneTransitionController::Instance()) {
    Outdoors::AddCountryside(root);
    camera = Outdoors::AddCamera(root, Activity.viewpoint, Activity.pivot);
  }

  // Beyond the lawn, beside the car, what rolls off it lies on the fields.
  const Ref<Node> fields = root->AddChild("Fields", Down * 1.005f);
  fields->SetLayer(SceneLayers::Floor);
  const auto fieldsBox = fields->Add<BoxCollider>();
  fieldsBox->size = {80, 2, 30};
  Scenery ground{AddWalkableFloor(root, LawnSize, {}, LawnCentre)->Get<Collider>(), AddFrontKerb(root, KerbFront),
                 fieldsBox};
  scene->carController = AddCar(root, ground);

  const StatueParts statue = AddStatue(root, ground);
  scene->statue = statue.statue;
  scene->blueprintJson = statue.blueprint;
  scene->centerStage = root->AddChild("CenterStage", CenterStagePlace);

  const auto canvas = Ui::CameraCanvas(root, "Canvas", camera);
  scene->canvas = canvas;
  const DispenserPanel panel = AddDispenserPanel(canvas);
  scene->dispenser = panel.dispenser;
  // The reset button clears the stage through the controller, which first stops the figures.
  panel.dispenser->hooverButton->onClick.RemoveAllOf(panel.dispenser);
  scene->resetButton = panel.dispenser->hooverButton;

  const auto bricks = root->AddChild("Bricks")->Add<BuildBigThingBricksController>();
  bricks->plinth = {statue.plinth};
  bricks->scrollRectHandler = panel.dragOut;
  bricks->dispenser = panel.dispenser;
  bricks->poofParticles = Particles::FlickPoof();
  bricks->trailParticles = Particles::FlickTrail();
  AddPanelItems(panel, bricks, ground);
  scene->bController = bricks;

  const auto characters = root->AddChild("Characters")->Add<BuildBigThingCharactersController>();
  characters->zorbin = AddBear(root, Bear::Zorbin, ZorbinHome, ground);
  characters->koshel = AddBear(root, Bear::Koshel, KoshelHome, ground);
  characters->zorbinInitialPosition = root->AddChild("ZorbinHome", ZorbinHome, Euler(0, 180, 0));
  characters->koshelInitialPosition = root->AddChild("KoshelHome", KoshelHome, Euler(0, 190, 0));
  scene->characters = characters;

  const auto intro = root->AddChild("Intro")->Add<BuildBigThingIntroActivity>();
  intro->obstacleBrick = statue.obstacleBrick;
  scene->introActivity = intro;

  scene->inspirationSign = AddSign(root);
  scene->button = AddOverlay(Ui::Canvas(root, "Overlay", 20), scene->inspirationSign);
  scene->veskoConfetti = AddConfettiCelebration<Effects::VeskoConfettiCelebration>(root);
  scene->veskoConfetti->activeSceneCheck = scene;
  AddWalls(root, scene);
}

void RegisterStatue() { Scenes::Register({GoForADrive::BuildBigThing.address, BuildStatueScene}); }

}  // namespace Content::Drive
