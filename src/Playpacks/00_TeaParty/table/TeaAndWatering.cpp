// What the figures do when nothing distracts them: sit, eat, drink, pour, and water the plants.
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"
#include "figures/food/FoodItem.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr float ChestRunningDistance = 3, LiftLidSeconds = 0.3f;
constexpr float RaiseItemSeconds = 0.35f, AftertasteSeconds = 1, SavourSeconds = 1.5f, PutDownSeconds = 0.25f;
constexpr float PourDistance = 1.25f, PourStoppingDistance = 0.1f, TipSeconds = 0.1f, PourSeconds = 0.8f;

constexpr float WateringDistance = 2, WateringRunningDistance = 10, WateringHumDistance = 6;
constexpr int WateringHumOdds = 7;
constexpr float PlantGazeSeconds = 3.5f, AimSeconds = 0.3f, BetweenPlantsSeconds = 1.5f;
constexpr float WateringSeconds = 1, WateringBeat = 0.1f, WateringLeadIn = 0.2f;
constexpr float WetOrUnseenSqrPenalty = 500;

// True while the item exists and hangs somewhere below the figure's node. The chains ask again
// after each wait, since a finger may have taken the item meanwhile.
template <class Item>
bool Holds(Ref<Tokkel> figure, Ref<Item> item) {
  return item && item->GetNode()->IsWithin(figure->GetNode());
}

// Beside the cup on the figure's own side, and never behind it, where the table would hide the pouring.
Vec3 PourSpot(Vec3 figure, Vec3 cup) {
  // The x part is 1 or -1, so the direction is never zero. With the cup at the origin, a figure at
  // x 2, z 1 gets (1, 0, 0) and the spot (1.25, 0, 0); at x 2, z -1 it gets (1, 0, -1) and about
  // (0.88, 0, -0.88).
  const Vec3 direction{figure.x >= cup.x ? 1 : -1, 0, std::min(figure.z - cup.z, 0.f)};
  return WithY(cup, 0) + Normalized(direction) * PourDistance;
}

// The trigger depends on which hand the pourer is attached to; attached to neither, no tipping is
// played.
void TipPouringHand(Ref<Tokkel> figure, Ref<DrinkPourer> pourer) {
  const auto brick = pourer->Get<BrickConnectivity>();
  if (brick->IsConnectedTo(figure->VirtualBrick_LeftHand())) {
    figure->AnimationDriver()->SetTrigger("PourDrink_LeftHand");
  } else if (brick->IsConnectedTo(figure->VirtualBrick_RightHand())) {
    figure->AnimationDriver()->SetTrigger("PourDrink_RightHand");
  }
}

// The guest is empty when the cup is not in a figure's hands.
void LeanInIfSitting(Ref<Tokkel> guest) {
  if (guest && guest->AnimationDriver()->GetBool(AnimationId::IsSitting))
    guest->AnimationDriver()->SetTrigger(AnimationId::BendForward);
}

}  // namespace

Ref<Chair> TeaPartyActivityController::ChairUnder(Figure figure) {
  const BrickList supports = figure->GetBrickConnectivity()->DirectlyAttachedBricksToHoles();
  // Only the first supporting brick is looked at, and the result is empty if that is no chair.
  return supports.empty() ? nullptr : supports.front()->Get<Chair>();
}

bool TeaPartyActivityController::IsTokkelSittingOnChair(Figure figure) {
  const Ref<Chair> chair = ChairUnder(figure);
  // Being attached to the chair is not enough: while the seat peg is free, a figure on another of
  // its pegs counts as standing.
  return chair && chair->sitPeg->attachedHole;
}

Ref<Chair> TeaPartyActivityController::TryGetClosestChairForTokkelToStandOn(Figure figure) const {
  std::vector<Ref<Chair>> free;
  for (Ref<Chair> chair : chairs) {
    // Tested before occupancy, so that the figure's sitting there cannot rule out its own chair.
    // The figure's brick must have at least one hole.
    if (figure->GetBrickConnectivity()->holes.at(0)->attachedPeg == chair->sitPeg) return chair;
    if (!chair->IsOccupied()) free.push_back(chair);
  }
  return DistanceUtils::GetNearestObject(figure->Position(), free);
}

