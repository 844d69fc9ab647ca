/*
 * Sets up free play at the tea table, plays the introduction and turns touches into orders for the
 * figures. OnStart connects chairs, items, plants, toy and chest to their handlers; when the scene
 * is revealed, one figure goes watering and the other serves tea by way of the same tap handler
 * that a finger uses. HandleTokkelTap is the hub: a running toy comes first, then what the figure
 * holds, then whether it sits. Because chains break off at a new order, handlers that wait or walk
 * check the state again afterwards.
 */
#include "Playpacks/00_TeaParty/table/TeaPartyActivityController.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyMusic.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "figures/food/FoodItem.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/services/ServiceContainer.h"
#include "input/camera/CameraController.h"
#include "services/analytics/ReportingDataCollector.h"
#include "shell/loading/SceneLoader.h"

namespace KanvoVesko::TeaParty {
namespace {

constexpr float IntroCameraSpeed = 5;
constexpr float IntroWaitSeconds = 2, IntroPourSeconds = 2.75f, IntroSitSeconds = 1;
constexpr float IntroDistanceFromTable = 3;
constexpr float SeatedReach = 2, StandingReach = 1;

bool IsFoodOrDrink(Ref<BrickConnectivity> item) { return item->Get<DrinkItem>() || item->Get<FoodItem>(); }

// Height is ignored, and the place must lie in front: 1.5 units ahead is within reach, 1.5 units
// behind is not.
bool IsWithinSeatedReach(Ref<Tokkel> figure, Vec3 place) {
  const Vec3 offset = WithY(place - figure->Position(), 0);
  return Magnitude(offset) < SeatedReach && Dot(offset, figure->GetNode()->Forward()) > 0;
}

}  // namespace

void TeaPartyActivityController::OnCreate() {
  BaseActivityController::OnCreate();
  // Without a loader nothing calls HandleSceneLoadComplete, and the introduction is not played.
  if (const auto loader = SceneLoader::Instance())
    loader->onRevealBegin.Add(this, &TeaPartyActivityController::HandleSceneLoadComplete);
}

void TeaPartyActivityController::OnStart() {
  dataCollector->ReportActivityEntered();
  mainCam = Camera::Main();
  // IsFreeToPlay compares a figure's activity with this controller, so until this is set neither
  // figure is picked for items or plants, nor serves tea.
  ramsaTokkel->SetCurrentActivity(this);
  zorbinTokkel->SetCurrentActivity(this);
  gabbletron->TargetAreaTransform = gabbletronAreaRef;

  for (Ref<Chair> chair : chairs) chair->Get<TouchInput>()->onTap.Add(this, [=, this] { HandleChairTap(chair); });
  for (Ref<HandAccessoryItem> item : handAccessoryItems) SubscribeToItem(item);
  SubscribeToButterfly();
  SubscribeToGabbletron();
  for (Ref<DrinkItem> plant : plantsWateringTargets) SubscribeToPlant(plant);
  chest->onChestClose.Add(this, &TeaPartyActivityController::HandleChestClosed);
  chest->onChestOpen.Add(this, &TeaPartyActivityController::HandleChestOpen);

  PlayMusic("playTeaPartyIntroMusic", GetNode());
  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::tp_common_ambience_loop);
}

void TeaPartyActivityController::OnTick() {
  const bool isOn = gabbletron->IsOn();
  // The exchange stores the new state and returns the old one, so each switch is handled once. The
  // stored state starts as off, so a toy already on at the first tick counts as just turned on.
  if (std::exchange(prevGabbletronOnState, isOn) != isOn) isOn ? HandleGabbletronTurnOn() : HandleGabbletronTurnOff();
}

