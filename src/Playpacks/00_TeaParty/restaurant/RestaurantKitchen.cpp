/*
 * Lets the helper make food and the lead collect it. A tap on a spawner's button sends the helper
 * to work and the lead to watch; the finished item is registered and gets an icon of its own.
 * Tapping that icon walks and turns the lead, then sends the item flying onto the plate, after
 * which the spawner's button is pressed again for a replacement. Flowers skip the helper and grow
 * back by themselves.
 */
#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

using namespace TeaParty_AudioID;

constexpr Vec3 WatchingPlace = Right * 1.75f;  // from a spawn peg
constexpr float WatchingSlack = 0.5f;
constexpr float BendSeconds = 0.35f, FillSeconds = 1;

constexpr float CollectStandOff = 0.5f, CollectReach = 1, CollectArc = 1;
constexpr int FramesUntilReorder = 2;

constexpr Vec3 PickingPlace = Right * 2.f;  // from the bush
constexpr float PickingReach = 0.2f, PickingSlack = 0.1f, RegrowSeconds = 4;

void PlayAt(const char* id, Ref<Component> source) {
  SoundPlayer::Instance()->PlaySoundOnTransform(id, source->GetNode());
}

Ref<BrickConnectivity> HeldBottle(Ref<Tokkel> figure) {
  for (Ref<BrickConnectivity> held : figure->HeldBricks()) {
    if (RestaurantFoodItem::IsOfType(held, FoodItemType::Water)) return held;
  }
  return nullptr;
}

}  // namespace

void RestaurantActivityController::WireKitchen() {
  using Self = RestaurantActivityController;
  const auto wire = [this](Ref<IRestaurantActivityFoodSpawner> source, void (Self::*produce)(Ref<Tokkel>)) {
    source->SpawnPeg()->Brick()->onOtherBrickConnected.Add(this, &Self::UpdateFloatingIconsActiveState);
    source->SpawnPeg()->Brick()->onOtherBrickDisconnected.Add(this, &Self::UpdateFloatingIconsActiveState);
    source->FloatingUIButton()->onClick.Add(this, [=, this] {
      // Outside play there is no helper or lead to send.
      if (!isInPlayMode) return;
      (this->*produce)(helpingTokkel);
      WatchHelperAt(source->SpawnPeg());
    });
  };
  wire(mudwaterTap, &Self::TokkelGoAndProduceNewWaterBottle);
  wire(mud, &Self::TokkelGoAndProduceNewMudpie);
  // The bush's icon is already hidden when this runs at start, so inactive children have to be
  // searched too.
  restaurantBush->FloatingUI->GetInChildren<UiButton>(IncludeInactive::Yes)
      ->onClick.Add(this, &Self::HandleFlowerBushButtonTapped);
}

// ---- Making food

void RestaurantActivityController::WatchHelperAt(Ref<Peg> spawnPeg) {
  // Kept as a copy, because the lead's role is emptied when the play closes, while these callbacks
  // may run later.
  const Ref<Tokkel> lead = servingTokkel;
  const auto look = [=] { lead->GetLookingController()->SetTemporaryObjectOfInterest(spawnPeg->GetNode(), Glance); };
  const auto turn = [=, this] { lead->TurnTo(spawnPeg->Position(), {this, look}); };
  lead->GoToDestination(spawnPeg->Position() + WatchingPlace, {this, turn}, 0, WatchingSlack);
}

void RestaurantActivityController::GoToWork(Ref<Tokkel> figure, Ref<Peg> spawnPeg, Callback<> work) {
  const auto look = [=] { figure->GetLookingController()->SetTemporaryObjectOfInterest(spawnPeg->GetNode(), Glance); };
  const auto begin = [=] { look(), work(); };
  // The glance is started on arrival and again after the turn, so that it has its full time once
  // work begins.
  const auto arrived = [=, this] { look(), figure->TurnTo(spawnPeg->Position(), {this, begin}); };
  figure->GoToDestination(spawnPeg->Position() + Forward, {this, arrived}, 0);
}

void RestaurantActivityController::LookAtLeadLater(Ref<Tokkel> figure) {
  const auto look = [=, this] {
    // The play may close during the 2.5 seconds before this runs.
    if (!servingTokkel) return;
    figure->GetLookingController()->SetObjectOfInterestIndefinitely(servingTokkel->HeadBrick()->GetNode());
  };
  figure->DoAfter(Glance, {this, look}, true);
}

void RestaurantActivityController::TokkelGoAndProduceNewWaterBottle(Ref<Tokkel> figure) {
  // A helper who is carrying guests to a table must not put them down to cook, so the order is
  // ignored.
  if (!HoldsGuests(figure)) GoToWork(figure, mudwaterTap->SpawnPeg(), {this, [=, this] { FillBottle(figure); }});
}

