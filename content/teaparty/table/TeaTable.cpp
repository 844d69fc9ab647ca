#include "content/teaparty/table/TeaTable.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"
#include "content/SceneLayers.h"
#include "content/effects/Liquids.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/figures/Chairs.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/table/TeaTableModels.h"
#include "content/toybox/ToyBricks.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;
using namespace TableModels;
using namespace TeaParty_AudioID;
using Controller = Ref<TeaPartyActivityController>;

constexpr Vec3 TablePlace{-0.8f, 0, -0.1f}, ChestPlace{4.5f, 0, 0.7f}, RobotGround{2.6f, 0, -1.9f};
// The introduction gives Zorbin one second from the first cup to a seat, so the left chair must stay near it.
constexpr Vec3 ZorbinFromTable{-3, 0, -0.85f};
constexpr float RobotGroundRadius = 1.4f, WelcomeRadius = 7;
// The ground behind the table, from its left, as seen from it: past the chairs at its ends, and wider on Zorbin's side,
// or what is let go above the cups on his side lands beside the strip's end, behind him.
constexpr Rect BehindTable{-3.4f, 0.8f, 6.4f, 2.2f};
constexpr int BlockerSortOrder = 20;  // in front of the buttons
constexpr Color Tea = Color::Hex(0xd9772e);

void KeepBare(Garden& garden, Vec3 middle, Vec2 size) {
  garden.bareGround.push_back(Rect::FromCorners(XZ(middle) - size / 2, XZ(middle) + size / 2));
}

Ref<NavigationObstacle> AddFootprint(Ref<Node> node, float radius) {
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->radius = radius;
  return obstacle;
}

// For what stays where it is: it sounds when tapped, and a drag that begins on it pans the view.
Ref<TouchInput> MakeFixture(const Garden& garden, Ref<Node> node, Vec3 size, const char* sound) {
  node->SetLayer(SceneLayers::Props);
  const Ref<TouchInput> input = MakeTappable(node, size);
  input->isDraggable = true;
  PlayOnTap(input, {}, sound);
  node->Add<TeaPartyDragTransfer>()->targetGO = garden.rig->GetNode();
  return input;
}

// ---- Things to hold

// Lets the figures fetch an item, the chest store it, the robot rattle it and a stud carry it.
Ref<BrickConnectivity> Enlist(Controller table, Ref<Node> node) {
  const auto brick = node->Get<BrickConnectivity>();
  const auto footprint = node->Get<NavigationObstacle>();
  footprint->SetEnabled(false);
  AddHole(brick, Zero);
  AddBrickColliders(brick, {2 * footprint->radius, footprint->height, 2 * footprint->radius});

  const Ref<Hole> inChest = AddHole(brick, Zero, ConnectionType::Logical);
  inChest->GetNode()->SetLocalRotation(Inverse(node->LocalRotation()));
  table->chest->containerProps.push_back({brick, inChest});
  table->handAccessoryItems.push_back(node->Get<HandAccessoryItem>());
  if (node != table->gabbletron->GetNode()) {
    table->gabbletron->propShakeTransforms.push_back(brick->meshesParent);
    node->Add<TeaPartyPropAnimations>();
  }
  return brick;
}

Ref<BrickConnectivity> AddItem(Controller table, const char* name, const ItemShape& shape, Vec3 position = {}) {
  const Ref<Node> node = table->GetNode()->AddChild(name, position);
  MakeHeldItem(node, shape);
  return Enlist(table, node);
}

Ref<BrickConnectivity> AddCup(Controller table, Color color) {
  const ItemShape shape = Teacup(color);
  const auto brick = AddItem(table, "Cup", shape);
  const auto cup = AddDrinkRig<TeaPartyVolumetricDrinkItem>(brick->GetNode(), Up * shape.size.y * 0.6f);
  cup->volumetricLiquid = AddLiquid(brick->meshesParent, TeacupInside(), Tea);
  cup->splashParticleSystem = Particles::AddDroplets(brick->GetNode(), Up * shape.size.y, Tea);
  cup->splashParticleSystem->bursts = {{9}};
  cup->splashParticleSystem->GetNode()->SetLocalScale(One * 0.45f);
  return brick;
}

Ref<BrickConnectivity> AddCupcake(Controller table, Color icing, Color paper) {
  constexpr int Bites = 3;
  const ItemShape shape = Cupcake(icing, paper);
  const auto brick = AddItem(table, "Cupcake", shape);
  AddFoodRig(brick->GetNode(), shape.size.y, ParticleColors::OneOf({Honey, Ivory, icing}), Bites);
  return brick;
}

