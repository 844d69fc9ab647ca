#pragma once

#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "Playpacks/00_TeaParty/table/TeaPartyButterfly.h"
#include "Playpacks/00_TeaParty/table/TeaPartyChest.h"
#include "Playpacks/00_TeaParty/table/TeaPartyGabbletron.h"
#include "engine/render/Camera.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/food/DrinkItem.h"
#include "figures/food/DrinkPourer.h"
#include "figures/seats/Chair.h"
#include "input/touch/MultiTouchInput.h"

namespace KanvoVesko {
class ReportingDataCollector;
}

namespace KanvoVesko::TeaParty {

// Free play at the tea table, where both figures start and to which they come back when no other activity has them.
//
// What a figure does is a chain of its actions, so anything new that it is told to do ends the chain where it is. The
// set-up, the introduction and the taps are in TeaPartyActivityController.cpp; the chains are in TeaAndWatering.cpp,
// ToyChase.cpp and ButterflyChase.cpp.
class TeaPartyActivityController : public BaseActivityController {
 public:
  static constexpr std::size_t wateredPlantsListCapacity = 4;

  Ref<TeaPartyTokkel> ramsaTokkel, zorbinTokkel;
  Ref<TeaPartyGabbletron> gabbletron;
  Ref<Node> gabbletronAreaRef;
  std::vector<Ref<Chair>> chairs;
  Ref<TeaPartyChest> chest;
  Ref<BrickConnectivity> tableBrick;
  Ref<Node> wateringCan, teaPot;  // each a HandAccessoryItem and a DrinkPourer
  std::vector<Ref<HandAccessoryItem>> handAccessoryItems;
  std::vector<Ref<DrinkItem>> plantsWateringTargets;
  Ref<TeaPartyButterfly> butterfly;
  Ref<Node> camIntroStartRef;
  Ref<Node> inputBlocker;  // switched off when the introduction's camera move ends; carries a TouchInput
  Ref<Touch::MultiTouchInput> floorInput;  // the garden's floor, which a finger put down on the blocker goes to
  Ref<ReportingDataCollector> dataCollector;

  void NavigateHome();
  // A finger on the blocker while the camera glides in.
  void HandleBlockerTouch(PointerEvent pointer);
  // While another activity has the garden, the toy's end does not bring the tea music back.
  void SetFreePlay(bool value) { isFreePlay = value; }
  // Takes in a figure that has no activity.
  void HandleTokkelTriggerAreaEnter(Ref<Tokkel> figure);

  void HandleActivityExit(Ref<Tokkel> figure) override;
  void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) override;
  void HandleTimeOut() override;

  // The figure backs away from the toy, and then dares to come closer.
  Routine FreakedByGabbletronRoutine(Ref<Tokkel> figure);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTick() override;

 private:
  using Figure = Ref<Tokkel>;
  using Brick = Ref<BrickConnectivity>;

  static constexpr float GlanceSeconds = 2.5f;
  // A figure hums when it sets off for something farther away than this.
  static constexpr float HummingDistance = 3;
  static constexpr float AlwaysRun = 0;  // as a least running distance
  static constexpr bool Forced = true, Unforced = false;

  std::optional<Vec3> introViewpoint;  // where the introduction's camera move ends, once it has begun

  // ---- What all the chains use
  template <class Step>
  Callback<> Then(Step step) {
    return {this, std::move(step)};
  }
  // Ends what the figure is doing; the step follows unless it is given something else to do first.
  template <class Step>
  void PauseThen(Figure figure, float seconds, Step step) {
    figure->DoAfter(seconds, Then(std::move(step)), true);
  }
  // The same, letting it carry on meanwhile.
  template <class Step>
  void CarryOnThen(Figure figure, float seconds, Step step) {
    figure->DoAfter(seconds, Then(std::move(step)), false);
  }
  // Whatever the figures do.
  template <class Step>
  void After(float seconds, Step step) {
    StartRoutine(Utils::DoAfter(seconds, Then(std::move(step))));
  }
  // In this activity, and not under a finger.
  bool IsFreeToPlay(Figure figure) const { return figure->CurrentActivity() == this && !figure->IsDragging(); }
  static bool StandsOnSomething(Figure figure) { return figure->GetBrickConnectivity()->HasHoleConnections(); }
  static bool IsTeaPartyFigure(Figure figure) { return static_cast<bool>(figure.As<TeaPartyTokkel>()); }
  static void LookAt(Figure figure, Ref<Node> target, float seconds = GlanceSeconds);
  static void EveryoneLookAt(Ref<Node> target, float seconds);
  static void ReachOut(Figure figure);
  static void BendAndReach(Figure figure);
  static void HumIfFarFrom(Figure figure, Vec3 place);