void TeaPartyActivityController::SubscribeToItem(Ref<HandAccessoryItem> item) {
  const Ref<Node> node = item->GetNode();
  const auto input = node->Get<TouchInput>();
  // A tap on the toy or the butterfly must not send a figure to fetch it, but dragging them draws
  // glances like anything else.
  if (node != gabbletron->GetNode() && node != butterfly->GetNode())
    input->onTap.Add(this, [=, this] { HandleTeaPartyAccessoryTap(item); });
  // The gaze has no end while the finger holds the item; the short glance at the end of the drag
  // replaces it, so that it can lapse.
  input->onDragBegin.Add(this, [=] { EveryoneLookAt(node, Infinity); });
  input->onDragEnd.Add(this, [=] { EveryoneLookAt(node, GlanceSeconds); });

  if (!IsFoodOrDrink(item->GetBrickConnectivity())) return;
  // Food or drink that a finger gives to a figure is consumed at once, even standing, whereas a
  // tap makes the figure sit down first. Set down elsewhere, it has no such figure above it and
  // nothing happens.
  item->GetBrickConnectivity()->onConnectedToOtherAndDragReleased.Add(this, [this](Brick given, Brick support) {
    if (const auto figure = support->GetInParent<TeaPartyTokkel>()) Consume(figure, given);
  });
}

void TeaPartyActivityController::SubscribeToPlant(Ref<DrinkItem> plant) {
  const auto shake = [plant] {
    if (const auto animator = plant->Get<Animator>()) animator->SetTrigger("Shake");
  };
  const auto brick = plant->Get<BrickConnectivity>();
  // The butterfly lands without a shake, but the plant does shake when any brick leaves it, the
  // butterfly included.
  brick->onOtherBrickConnected.Add(this, [=](Brick, Brick other) {
    if (!other->Get<TeaPartyButterfly>()) shake();
  });
  brick->onOtherBrickDisconnected.Add(this, shake);
  plant->Get<TouchInput>()->onTap.Add(this, [=, this] { HandlePlantTapped(plant); });
}

void TeaPartyActivityController::HandleSceneLoadComplete() {
  // Taken off at once so that the introduction plays only one time.
  SceneLoader::Instance()->onRevealBegin.Remove(this, &TeaPartyActivityController::HandleSceneLoadComplete);
  // Watering waits for the grab to finish, because WateringRoutine looks for a pourer in the
  // figure's hands and ends without one.
  ramsaTokkel->TryGrabItem(wateringCan->Get<IHoldable>(),
                           Then([this] { TokkelKeepWateringPlantsInGarden(ramsaTokkel); }));

  zorbinTokkel->TryMakeActive();
  const auto pot = teaPot->Get<HandAccessoryItem>();
  // Attached straight to the hand, with no grab to wait for, so he holds the pot from the start.
  pot->GetBrickConnectivity()->Connect(zorbinTokkel->VirtualBrick_RightHand()->pegs.at(0),
                                       pot->LogicalConnectionHole());
  PauseThen(zorbinTokkel, IntroWaitSeconds, [this] {
    zorbinTokkel->GoToDestination(tableBrick->Position() + Backward * IntroDistanceFromTable,
                                  Then([this] { StartRoutine(ServeTeaRoutine()); }), Tokkel::DefaultMinRunningDistance,
                                  IntroDistanceFromTable);
  });

  const auto rig = CameraInput::CameraController::Instance();
  // Noted before the move begins to shift the rig. HandleBlockerTouch puts the rig here, and takes
  // a missing value to mean that the glide has not begun.
  introViewpoint = rig->Position();
  rig->AnimateCameraPosition(camIntroStartRef->Position(), rig->Position(), IntroCameraSpeed,
                             Then([this] { inputBlocker->SetActive(false); }));
}

// A finger put down while the camera glides in brings the glide to its end, which takes the blocker away on the next
// step, and goes to the floor as though it had been put there: a child's first stroke, as soon as the garden shows,
// pans it.
void TeaPartyActivityController::HandleBlockerTouch(PointerEvent pointer) {
  if (!introViewpoint || !floorInput) return;
  NodeOf(CameraInput::CameraController::Instance())->SetPosition(*introViewpoint);
  // The press has already gone to the blocker: retargeting hands over the pointer, and the floor
  // still has to be told of the press itself.
  pointer->Retarget(floorInput->GetNode());
  static_cast<IPressReceiver&>(*floorInput).OnPointerDown(pointer);
}