// A figure waters with a deep bow, which would put the spout below the rim of the pot.
void KeepSpoutUpWhenHeld(Ref<DrinkPourer> can) {
  const auto tip = [can](float amount) {
    constexpr float Seconds = 0.15f;
    const Ref<Node> model = can->Get<BrickConnectivity>()->meshesParent;
    Tweens::RotateLocal(model, Euler(-26 * amount, 0, 0), Seconds);
    Tweens::MoveLocal(model, Up * 0.2f * amount, Seconds);
  };
  can->onPourAudioBegin.Wire(can, [=] { tip(can->GetInParent<Tokkel>() ? 1 : 0); });
  can->onPourAudioEnd.Wire(can, [=] { tip(0); });
}

void AddPourers(Controller table) {
  const Ref<Node> pot = table->teaPot =
      AddItem(table, "Teapot", Teapot(), table->zorbinTokkel->Position() + Backward)->GetNode();
  const auto tea = AddPourerRig<TeaPartyPourer>(pot, TeapotSpout, Tea);
  tea->pouringLoopSoundID = SFX::tp_tea_pot_pour_loop;
  tea->pouringEndSoundID = SFX::tp_tea_pot_pour_loop_end;

  const Ref<Node> can = table->wateringCan =
      AddItem(table, "WateringCan", WateringCan(), table->ramsaTokkel->Position() + Backward)->GetNode();
  const auto water = AddPourerRig<TeaPartyPourer>(can, CanSpout, Water);
  water->pouringLoopSoundID = SFX::tp_watering_loop;
  water->pouringEndSoundID = SFX::tp_watering_loop_end;

  const auto spray = Particles::AddDroplets(can->Get<BrickConnectivity>()->meshesParent, CanSpout);
  spray->bursts.clear();
  spray->loop = true;
  spray->rate = 45;
  spray->shape = ParticleShape::Cone(20, 0.08f, Normalized(Forward + Up * 0.6f));
  spray->speed = {1.6f, 3};
  spray->size = {0.06f, 0.11f};
  spray->lifetime = {0.35f, 0.5f};
  water->onPourAudioBegin.Wire(spray, &ParticleSystem::Play);
  water->onPourAudioEnd.Wire(spray, &ParticleSystem::Stop);
  KeepSpoutUpWhenHeld(water);
}

// ---- The furniture

void AddTable(Garden& garden, Controller table) {
  AddModel(table->GetNode(), Patio(), TablePlace + Forward * 0.1f)->Get<MeshRenderer>()->castsShadows = false;
  KeepBare(garden, TablePlace, {8, 5.8f});

  const Ref<Node> node = table->GetNode()->AddChild("Table", TablePlace);
  AddModel(node, Table());
  MakeFixture(garden, node, {TableSize.x - 0.2f, TableHeight, TableSize.y - 0.2f}, "sfx_clink");
  node->Add<TeaPartyPropAnimations>()->tapAnimMultiplier = 0.1f;
  const auto footprint = node->Add<NavigationObstacle>();
  footprint->form = NavigationObstacle::Form::Box;
  footprint->size = {TableSize.x - 0.5f, 2 * TableHeight, TableSize.y - 0.4f};
  // Nobody walks or stands between the table and the house, where the table would hide them and what they pour, and
  // whatever is let go above the table lands beyond that strip, in view over the cups.
  const auto behind = node->AddChild("BehindTable")->Add<NavigationObstacle>();
  behind->form = NavigationObstacle::Form::Box;
  behind->center = {BehindTable.Center().x, TableHeight, BehindTable.Center().y};
  behind->size = {BehindTable.width, 2 * TableHeight, BehindTable.height};

  const auto top = table->tableBrick = node->Add<BrickConnectivity>();
  for (const Vec2& stud : TableStuds) AddPeg(top, {stud.x, TableHeight, stud.y});
  const auto lay = [&](int stud, Ref<BrickConnectivity> item) {
    const auto foot = std::ranges::find_if(item->holes, [](Ref<Hole> hole) { return !hole->IsLogical(); });
    StartSeated(item, top->pegs.at(stud), *foot);
  };
  lay(0, AddCup(table, Blue));
  lay(1, AddCupcake(table, Rose, Teal));
  lay(2, AddCupcake(table, Brown, Yellow));
  lay(3, AddCup(table, Green));
  lay(5, AddCup(table, Orange));
  lay(6, AddCupcake(table, Lilac, Pink));
}

