/*
 * Sets up the restaurant on its plot: tables, kitchen, controls, vignette and scenery, all hung
 * below one root node. The controller on that root is what the steps share: each fills in some of
 * its fields, and later ones read what earlier ones left there. The start button needs the first
 * table, and the vignette needs the tables and all three sources of food, so tables and kitchen
 * come first. The plan at the top holds the places of the tables, the sources and the dance,
 * measured from the root.
 */
#include "content/teaparty/restaurant/Restaurant.h"

#include "content/teaparty/GardenKit.h"
#include "content/teaparty/restaurant/RestaurantMarkers.h"
#include "content/teaparty/restaurant/RestaurantModels.h"
#include "content/teaparty/restaurant/RestaurantProps.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;
using Controller = Ref<RestaurantActivityController>;

// Places are measured from the middle of the plot's width, at z = 0. The kitchen is in front, where it can be seen from
// every table; the outer tables are far enough apart for each to leave the view, which is when its guests eat.
struct TablePlan {
  Vec3 at;
  Color color;
  // Added to `at`: the first table, at x 6.3 and z 1.7, is served from x 4.4 and z 0.95. All of
  // these points are on the kitchen's side of their table.
  Vec3 servingPoint;  // from the table
};
constexpr Vec3 FromLeft{-1.9f, 0, -0.75f}, FromRight{1.9f, 0, -0.75f};
constexpr TablePlan Tables[] = {{{6.3f, 0, 1.7f}, Red, FromLeft},
                                {{-6.8f, 0, 2.6f}, Blue, {1.4f, 0, -1.1f}},
                                {{4, 0, 5.8f}, Yellow, FromLeft},
                                {{-3.9f, 0, 5.9f}, Violet, FromRight},
                                {{0.05f, 0, 6.5f}, Orange, {-1.6f, 0, -1.3f}}};
constexpr Vec3 BushAt{-3.8f, 0, -0.9f}, MudAt{-0.4f, 0, -0.7f}, TapAt{3, 0, -0.7f};
// The dance is held in the front row, between the bush and the mud: Ramsa, at the mud or by the tap as the last heart
// lands, stops beside Zorbin there, not in front of him or behind the tap.
constexpr Vec3 StartAt{4.5f, 0, 0.2f}, PlateAt{5.4f, 0, -1.4f}, DanceFloor{-2.1f, 0, -0.7f};
constexpr Vec3 TerraceAt{0, 0, 2.7f};
// About its centre this covers x from -8.5 to 8.5 and z from -2.8 to 8.2, with all the tables and
// the kitchen on it.
constexpr Vec2 TerraceSize{17, 11};
constexpr float StartButtonHeight = 3, ClearingSize = 9;

void AddTables(const Garden& garden, Controller restaurant) {
  for (const TablePlan& plan : Tables) {
    // Counts from 1 and relies on the push at the end of the loop. The order bubble takes its name
    // from the table's, so a repeated name would be repeated there.
    const std::string name = "Table" + std::to_string(restaurant->restaurantTables.size() + 1);
    const Ref<Node> node = restaurant->GetNode()->AddChild(name, plan.at);
    const auto table = MakeRestaurantTable(garden, node, plan.color, plan.servingPoint);
    // The bubble's rim has the colour of its table, which shows whose order it is, even when the
    // bubble is held at the edge of the screen.
    table->orderSumFloatingUI = AddOrderBubble(garden, node, plan.color);
    restaurant->restaurantTables.push_back(table);
  }
  restaurant->restaurantGuestTemplates = GnomeTemplates(garden);
}

void AddKitchen(const Garden& garden, Controller restaurant) {
  const Ref<Node> root = restaurant->GetNode();
  const auto mud = restaurant->mud = MakeMud(garden, root->AddChild("Mud", MudAt));
  const auto tap = restaurant->mudwaterTap = MakeTap(garden, root->AddChild("MudwaterTap", TapAt));
  const auto bush = restaurant->restaurantBush = MakeFlowerBush(garden, root->AddChild("FlowerBush", BushAt));
  restaurant->waterBottleTemplate = WaterBottleTemplate();
  restaurant->dishPlate = MakeDishPlate(root->AddChild("DishPlate", PlateAt));

  // Looked up by the number of the FoodItemType, so the pictures have to stay in the order of that
  // enum.
  restaurant->foodSprites = RestaurantFoodPictures();
  // The buttons of mud and tap follow the peg where the food appears. The bush has none here, so
  // it gets a place of its own, 0.25 up.
  mud->floatingUIButton =
      AddSourceButton(garden, "MakeMudpie", mud->spawnPeg->GetNode(), FoodItemType::Mudpie, FoodButton::Make);
  tap->floatingUIButton =
      AddSourceButton(garden, "FillBottle", tap->spawnPeg->GetNode(), FoodItemType::Water, FoodButton::Make);
  bush->FloatingUI = AddSourceButton(garden, "PickFlower", bush->GetNode()->AddChild("ButtonPlace", Up * 0.25f),
                                     FoodItemType::Flower, FoodButton::Take)
                         ->GetNode();
  restaurant->collectableFloatingButtonTemplate = CollectIconTemplate();
}