// Shows what taps on a figure do: it pours, sits down, and helps itself.
Routine TeaPartyActivityController::ServeTeaRoutine() {
  // Asked before every tap, as a finger or another activity may have taken him during the walk or
  // the waits.
  if (!IsFreeToPlay(zorbinTokkel)) co_return;
  HandleTokkelTap(zorbinTokkel, nullptr);

  co_await WaitForSeconds(IntroPourSeconds);
  if (!IsFreeToPlay(zorbinTokkel)) co_return;
  // With the pot still in hand, the next tap would pour again instead of seating him. The last tap
  // finds him seated with empty hands, so he takes something from the table.
  TokkelDropHeldItems(zorbinTokkel);
  HandleTokkelTap(zorbinTokkel, nullptr);

  co_await WaitForSeconds(IntroSitSeconds);
  if (IsFreeToPlay(zorbinTokkel)) HandleTokkelTap(zorbinTokkel, nullptr);
}

void TeaPartyActivityController::NavigateHome() {
  ServiceContainer::GetService<INavigationService>()->PopNavigationCommand();
}

void TeaPartyActivityController::HandleTokkelTriggerAreaEnter(Figure figure) {
  // A figure that already has an activity keeps it.
  if (!figure->CurrentActivity()) figure->SetCurrentActivity(this);
}

void TeaPartyActivityController::HandleActivityExit(Figure figure) {
  BaseActivityController::HandleActivityExit(figure);
  // Otherwise a chain begun here would go on moving the figure after it has left.
  figure->InterruptCurrentAction();
}

void TeaPartyActivityController::HandleTokkelDragBegin(Figure figure, PointerEvent pointer) {
  if (!IsTeaPartyFigure(figure)) return;
  BaseActivityController::HandleTokkelDragBegin(figure, pointer);
  VoiceOf(figure)->PlaySurprised(Forced);
}

void TeaPartyActivityController::HandleTokkelDragEnd(Figure figure, PointerEvent pointer) {
  if (!IsTeaPartyFigure(figure)) return;
  BaseActivityController::HandleTokkelDragEnd(figure, pointer);
  // Set down on the floor while the toy runs, the figure joins the chase as if tapped, once it can
  // walk.
  if (gabbletron->IsOn() && !StandsOnSomething(figure))
    figure->DoWhenCanWalk(Then([=, this] { HandleTokkelTap(figure, nullptr); }));
  if (figure == zorbinTokkel && StandsOnSomething(figure)) VoiceOf(figure)->PlayLaugh(Forced);
}

void TeaPartyActivityController::HandleTokkelTap(Figure figure, PointerEvent pointer) {
  BaseActivityController::HandleTokkelTap(figure, pointer);
  // One count for both figures, used below to alternate between two held things.
  ++tokkelTapID;
  if (gabbletron->IsOn()) return TokkelChaseGabbletronSequence(figure);

  if (const BrickList held = figure->HeldBricks(); !held.empty()) {
    // With two things held, tap 5 gives 5 % 2 % 2 = 1, the second, and tap 6 gives 0, the first.
    // With one held the last remainder is always 0, so the index stays in range.
    UseHeldItem(figure, held.at(tokkelTapID % 2 % held.size()));
  } else if (IsTokkelSittingOnChair(figure)) {
    TakeFromTable(figure);
  } else {
    TokkelGoToChairAndSit(figure, TryGetClosestChairForTokkelToStandOn(figure));
  }
}

// Anything held that is neither food, drink, pot nor can makes the tap do nothing.
void TeaPartyActivityController::UseHeldItem(Figure figure, Brick item) {
  if (IsFoodOrDrink(item)) {
    // A standing figure only sits down on this tap; the next one makes it eat or drink.
    if (!IsTokkelSittingOnChair(figure))
      return TokkelGoToChairAndSit(figure, TryGetClosestChairForTokkelToStandOn(figure));
    Consume(figure, item);
    PutBackOnTableSoon(figure, item);
  } else if (item->GetNode() == teaPot) {
    TokkelPourClosestDrink(figure, item->Get<DrinkPourer>());
  } else if (item->GetNode() == wateringCan) {
    TokkelKeepWateringPlantsInGarden(figure);
  }
}

