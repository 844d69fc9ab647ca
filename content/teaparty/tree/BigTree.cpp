#include "content/teaparty/tree/BigTree.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/SceneLayers.h"
#include "content/common/PanRig.h"
#include "content/effects/Reactions.h"
#include "content/figures/Chairs.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/tree/TreeBricks.h"
#include "content/teaparty/tree/TreeModels.h"
#include "content/toybox/MergedBuild.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "input/touch/MultiTouchInput.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;

constexpr Vec3 Foot{-33.15f, 0, 1.2f};
constexpr BrickSize Lawn{12, 6, PlateHeight};
// Bricks are carried just in front of the boughs, and fall clear of the plate.
constexpr float DragPlaneZ = Foot.z - 1.3f, DropPlaneZ = Foot.z - 2.3f;
// Leaving build mode leaves the camera at this x, which must be within its reach.
constexpr Vec3 DollyPosition = Foot + Vec3{0.2f, 2.9f, 0};
constexpr Vec3 BenchPosition = Foot + Vec3{5.1f, 0, -0.5f};
constexpr float RingRadius = 1.75f;

// The tree is turned to face the camera, so its own +x is on the left of the screen.
constexpr Bough Crown{6, 4, {0, 6 * LayerHeight, 0}};
constexpr Bough LeftBough{6, 2, {6 * StudPitch, 4 * LayerHeight, 0}};
constexpr Bough RightBough{6, 2, {-6 * StudPitch, 5 * LayerHeight, 0}};

void AddObstacle(Ref<Node> node, Vec3 size) {
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = size;
  obstacle->center = Up * size.y / 2;
}

Ref<BrickConnectivity> AddTrunk(Ref<Node> area) {
  const auto base = AddBasePlate(area, Lawn.width, Lawn.depth, Lerp(Green, Pine, 0.35f), Foot);
  const Ref<Node> node = base->GetNode();
  node->SetName("BigTree");
  node->SetLocalEulerAngles({0, 180, 0});
  // Built full, the tree is mostly faces pressed into others.
  node->AddChild("MergedBricks")->Add<MergedBuild>();
  AddModel(node, TreeModels::Trunk(Crown, {LeftBough, RightBough}));
  AddObstacle(node, Lawn.Extent() + Up);
  // For fingers, and so that no brick is seated inside it. Being a prop, it hides no stud.
  const Ref<Node> trunk = node->AddChild("Trunk", Up * Crown.position.y / 2);
  trunk->SetLayer(SceneLayers::Props);
  const auto solid = trunk->Add<BoxCollider>();
  solid->size = {2 * TreeModels::TrunkRadius, Crown.position.y, 2 * TreeModels::TrunkRadius};
  base->penetrationTestColliders.push_back(solid);
  return base;
}

void AddBoughs(Ref<TeaPartyBYOController> activity, const TreeBrickPlay& play) {
  using namespace TreePieces;
  const auto add = [&](const char* name, const Bough& bough, const BrickModel& model) {
    const auto plate = AddBasePlate(activity->baseBrick->GetNode(), bough.width, bough.depth, Wood, bough.position);
    plate->GetNode()->SetName(name);
    std::ranges::copy(AddTreeBricks(plate, model, play), std::back_inserter(activity->prepolulatedBricks));
  };
  const Color light = Lerp(Green, Lime, 0.55f);
  add("Crown", Crown,
      {{Leaves(), -1, 0, 0}, {Leaves(), 3, 0, 0}, {Leaves(light), 1, 2, 0}, {Tuft(), 4, 0, 2}, {Apple(), 0, 0, 2}});
  add("LeftBough", LeftBough, {{Leaves(light), 3, 0}, {Flower(Pink), 4, 2}});
  add("RightBough", RightBough, {{Leaves(), -1, 0}, {Bird(Blue), -1, 2}});
}

void AddLantern(Ref<Node> tree, Vec3 hook, Color color) {
  const Ref<Node> lantern = tree->AddChild("Lantern", hook), body = lantern->AddChild("Body");
  const Vec3 middle = Down * TreeModels::LanternDrop;
  AddModel(body, TreeModels::LanternFittings());
  const auto paper = AddModel(body, TreeModels::LanternPaper())->Add<KanvoBrickMaterial>();
  paper->color = color;

  const auto halo = body->AddChild("Halo", middle)->Add<SpriteRenderer>();
  halo->sprite = Sprite::Load("effects/clearing");
  halo->size = Vec2(1.9f);
  halo->color = Color::Hex(0xfff2a0, 0.6f);
  halo->SetEnabled(false);

  const auto light = lantern->Add<LightUpMaterial>();
  light->affectedMaterials = {paper};
  light->glowColor = Color::Hex(0x90883c);
  light->turnOnSfxId = light->turnOffSfxId = TeaParty_AudioID::SFX::tp_tree_build_lantern_ontouch;

  lantern->SetLayer(SceneLayers::Props);
  const auto reach = lantern->Add<SphereCollider>();
  reach->center = middle;
  reach->radius = 0.62f;
  const auto input = AddTapInput(lantern);
  input->onTap.Wire(light, &LightUpMaterial::Toggle);
  input->onTap.Wire(halo, [=] { halo->SetEnabled(light->isOn); });
  PlayOnTap(input, {AddPunch(body, {0, 0, 22}), AddSparkles(lantern, middle)});
}

