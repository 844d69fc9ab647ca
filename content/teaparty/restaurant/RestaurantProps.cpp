/*
 * Turns bare nodes into the working things of the restaurant: guests, tables, the places food
 * comes from, and the dishes. Each builder adds the gameplay component, fills in the pegs,
 * particles and templates it works with, and hangs the model on a child node. Guests and dishes
 * come as templates, whose functions build one on the node they are given; the rest are built in
 * place. Things meet through logical pegs and holes, and the pegs for guests and food are turned
 * to the camera. Models sit apart from the pegs, so that squashing a body on a tap leaves what
 * stands on it alone.
 */
#include "content/teaparty/restaurant/RestaurantProps.h"

#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/restaurant/RestaurantModels.h"
#include "content/toybox/BrickFeedback.h"
#include "content/toybox/Holdables.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/physics/Collider.h"

namespace Content::TeaGarden {
namespace {

using namespace RestaurantModels;

// Used for all the pegs and holes added here.
constexpr ConnectionType Logical = ConnectionType::Logical;

// Keeps the animator of the gnome on its node told whether it has its food.
class GnomeMood final : public Component {
 protected:
  // Asks anew on each tick, so the gnome calms down by itself once the dish is gone. A dish alone
  // is not enough: the guest must count as served too.
  void OnTick() override {
    const auto guest = Get<RestaurantGuest>();
    Get<Animator>()->SetBool("isHappy", guest->Dish() && guest->IsServed());
  }
};

// Turns the wheel of the tap on its node while the water runs.
class TapWheelSpin final : public Component {
 public:
  Ref<Node> wheel;