void TeaPartyActivityController::TokkelGoToChairAndSit(Figure figure, Ref<Chair> chair) {
  if (!IsTeaPartyFigure(figure) || !chair) return;
  HumIfFarFrom(figure, chair->Position());
  chair->TokkelGoToChairAndSit(figure);
}

void TeaPartyActivityController::TokkelGoToChest(Figure figure) {
  if (!IsTeaPartyFigure(figure)) return;
  // Runs after the walk and the turn, so it asks only then whether the lid is still shut.
  const auto liftLid = [=, this] {
    if (chest->IsOpen()) return;
    BendAndReach(figure);
    // The lid follows the bend by 0.3 seconds and belongs to the figure's chain: interrupted
    // before that, the figure leaves the chest shut.
    PauseThen(figure, LiftLidSeconds, [this] { chest->Open(); });
  };
  HumIfFarFrom(figure, chest->Position());
  figure->GoToDestination(chest->TokkelFloorMark()->Position(),
                          Then([=, this] { figure->TurnTo(chest->Position(), Then(liftLid)); }), ChestRunningDistance,
                          0);
}

// Takes the first food or drink in the order of the table's attached bricks, not the nearest one;
// other things on the table are passed over.
Ref<HandAccessoryItem> TeaPartyActivityController::GetDrinkOrFoodItemOnTable() const {
  for (Brick item : tableBrick->DirectlyAttachedBricksToPegs()) {
    if (item->Get<DrinkItem>() || item->Get<FoodItem>()) return item->Get<HandAccessoryItem>();
  }
  return nullptr;
}

void TeaPartyActivityController::TakeFromTable(Figure figure) {
  const Ref<HandAccessoryItem> item = GetDrinkOrFoodItemOnTable();
  if (!item) return TokkelGoToChest(figure);
  const auto taste = [=, this] {
    // Acts as a further tap, which makes a seated figure consume what it has just taken. If the
    // item were gone by now, that tap would send the figure for the next one instead.
    if (Holds(figure, item)) HandleTokkelTap(figure, nullptr);
  };
  figure->TryGrabItem(item, Then([=, this] { PauseThen(figure, RaiseItemSeconds, taste); }));
}

// The item must be a drink or a food: whatever is not a drink is used as food without a test. Both
// callers check this first.
void TeaPartyActivityController::Consume(Figure figure, Brick item) {
  const Ref<TeaPartyVOPlayer> voice = VoiceOf(figure);
  if (const auto drink = item->Get<DrinkItem>()) {
    drink->DrinkByTokkel(figure);
    voice->PlayDrinking(Forced);
    // Timed apart from the figure's chain, so the aftertaste is heard even if the figure has moved
    // on.
    After(AftertasteSeconds, [=] { voice->PlayDrinkingSatisfied(Forced); });
  } else {
    item->Get<FoodItem>()->EatByTokkel(figure);
    voice->PlayEating(Forced);
    After(AftertasteSeconds, [=] { voice->PlayBurping(Forced); });
  }
}

// Two waits in the figure's chain: 1.5 seconds to savour, then a bend, and 0.25 seconds later the
// item changes place. Another sip in that time starts the waiting over, and any other order leaves
// the item in the hand.
void TeaPartyActivityController::PutBackOnTableSoon(Figure figure, Brick item) {
  const auto putDown = [=, this] {
    if (!Holds(figure, item)) return;
    // The place is found before the item is let go, so with no room on the table it stays in the
    // hand.
    if (const PegAndHolePair place = TryFindClosestPhysicalPegForBrick(item)) {
      item->Disconnect();
      item->Connect(place.peg, place.hole);
    }
  };
  PauseThen(figure, SavourSeconds, [=, this] {
    if (!Holds(figure, item)) return;
    figure->AnimationDriver()->SetTrigger(AnimationId::BendForward);
    PauseThen(figure, PutDownSeconds, putDown);
  });
}