void AddChairs(const Garden& garden, Controller table) {
  const auto add = [&](Vec3 fromTable, float yaw, Color color) {
    const Ref<Chair> chair = AddChair(table->GetNode(), TablePlace + fromTable, yaw, color);
    MakeFixture(garden, chair->GetNode(), {1.1f, ChairSeatHeight + 0.15f, 1.1f}, "sfx_knock");
    const auto back = chair->GetNode()->Add<BoxCollider>();
    back->size = {1.1f, 0.9f, 0.2f};
    back->center = {0, 0.9f, -0.5f};
    chair->GetNode()->Add<TeaPartyPropAnimations>()->tapAnimMultiplier = 0.15f;
    table->chairs.push_back(chair);
  };
  add({-2.25f, 0, 0.35f}, 122, Yellow);
  // Clear of the table's end, where Ramsa, seated here, stands to pour a cup: it is the nearest ground beside the cup.
  add({2.9f, 0, 0.35f}, -122, Blue);
  // None behind the table, where no one stands.
}

void AddChestAndRobot(Garden& garden, Controller table) {
  const Ref<Node> area = table->GetNode();
  const auto chest = table->chest = MakeToyChest(area->AddChild("ToyChest", ChestPlace, Euler(0, 16, 0)));
  KeepBare(garden, ChestPlace, {3.4f, 2.6f});

  const auto robot = table->gabbletron = MakeGabbletron(area->AddChild("Gabbletron"));
  robot->TargetAreaRadius = RobotGroundRadius;
  robot->propShakeTransforms.push_back(chest->GetNode()->Find("Pivot"));
  table->gabbletronAreaRef = area->AddChild("RobotGround", RobotGround);
  KeepBare(garden, RobotGround, Vec2(2 * RobotGroundRadius + 1));

  const auto duck = AddItem(
      table, "Duck", {.model = RubberDuck(), .size = {0.55f, 0.7f, 0.6f}, .grip = {0, 0.15f, -0.3f}, .yaw = 220});
  duck->Get<TouchInput>()->onTouchBegin.Wire(AddSound(duck->GetNode(), "sfx_quack"), &AudioPlayer::PlayAudio2D);
  chest->propsInChest = {AddCupcake(table, Mint, Red), AddCupcake(table, Butter, Violet),
                         Enlist(table, robot->GetNode()), duck};
}

// ---- The garden round it

std::shared_ptr<const AnimationGraph> PlantGraph() {
  AnimationGraph graph;
  auto& layer = graph.Layer("Plant");
  layer.Empty();
  layer
      .Play(Clip("Shake", 0.9f)
                .Squash("Leaves", {{0.08f, -0.14f}, {0.26f, 0.16f}, {0.48f, -0.05f}, {0.68f, 0.02f}})
                .Turn("Leaves", Tracks::Settle({0, 0, 10}, 3, 0.1f, 0.9f))
                .At(0.2f, [](Ref<Node> plant) { plant->Find("SparkleBurst")->Get<ParticleSystem>()->Emit(5); }))
      .On("Shake", 0.04f);
  return std::make_shared<const AnimationGraph>(std::move(graph));
}

// Each needs open ground two units to its left and right, where it is watered from. None stands nearer the view than
// the chairs: Ramsa, watering one there, and on her way round to it, hid the table and whoever sat at it.
void AddPlants(Garden& garden, Controller table) {
  const auto graph = PlantGraph();
  for (const auto& [kind, place] : {std::pair{Plant::Daisy, Vec3{7.3f, 0, 4.4f}},
                                    {Plant::Strawberries, {6.3f, 0, 2.3f}},
                                    {Plant::Roses, {2.3f, 0, 5}},
                                    {Plant::Bluebells, {-3.2f, 0, 5.6f}},
                                    {Plant::Sunflower, {-6.9f, 0, 3.2f}},
                                    {Plant::Tulips, {-6.7f, 0, 0.9f}}}) {
    const PlantShape shape = PottedPlant(kind);
    const Ref<Node> node = table->GetNode()->AddChild("Plant", place);
    const Ref<Node> pivot = node->AddChild("Pivot");
    ShowModel(pivot->AddChild("Leaves"), shape.model);
    Particles::AddSparkleBurst(node, shape.perch * 0.8f)->speed = {2, 3.5f};
    const auto animator = node->Add<Animator>();
    animator->SetGraph(graph);
    MakeFixture(garden, node, {1.2f, PotHeight + 0.1f, 1}, "sfx_rustle")
        ->onTap.Wire(animator, &Animator::SetTrigger, AnimatorId("Shake"));
    // The flowers take a finger in a narrower box than the pot: as wide, it hid a bear who showed beside them.
    const auto flowers = node->Add<BoxCollider>();
    flowers->size = {0.8f, shape.perch.y - PotHeight, 0.8f};
    flowers->center = Up * (PotHeight + shape.perch.y) / 2;
    AddFootprint(node, 0.4f);
    KeepBare(garden, place, {1.6f, 1.8f});

    table->plantsWateringTargets.push_back(AddDrinkRig(node, Up * PotHeight));
    node->Add<TeaPartyButterflySnapTarget>()->snapPegs = {
        AddPeg(node->Get<BrickConnectivity>(), shape.perch, ConnectionType::Logical)};
    table->gabbletron->propShakeTransforms.push_back(pivot);
  }
}

