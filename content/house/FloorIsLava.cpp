#include "content/house/FloorIsLava.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaFollowingObject.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaTappableProps.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/sound/AudioPlayer.h"
#include "content/common/Carousel.h"
#include "content/effects/Backdrops.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Reactions.h"
#include "content/figures/Bear.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/house/HouseActivity.h"
#include "content/house/HouseBearAnimations.h"
#include "content/house/HouseRoom.h"
#include "content/house/LivingRoom.h"
#include "content/scenery/Furniture.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/ToyBricks.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "figures/navigation/FloorNavigation.h"
#include "input/touch/DragSettings.h"

namespace Content::House {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using namespace Palette;
using Piece = Ref<FloorIsLavaDraggableBrick>;

// The board's studs cover the lava, one every stud pitch.
constexpr int BoardStuds = 16, BoardRows = 11;
// Four studs across the way and two along it: the figures start on the row next to the lava.
constexpr int PlatformStuds = 4, PlatformRows = 2;
// Close enough to the lava that five pieces take a figure across at the shortest reach.
constexpr float PlatformPull = 0.35f;
// The tutorial's seats, on the row that both figures reach from the start.
constexpr int TutorialRow = 3;
constexpr float CarryHeight = 0.6f, ShadowSize = 1.1f;
// Where a set waits before it slides in, from the front of the room.
constexpr Vec3 SetStart{0, 0, -4};

struct FurnitureKind {
  BrickSize size;
  BrickShape shape;
  const char* name;
  MeshPtr (*body)(Vec3 extent);
};

// A stool, a pouffe, a bench and a little table, each a brick a bear can stand on.
const FurnitureKind Stool{{2, 2}, BrickShape::Block, "Stool", Models::StoolBrick},
    Pouffe{{2, 2}, BrickShape::Round, "Pouffe", Models::PouffeBrick},
    Bench{{3, 2}, BrickShape::Block, "Bench", Models::BenchBrick},
    TableTop{{3, 3}, BrickShape::Block, "TableTop", Models::TableBrick};

Piece AddFurniture(Ref<Node> parent, FurnitureKind kind, Color color, Vec3 position) {
  const Ref<Node> node = parent->AddDormantChild(kind.name, position);
  const BrickKind brick{
      .size = kind.size, .color = color, .shape = kind.shape, .body = kind.body(kind.size.Extent()), .name = kind.name};
  const Piece piece = MakeToyBrick<FloorIsLavaDraggableBrick>(node, brick, {.falls = false});
  // Its studs face along the way across, as the platforms' do, so that a bear on it looks where it is going.
  for (Ref<Peg> peg : piece->GetBrickConnectivity()->pegs) peg->GetNode()->SetLocalRotation(Euler(0, 90, 0));
  const auto drag = node->Get<DragSettings>();
  drag->dragPlaneNormal = Up;
  drag->dragPlanePoint = Up * CarryHeight;
  piece->model = piece->GetBrickConnectivity()->meshesParent;
  node->Wake();
  piece->shadow = AddScalingShadow(node, ShadowSize * std::max(kind.size.width, kind.size.depth) * StudPitch / 0.8f);
  return piece;
}

// Six pieces in a row in front of the board: enough to cross at the shortest reach, whose jumps land on the near
// edge of a piece.
constexpr int SetSize = 6;

Template<Node> FurnitureSet(const std::string& name, std::array<Color, SetSize> colors,
                            std::array<FurnitureKind, SetSize> kinds) {
  return {name, [=](Ref<Node> root) {
            root->SetLocalPosition(SetStart);
            for (int i = 0; i < SetSize; ++i) {
              AddFurniture(root, kinds.at(i), colors.at(i), {-2.75f + 1.1f * i, 0, 0});
            }
          }};
}

std::vector<Template<Node>> FurnitureSets() {
  return {
      FurnitureSet("Stools", {Yellow, Teal, Rose, Lime, Sky, Orange}, {Stool, Pouffe, Stool, Bench, Stool, Pouffe}),
      FurnitureSet("Pouffes", {Violet, Orange, Blue, Pink, Yellow, Teal},
                   {Pouffe, Stool, Pouffe, Bench, Pouffe, Stool}),
      FurnitureSet("Tables", {Green, Coral, Sky, Butter, Teal, Rose}, {TableTop, Stool, Bench, Pouffe, Stool, Pouffe}),
      FurnitureSet("Benches", {Red, Lime, Violet, Orange, Blue, Yellow}, {Bench, Pouffe, Bench, Stool, Pouffe, Stool}),
  };
}

// Studs over the whole lava, unseen: the furniture seems to stand in it.
Ref<BrickConnectivity> AddBoard(Ref<Node> place) {
  const Ref<Node> node = place->AddChild("Plinth");
  const auto board = node->Add<BrickConnectivity>();
  board->isGroundBrick = true;
  const auto top = node->Add<BoxCollider>();
  top->size = {BoardStuds * StudPitch, 0.1f, BoardRows * StudPitch};
  top->center = Down * 0.05f;
  const BrickSize studs{BoardStuds, BoardRows, 0};
  for (int z = 0; z < BoardRows; ++z) {
    for (int x = 0; x < BoardStuds; ++x) AddPeg(board, studs.Cell(x, z));
  }
  return board;
}

// Where a place of the room lies under the activity's own root, which stands at its place in the carousel.
Vec3 InRoot(Ref<Node> root, Ref<Node> place) { return place->Position() - root->Position(); }

// Pulled `towardsLava` along the way across from the room's place for it, onto the lava's rim.
Piece AddPlatform(Ref<Node> parent, Ref<Node> place, float towardsLava, Color color) {
  const Vec3 position = InRoot(parent, place) + Right * towardsLava;
  const Ref<Node> node = parent->AddDormantChild(place->Name(), position, place->Rotation());
  const Piece platform =
      MakeToyBrick<FloorIsLavaDraggableBrick>(node, {{PlatformStuds, PlatformRows}, color}, {.falls = false});
  platform->isPlatform = true;
  platform->GetBrickConnectivity()->isGroundBrick = true;
  platform->model = platform->GetBrickConnectivity()->meshesParent;
  node->Wake();
  platform->SetDraggable(false);
  return platform;
}

SpritePtr BearPicture(Bear bear) {
  Portrait portrait;
  portrait.angles = {5, 0};
  AddToPortrait(portrait, bear, BearPoses::Waving);
  return portrait.ToSprite();
}

// The bear's head alone, looking out of its frame.
SpritePtr FacePicture(Bear bear) {
  const Ref<Node> model = Node::CreateDormant("Sitter");
  const BearBody body = AddPosedBear(model, bear, BearPoses::Standing);
  Portrait portrait;
  portrait.angles = {8, 0};
  portrait.zoom = 0.9f;
  portrait.Add(body.neck, Trs({}, Euler(0, 180, 0)));
  DestroyNow(model);
  return portrait.ToSprite();
}

Ref<FloorIsLavaFollowingObject> AddReachCircle(Ref<Node> root) {
  const auto circle = root->AddChild("JumpingRadius")->Add<FloorIsLavaFollowingObject>();
  circle->model = circle->GetNode()->AddChild("Circle", {}, Euler(90, 0, 0));
  const auto ring = circle->model->Add<SpriteRenderer>();
  ring->sprite = Sprite::Load("house/reach_circle");
  ring->size = Vec2(10);
  circle->redCircle = circle->model->AddChild("Red")->Add<SpriteRenderer>();
  circle->redCircle->sprite = Sprite::Load("house/reach_circle_red");
  circle->redCircle->size = Vec2(10);
  circle->redCircle->color.a = 0;
  circle->activeCharacterCircle = circle->model->AddChild("Figure", {0, 0, -0.01f})->Add<SpriteRenderer>();
  circle->activeCharacterCircle->size = Vec2(3.2f);
  circle->zorbinSprite = BearPicture(Bear::Zorbin);
  circle->tuvvaSprite = BearPicture(Bear::Tuvva);
  return circle;
}

// The chest's top drawer slides out at a tap, and the picture swings.
void AddTappableProps(Ref<Node> room) {
  const Ref<Node> drawerNode = room->Find("Drawers/Drawer");
  MakeTappable(drawerNode, {1.5f, 0.4f, 0.8f})->Get<BoxCollider>()->center = {0, 0.2f, -0.4f};
  const auto drawer = drawerNode->Add<FloorIsLavaTappableDrawer>();
  drawer->box = drawerNode;
  drawer->audioPlayer = drawerNode->Add<KanvoVesko::Audio::AudioPlayer>();
  drawer->audioPlayer->oneshotSFX = AroundTheHouse_AudioID::SFX::ath_floorislava_drawers_incidental;
  drawer->moveDistance = Models::DrawerSlot.z - 0.35f;

  const Ref<Node> picture = room->Find("Picture");
  MakeTappable(picture, {1.6f, 1.2f, 0.2f});
  picture->Add<FloorIsLavaTappablePicture>();
  // The two bears' faces in the portraits' frames, just before the frames' inner panels.
  constexpr float FaceDepth = -0.115f;
  for (const auto& [frame, bear] : {std::pair{"PortraitLeft", Bear::Zorbin}, {"PortraitRight", Bear::Tuvva}}) {
    const auto face = room->Find(frame)->AddChild("Face", {0, -0.04f, FaceDepth})->Add<SpriteRenderer>();
    face->sprite = FacePicture(bear);
    face->size = Vec2(0.84f);
  }
}

Ref<KanvoZorbinTokkel> AddBear(Ref<Node> root, Bear bear, Vec3 position) {
  const auto figure = AddFigure(root, bear, position, 90);
  AddHouseAnimations(figure->AnimationDriver(), bear);
  return figure;
}

void BuildFloorIsLava(Ref<Node> stage) {
  const CarouselActivity activity{.address = FloorIsLavaScene,
                                  .index = AroundTheHouse::FloorIsLava.index,
                                  .gap = AroundTheHouse::ActivityGap,
                                  .viewpoint = LivingRoomViewpoint,
                                  .pivot = LivingRoomPivot,
                                  .musicLoop = AroundTheHouse_AudioID::Music::ath_floorislava_loop,
                                  .indoors = true,
                                  .walledIn = true,
                                  .lighting = LightingOf(true)};
  const auto controller = AddActivity<FloorIsLavaSceneController>(stage, activity);
  const Ref<Node> root = controller->GetNode();
  AddViewWhenAlone(root, activity);
  const Ref<Node> room = AddLivingRoom(root);
  AddTappableProps(room);

  // The figures go round the front of the lava, never through it, and no tap on the floor sends them anywhere.
  const auto floor = AddWalkableFloor(
      root, {LivingRoomFloor.width, LivingRoomFloor.height}, {},
      {LivingRoomFloor.x + LivingRoomFloor.width / 2, 0, LivingRoomFloor.y + LivingRoomFloor.height / 2});
  floor->SetTappable(false);
  floor->SetDraggable(false);
  const auto lava = room->Find("Lava")->Add<NavigationObstacle>();
  lava->form = NavigationObstacle::Form::Box;
  lava->size = {LavaSize.x + 0.4f, 1, LavaSize.y + 0.4f};

  const auto board = root->Add<FloorIsLavaBricksController>();
  board->plinth = AddBoard(room->Find("Board"));
  board->bricksRoot = root->AddChild("Furniture");
  board->startPlatform = AddPlatform(root, room->Find("StartPlatform"), PlatformPull, Sky);
  board->endPlatform = AddPlatform(root, room->Find("EndPlatform"), -PlatformPull, Lime);

  // The first level's furniture: a stool already on its seat, a second that a tap puts on its own, and three to lay.
  const Ref<Node> spawn = room->Find("FurnitureSpawn");
  const Ref<Node> firstSet = root->AddChild("FirstFurniture", InRoot(root, spawn));
  const std::array<std::tuple<FurnitureKind, Color, float>, 5> first{
      {{Stool, Yellow, -2.6f}, {Pouffe, Rose, -1.3f}, {Bench, Teal, 0}, {Stool, Orange, 1.3f}, {Pouffe, Violet, 2.6f}}};
  for (const auto& [kind, color, x] : first) board->bricks.push_back(AddFurniture(firstSet, kind, color, {x, 0, 0}));
  const BrickSize studs{BoardStuds, BoardRows, 0};
  for (const auto& [index, cell, skipped] : {std::tuple{0, 1, false}, {1, 5, true}}) {
    const Piece piece = board->bricks.at(index);
    piece->isTutorialBrick = true;
    const auto seat = piece->GetNode()->Add<FloorIsLavaTutorialBrickConnection>();
    seat->peg = board->plinth->pegs.at(studs.width * TutorialRow + cell);
    seat->hole = piece->GetBrickConnectivity()->holes.at(0);
    seat->brick = piece->GetBrickConnectivity();
    seat->isSkippedOnStart = skipped;
  }

  const auto characters = root->Add<FloorIsLavaCharacterController>();
  const Ref<Node> startPlace = room->Find("StartPlatform");
  characters->tokkels = {AddBear(root, Bear::Zorbin, InRoot(root, startPlace) + Vec3(PlatformPull, 0, 0.4f)),
                         AddBear(root, Bear::Tuvva, InRoot(root, startPlace) + Vec3(PlatformPull, 0, -0.4f))};
  characters->jumpingRadiusObject = AddReachCircle(root);
  characters->bController = board;
  board->characters = characters;

  // After the figures, which it puts on their pegs as it starts.
  const auto level = root->AddChild("Levels")->Add<FloorIsLavaLevel>();
  level->bController = board;
  level->bricksSpawnRoot = spawn;
  level->furnitureBrickPresets = FurnitureSets();
  const auto confetti = AddConfettiCelebration<KanvoVesko::Effects::VeskoConfettiCelebration>(root);
  confetti->activeSceneCheck = controller;
  level->veskoConfettiCelebration = confetti;

  controller->characters = characters;
  controller->level = level;
}

}  // namespace

void RegisterFloorIsLava() { Scenes::Register({FloorIsLavaScene, BuildFloorIsLava}); }

}  // namespace Content::House