void RestaurantActivityController::FillBottle(Ref<Tokkel> figure) {
  // A bottle already in hand is filled instead of making a second one. Only without one are the
  // hands emptied.
  Brick bottle = HeldBottle(figure);
  if (!bottle) {
    TokkelDropHeldItems(figure);
    bottle = waterBottleTemplate.Instantiate();
    bottle->Connect(figure->VirtualBrick_LeftHand()->pegs.at(0), bottle->Get<IHoldable>()->LogicalConnectionHole());
    RegisterRestaurantFoodItem(bottle);
  }
  figure->AnimationDriver()->SetTrigger(AnimationId::BendForward);
  const auto fill = [=, this] {
    // The bottle has its icon from the moment it is made, so the lead may have collected it while
    // the helper was bending. Then the tap stays off.
    if (bottle && Contains(figure->HeldBricks(), bottle)) RunTapInto(bottle);
    LookAtLeadLater(figure);
  };
  figure->DoAfter(BendSeconds, {this, fill}, true);
}

void RestaurantActivityController::RunTapInto(Brick bottle) {
  // The bottle has to stand on the peg before the tap is turned on, because the stream is aimed at
  // whatever stands there at that moment.
  StandOnPeg(bottle, mudwaterTap->SpawnPeg());
  PlayAt(SFX::tp_order_up_water_bottle_fill, mudwaterTap);
  mudwaterTap->TurnOn();
  mudwaterTap->TurnOffDelayed(FillSeconds);
  const auto animator = bottle->Get<Animator>();
  StartRoutine(
      Utils::DoActionForDuration(FillSeconds, {animator, [=](float t) { animator->SetFloat("fillLevel", t); }}));
}

void RestaurantActivityController::TokkelGoAndProduceNewMudpie(Ref<Tokkel> figure) {
  if (HoldsGuests(figure)) return;
  TokkelDropHeldItems(figure);
  GoToWork(figure, mud->SpawnPeg(), {this, [=, this] { MakeMudpie(figure); }});
}

void RestaurantActivityController::MakeMudpie(Ref<Tokkel> figure) {
  figure->AnimationDriver()->SetTrigger("MakeMudpie");
  const auto finish = [=, this] {
    // If the last pie is still there, none comes back, and there is no sound and no new icon. The
    // helper looks up at the lead either way.
    if (const Brick pie = mud->TrySpawnNewMudPie()) {
      PlayAt(SFX::tp_order_up_mud_pie_making, mud);
      RegisterRestaurantFoodItem(pie);
    }
    LookAtLeadLater(figure);
  };
  figure->DoAfter(BendSeconds, {this, finish}, true);
}

// ---- Collecting it

void RestaurantActivityController::RegisterRestaurantFoodItem(Brick itemBrick) {
  if (collectableBricksAndIcons.contains(itemBrick)) return;
  // Kept dormant until its target, handler and visibility are set, so that it never wakes without
  // an item to follow.
  const auto icon =
      collectableFloatingButtonTemplate.InstantiateDormant(floatingUIStartButtons.at(0)->GetNode()->Parent());
  icon->refTransform = itemBrick->GetNode();
  icon->Get<TouchInput>()->onTouchBegin.Add(this, [=, this] { HandleCollectableIconTapped(itemBrick); });
  icon->GetNode()->SetAsFirstSibling();
  icon->GetNode()->SetActive(isInPlayMode && IsCollectable(itemBrick));
  icon->GetNode()->Wake();
  collectableBricksAndIcons[itemBrick] = icon;
  itemBrick->holes.at(0)->AddPotentialLogicalPeg(dishPlate->GetBrickConnectivity()->pegs.at(0));
}

void RestaurantActivityController::RemoveAndDestroyFoodItem(Ref<RestaurantFoodItem> foodItem) {
  if (const Brick brick = foodItem->Get<BrickConnectivity>()) {
    brick->Disconnect();
    // The icon leaves the map together with its brick, so later icon updates do not come across a
    // destroyed one.
    if (const auto entry = collectableBricksAndIcons.extract(brick)) Destroy(entry.mapped()->GetNode());
  }
  Destroy(foodItem->GetNode());
}

bool RestaurantActivityController::IsCollectable(Brick item) const {
  // Food on its way, on the plate or on a table is taken. Food on a spawner, on the ground or in a
  // hand can still be collected.
  if (!item || itemsUnderWay.contains(item) || item->IsConnectedTo(dishPlate->GetBrickConnectivity())) return false;
  return std::ranges::none_of(restaurantTables,
                              [&](Ref<RestaurantTable> table) { return item->IsConnectedTo(table->TableBrick()); });
}

