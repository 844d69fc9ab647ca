#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntActivityController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntClueObject.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntCrabController.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntFootprintSystem.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/voices/TokkelProvider.h"
#include "content/SceneLayers.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachHuntUi.h"
#include "content/beach/BeachModels.h"
#include "content/common/ActivityKit.h"
#include "content/common/PanRig.h"
#include "content/effects/Particles.h"
#include "content/toybox/Holdables.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Portrait.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "figures/seats/Chair.h"
#include "input/touch/TouchInput.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;
using Controller = TreasureHuntActivityController;

constexpr float MoundAreaRadius = 1.7f;
// The vignette's clearings round each mound and round the digger.
constexpr float MoundClearing = 4.5f, DiggerClearing = 5;
// Where the digger stands to dig: behind the mound and to its left, so that it digs with its face to the camera.
constexpr Vec3 DigSpot{-1.1f, 0, 1.0f};
constexpr Vec3 ItemHeight{0, 0.75f, 0};
constexpr float ItemScale = 1.4f;
// The ground between free play and the hunt's strip, so that one walkable surface holds both.
constexpr float BridgeFromX = 7;
constexpr Vec3 StartFloormark{7, 0, 4.4f};

// ---- The catalogue

struct Find {
  const char* name;
  MeshPtr model;
  float yaw = 0;
};

std::vector<Find> Finds() {
  using namespace Palette;
  return {
      {"Shell", Models::Shell(Coral)},      {"GoldShell", Models::GoldShell()},   {"Starfish", Models::Shell(Rose), 40},
      {"Bucket", Models::SandBucket(Blue)}, {"Spade", Models::Spade(Red), 30},    {"Sunglasses", Models::Sunglasses()},
      {"Fish", Models::Fish(), -20},        {"IceLolly", Models::IceLolly(), 10}, {"Pippie", Models::Pippie(), 20}};
}

std::vector<TreasureHuntClueDataObject> Catalogue() {
  std::vector<TreasureHuntClueDataObject> clues;
  for (const Find& find : Finds()) {
    Portrait picture{.angles = {18, -20}, .zoom = 0.86f};
    picture.Add(find.model);
    const MeshPtr model = find.model;
    const float yaw = find.yaw;
    clues.push_back({picture.ToSprite(), Template<Node>(std::string("Find") + find.name, [model, yaw](Ref<Node> root) {
                       AddModel(root, model, {}, yaw, ItemScale);
                     })});
  }
  return clues;
}

// ---- Templates

Template<TreasureHuntClueObject> MoundTemplate() {
  return {"Mound", [](Ref<Node> root) {
            root->SetLayer(SceneLayers::Props);
            root->Add<BoxCollider>([](BoxCollider& box) {
              box.isTrigger = true;
              box.size = {1.8f, 0.9f, 1.8f};
              box.center = Up * 0.45f;
            });
            root->Add<TouchInput>();
            const auto clue = root->Add<TreasureHuntClueObject>();
            clue->sandMoundObject = root->AddChild("Sand");
            clue->sandMoundObject->SetLocalScale(One * TreasureHuntClueObject::FullMoundScale);
            AddModel(clue->sandMoundObject, Models::Mound(), {}, 0, 1 / TreasureHuntClueObject::FullMoundScale);
            clue->sandHoleObject = AddModel(root, Models::DugHole(), Up * 0.01f);
            clue->sandHoleObject->SetActive(false);
            clue->sandParticleSystem = Particles::AddDroplets(root, Up * 0.4f, Palette::Sand);
            clue->clueAssetStartingLocation = root->AddChild("Item", ItemHeight);
            clue->standingToDigTransform = root->AddChild("DigSpot", DigSpot);
            clue->lookAtDuringDigTransform = root->AddChild("LookAt");
            const auto area = root->AddChild("Area");
            area->SetLayer(Layers::IgnoreRaycast);
            area->Add<SphereCollider>()->radius = MoundAreaRadius;
            clue->treasureHuntProximityDetector = area->Add<TreasureHuntSpecialProximityDetector>();
            // Seen only while the vignette is on.
            MakeVignetteSprite(root->AddChild("Clearing", Up * 0.3f), MoundClearing);
          }};
}