PegAndHolePair TeaPartyActivityController::TryFindClosestPhysicalPegForBrick(Brick item) const {
  // One test for both sides, pegs and holes alike.
  const auto isStud = [](const auto& connector) {
    return connector->connectionType == ConnectionType::Physical_Regular;
  };
  const auto hole = std::ranges::find_if(item->holes, isStud);
  if (hole == item->holes.end()) return {};

  std::vector<Ref<Peg>> fitting;
  std::ranges::copy_if(tableBrick->pegs, std::back_inserter(fitting), [&](Ref<Peg> peg) {
    // The pose the item would have on this peg, so that the fit is tested there and not where the
    // item is now.
    const Pose seat = item->EvaluateAttachedPositionAndRotation(peg, *hole);
    return isStud(peg) && item->TestPhysicalFitment(seat.position, seat.rotation, false, item);
  });
  // Nearest to the item, not to the figure, so it goes down close to the hand that holds it.
  return {DistanceUtils::GetNearestObject(item->Position(), fitting), *hole};
}

// A plant is a drink item too, and gets tea if it is nearer than any cup.
Ref<DrinkItem> TeaPartyActivityController::GetClosestDrinkItemFromTokkel(Figure figure) {
  // A copy, so dropping the inactive cups leaves the shared list whole.
  std::vector<Ref<DrinkItem>> cups = DrinkItem::AllItems();
  std::erase_if(cups, [](Ref<DrinkItem> cup) { return !cup->IsActiveAndEnabled(); });
  return DistanceUtils::GetNearestObject(figure->Position(), cups);
}

void TeaPartyActivityController::TokkelPourClosestDrink(Figure figure, Ref<DrinkPourer> pourer) {
  const Ref<DrinkItem> cup = GetClosestDrinkItemFromTokkel(figure);
  if (!cup) return;
  LookAt(figure, cup->GetNode());
  // Bound to the cup and not to this controller, since neither the turn nor the pouring has a
  // purpose without it.
  const Callback<> pour{cup, [=, this] { StartRoutine(PourRoutine(figure, cup, pourer)); }};
  // A cup in the figure's own hands needs no walk.
  if (Holds(figure, cup)) return pour();
  figure->GoToDestination(PourSpot(figure->Position(), cup->Position()),
                          {cup, [=] { figure->TurnTo(cup->Position(), pour); }}, Tokkel::DefaultMinRunningDistance,
                          PourStoppingDistance);
}

Routine TeaPartyActivityController::PourRoutine(Figure figure, Ref<DrinkItem> cup, Ref<DrinkPourer> pourer) {
  // The walk takes time, and the pot may have left the figure's hands on the way.
  if (!Holds(figure, pourer)) co_return;
  LookAt(figure, cup->GetNode());
  // The token and the hand are noted so that the loop can notice a new order to the figure, or the
  // pot passing to another hand or place.
  const int token = figure->SetupNewAction();
  const Ref<Node> hand = pourer->GetNode()->Parent();
  TipPouringHand(figure, pourer);
  const Figure guest = cup->GetInParent<Tokkel>();
  LeanInIfSitting(guest);
  if (guest) LookAt(guest, figure->HeadBrick()->GetNode());

  co_await WaitForSeconds(TipSeconds);
  const float end = Time::Now() + PourSeconds;
  // The cup is tested first because it may have gone during the wait. Pouring lasts 0.8 seconds at
  // most, and the guest is told to lean in again every frame.
  while (cup && figure->IsPerformingAction(token) && pourer->GetNode()->Parent() == hand && Time::Now() < end) {
    if (!pourer->IsPouring()) pourer->StartPouringTo(cup->drinkPourerPeg->GetNode());
    LeanInIfSitting(guest);
    co_await NextFrame();
  }
  // Reached however the loop ends, so an interrupted pour stops too.
  pourer->StopPouring();
}