void RestaurantActivityController::CollectItem(Brick itemBrick, bool shouldWalk) {
  if (!IsSteerable(servingTokkel) || !IsCollectable(itemBrick)) return;
  // Each step ends by calling this method again without walking. The checks above are thus
  // repeated on arrival and after a turn, in case the item has been taken or the play closed
  // meanwhile.
  const Callback<> goOn{this, [=, this] { CollectItem(itemBrick, false); }};
  const Vec3 item = itemBrick->Position(), lead = servingTokkel->Position();
  // Half a unit short of the item, on the lead's side. With the lead at 0 and the item at 5, the
  // goal is 4.5 and the lead walks; from 3.8 it is only 0.7 away, within reach, and the walk is
  // left out.
  const Vec3 goal = item + Normalized(lead - item) * CollectStandOff;
  if (shouldWalk && Distance(XZ(lead), XZ(goal)) > CollectReach) {
    HumOnTheWayTo(goal);
    return servingTokkel->GoToDestination(goal, goOn, 0, CollectReach);
  }
  if (!LeadFaces(item)) return servingTokkel->TurnTo(item, goOn);

  servingTokkel->GetLookingController()->SetTemporaryObjectOfInterest(itemBrick->GetNode(), Glance);
  helpingTokkel->GetLookingController()->SetTemporaryObjectOfInterest(servingTokkel->HeadBrick()->GetNode(), Glance);
  // The spawner is looked up now, while the item still hangs below it; on the plate it could no
  // longer be found this way.
  StartRoutine(FlyOntoPlateRoutine(itemBrick, itemBrick->GetInParent<IRestaurantActivityFoodSpawner>()));
}

// `source`, if there is one, is asked for a replacement.
Routine RestaurantActivityController::FlyOntoPlateRoutine(Brick item, Ref<IRestaurantActivityFoodSpawner> source) {
  // Marked before the icons are updated, so that the item's own icon disappears and a second tap
  // cannot send it off twice.
  itemsUnderWay.insert(item);
  UpdateFloatingIconsActiveState();
  PlayAt(SFX::tp_order_up_item_jump, restaurantBush);
  // The goal is fixed at take-off and does not follow a plate that moves. Standing the item on the
  // peg afterwards puts that right.
  co_await FlightRoutine(item, item->Position(), dishPlate->FoodPeg()->Position(), CollectArc);
  // Done before the test below, so that an item destroyed in flight does not stay marked.
  itemsUnderWay.erase(item);
  if (!item) co_return;
  StandOnPeg(item, dishPlate->FoodPeg());

  const auto reorder = [=, this] {
    UpdateFloatingIconsActiveState();
    // The icons were updated just before, so an active button means that the play is on and the
    // spawner is free. Pressing it acts like a tap: the helper makes another item and the lead
    // goes to watch.
    if (source && source->FloatingUIButton()->GetNode()->IsActive()) source->FloatingUIButton()->onClick.Invoke();
  };
  StartRoutine(DoAfterFrames(FramesUntilReorder, {this, reorder}));
}

void RestaurantActivityController::CollectFlowerFromBush(bool shouldWalk) {
  if (!IsSteerable(servingTokkel)) return;
  const Callback<> goOn{this, [this] { CollectFlowerFromBush(false); }};
  const Vec3 goal = restaurantBush->Position() + PickingPlace;
  restaurantBush->Shake();
  if (shouldWalk && Distance(XZ(servingTokkel->Position()), XZ(goal)) > PickingReach) {
    servingTokkel->GoToDestination(goal, goOn, 0, PickingSlack);
  } else if (!LeadFaces(restaurantBush->Position())) {
    servingTokkel->TurnTo(restaurantBush->Position(), goOn);
  } else if (const Ref<Node> blossom = restaurantBush->FirstFlower()) {
    PickFlower(blossom);
  }
}

void RestaurantActivityController::PickFlower(Ref<Node> blossom) {
  // Hiding the blossom is what marks it as picked: it is passed over until it shows again after 4
  // seconds.
  blossom->SetActive(false);
  const auto regrow = [=, this] {
    blossom->SetActive(true);
    UpdateFloatingIconsActiveState();
  };
  StartRoutine(Utils::DoAfter(RegrowSeconds, {this, regrow}));

  PlayAt(SFX::tp_order_up_flowers_pop, restaurantBush);
  // The flower that flies is a new brick, made where the hidden blossom was, so the bush keeps its
  // own meshes for regrowing.
  const Brick flower = restaurantBush->flowerTemplate.Instantiate(blossom->Position());
  RegisterRestaurantFoodItem(flower);
  StartRoutine(FlyOntoPlateRoutine(flower, nullptr));
}

}  // namespace KanvoVesko::TeaParty