std::vector<Ref<Chair>> AddBench(Ref<Node> area) {
  const Ref<Node> bench = area->AddChild("TreeBench", BenchPosition, Euler(0, 205, 0));
  AddModel(bench, TreeModels::Bench());
  AddObstacle(bench, TreeModels::BenchSize);
  std::vector<Ref<Chair>> seats;
  for (const float side : {0.66f, -0.62f}) {
    seats.push_back(bench->AddChild("Seat", Right * side)->Add<Chair>());
    RigSeat(seats.back(), Up * TreeModels::BenchSize.y);
  }
  return seats;
}

constexpr Vec2 ClearingSize{12.6f, 6.6f};
constexpr Vec3 ClearingMiddle = Foot + Vec3{0.7f, 0, -0.3f};

void AddSurroundings(Garden& garden, Ref<Node> area) {
  const Vec3 middle = ClearingMiddle;
  AddModel(area, TreeModels::Clearing(ClearingSize), middle)->Get<MeshRenderer>()->castsShadows = false;
  garden.bareGround.push_back(Rect::FromCorners(XZ(middle) - ClearingSize / 2, XZ(middle) + ClearingSize / 2));

  const Ref<Node> barrow = area->AddChild("Wheelbarrow", Foot + Vec3{-4.7f, 0, -0.2f});
  AddModel(barrow, TreeModels::Wheelbarrow(), {}, 60);
  AddTapWobble(barrow, {2, 1.2f, 1.4f}, "sfx_rattle");
  AddObstacle(barrow, {1.8f, 1, 1});

  // A figure behind the tree could be neither seen nor picked up.
  AddObstacle(area->AddChild("BehindTheTree", Foot + Vec3{-0.8f, 0, 4.2f}), {11, 1, 6.4f});
}

// The lawn, and past its end, where the build camera also sees and bricks are dropped too. A brick lands there any way
// up, so neither a figure nor a brick may be seated inside it: a figure on the studs of one lying upside down, or a
// brick put on a stud by another that it carries, would join that brick's body, which the ground then pushes on
// through.
std::vector<Ref<Collider>> AddGround(const Garden& garden, Ref<Node> area) {
  constexpr Vec3 GroundSize{90, 1, 30};
  const Ref<Node> beyond = area->AddChild("GroundBeyond", Foot + Down * 0.505f);
  beyond->SetLayer(Layers::IgnoreRaycast);
  beyond->Add<BoxCollider>()->size = GroundSize;
  std::vector<Ref<Collider>> ground = garden.floor->GetAll<Collider>();
  ground.push_back(beyond->Get<Collider>());

  // A heap that topples rolls towards the camera, and would come to rest below the bottom of the view. This stops what
  // falls and rolls, from as high as the build camera shows the plane that bricks are dropped in (10.7); a finger's ray
  // passes through it. It is deep, so that a brick that the heap shoves into it goes back out into the clearing: in a
  // thin one, a brick pushed past its middle went on out of it at the far side, and one lying across it was pushed
  // both ways at once for good. Nothing is seated inside it either: a figure put on a stud of a brick lying on its side
  // next to it stuck out into it, and once solid he was shoved out of its bottom, through the lawn, brick and all.
  // It runs on past the clearing's left end to the end of the ground, since bricks are dropped there too, and one that
  // tumbles off the clearing slantwise passes the end of a kerb only as long as the clearing. On the right it ends
  // with the clearing, where the restaurant begins.
  constexpr float KerbHeight = 12, KerbDepth = 3;
  const float kerbLeft = Foot.x - GroundSize.x / 2, kerbRight = ClearingMiddle.x + ClearingSize.x / 2;
  const Vec3 kerbMiddle = {(kerbLeft + kerbRight) / 2, KerbHeight / 2,
                           ClearingMiddle.z - (ClearingSize.y + KerbDepth) / 2};
  const Ref<Node> kerb = area->AddChild("FrontKerb", kerbMiddle);
  kerb->SetLayer(Layers::IgnoreRaycast);
  kerb->Add<BoxCollider>()->size = {kerbRight - kerbLeft, KerbHeight, KerbDepth};
  ground.push_back(kerb->Get<Collider>());
  return ground;
}