Template<Node> FootprintTemplate() {
  return {"Footprint", [](Ref<Node> root) { AddModel(root, Models::Footprint()); }};
}

std::shared_ptr<const AnimationGraph> CrabMoves() {
  static const auto moves = [] {
    const auto graph = std::make_shared<AnimationGraph>();
    auto& body = graph->Layer("Base");
    body.Play(Clip("Idle", 2, Clip::Loop).Squash("Body", Tracks::Swing(0.03f, 2)));
    body.Play(Clip("Scuttle", 0.3f, Clip::Loop)
                  .Move("Body", Tracks::Hops(Up * 0.05f, 2))
                  .Turn("Body", Tracks::Swing({0, 0, 6})))
        .While(TreasureHuntCrabController::WalkParam);
    auto& actions = graph->Layer("Actions");
    actions.Empty();
    actions
        .Play(Clip(TreasureHuntCrabController::DigOutTrigger.Name(), 0.9f)
                  .Move("Body", {{0, Down * 0.5f}, {0.6f, Up * 0.12f, Ease::OutBack}, {0.9f, Zero}})
                  .Squash("Body", {{0.6f, 0.15f}, {0.75f, -0.1f}, {0.9f, 0}}))
        .On(TreasureHuntCrabController::DigOutTrigger);
    actions
        .Play(Clip(TreasureHuntCrabController::PanicTrigger.Name(), 0.6f)
                  .Move("Body", Tracks::Hops(Up * 0.35f, 2))
                  .Turn("Body", Tracks::Wiggle({0, 0, 25}, 4, 0, 0.6f)))
        .On(TreasureHuntCrabController::PanicTrigger);
    return graph;
  }();
  return moves;
}

Template<TreasureHuntCrabController> CrabTemplate() {
  return {"Crab", [](Ref<Node> root) {
            root->SetLayer(SceneLayers::Props);
            // Its face is on its +z side, which it keeps towards the camera as it scuttles.
            AddModel(root->AddChild("Body"), Models::Crab(), {}, 180);
            root->Add<SphereCollider>([](SphereCollider& shape) {
              shape.isTrigger = true;
              shape.radius = 0.6f;
              shape.center = Up * 0.25f;
            });
            root->Add<NavigationAgent>([](NavigationAgent& agent) {
              agent.radius = 0.35f;
              agent.avoidancePriority = 50;
            });
            const auto animator = root->Add<Animator>();
            animator->SetGraph(CrabMoves());
            root->Add<TreasureHuntCrabController>()->animator = animator;
          }};
}

Template<BeachDayHandAccessory> GemTemplate() {
  return {"Gem", [](Ref<Node> root) {
            MakeHeldItem<BeachDayHandAccessory>(
                root, {.model = Models::Gem(), .size = One * 0.6f, .hands = HandAlignment::LeftOrRight});
          }};
}

// ---- On the beach

// The hunt's strip, and the sand between it and free play, join the beach's walkable ground.
void AddHuntGround(BeachScene& day) {
  constexpr float Thickness = 2.5f;
  const float right = HuntStrip.x + HuntStrip.width;
  const Vec3 middle{(BridgeFromX + right) / 2, -Thickness / 2, HuntStrip.y + HuntStrip.height / 2};
  const auto ground = day.floor->AddChild("HuntGround");
  ground->SetPosition(middle);
  ground->SetLayer(SceneLayers::Floor);
  ground->Add<BoxCollider>()->size = {right - BridgeFromX, Thickness, HuntStrip.height};
}

Ref<NavigationObstacle> AddWall(Ref<Node> node, float depth) {
  const auto wall = node->Add<NavigationObstacle>();
  wall->form = NavigationObstacle::Form::Box;
  wall->size = {0.6f, 1, depth};
  return wall;
}