void AddControls(const Garden& garden, Controller restaurant) {
  const Ref<Node> root = restaurant->GetNode();
  // Takes the first table, so the list must not be empty: front() on an empty vector is undefined.
  const auto start =
      AddStartButton(garden, "StartRestaurant", "dish", Pink, restaurant->restaurantTables.front()->GetNode());
  start->Get<TeaPartyWorldToCanvasPos>()->yOffset = StartButtonHeight;
  restaurant->floatingUIStartButtons = {start};
  restaurant->backButton = AddBackButton(garden, "RestaurantBack");
  restaurant->homeButton = garden.homeButton;
  restaurant->cameraController = garden.rig;
  // Made before the character circle, which is given it on the next line.
  restaurant->inputInterceptor = AddInterceptor(garden, "RestaurantInterceptor");
  restaurant->characterCircle = AddCharacterCircle(root, restaurant->inputInterceptor);
  // The panel gets one heart for each table that has to be served, so a change to the target
  // changes its width too.
  restaurant->heartsPanel = AddHeartsPanel(garden, restaurant->serveTablesTargetCount);
  restaurant->uiHeartReward = AddFlyingHeart(garden);
}

void AddVignette(const Garden& garden, Controller restaurant) {
  const Ref<Node> root = restaurant->GetNode();
  const FocusVignette parts = AddFocusVignette(garden, "RestaurantVignette");
  const auto vignette = restaurant->focusVignette = root->Add<RestaurantFocusVignette>();
  vignette->vignetteCamera = parts.camera;
  vignette->vignetteUISceneObject = parts.overlay;
  const auto clearAround = [&](Ref<Node> thing) {
    // The clearing is a child of the thing, raised to 0.6 so that it surrounds the middle of it
    // and not its foot.
    vignette->focusVignetteSprites.push_back(MakeVignetteSprite(thing->AddChild("Clearing", Up * 0.6f), ClearingSize));
  };
  for (Ref<RestaurantTable> table : restaurant->restaurantTables) clearAround(table->GetNode());
  for (Ref<Node> source :
       {restaurant->mud->GetNode(), restaurant->mudwaterTap->GetNode(), restaurant->restaurantBush->GetNode()}) {
    clearAround(source);
    // The model is found by name, so each source needs a descendant called "Model".
    vignette->includedMeshObjects.push_back(source->FindDescendant("Model"));
  }
}

void AddDressing(Garden& garden, Ref<Node> root) {
  using namespace RestaurantModels;
  AddModel(root, Terrace(TerraceSize), TerraceAt)->Get<MeshRenderer>()->castsShadows = false;
  AddModel(root, KitchenTiles(12, 4), {-0.4f, 0, -0.3f})->Get<MeshRenderer>()->castsShadows = false;
  // These corners are in the garden's space, not the root's, hence the root's position. The list
  // belongs to the garden, which is why it is not const here.
  garden.bareGround.push_back(Rect::FromCorners(XZ(root->Position() + TerraceAt) - TerraceSize / 2,
                                                XZ(root->Position() + TerraceAt) + TerraceSize / 2));

  for (const float side : {-1.f, 1.f}) {
    AddModel(root, LanternString(6), {3 * side, 0, 8.3f});
    for (const Vec3& at : {Vec3{6.3f, 0, 7.7f}, {7.8f, 0, 5.9f}}) {
      // `side` mirrors the place and the turn, so two entries give four planters, at x 6.3 and 7.8
      // on either side.
      BlockGround(AddModel(root, Planter(Coral, Violet), at * Vec3{side, 1, 1}, 40 * side, 1.15f), 0.35f);
    }
  }
  BlockGround(AddModel(root, Planter(Coral, Violet), {-7, 0, -1.4f}), 0.35f);
  BlockGround(AddModel(root, MenuBoard(), {7.9f, 0, -1.2f}, 14), 0.55f, Forward * 0.3f);
}

}  // namespace

void AddRestaurant(Garden& garden) {
  // Only x comes from the plot. The root stays at z = 0, as the plan above assumes.
  const Ref<Node> root = garden.stage->AddChild("Restaurant", Right * Plots::Restaurant.Center().x);
  const Controller restaurant = root->Add<RestaurantActivityController>();
  restaurant->zorbinTokkel = garden.zorbin;
  restaurant->ramsaTokkel = garden.ramsa;
  restaurant->activityStartFloormark = root->AddChild("StartMark", StartAt);
  restaurant->danceCelebrationActivity = garden.finale;
  // The dance belongs to the garden and not to this root, so its place is set in the garden's
  // space. It has to exist by now.
  garden.finale->GetNode()->SetPosition(root->Position() + DanceFloor);
  restaurant->entranceAnalytics = AddActivityReport(root, "TeaParty/OU_header");
  restaurant->exitAnalytics = AddActivityReport(root, "TeaParty/MCTP_header");

  AddTables(garden, restaurant);
  AddKitchen(garden, restaurant);
  AddControls(garden, restaurant);
  AddVignette(garden, restaurant);
  AddDressing(garden, root);
}

}  // namespace Content::TeaGarden