void AddOrnaments(Garden& garden, Controller table) {
  const auto add = [&](const char* name, MeshPtr model, Vec3 place, Vec3 size, const char* sound) {
    const Ref<Node> node = table->GetNode()->AddChild(name, place);
    const Ref<Node> body = node->AddChild("Body");
    AddModel(body, std::move(model));
    AddFootprint(node, 0.35f);
    KeepBare(garden, place, {1.2f, 1.4f});
    return std::pair{MakeFixture(garden, node, size, sound), body};
  };
  const auto [ball, ballBody] = add("Ball", BeachBall(), {-3.1f, 0, -3.1f}, One * 1.1f, "sfx_boing");
  PlayOnTap(ball, {AddHop(ballBody, 1.2f), AddSquish(ballBody)});

  // Its pole takes a finger in a box no wider than a hand: wider, with the flowers beside it, it hid a bear behind.
  const auto [parasol, parasolBody] =
      add("Parasol", Parasol(), TablePlace + Vec3{-3.1f, 0, 2.3f}, {0.3f, 2.6f, 0.3f}, "sfx_swish");
  const auto canopy = parasol->GetNode()->Add<BoxCollider>();
  canopy->size = {2.6f, 0.8f, 2};
  canopy->center = Up * 3.05f;
  PlayOnTap(parasol, {AddPunch(parasolBody, {0, 70, 3})});
}

// It sets out from afar, so that it leaves Zorbin alone until he has poured the tea.
void AddButterfly(const Garden& garden, Controller table) {
  table->butterfly = MakeButterfly(table->GetNode()->AddChild("Butterfly", {11, 1.6f, 2}), garden.zorbin->GetNode());
  for (const auto figure : {garden.zorbin, garden.ramsa})
    figure->GetNode()->Add<TeaPartyButterflySnapTarget>()->snapPegs = {figure->HeadBrick()->pegs.at(0)};
}

// ---- Coming and going

void WelcomeBack(Controller table, Ref<Tokkel> figure) {
  const auto trigger = table->GetNode()->AddChild("Welcome" + figure->Name())->Add<TeaPartyAreaTrigger>();
  trigger->otherTransform = figure->GetNode();
  trigger->radius = WelcomeRadius;
  trigger->onOtherTransformEnter.Wire(table, &TeaPartyActivityController::HandleTokkelTriggerAreaEnter, figure);
  // One that was let go by another activity while it stood here has no edge to cross: a touch takes it in.
  figure->Get<TouchInput>()->onTouchBegin.Wire(trigger, &TeaPartyAreaTrigger::OverrideTriggerEnteredState, false);
}

void AddIntroduction(const Garden& garden, Controller table) {
  garden.zorbin->GetNode()->SetPosition(TablePlace + ZorbinFromTable);
  garden.ramsa->GetNode()->SetPosition({2.9f, 0, 2.6f});
  table->camIntroStartRef = table->GetNode()->AddChild("IntroViewpoint", garden.rig->Position() + Right * 6);
  table->inputBlocker =
      Ui::HitArea(Ui::Canvas(garden.stage, "BlockerCanvas", BlockerSortOrder), "InputBlocker").GetNode();
  table->floorInput = garden.floor->Get<MultiTouchInput>();
  table->inputBlocker->Add<TouchInput>()->onTouchBegin.Add(table, &TeaPartyActivityController::HandleBlockerTouch);
}

}  // namespace

void AddTeaTable(Garden& garden) {
  const Controller table = garden.stage->AddChild("TeaTable")->Add<TeaPartyActivityController>();
  table->zorbinTokkel = garden.zorbin;
  table->ramsaTokkel = garden.ramsa;
  table->dataCollector = AddActivityReport(table->GetNode(), "TeaParty/MCTP_header");
  garden.homeButton->onClick.Wire(table, &TeaPartyActivityController::NavigateHome);
  garden.freePlay->onChanged.Wire(table, &TeaPartyActivityController::SetFreePlay);

  AddIntroduction(garden, table);
  AddChestAndRobot(garden, table);
  AddTable(garden, table);
  AddChairs(garden, table);
  AddPourers(table);
  AddPlants(garden, table);
  AddOrnaments(garden, table);
  AddButterfly(garden, table);
  WelcomeBack(table, garden.zorbin);
  WelcomeBack(table, garden.ramsa);
}

}  // namespace Content::TeaGarden