 protected:
  void OnTick() override {
    constexpr float DegreesPerSecond = 420;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a tick of 0.05
    // seconds turns it by 21 degrees.
    if (Get<MudwaterTap>()->IsOn()) wheel->Rotate(Euler(0, DegreesPerSecond * Time::Delta(), 0));
  }
};

// The name matters: the gnomes' clips find the node they move as "Model".
Ref<Node> AddLook(Ref<Node> parent, MeshPtr mesh) {
  const Ref<Node> model = parent->AddChild("Model");
  ShowModel(model, std::move(mesh));
  return model;
}

// It takes taps, and a drag that begins on it pans the garden.
Ref<TouchInput> MakeTouchable(Ref<Node> node, Vec3 size, Ref<Node> rig) {
  const Ref<TouchInput> input = MakeTappable(node, size);
  input->isDraggable = true;
  node->Add<TeaPartyDragTransfer>()->targetGO = rig;
  return input;
}

// Waiting is the state without a condition, and rejoicing takes over for as long as GnomeMood
// keeps isHappy set. Both clips loop.
std::shared_ptr<const AnimationGraph> GnomeGraph() {
  const auto graph = std::make_shared<AnimationGraph>();
  auto& layer = graph->Layer("Mood");
  layer.Play(
      Clip("Wait", 3, Clip::Loop).Turn("Model", Tracks::Swing({0, 9, 3})).Squash("Model", Tracks::Swing(0.025f, 2)));
  layer
      .Play(Clip("Rejoice", 1, Clip::Loop)
                .Move("Model", Tracks::Hops({0, 0.16f, 0}, 2))
                .Turn("Model", Tracks::Swing({0, 0, 9}))
                .Squash("Model", Tracks::Swing(0.07f, 2, -0.25f)))
      .While("isHappy");
  return graph;
}

void MakeGnome(Ref<Node> root, int kind, const std::shared_ptr<const AnimationGraph>& graph, Ref<Node> rig) {
  const auto brick = root->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  // The hole at the feet sits on a stool's peg; the peg lies 0.1 below the tip of the hat, at 1.2.
  AddHole(brick, Zero, Logical);
  AddPeg(brick, Up * (GnomeHeight - 0.1f), Logical);
  const Ref<Node> body = root->AddChild("Body");
  AddLook(body, Gnome(kind))->Get<MeshRenderer>()->castsShadows = false;
  // Taps move the body while the mood moves the model inside it, so a hop and a swing add up
  // instead of overwriting each other.
  PlayOnTap(MakeTouchable(root, {0.75f, GnomeHeight, 0.7f}, rig), {AddHop(body, 0.4f), AddSquish(body)}, "sfx_squeak");

  root->Add<RestaurantGuest>();
  root->Add<GnomeMood>();
  const auto animator = root->Add<Animator>();
  animator->SetGraph(graph);
  // Kinds 0 to 3 run at 0.85 to 1.15, so the three-second wait lasts about 3.5 seconds for the
  // first and 2.6 for the last.
  animator->speed = 0.85f + 0.1f * kind;  // so that neighbours do not move as one
}

Ref<BrickConnectivity> MakeDish(Ref<Node> root, FoodItemType type, const ItemShape& shape) {
  // Has to come first: the brick, the obstacle and the feedback changed below are fetched from the
  // node, not added here.
  const auto brick = MakeHeldItem(root, shape)->GetBrickConnectivity();
  AddHole(brick, Zero, Logical);  // added last, which makes it the first
  brick->meshesParent->Get<MeshRenderer>()->castsShadows = false;
  root->Add<RestaurantFoodItem>()->foodItemType = type;
  root->Get<NavigationObstacle>()->SetCarves(false);
  root->Get<BrickFeedback>()->unclickSound.clear();
  return brick;
}

Template<BrickConnectivity> DishTemplate(std::string name, FoodItemType type, MeshPtr model) {
  // Captures by value, because the template is used long after this call has returned.
  return {std::move(name), [=](Ref<Node> root) {
            MakeDish(root, type, {.model = model, .size = Vec3(0.46f), .grip = {0, 0.1f, -0.16f}});
          }};
}

// What stands on it faces the camera.
Ref<Peg> AddFacingPeg(Ref<BrickConnectivity> brick, Vec3 position, float yaw = 0) {
  const Ref<Peg> peg = AddPeg(brick, position, Logical);
  // Food and gnomes face +z and the camera looks from -z, hence the half turn. The yaw is added to
  // it.
  peg->GetNode()->SetLocalEulerAngles({0, 180 + yaw, 0});
  return peg;
}

}  // namespace

void BlockGround(Ref<Node> node, float radius, Vec3 center) {
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->radius = radius;
  // An obstacle is centred on its middle, so it is raised by half its own height to stand on the
  // ground.
  obstacle->center = center + Up * obstacle->height / 2;
}

std::vector<Template<RestaurantGuest>> GnomeTemplates(const Garden& garden) {
  // One graph serves all the gnomes; each template holds a share in it.
  const auto graph = GnomeGraph();
  const Ref<Node> rig = garden.rig->GetNode();
  std::vector<Template<RestaurantGuest>> gnomes;
  for (int kind = 0; kind < GnomeKinds; ++kind) {
    // Takes the rig's node along rather than the garden. A template's place in the list is its
    // kind.
    gnomes.emplace_back("Gnome", [=](Ref<Node> root) { MakeGnome(root, kind, graph, rig); });
  }
  return gnomes;
}

Template<BrickConnectivity> WaterBottleTemplate() {
  return {"WaterBottle", [](Ref<Node> root) {
            const auto brick =
                MakeDish(root, FoodItemType::Water,
                         {.model = Bottle(), .size = {0.34f, BottleHeight, 0.34f}, .grip = {0, 0.2f, -0.14f}});
            AddPeg(brick, Up * BottleHeight, Logical);  // where the water lands
            // Hung under the bottle's own meshes, so that it goes wherever they are carried.
            ShowModel(brick->meshesParent->AddChild("Water"), BottleWater())->castsShadows = false;
            AnimationGraph graph;
            // The level, not time, picks the point in the clip. At 0 the water keeps 5% of its
            // height, so it is never quite flat; at 0.5 it stands at 52.5%, or 0.19 of 0.37.
            graph.Layer("Water")
                .Play(Clip("Fill", 1, Clip::Hold).Scale("Water", {{0, {1, 0.05f, 1}}, {1, One, Ease::Linear}}))
                .ScrubbedBy("fillLevel");
            root->Add<Animator>()->SetGraph(graph);
          }};
}

Ref<RestaurantTable> MakeRestaurantTable(const Garden& garden, Ref<Node> node, Color color, Vec3 servingPoint) {
  constexpr float PlaceDistance = 0.6f, TurnTowardsTable = 0.5f;
  const auto table = node->Add<RestaurantTable>();
  const Ref<Node> body = node->AddChild("Body");
  table->visibilityChangeHandler = node->Add<Utilities::VisibilityChangeHandler>();
  table->visibilityChangeHandler->visibleMesh = AddLook(body, TableFrame());
  // A mesh of its own, so the tint leaves the foot and the stools as they are.
  ShowModel(body->AddChild("Cap"), TableCap())->SetColor(color);
  table->servingPointsRef = node->AddChild("ServingPoint", servingPoint);
  table->particles = Particles::AddSparkleBurst(node, Up * 1.4f);
  table->particles->GetNode()->SetLocalScale(One * 1.6f);

  table->tableBrick = node->AddChild("Top")->Add<BrickConnectivity>();
  table->benchesBricks = {node->AddChild("Stools")->Add<BrickConnectivity>()};
  // Places and stools get their pegs in the same order, so peg n on the top is the one in front of
  // stool n.
  for (const float angle : SeatAngles) {
    AddFacingPeg(table->tableBrick, TowardsSeat(angle) * PlaceDistance + Up * TableHeight);
    // Guests turn half way from the camera to the table. On the stool at 63 degrees the yaw is
    // 31.5, where facing the table squarely would take the full 63.
    AddFacingPeg(table->benchesBricks.front(), TowardsSeat(angle) * StoolDistance + Up * StoolHeight,
                 angle * TurnTowardsTable);
  }

  // And right behind the stools, where the guests and the start button hid a bear all but his ears.
  BlockGround(node, 1.2f, Forward * 0.4f);
  // Along z the first circle covers -0.8 to 1.6 and this one 1.1 to 2.3, so no gap is left between
  // them.
  BlockGround(node, 0.6f, Forward * 1.7f);
  PlayOnTap(MakeTouchable(node, {2 * TableRadius, TableHeight, 2 * TableRadius}, garden.rig->GetNode()),
            {AddSquish(body)}, "sfx_boing");
  return table;
}

Ref<Mud> MakeMud(const Garden& garden, Ref<Node> node) {
  const auto mud = node->Add<Mud>();
  // The mud keeps a template, not a pie, so it can make as many as are asked for.
  mud->mudPieTemplate = DishTemplate("MudPie", FoodItemType::Mudpie, MudPie());
  const auto brick = node->Add<BrickConnectivity>();
  mud->spawnPeg = AddFacingPeg(brick, Up * MudBoardHeight);
  const Ref<Node> body = node->AddChild("Body");
  AddLook(body, MudPatch());
  BlockGround(node, 0.5f);

  const auto splat = Particles::AddDroplets(node, Up * 0.2f, Palette::Soil);
  const Ref<TouchInput> input = MakeTouchable(node, {2, MudBoardHeight, 1.4f}, garden.rig->GetNode());
  PlayOnTap(input, {AddSquish(body)}, "sfx_splat");
  input->onTap.Wire(splat, &ParticleSystem::Play);
  // The same splash answers a tap and a brick that joins the board.
  brick->onOtherBrickConnected.Wire(splat, &ParticleSystem::Play);
  return mud;
}

Ref<MudwaterTap> MakeTap(const Garden& garden, Ref<Node> node) {
  const auto tap = node->Add<MudwaterTap>();
  tap->spawnPeg = AddFacingPeg(node->Add<BrickConnectivity>(), Up * BasinHeight);
  // The wheel's middle is at 1.05 + 0.35 = 1.4, on the end of the shaft. The spin looks for the
  // tap on this node, so both belong here.
  node->Add<TapWheelSpin>()->wheel = AddModel(AddLook(node, Tap()), TapWheel(), TapPost + Up * (TapPostHeight + 0.35f));
  BlockGround(node, 0.6f, Left * 0.2f);

  tap->stream = AddLiquidStream(node, TapSpout, Palette::Water);
  // The spout is 0.2 to the left of the bottle's stand, so the stream leaves it slanting to the
  // right, 0.3 across for each unit down.
  tap->stream->GetNode()->SetLocalRotation(LookRotation({0.3f, -1, 0}));
  const auto drops = tap->splashParticles = Particles::AddDroplets(node);
  drops->GetNode()->SetLocalScale(One * 0.6f);
  drops->bursts.clear();
  drops->rate = 35;
  // The system runs from the start but gives off nothing while emission is disabled. That one flag
  // then starts and stops the drops, without a restart.
  drops->loop = drops->playOnEnable = true;
  drops->emissionEnabled = false;

  // Thin, and at the back, so that a bottle in the basin can still be picked up.
  MakeTouchable(node, {1.7f, 1.6f, 0.3f}, garden.rig->GetNode());
  // Must follow MakeTouchable, which provides the collider. The shift to the left takes in the
  // post, and the one to the back leaves the bottle in front.
  node->Get<BoxCollider>()->center += Vec3{-0.25f, 0, 0.2f};
  // A touch that turns into a pan never ends here.
  node->Get<TouchInput>()->onDragBegin.Wire(tap, &MudwaterTap::TurnOffDelayed, 0.5f);
  return tap;
}

Ref<RestaurantBush> MakeFlowerBush(const Garden& garden, Ref<Node> node) {
  constexpr Vec3 Crown{0, 0.95f, 0};
  constexpr float CrownRadius = 0.72f;
  const auto bush = node->Add<RestaurantBush>();
  // Picking takes a flower from this template; the blossoms on the bush are separate meshes and
  // serve as its display.
  bush->flowerTemplate = DishTemplate("Flower", FoodItemType::Flower, Flower());
  const Ref<Node> body = node->AddChild("Body");
  AddLook(body, Bush());
  BlockGround(node, 0.8f);

  AnimationGraph growing;
  // The clip scales the petals, a child of each blossom, so the blossom's own place and tilt stay
  // untouched. OutBack swells them past full size before they settle.
  growing.Layer("Grow").Play(Clip("Open", 0.5f, Clip::Hold).Grow("Petals", {{0, 0.1f}, {0.5f, 1, Ease::OutBack}}));
  for (const Vec3& way : {Vec3{0.75f, 0.25f, -0.65f},
                          {0.35f, 0.75f, -0.45f},
                          {0, 0.1f, -1},
                          {-0.4f, 0.7f, -0.5f},
                          {-0.8f, 0.15f, -0.65f}}) {
    // The ways need not have length 1. They all point towards the camera, and each blossom looks
    // half way between its own way and straight at it: the middle one sits at about y 1.02, z
    // -0.77.
    const Vec3 out = Normalized(way);
    const Ref<Node> flower = body->AddChild("Blossom", Crown + out * CrownRadius * Vec3{1.08f, 0.92f, 1.08f},
                                            FromToRotation(Up, out + Backward));
    ShowModel(flower->AddChild("Petals"), Blossom())->castsShadows = false;
    flower->Add<Animator>()->SetGraph(growing);
    bush->flowerMeshObjects.push_back(flower);
  }

  AnimationGraph graph;
  // The empty state comes first, so the bush rests until the trigger. The blossoms hang under the
  // body and shake with it.
  graph.Layer("Shake").Empty();
  graph.Layer("Shake")
      .Play(Clip("Shake", 0.7f)
                .Turn("Body", Tracks::Settle({0, 6, 9}, 3, 0, 0.7f))
                .Squash("Body", Tracks::Settle(-0.12f, 2, 0, 0.6f)))
      .On("Shake", 0.03f);
  node->Add<Animator>()->SetGraph(graph);
  const Ref<TouchInput> input = MakeTouchable(node, {1.7f, 1.7f, 1.6f}, garden.rig->GetNode());
  // No reactions are passed, since the animator does the moving; this adds just the sound.
  PlayOnTap(input, {}, "sfx_rustle");
  input->onTap.Wire(bush, &RestaurantBush::Shake);
  return bush;
}

Ref<DishPlate> MakeDishPlate(Ref<Node> node) {
  const ItemShape shape{
      .model = Plate(), .size = {1.15f, 0.1f, 1.15f}, .grip = {0, 0.02f, -0.35f}, .hands = HandAlignment::Both};
  const auto brick = MakeHeldItem(node, shape)->GetBrickConnectivity();
  const auto plate = node->Add<DishPlate>();
  // The plate's floor is at 0.07, with a heart on it that rises a little higher, so the food
  // stands on the heart. A plate is not made as a dish, so it does not count as food itself.
  plate->foodPeg = AddPeg(brick, Up * 0.075f, Logical);
  return plate;
}

}  // namespace Content::TeaGarden