// Free play's view reaches towards the hunt only so far: with the rig at the right end of its pan, on the narrowest
// screens, as far as a line that runs out from the camera, short of the strip; the sand beyond it joins the strip. A
// figure sent walking there by a tap while a drag stretches the view over the hunt's shore would be out of sight, and
// of reach, once the view springs back. So the gate also closes the way a figure's size inside that line, all along
// the strip's depth, where the line runs on below the bottom of the view too.
void AddEdgeOfTheView(Ref<Node> gate) {
  constexpr float FigureSize = 0.6f, FarRight = 1000;
  const float nearZ = NearestGroundInView(FreePlayView) + FigureSize, farZ = HuntStrip.y + HuntStrip.height;
  const auto edgeAt = [](float z) { return NearestGroundInView(FreePlayView, {FarRight, 0, z}, FigureSize); };
  const Vec3 start = edgeAt(nearZ), along = Normalized(edgeAt(farZ) - start);
  const float from = (HuntStrip.y - nearZ) / along.z, to = (farZ - nearZ) / along.z;
  const Ref<Node> edge = gate->AddChild("EdgeOfTheView");
  edge->SetPositionAndRotation(start + along * (from + to) / 2, LookRotation(along));
  AddWall(edge, to - from);
}

// Each stage is closed ahead by a groyne, which moves on with the stage; behind, the way back to free play stays open,
// and the groyne that is crossed to reach a stage stands aside.
void AddPlayAreas(Ref<Controller> hunt, Ref<Node> grounds) {
  constexpr float GroyneDepth = 24;
  for (int k = 0; k < HuntStages; ++k) {
    const Ref<Node> node = grounds->Find(fmt::format("PlayArea{}", k + 1));
    const auto area = node->Add<TreasureHuntPlayAreaManager>();
    const Ref<Node> right = node->Find("RightObstacle");
    node->Find("LeftObstacle")->Get<MeshRenderer>()->SetEnabled(false);
    if (!right->Get<MeshRenderer>()) ShowModel(right, Models::Groyne(GroyneDepth));
    area->rightObstacle = AddWall(right, GroyneDepth);
    area->SetObstaclesActive(false);
    node->SetActive(false);
    hunt->playAreasList.push_back(area);
  }
}

// Koshel waits in the second chair of free play.
Ref<Peg> KoshelSeat(BeachScene& day) {
  return day.freePlay->Find("Chair2")->GetInChildren<KanvoVesko::Chair>(IncludeInactive::Yes)->SitPeg();
}

// Outside the hunt the shovel is a toy of free play like the props: one taken from its bucket and let go where free
// play's view shows no sand, such as the hunt's shore while a drag stretches the view over it, hops back onto the
// nearest sand that it shows.
Ref<BrickConnectivity> AddShovel(Ref<Node> holder) {
  const auto node = holder->AddDormantChild("HuntShovel");
  const auto shovel = MakeHeldItem(node, {.model = Models::Shovel(),
                                          .size = {0.3f, 1.1f, 0.2f},
                                          .grip = {0, 0.45f, 0},
                                          .yaw = 0,
                                          .hands = HandAlignment::Left});
  node->Get<SurfaceDropItem>()->onDroppedOnSurface.Wire(shovel,
                                                        [shovel] { HopBackIntoView(shovel, NearestPropInView); });
  node->Wake();
  return shovel->GetBrickConnectivity();
}

void AddPlaces(BeachScene& day, Ref<Controller> hunt, Ref<Node> grounds) {
  const Ref<Node> spawn = grounds->Find("MoundSpawn");
  hunt->spawnLocationNormal = spawn;
  hunt->spawnLocationTutorial = spawn->AddChild("Tutorial", {3, 0, -6});
  // On the shore beyond the sand castle, the side of free play towards the hunt; the first footprints begin there.
  hunt->activityStartFloormark = grounds->AddChild("StartFloormark", StartFloormark);
  hunt->startObject = hunt->activityStartFloormark;
  hunt->tuvvaStartingPosition = day.freePlay->Find("Home3");
  hunt->ramsaStartingPosition = day.freePlay->Find("Home4");
  hunt->koshelSitPeg = hunt->ramsaSitPeg = KoshelSeat(day);
  hunt->shovelHolder = grounds->Find("ShovelHolder/Shovel");
  hunt->shovel = AddShovel(hunt->shovelHolder);
  // Keeps the figures of free play off the hunt's strip, and off the sand before it that free play's view does not
  // show.
  const auto gate = grounds->AddChild("BeforeGameStarts", {HuntStrip.x - 0.5f, 0, HuntStrip.y + HuntStrip.height / 2});
  AddWall(gate, HuntStrip.height);
  AddEdgeOfTheView(gate);
  hunt->beforeGameStartsObstacle = gate;
}