// As far off as the free camera's track is, so that leaving build mode puts the rig back on it.
Ref<TeaPartyBYOCamController> AddDolly(const Garden& garden, Ref<Node> area) {
  const float pitch = garden.camera->GetNode()->LocalEulerAngles().x;
  const auto controller = area->AddChild("BuildCamera")->Add<TeaPartyBYOCamController>();
  controller->defaultCamController = garden.rig;
  controller->dollyTransform = area->AddChild("Dolly", DollyPosition, Euler(-pitch, 180, 0));
  controller->distToDolly = (DollyPosition.z - garden.rig->Position().z) / std::cos(pitch * Deg2Rad);
  controller->camRotateLimit_Up = 10;
  controller->camPanLimit_Left = controller->camPanLimit_Right = 3;
  controller->SetEnabled(false);
  return controller;
}

Ref<TeaPartyBrickRotateInterface> AddRotateRing(const Garden& garden, Ref<Node> area) {
  constexpr float ButtonScale = 0.8f;
  const Ref<Node> node = area->AddChild("RotateRing");
  node->SetLocalScale(Vec3(RingRadius));
  node->SetActive(false);
  const Ref<Node> disc = node->AddChild("Disc", Up * 0.02f);

  const auto ring = node->Add<TeaPartyBrickRotateInterface>();
  ring->discRenderer = ShowModel(disc, RingDisc(), Material::Unlit());
  ring->discRenderer->SetColor(White.WithAlpha(0.3f));
  ring->outline = disc->Add<LineRenderer>();
  ring->outline->worldSpace = false;
  ring->outline->loop = true;
  ring->outline->width = 0.07f;
  ring->GenerateRingVerts();

  const auto canvas = Ui::Canvas(garden.stage, "RotateButtons", 5);
  const auto addButton = [&](const char* name, const char* icon) {
    const auto button = AddGardenButton(canvas, name, icon, Violet).At(Anchor::Middle).Hidden();
    button.GetNode()->SetLocalScale(Vec3(ButtonScale));
    return button;
  };
  ring->button_RotateLeft = addButton("RotateLeft", "rotate_left");
  ring->button_RotateRight = addButton("RotateRight", "rotate");
  return ring;
}

void AddButtons(const Garden& garden, Ref<TeaPartyBYOController> activity) {
  const Ref<Node> node = activity->GetNode();
  const auto start =
      AddStartButton(garden, "StartTree", "tree", Green, node->AddChild("Marker", Foot + Vec3{0, 0.7f, -2}));
  const auto back = AddBackButton(garden, "TreeBack");
  const auto showBuildMode = [=, home = garden.homeButton](bool isBuilding) {
    back->GetNode()->SetActive(isBuilding);
    home->GetNode()->SetActive(!isBuilding);
  };
  start->onClick.Wire(activity, [=] { showBuildMode(true), activity->EnterBuildMode(); });
  back->onClick.Wire(activity, [=] { showBuildMode(false), activity->ExitBuildMode(); });
  // Outside build mode its bricks take no fingers, which so reach the tree itself.
  activity->baseBrick->Get<MultiTouchInput>()->onTap.Wire(start, &UiButton::Click);

  activity->hooverButton =
      AddGardenButton(garden.hud, "Hoover", "bin", Red).Pin(Anchor::TopRight, Vec2(-Ui::Margin)).Hidden();
  activity->hooverButton->onClick.Wire(AddSound(node, "sfx_emb_hoover_oneshot"), &AudioPlayer::PlayAudio2D);
  activity->onBrickFlicked.Wire(AddSound(node, "sfx_whoosh"), &AudioPlayer::PlayAudio2D);
}

}  // namespace

void AddBigTree(Garden& garden) {
  const Ref<Node> area = garden.stage->AddChild("TreeCorner");
  const auto activity = area->Add<TeaPartyBYOController>();
  activity->baseBrick = AddTrunk(area);
  const Ref<Node> tree = activity->baseBrick->GetNode();
  PanWhenDragged(tree, garden.rig);
  const TreeBrickPlay play{DragPlaneZ, AddGround(garden, area)};
  AddBoughs(activity, play);
  AddLantern(tree, LeftBough.position + Vec3{0.85f, 0, 0.2f}, Orange);
  AddLantern(tree, RightBough.position + Vec3{-0.1f, 0, 0.3f}, Pink);
  AddSurroundings(garden, area);

  activity->sceneTokkels = {garden.zorbin, garden.ramsa};
  for (Ref<Tokkel> figure : activity->sceneTokkels) figure->GetBrickConnectivity()->environmentColliders = play.ground;
  activity->benchSeats = AddBench(area);
  activity->dropPlaneRefTransform = area->AddChild("DropPlane", {Foot.x, 0, DropPlaneZ});
  activity->nearestGroundInView = garden.nearestGroundInView;
  activity->mainCameraController = garden.rig;
  activity->byoCameraController = AddDolly(garden, area);
  activity->rotateInterface = AddRotateRing(garden, area);
  activity->brickDispenser = AddTreeDispenser(garden.stage, play);
  activity->brickDispenser->BYOController = activity;
  activity->entranceAnalytics = AddActivityReport(area, "TeaParty/MP_header");
  activity->exitAnalytics = AddActivityReport(area, "TeaParty/MCTP_header");
  AddButtons(garden, activity);
}

}  // namespace Content::TeaGarden