void TeaPartyActivityController::HandleChairTap(Ref<Chair> chair) {
  if (chair->IsOccupied()) return;
  const auto isOnTheFloor = [](Figure figure) { return !StandsOnSomething(figure) && !figure->IsDragging(); };
  // The nearest figure may be of another kind; TokkelGoToChairAndSit turns that one away.
  TokkelGoToChairAndSit(Tokkel::GetNearest(chair->Position(), isOnTheFloor), chair);
}

void TeaPartyActivityController::HandleTeaPartyAccessoryTap(Ref<HandAccessoryItem> item) {
  if (gabbletron->IsOn()) return;
  // Tapping a held item counts as tapping its holder, so it gets used and not fetched.
  if (const auto holder = item->GetInParent<Tokkel>()) return holder->HandleTap(nullptr);

  const Figure figure = Tokkel::GetNearest(item->Position(), [this](Figure candidate) {
    // Only empty hands qualify, so a figure busy with the pot or the can is not called away to
    // fetch.
    return IsFreeToPlay(candidate) && candidate->HeldBricks().empty();
  });
  if (!IsTeaPartyFigure(figure)) return;
  // A figure that is up on something takes what lies within reach from there; otherwise it has to
  // walk.
  if (StandsOnSomething(figure) && IsWithinSeatedReach(figure, item->Position())) {
    figure->TryGrabItem(item);
  } else {
    FetchItem(figure, item);
  }
}

void TeaPartyActivityController::FetchItem(Figure figure, Ref<HandAccessoryItem> item) {
  // Runs on arrival and turns before grabbing. Both steps are bound to the item, as they are about
  // nothing else.
  const auto pickUp = [=] {
    LookAt(figure, item->GetNode());
    figure->TurnTo(item->Position(), {item, [=] { figure->TryGrabItem(item); }});
  };
  HumIfFarFrom(figure, item->Position());
  figure->GoToDestination(item->Position(), {item, pickUp}, Tokkel::DefaultMinRunningDistance, StandingReach);
}

void TeaPartyActivityController::HandlePlantTapped(Ref<DrinkItem> plant) {
  const Figure figure = Tokkel::GetNearest(plant->Position(), [this](Figure candidate) {
    // Any pourer will do, so the figure with the teapot may be the one that comes. After this
    // plant it goes on watering others by itself.
    return IsFreeToPlay(candidate) && !candidate->GetHeldBrickOfType<DrinkPourer>().empty();
  });
  if (!IsTeaPartyFigure(figure)) return;
  HumIfFarFrom(figure, plant->Position());
  TokkelGoToAndWaterPlant(figure, plant, WaterOnLater(figure));
}

void TeaPartyActivityController::LookAt(Figure figure, Ref<Node> target, float seconds) {
  // A figure without a looking controller simply does not look.
  if (const auto looking = figure->GetLookingController()) looking->SetTemporaryObjectOfInterest(target, seconds);
}

void TeaPartyActivityController::EveryoneLookAt(Ref<Node> target, float seconds) {
  Tokkel::ForAllTokkels([=](Figure figure) {
    if (figure->GetNode()->IsActive()) LookAt(figure, target, seconds);
  });
}

void TeaPartyActivityController::ReachOut(Figure figure) {
  figure->AnimationDriver()->SetTrigger(AnimationId::HandReach_Left);
  figure->AnimationDriver()->SetTrigger(AnimationId::HandReach_Right);
}

void TeaPartyActivityController::BendAndReach(Figure figure) {
  ReachOut(figure);
  figure->AnimationDriver()->SetTrigger(AnimationId::BendForward);
}

void TeaPartyActivityController::HumIfFarFrom(Figure figure, Vec3 place) {
  // Forced, unlike the hum on the way to a plant.
  if (Distance(figure->Position(), place) > HummingDistance) VoiceOf(figure)->PlayDumDiDum(Forced);
}

}  // namespace KanvoVesko::TeaParty