// The vignette outlines the mounds, and keeps clear round them and round Zorbin, wherever he runs.
void AddVignetteSprites(BeachScene& day, const TreasureHuntUi& ui, Ref<Controller> hunt) {
  ui.vignette->includedMeshObjects.push_back(hunt->spawnLocationNormal);
  const Ref<Node> digger = day.provider->Zorbin()->GetNode()->AddChild("HuntClearing", Up * 0.5f);
  ui.vignette->focusVignetteSprites.push_back(MakeVignetteSprite(digger, DiggerClearing));
}

// The camera follows Zorbin along the beach and is left over him where the hunt ends, to the right of the beach's view:
// a figure put down at the side of the view there would be out of sight, and of reach, once a pan snapped it back.
Routine BackOnTrackRoutine(Ref<Controller> hunt, BeachScene day) {
  co_await NextFrame();  // for the click to start the hunt
  while (hunt->IsHunting() || !day.rig->IsEnabled()) co_await NextFrame();
  co_await ReturnToTrackRoutine(day.rig, FreePlayView);
  BringFamilyBackIntoView(day.provider, day.rig);
}

}  // namespace

void AddTreasureHunt(BeachScene& day) {
  AddHuntGround(day);
  const Ref<Node> grounds = day.beach->Find("TreasureHunt");
  const auto root = day.stage->AddChild("TreasureHuntGame");
  const auto hunt = root->Add<Controller>();
  hunt->treasureHuntDiggingManager = root->Add<TreasureHuntDiggingManager>();
  hunt->treasureHuntDifficultyManager = root->Add<TreasureHuntDifficultyManager>();
  // The beach has a stage for each of three items; after the first hunt the next ones are as long.
  hunt->treasureHuntDifficultyManager->cluesAmount = {Controller::TutorialClues, HuntStages};
  const auto footprints = root->AddChild("Footprints")->Add<TreasureHuntFootprintSystem>();
  footprints->footprintTemplate = FootprintTemplate();
  footprints->layerMask = Layers::Bit(SceneLayers::Floor);
  hunt->treasureHuntFootprintSystem = footprints;
  hunt->inputInterceptor = AddInterceptor(day.stage, "HuntInterceptor");
  hunt->cameraController = day.rig;
  hunt->layerMask = Layers::Bit(SceneLayers::Props) | Layers::Bit(Layers::Default);
  hunt->treasureHuntClueDatas = Catalogue();
  hunt->treasureHuntGemTemplate = GemTemplate();
  hunt->clueTemplate = MoundTemplate();
  hunt->crabTemplate = CrabTemplate();
  hunt->entranceAnalytics = AddBeachReport(root, "BeachDay/treasure_hunt_header");
  hunt->exitAnalytics = hunt->entranceAnalytics;
  AddPlaces(day, hunt, grounds);
  AddPlayAreas(hunt, grounds);

  const TreasureHuntUi ui = AddTreasureHuntUi(day);
  hunt->treasureHuntMapOverlay = ui.map;
  hunt->treasureHuntGemOverlay = ui.gem;
  hunt->focusVignette = ui.vignette;
  AddVignetteSprites(day, ui, hunt);
  ui.controller->floatingStartButton->onClick.Wire(hunt,
                                                   [hunt, day] { hunt->StartRoutine(BackOnTrackRoutine(hunt, day)); });
}

}  // namespace Content::Beach