Ref<DrinkItem> TeaPartyActivityController::TryFindClosestDryPlant(Vec3 from) const {
  const auto best = std::ranges::min_element(plantsWateringTargets, {}, [&](Ref<DrinkItem> plant) {
    const bool isInviting = !Contains(wateredPlantsList, plant) && Utils::IsVisibleByCamera(plant->Position(), mainCam);
    // The penalty is added to squared distances. A plant 4 away that was just watered scores 16 +
    // 500 = 516 and loses to a dry, visible one 20 away with 400, but beats one 25 away with 625.
    // If every plant is penalised the nearest still wins, so only an empty list gives none.
    return SqrMagnitude(plant->Position() - from) + (isInviting ? 0 : WetOrUnseenSqrPenalty);
  });
  return best == plantsWateringTargets.end() ? nullptr : *best;
}

// One round of an endless chain: each finished watering leads back here through WaterOnLater. It
// ends when the figure gets another order or no longer holds a pourer.
void TeaPartyActivityController::TokkelKeepWateringPlantsInGarden(Figure figure) {
  const Ref<DrinkItem> plant = TryFindClosestDryPlant(figure->Position());
  if (!plant) return;
  LookAt(figure, plant->GetNode(), PlantGazeSeconds);
  TokkelGoToAndWaterPlant(figure, plant, WaterOnLater(figure));
}

Callback<> TeaPartyActivityController::WaterOnLater(Figure figure) {
  return Then(
      [=, this] { PauseThen(figure, BetweenPlantsSeconds, [=, this] { TokkelKeepWateringPlantsInGarden(figure); }); });
}

void TeaPartyActivityController::TokkelGoToAndWaterPlant(Figure figure, Ref<DrinkItem> plant, Callback<> callback) {
  if (!IsTeaPartyFigure(figure)) return;
  // The figure stays on the side it comes from: with the plant at x 5 and the figure at x 1, it
  // stands at x 3.
  const float side = figure->Position().x >= plant->Position().x ? 1 : -1;
  const Vec3 spot = AddX(plant->Position(), side * WateringDistance);
  // Far plants always get a hum; a nearer one only when the draw comes up zero.
  if (Distance(figure->Position(), spot) > WateringHumDistance || Random::RangeInt(0, WateringHumOdds) == 0)
    VoiceOf(figure)->PlayDumDiDum(Unforced);

  const auto water = [=, this] { StartRoutine(WateringRoutine(figure, plant, callback)); };
  const auto takeAim = [=, this] {
    LookAt(figure, plant->GetNode(), PlantGazeSeconds);
    figure->TurnTo(plant->Position(), Then([=, this] { PauseThen(figure, AimSeconds, water); }));
  };
  figure->GoToDestination(spot, Then(takeAim), WateringRunningDistance);
}

Routine TeaPartyActivityController::WateringRoutine(Figure figure, Ref<DrinkItem> plant, Callback<> callback) {
  const auto pourers = figure->GetHeldBrickOfType<DrinkPourer>();
  // Without a pourer in hand the callback is not called, which ends the watering chain.
  if (pourers.empty()) co_return;
  const Ref<DrinkPourer> pourer = pourers.front();
  const int token = figure->ContinueCurrentAction();
  const float start = Time::Now();
  while (Time::Now() - start < WateringSeconds && figure->IsPerformingAction(token)) {
    // Set again on every beat, to keep the figure bent for the whole second; the water starts once
    // more than 0.2 seconds have passed.
    figure->AnimationDriver()->SetTrigger(AnimationId::BendForward);
    if (Time::Now() - start > WateringLeadIn && !pourer->IsPouring() && Holds(figure, pourer))
      pourer->StartPouringTo(plant->drinkPourerPeg->GetNode());
    co_await WaitForSeconds(WateringBeat);
  }

  const auto animator = plant->GetInParent<Animator>();
  // Asked before the pouring is stopped, since it decides whether the plant got any water and
  // should shake.
  if (animator && pourer->IsPouring()) animator->SetTrigger("Shake");
  pourer->StopPouring();
  // An interrupted watering neither counts the plant as watered nor goes on to the next.
  if (!figure->IsPerformingAction(token)) co_return;
  wateredPlantsList.insert(wateredPlantsList.begin(), plant);
  // Holds the last four waterings, so after four others a plant is inviting again.
  if (wateredPlantsList.size() > wateredPlantsListCapacity) wateredPlantsList.pop_back();
  callback();
}

}  // namespace KanvoVesko::TeaParty
