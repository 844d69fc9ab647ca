#pragma once

#include "Playpacks/00_TeaParty/DanceCelebrationActivityController.h"
#include "Playpacks/00_TeaParty/restaurant/FoodSources.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantScreen.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantTable.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFloor.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "engine/render/Camera.h"
#include "services/analytics/ReportingDataCollector.h"

namespace KanvoVesko::TeaParty {

// The garden restaurant. The child steers the lead figure, who collects food on a plate and serves it to gnomes, while
// the helping figure cooks and brings new guests. Each table served earns a heart, and the last heart starts the
// finale.
//
// Opening, closing and steering are in RestaurantActivityController.cpp, the guests and their orders in
// RestaurantServing.cpp, and making and collecting food in RestaurantKitchen.cpp.
class RestaurantActivityController : public BaseActivityController {
 public:
  using FoodItemType = TeaParty::FoodItemType;

  Ref<CameraInput::CameraController> cameraController;
  Ref<TouchInput> inputInterceptor;  // covers the screen
  Ref<UiButton> backButton, homeButton;
  // The first has a TeaPartyWorldToCanvasPos, and its parent also takes the food's icons.
  std::vector<Ref<UiButton>> floatingUIStartButtons;
  Ref<TeaPartyActiveCharacterCircle> characterCircle;
  Ref<Tokkel> zorbinTokkel, ramsaTokkel;
  Ref<Node> activityStartFloormark;
  Ref<DishPlate> dishPlate;
  Template<TeaPartyWorldToCanvasPos> collectableFloatingButtonTemplate;  // with a TouchInput
  // At least as many as there are hearts: a table is only cleared while it is out of view.
  std::vector<Ref<RestaurantTable>> restaurantTables;
  std::vector<Template<RestaurantGuest>> restaurantGuestTemplates;
  std::vector<SpritePtr> foodSprites;  // by FoodItemType
  Ref<MudwaterTap> mudwaterTap;
  Template<BrickConnectivity> waterBottleTemplate;  // holdable, with the animator float "fillLevel"
  Ref<Mud> mud;
  Ref<RestaurantBush> restaurantBush;
  Ref<CollectingItemsUIPanel> heartsPanel;
  Ref<Node> uiHeartReward;  // its parent covers the screen
  Ref<RestaurantFocusVignette> focusVignette;
  Ref<DanceCelebrationActivityController> danceCelebrationActivity;
  Ref<ReportingDataCollector> entranceAnalytics, exitAnalytics;
  int serveTablesTargetCount = 5;

  bool IsInPlayMode() const { return isInPlayMode; }
  int ServedTablesCount() const { return servedTablesCount; }

  // ---- Opening and closing
  void SetUpActivity();
  void CloseActivity();
  void KickOffCelebration();
  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void UpdateFloatingIconsActiveState();

  // ---- Steering
  // Given a pointer, the figure follows it at once.
  void ResetTouchInterceptorInput(Ref<Tokkel> figure, PointerEvent pointer);
  void HandleInterceptorTouchBegin(Ref<Tokkel> figure, PointerEvent pointer);
  void HandleInterceptorTouchEnd(Ref<Tokkel> figure, PointerEvent pointer);
  void StopInputControl();
  bool DidTokkelStrayedTooFar(Ref<Tokkel> figure) const;

  // ---- Guests and serving
  // It is not placed.
  Ref<RestaurantGuest> SpawnNewGuest();
  void SpawnNewGuests(Ref<RestaurantTable> table, int amount);
  void TokkelBringGnomesToTable(Ref<Tokkel> figure, Ref<RestaurantTable> table, int amount);
  void RemoveAndDestroyGuest(Ref<RestaurantGuest> guest);
  Ref<RestaurantTable> FindTableWithMostGuests() const;
  int GetPendingTablesCount() const;
  void UpdateOrderFloatingUIForTable(Ref<RestaurantTable> table);
  void HandleTableOrderButtonTapped(Ref<RestaurantTable> table) { ServeTable(table, true); }
  void ServeTable(Ref<RestaurantTable> table, bool shouldWalk);
  void HandleTableServedSuccessfully(Ref<RestaurantTable> table);
  void HandleTableVisibilityChanged(Ref<RestaurantTable> table, bool isVisible);