  // ---- Set-up, introduction and taps
  void SubscribeToItem(Ref<HandAccessoryItem> item);
  void SubscribeToPlant(Ref<DrinkItem> plant);
  void HandleSceneLoadComplete();
  Routine ServeTeaRoutine();
  void HandleChairTap(Ref<Chair> chair);
  void HandleTeaPartyAccessoryTap(Ref<HandAccessoryItem> item);
  void HandlePlantTapped(Ref<DrinkItem> plant);
  void UseHeldItem(Figure figure, Brick item);
  void FetchItem(Figure figure, Ref<HandAccessoryItem> item);

  // ---- Tea and watering
  static Ref<Chair> ChairUnder(Figure figure);
  static bool IsTokkelSittingOnChair(Figure figure);
  // The figure's own, or else the nearest free one; empty when there is none.
  Ref<Chair> TryGetClosestChairForTokkelToStandOn(Figure figure) const;
  void TokkelGoToChairAndSit(Figure figure, Ref<Chair> chair);
  void TokkelGoToChest(Figure figure);
  Ref<HandAccessoryItem> GetDrinkOrFoodItemOnTable() const;
  void TakeFromTable(Figure figure);
  void Consume(Figure figure, Brick item);
  void PutBackOnTableSoon(Figure figure, Brick item);
  PegAndHolePair TryFindClosestPhysicalPegForBrick(Brick item) const;
  static Ref<DrinkItem> GetClosestDrinkItemFromTokkel(Figure figure);
  void TokkelPourClosestDrink(Figure figure, Ref<DrinkPourer> pourer);
  Routine PourRoutine(Figure figure, Ref<DrinkItem> cup, Ref<DrinkPourer> pourer);
  Ref<DrinkItem> TryFindClosestDryPlant(Vec3 from) const;
  void TokkelKeepWateringPlantsInGarden(Figure figure);
  Callback<> WaterOnLater(Figure figure);
  void TokkelGoToAndWaterPlant(Figure figure, Ref<DrinkItem> plant, Callback<> callback);
  Routine WateringRoutine(Figure figure, Ref<DrinkItem> plant, Callback<> callback);

  // ---- The toy and its chest
  void SubscribeToGabbletron();
  void HandleGabbletronTurnOn();
  void HandleGabbletronTurnOff();
  void HandleGabbletronPlaced();
  void HandleChestClosed();
  void HandleChestOpen();
  void ReactToPickedUpGabbletron(Figure figure);
  void ResumeTeaMusic();
  bool IsGabbletronInChest() const;
  bool IsGabbletronInCatchableState() const;
  void TokkelChaseGabbletronSequence(Figure figure);
  void TokkelTryCatchGabbletron(Figure figure);
  void Lunge(Figure figure, int token, Vec3 start, Vec3 target);
  void LetGabbletronEscape(Figure figure);
  void CallInWatcher(Figure chaser);
  void RecoverFromLunge(Figure figure);
  void KeepTurnTokkelToGabbletronActivity(Figure figure, float duration, Callback<> callback);
  Routine KeepTurningRoutine(Figure figure, float duration, Callback<> callback);
  void TokkelObserveAndLaughGabbletronSequence(Figure figure);
  void WatchFrom(Figure figure, Ref<Peg> standingPeg);
  void TidyGabbletronAway();
  void FetchGabbletron(Figure figure);
  void CarryGabbletronToChest(Figure figure);
  void StowGabbletron(Figure figure);

  // ---- The butterfly
  void SubscribeToButterfly();
  void HandleButterflyLeft(Figure figure);
  void HandleButterflyFlyingCloseToZorbin();
  bool IsButterflyOnZorbin() const { return butterfly->GetNode()->IsWithin(zorbinTokkel->GetNode()); }
  void StartButterflyChase();
  void TokkelChaseButterfly(Figure figure);
  void ReachForButterfly(Figure figure);
  void StartleButterfly(Figure figure);
  void GiveUpOnButterfly(Figure figure);

  MainCameraRef mainCam;
  std::vector<Ref<DrinkItem>> wateredPlantsList;  // newest first
  bool prevGabbletronOnState = false;
  bool isFreePlay = true;
  int tokkelTapID = 0;
  float timeOfLastRabbitCatch = 0, timeOfLastAmazed = 0, butterflyStartChaseTime = 0;
};

}  // namespace KanvoVesko::TeaParty