  // ---- Food
  void RegisterRestaurantFoodItem(Ref<BrickConnectivity> itemBrick);
  void RemoveAndDestroyFoodItem(Ref<RestaurantFoodItem> foodItem);
  void HandleCollectableIconTapped(Ref<BrickConnectivity> itemBrick) { CollectItem(itemBrick, true); }
  void CollectItem(Ref<BrickConnectivity> itemBrick, bool shouldWalk);
  void HandleFlowerBushButtonTapped() { CollectFlowerFromBush(true); }
  void CollectFlowerFromBush(bool shouldWalk);
  void TokkelGoAndProduceNewWaterBottle(Ref<Tokkel> figure);
  void TokkelGoAndProduceNewMudpie(Ref<Tokkel> figure);

 protected:
  void OnStart() override;

 private:
  using Brick = Ref<BrickConnectivity>;
  using Guests = std::vector<Ref<RestaurantGuest>>;

  // In seconds, of a figure's head.
  static constexpr float Glance = 2.5f;

  void ShowPlayScreen(bool playing);
  void PlaceFigures();
  void HandPlateToLead();
  void RenewWishes();
  void ClearTables();
  bool IsSteerable(Ref<Tokkel> figure) const { return figure && figure->CurrentActivity() == this; }
  Routine InputControlRoutine(Ref<Tokkel> figure, PointerEvent pointer);
  Routine CameraFollowRoutine(Ref<Tokkel> figure);
  Routine UIHeartRewardAnimation(Ref<RestaurantTable> table, int targetHeartIndex);
  static Routine DoAfterFrames(int frames, Callback<> action);

  // Where the helper waits.
  Vec3 KitchenPost() const;
  static bool HoldsGuests(Ref<Tokkel> figure) { return !figure->GetHeldBrickOfType<RestaurantGuest>().empty(); }
  bool LeadFaces(Vec3 point) const;
  void HumOnTheWayTo(Vec3 goal);
  // Carries a brick along an arc. It ends early if the brick is destroyed.
  static Routine FlightRoutine(Brick brick, Vec3 from, Vec3 to, float heightMultiplier);

  void SeatCarriedGuests(Ref<Tokkel> figure, Ref<RestaurantTable> table, const Guests& guests);
  Routine SeatGuestRoutine(Ref<RestaurantGuest> guest, Ref<RestaurantTable> table, Ref<Peg> seat, float delay);
  void ServeFromPlate(Ref<RestaurantTable> table);
  Routine ServeItemRoutine(Brick item, Ref<Peg> place, Ref<RestaurantTable> table, Guests guests, float delay);
  void CheckTableServed(Ref<RestaurantTable> table, const Guests& guests);
  void LetGuestsEat(Ref<RestaurantTable> table);

  void WireKitchen();
  void WatchHelperAt(Ref<Peg> spawnPeg);
  void GoToWork(Ref<Tokkel> figure, Ref<Peg> spawnPeg, Callback<> work);
  void FillBottle(Ref<Tokkel> figure);
  void RunTapInto(Brick bottle);
  void MakeMudpie(Ref<Tokkel> figure);
  void LookAtLeadLater(Ref<Tokkel> figure);
  void PickFlower(Ref<Node> blossom);
  Routine FlyOntoPlateRoutine(Brick item, Ref<IRestaurantActivityFoodSpawner> source);
  bool IsCollectable(Brick item) const;

  MainCameraRef mainCam;
  float originalCamYPos = 0;
  RoutineHandle inputControlRoutine;
  Ref<Tokkel> servingTokkel, helpingTokkel;  // empty outside play
  bool isInPlayMode = false;
  int playID = 0;  // changes at closing, so that what is under way then does not count in the next play
  int servedTablesCount = 0;
  int guestTemplatePointer = 0;
  std::map<Brick, Ref<TeaPartyWorldToCanvasPos>> collectableBricksAndIcons;
  std::set<Brick> itemsUnderWay;                    // to the plate, or from it
  std::set<Ref<Peg>> reservedPlaces;                // their food has left the plate, and waits for its turn
  std::set<Ref<RestaurantTable>> unrewardedTables;  // they have been given food since their last heart
};

}  // namespace KanvoVesko::TeaParty
