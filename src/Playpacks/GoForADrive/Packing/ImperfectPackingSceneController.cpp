/*
 * Runs the packing game as a loop: one figure fetches a stack of items from the house and throws
 * it on the lawn, the child loads the car, and the car's events decide what comes next. A settled
 * car with enough items brings another wave or a celebration, a buckaroo clears everything, and
 * two seated figures start a drive. Long sequences are routines or chained walk callbacks that
 * outlast a slide to another activity, so they check again after each wait. What they share is
 * sceneState, the list allSceneBricks and each figure's IsRestockingBricks, and the order in which
 * these change matters.
 */
#include "Playpacks/GoForADrive/Packing/ImperfectPackingSceneController.h"

#include "Playpacks/GoForADrive/GoForADrive_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/BrickUtils.h"
#include "bricks/utils/VisibilityChangeHandler.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

namespace SFX = GoForADrive_AudioID::SFX;
using Utilities::VisibilityChangeHandler;

constexpr float PickUpRunningDistance = 5, PickUpStoppingDistance = 1;
constexpr float WatchRunningDistance = 0.1f, KoshelWatchStoppingDistance = 1;
constexpr float FreakOutDelay = 2.5f, FreakOutInterval = 0.4f, FreakOutLook = 2.5f, FreakOutReaction = 0.5f;
constexpr float CelebrationConfetti = 0.5f, JumpOffPause = 0.5f, CheerPause = 1, SeatPoll = 0.1f, BoardingLimit = 10;
// DriveWait has to stay longer than DriveSeconds. After the wait the car is put on the other side
// by hand, and a tween still running would pull it back to its own path.
constexpr float DriveSeconds = 1, DriveWait = 1.2f, DriveStartPause = 0.2f, BackOutPause = 2.5f;
constexpr float CleanupThrowPause = 0.4f, CleanupHooverPause = 1.2f;
constexpr float StrayWalkShare = 0.75f, DropHeight = 2;
constexpr float FigureMiddle = 0.6f;

Routine AfterSeconds(float seconds, Callback<> action) {
  co_await WaitForSeconds(seconds);
  action();
}

// Turned at once, level, towards a point.
void Face(Ref<Tokkel> figure, Vec3 target) {
  // The height difference is dropped so that the figure stays upright. From the origin, a target
  // at (3, 5, 4) gives the direction (3, 0, 4).
  Vec3 direction = target - figure->Position();
  direction.y = 0;
  // A point straight above or below leaves a zero vector, which has no direction to normalize, so
  // the figure keeps its rotation.
  if (SqrMagnitude(direction) > 0) figure->GetNode()->SetRotation(LookRotation(Normalized(direction)));
}

}  // namespace

// ---- Life

void ImperfectPackingSceneController::OnStart() {
  brickSetsCount = brickSpawner->BrickSetCount();
  brickSpawner->ShuffleBrickSets();
  // RestockNewItems switches figures before it sends one, so starting with koshelTokkel makes
  // zorbinTokkel the first to fetch.
  restockingTokkel = koshelTokkel;

  // The listeners on the car and the figures stay from here until OnDestroy. Those on the items
  // come and go with each visit, through RefreshActivity and HandleTransitionAway.
  car->onBuckaroo.Add(this, &ImperfectPackingSceneController::HandleBalancingActivityBuckaroo);
  car->onTargetLeftRightValueChanged.Add(this, &ImperfectPackingSceneController::HandleTargetLeftRightValueChanged);
  car->onTemporarilyBalanced.Add(this, &ImperfectPackingSceneController::HandleCarTemporarilyBalanced);
  carController->onCharacterAddedToCar.Add(this, &ImperfectPackingSceneController::HandleOnCharacterAddedToCar);
  carController->onCarFullyPopulated.Add(this, &ImperfectPackingSceneController::HandleOnCarFullyPopulated);
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    const auto connectivity = figure->GetBrickConnectivity();
    connectivity->onConnectedToOther.Add(this, &ImperfectPackingSceneController::HandleBrickConnectedToSomething);
    connectivity->onDisconnectedFromOther.Add(this,
                                              &ImperfectPackingSceneController::HandleBrickDisconnectedFromSomething);
    connectivity->onConnectedToOtherAndDragReleased.Add(
        this, &ImperfectPackingSceneController::HandleTokkelReleasedOnSomething);
    for (Ref<BrickConnectivity> hand : Hands(figure)) {
      hand->onOtherConnectedAndDragReleased.Add(this, &ImperfectPackingSceneController::HandleItemLetGoInPaws);
    }
  }
  // One listener for the whole visit and every later one: what falls while the activity is away waits for its return.
  fallingBricks.Subscribe(this, &ImperfectPackingSceneController::QueueFallingBrick);
  Base::OnStart();
}

void ImperfectPackingSceneController::OnDestroy() {
  RemoveTimeoutHandlers(Touchables(allSceneBricks));
  if (car) {
    car->onBuckaroo.RemoveAllOf(this);
    car->onTargetLeftRightValueChanged.RemoveAllOf(this);
    car->onTemporarilyBalanced.RemoveAllOf(this);
  }
  if (carController) {
    carController->onCharacterAddedToCar.RemoveAllOf(this);
    carController->onCarFullyPopulated.RemoveAllOf(this);
  }
  RemoveBrickListeners(allSceneBricks);
  RemoveTokkelListeners();
  Base::OnDestroy();
}

// Silent while another activity is on show, because routines and item events can go on after this
// one has slid away. Without a parent the sound is played without a place.
void ImperfectPackingSceneController::PlaySound(const std::string& id, Ref<Node> parent) {
  if (id.empty() || !IsActiveScene()) return;
  const auto player = Audio::SoundPlayer::Instance();
  parent ? player->PlaySoundOnTransform(id, parent) : player->PlaySound(id);
}

// ---- The carousel

void ImperfectPackingSceneController::HandleTransitionIn() {
  // Here the items get their timeout handlers and nothing more. Their connection, tap and
  // visibility listeners wait for RefreshActivity, when the slide is over.
  AddTimeoutHandlers(Touchables(allSceneBricks));
  for (Ref<ImperfectPackingTokkel> figure : Figures()) AddTimeoutHandlers(Ref<AbstractTappable>(figure));
  house->AddTapHandlers();
  Base::HandleTransitionIn();
}

void ImperfectPackingSceneController::HandleTransitionInComplete() {
  Base::HandleTransitionInComplete();
  veskoConfettiCelebration->SetConfettiPosition();
  if (!mainCamera) mainCamera = Camera::Main();
  // Before the refresh, which may send this one to fetch a set and hand the lawn's taps to the other.
  const Ref<Tokkel> active = Tokkel::ActiveTokkel();
  if (active != zorbinTokkel && active != koshelTokkel) Tokkel::SetActiveTokkel(zorbinTokkel);
  // During a celebration the drive is still under way, and DriveOffAndIn calls RefreshActivity
  // itself at its end. Doing it here as well would start the car balancing in the middle of the
  // drive.
  if (sceneState != SceneState::Celebration) RefreshActivity();
  // A loose piece may have left the view while the activity was away and nothing listened: a finger that took it as
  // the slide began carried it along, off the lawn.
  for (Ref<BaseDraggableBrick> brick : std::vector(allSceneBricks)) {
    // The loop walks a copy, so that a handler which changes allSceneBricks cannot upset it. An
    // item that is gone gives a null visibility and is passed over.
    const auto visibility = brick ? brick->Get<VisibilityChangeHandler>() : nullptr;
    if (visibility && !visibility->IsVisible() && !brick->GetBrickConnectivity()->HasConnections())
      HandleBrickVisibilityChanged(brick->GetNode(), false);
  }
  if (!pendingFallingBricks.empty() && !dropping.IsRunning()) dropping = StartRoutine(DropFallingBricksRoutine());
}

// Takes off what belongs to the visit but stops no routine: a fetch, a drive or a clean-up carries
// on and may add or remove items meanwhile. HandleTransitionIn and RefreshActivity then work from
// whatever allSceneBricks holds on the return.
void ImperfectPackingSceneController::HandleTransitionAway() {
  car->StopCarBalancing();
  RemoveTimeoutHandlers(Touchables(allSceneBricks));
  for (Ref<ImperfectPackingTokkel> figure : Figures()) RemoveTimeoutHandlers(Ref<AbstractTappable>(figure));
  house->RemoveTapHandlers();
  RemoveBrickListeners(allSceneBricks);
  Base::HandleTransitionAway();
}

void ImperfectPackingSceneController::HandleTimeOut() {
  std::vector<Ref<BaseDraggableBrick>> loose;
  for (Ref<BaseDraggableBrick> brick : allSceneBricks) {
    if (brick && !brick->GetBrickConnectivity()->HasConnections()) loose.push_back(brick);
  }
  if (loose.empty()) return;
  // The upper bound has to be exclusive for at() to stay in range: three loose items give an index
  // of 0, 1 or 2.
  const Ref<BaseDraggableBrick> brick = loose.at(Random::RangeInt(0, static_cast<int>(loose.size())));
  Audio::SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_prompt_01, brick->GetNode());
  TweenUtilityExtensions::Wobble(brick->GetNode());
}

// ---- Restocking

void ImperfectPackingSceneController::RefreshActivity() {
  // Reached both when the slide ends and when a drive ends, so the items may already have their
  // listeners. AddBrickListeners takes the old ones off first, which makes the repeat harmless.
  car->StartCarBalancing(false);
  AddBrickListeners(allSceneBricks);
  // A fetch already under way brings the next set: the drive back or a clean-up that ran while the activity was away
  // sent one, and a second would send the other figure too, whom the first one's throw then calls away mid-fetch.
  if (IsFetching()) return;
  // True when the car carries all there is, and also when there is nothing at all: with no items,
  // 0 >= 0 holds. That is how the first visit and the end of a drive get their set. With three
  // items and two on the car, play simply goes on.
  if (car->NumAttachedPackingItems() >= static_cast<int>(allSceneBricks.size())) {
    RestockNewItems(true);
  } else {
    sceneState = SceneState::Balancing;
  }
}

// Sends the other figure than last time on a fetch in three steps, each started by the callback of
// the one before: walk to the house, take a new stack into the hands, walk to the throwing spot
// and throw. With shouldPlaceItemOnCar the helper then loads one item as an example and the
// fetcher picks up another. During a celebration nothing is sent, so a caller must leave that
// state first.
void ImperfectPackingSceneController::RestockNewItems(bool shouldPlaceItemOnCar) {
  if (sceneState == SceneState::Celebration) return;
  restockingTokkel = restockingTokkel == koshelTokkel ? zorbinTokkel : koshelTokkel;
  const Ref<ImperfectPackingTokkel> figure = restockingTokkel;
  const Ref<ImperfectPackingTokkel> helper = figure == zorbinTokkel ? koshelTokkel : zorbinTokkel;
  figure->SetTouchable(false);
  figure->IsRestockingBricks = true;
  KeepTheLawnFromTheFetcher(figure);
  houseDoor->Open();

  // The last step of the fetch. After a drive the state is still None until here, so the car
  // cannot meet a goal before the new set has been thrown.
  const auto thrown = [this, figure, helper, shouldPlaceItemOnCar] {
    const BrickList released = figure->ReleaseHeldItems();
    ThrowItemsToDedicatedSpots(released);
    figure->SetTouchable(true);
    sceneState = SceneState::Balancing;
    houseDoor->Close();
    if (!shouldPlaceItemOnCar) return;
    const auto placeOne = [this, figure, helper, released] {
      // PickUpDelay has passed since the throw, and by now the child may have slid away or taken
      // hold of the helper.
      if (!IsActiveScene() || helper->IsDragging()) return;
      ResetTimeout();
      // When no thrown item is fit to be picked up, FindNearestItem gives null, PickUpItem reports
      // false and the example ends there.
      PickUpItem(helper, FindNearestItem(helper, released),
                 [this, figure](bool picked, Ref<ImperfectPackingTokkel> picker, Ref<BaseDraggableBrick> item) {
                   if (!picked) return;
                   PlaceItemOnCar(picker, item, {this, [this, figure, picker] {
                                                   BrickList loose;
                                                   for (Ref<BaseDraggableBrick> brick : allSceneBricks) {
                                                     if (!brick) continue;
                                                     const auto connectivity = brick->GetBrickConnectivity();
                                                     // The item just placed is joined to the car and so
                                                     // drops out of the choice, as does anything stacked
                                                     // or held.
                                                     if (!connectivity->HasConnections()) loose.push_back(connectivity);
                                                   }
                                                   // Nearness is measured from the picker, who has just
                                                   // walked to the car, though it is the fetcher who
                                                   // goes for the item.
                                                   PickUpItem(figure, FindNearestItem(picker, loose), nullptr);
                                                 }});
                 });
    };
    helper->DoAfter(PickUpDelay, {this, placeOne}, true);
  };
  const auto arrived = [this, figure, thrown] {
    if (const auto scene = GetNode()->GetScene()) Scenes::SetActive(scene);
    const std::vector<Ref<BaseDraggableBrick>> stack = brickSpawner->SpawnBricks(currentBrickSetIndex);
    // The set goes into the hands before InitializeNewBricks adds the item listeners, so that
    // seating it there neither clicks nor reaches the car as a change of load.
    figure->AssignHeldItems(stack);
    InitializeNewBricks(stack);
    // Moved on only after the spawn above has used the index, so that the next fetch brings the
    // following set.
    IncreaseBrickSetIndex();
    figure->GoToDestination(throwingSpot->Position(), {this, thrown});
  };
  figure->GoToDestination(homeRestockSpot->Position(), {this, arrived});
}

// A tap on the lawn sends the active figure: it would cut the fetch short and leave the fetcher untouchable.
void ImperfectPackingSceneController::KeepTheLawnFromTheFetcher(Ref<ImperfectPackingTokkel> fetcher) {
  if (Tokkel::ActiveTokkel() == fetcher) Tokkel::SetActiveTokkel(fetcher == zorbinTokkel ? koshelTokkel : zorbinTokkel);
}

// A piece let go in a figure's paws makes that figure the active one, even on the way to fetch a set.
void ImperfectPackingSceneController::HandleItemLetGoInPaws(Ref<BrickConnectivity> hand, Ref<BrickConnectivity>) {
  const auto figure = hand ? hand->GetNode()->GetInParent<ImperfectPackingTokkel>() : nullptr;
  if (figure && figure->IsRestockingBricks) KeepTheLawnFromTheFetcher(figure);
}

bool ImperfectPackingSceneController::IsFetching() const {
  return std::ranges::any_of(Figures(), [](auto figure) { return figure->IsRestockingBricks; });
}

// Undoes for both figures what RestockNewItems set at its start, since the last step of a fetch
// that was cut short does not run. It has to come before the next fetch is asked for: while a flag
// is still up, IsFetching() makes RefreshActivity return without sending anyone.
void ImperfectPackingSceneController::ForgetCutShortRestock() {
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    figure->IsRestockingBricks = false;
    figure->SetTouchable(true);
  }
  houseDoor->Close();
}

void ImperfectPackingSceneController::IncreaseBrickSetIndex() {
  // Wraps round, so three sets come as 0, 1, 2, 0. The check keeps an empty spawner from a
  // division by zero.
  currentBrickSetIndex = brickSetsCount > 0 ? (currentBrickSetIndex + 1) % brickSetsCount : 0;
}

// Deals the items out over the spots in turn and starts again at the first: with two spots, three
// items go to 0, 1 and 0. Anything that is not a packing item is skipped without using up a spot.
void ImperfectPackingSceneController::ThrowItemsToDedicatedSpots(const BrickList& items) {
  std::size_t index = 0;
  for (Ref<BrickConnectivity> brick : items) {
    const auto item = brick ? brick->Get<ImperfectPackingPackingItem>() : nullptr;
    if (!item || ThrowingTargetSpot.empty()) continue;
    item->ThrowToTargetFirst(ThrowingTargetSpot.at(index)->Position(), ItemThrowSeconds, {});
    index = (index + 1) % ThrowingTargetSpot.size();
  }
}

void ImperfectPackingSceneController::InitializeNewBricks(const std::vector<Ref<BaseDraggableBrick>>& bricks) {
  // A fetch can finish while another activity is on show. The items are listed below all the same,
  // and the next slide in gives them their handlers and listeners.
  if (IsActiveScene()) {
    AddBrickListeners(bricks);
    AddTimeoutHandlers(Touchables(bricks));
  }
  allSceneBricks.insert(allSceneBricks.end(), bricks.begin(), bricks.end());
}

// ---- Fetching and throwing

bool ImperfectPackingSceneController::IsLiveItem(Ref<BaseDraggableBrick> item) const {
  // allSceneBricks is the register of what is in play. A hoovered item leaves it at once, even if
  // its node still exists on the way up, so pending walks and drops let go of it.
  return item && Contains(allSceneBricks, item);
}

// Walks to the item and takes it in both hands, then reports through onComplete, which may be
// empty. Nothing reserves the item during the walk, so the conditions are tested before setting
// off and again on arrival. A refusal at the start reports a null item; a failure on arrival
// reports the item if it is still in play.
void ImperfectPackingSceneController::PickUpItem(Ref<ImperfectPackingTokkel> figure, Ref<BaseDraggableBrick> item,
                                                 PickUpCallback onComplete) {
  const auto report = [onComplete](bool picked, Ref<ImperfectPackingTokkel> who, Ref<BaseDraggableBrick> what) {
    if (onComplete) onComplete(picked, who, what);
  };
  if (!IsActiveScene() || !figure || figure->IsDragging() || !figure->HeldBricks().empty() || !IsLiveItem(item)) {
    return report(false, figure, nullptr);
  }
  // The walk goes to where the item lies now and does not follow it. On arrival the distance it
  // has moved is compared squared, which saves a root, and beyond MovedTooFarSqr the item is left
  // alone.
  const Vec3 remembered = item->Position();
  const auto arrived = [this, figure, item, remembered, report] {
    // Hoovered, destroyed, carried off or taken elsewhere on the way.
    if (!IsActiveScene() || !IsLiveItem(item) || SqrMagnitude(item->Position() - remembered) > MovedTooFarSqr ||
        item->IsDragging() || !figure->HeldBricks().empty()) {
      return report(false, figure, IsLiveItem(item) ? item : nullptr);
    }
    // In the hands the item is carried by its connection, so it must not keep a body that physics
    // would move on its own.
    if (const auto body = RigidBody::On(item->GetNode())) {
      body->SetKinematic(true);
      Destroy(body);
    }
    const auto connectivity = item->GetBrickConnectivity();
    // The hands are a virtual brick whose first peg takes the item's first hole, so an item needs
    // at least one hole to be picked up.
    connectivity->Connect(figure->VirtualBrick_BothHands()->pegs.at(0), connectivity->holes.at(0), true);
    report(true, figure, item);
  };
  figure->GoToDestination(remembered, {this, arrived}, PickUpRunningDistance, PickUpStoppingDistance);
}

Ref<BaseDraggableBrick> ImperfectPackingSceneController::FindNearestItem(Ref<ImperfectPackingTokkel> figure,
                                                                         const BrickList& items) const {
  BrickList candidates;
  for (Ref<BrickConnectivity> item : items) {
    // Leaves out what is gone, what a finger holds and what has no pegs.
    if (item && !item->IsBeingDragged() && !item->pegs.empty()) candidates.push_back(item);
  }
  if (!figure || candidates.empty()) return nullptr;
  const Ref<BrickConnectivity> nearest = DistanceUtils::GetNearestObject(figure->Position(), candidates);
  // This is tested after the choice and not before it: when the nearest piece is seated on
  // something, the answer is null and not the next nearest.
  if (!nearest || nearest->HasHoleConnections()) return nullptr;
  return nearest->Get<BaseDraggableBrick>();
}

void ImperfectPackingSceneController::PlaceItemOnCar(Ref<ImperfectPackingTokkel> figure, Ref<BaseDraggableBrick> item,
                                                     Callback<> callback) {
  // A held item sits below the figure in the node tree, so this asks whether the figure still has
  // it. It is asked again on arrival, since the item may be dropped or taken on the way. In both
  // cases the callback is not run.
  if (!item || item->GetNode()->GetInParent<ImperfectPackingTokkel>() != figure) return;
  figure->GoToDestination(car->Position(),
                          {this, [this, figure, item, callback] {
                             if (!item || item->GetNode()->GetInParent<ImperfectPackingTokkel>() != figure) {
                               return;
                             }
                             car->TryAttachItemToCar(item);
                             if (mainCamera) figure->TurnTo(mainCamera->Position());
                             // Runs whether or not the car took the item, as the result of
                             // TryAttachItemToCar is not looked at.
                             callback();
                           }});
}

BrickList ImperfectPackingSceneController::GetPossibleBrickTargets() const {
  BrickList targets = car->GetBrickConnectivity()->PopulatedAllAttachedBricksList();
  // The car itself is a target too, so there is one even when nothing has been loaded. The shuffle
  // varies where tapped items land.
  targets.push_back(car->GetBrickConnectivity());
  return CoreExtensions::Shuffle(std::move(targets));
}

// A tap means one of two things. On an item in a figure's hands it makes that figure throw, onto
// the car's load if a fitting place is found and otherwise up and back into its paws. On a loose
// item it sends a figure to pick it up.
void ImperfectPackingSceneController::HandleBrickTapped(Ref<ITappable> tappable, PointerEvent) {
  const Ref<Node> node = NodeOf(tappable);
  const auto connectivity = node ? node->Get<BrickConnectivity>() : nullptr;
  if (!connectivity) return;

  if (const auto holder = node->GetInParent<ImperfectPackingTokkel>()) {
    const BrickList held = holder->HeldBricks();
    if (held.empty()) return;
    // The first held item is thrown, whichever one of the stack was tapped.
    const Ref<BrickConnectivity> throwing = held.front();
    holder->AnimationDriver()->SetTrigger(Tokkels::AnimationId::JumpOnSpot);
    const auto landing =
        BrickConnectivityExtensions::TryGetThrowingBrickPegAndHole(throwing, GetPossibleBrickTargets());
    // Place and rotation are noted at the tap, because the jump may have moved the item by the
    // time ThrowDelay is over.
    const Vec3 inHands = throwing->Position();
    const Quat rotation = throwing->GetNode()->Rotation();
    StartRoutine(
        AfterSeconds(ThrowDelay, {this, [this, holder, throwing, landing, inHands, rotation] {
                                    // During the delay the item may have been dropped, taken or
                                    // destroyed, and then there is nothing to throw.
                                    if (!throwing || !Contains(holder->HeldBricks(), throwing)) return;
                                    const auto brick = throwing->Get<BaseDraggableBrick>();
                                    if (landing) {
                                      ThrowBrick(brick, landing.position, landing.rotation, landing.peg, landing.hole);
                                    } else if (!throwing->holes.empty()) {
                                      // Up and back into the same paws.
                                      ThrowBrick(brick, inHands, rotation, holder->VirtualBrick_BothHands()->pegs.at(0),
                                                 throwing->holes.front());
                                    }
                                  }}));
    return;
  }
  // An item seated on something, such as the car or another item, is left where it is. Of a loose
  // stack only the bottom one answers.
  if (connectivity->HasHoleConnections()) return;

  // A figure fetching a set is busy: sending it after this one would drop the set where it stands.
  std::vector<Ref<ImperfectPackingTokkel>> free;
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    if (!figure->IsRestockingBricks) free.push_back(figure);
  }
  if (free.empty()) return;
  const auto emptyHanded = [](Ref<ImperfectPackingTokkel> figure) { return figure->HeldBricks().empty(); };
  Ref<ImperfectPackingTokkel> chosen;
  // Empty hands come first: the active figure if it is free and holds nothing, otherwise the first
  // free one that holds nothing. When all the free ones are holding something, one is picked, at
  // about even odds if there are two.
  if (std::ranges::any_of(free, emptyHanded)) {
    const auto active = Tokkel::ActiveTokkel().As<ImperfectPackingTokkel>();
    if (active && Contains(free, active) && emptyHanded(active)) {
      chosen = active;
    } else {
      chosen = *std::ranges::find_if(free, emptyHanded);
    }
  } else {
    chosen = free.size() == 1 || Random::Value() <= 0.5f ? free.front() : free.back();
    // PickUpItem refuses a figure with full hands, so they are emptied before it is called.
    chosen->DropHeldItems(true);
  }
  PickUpItem(chosen, node->Get<BaseDraggableBrick>(), nullptr);
}

void ImperfectPackingSceneController::ThrowBrick(Ref<BaseDraggableBrick> brick, Vec3 position, Quat rotation,
                                                 Ref<Peg> peg, Ref<Hole> hole) {
  if (!brick) return;
  // One flight at a time, and that one ended before the body is held still: a flight cut short lets it go.
  Tweens::Kill(brick->GetNode());
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  connectivity->Disconnect(true);
  if (const auto body = RigidBody::On(brick->GetNode())) body->SetKinematic(true);
  // The landing rotation is set before take-off, so the item flies already turned the way it will
  // be seated.
  brick->GetNode()->SetRotation(rotation);
  // Gives the item back to physics however the flight ends, unless a finger holds it or it has
  // been seated: a live body would pull it from either.
  const auto always = [brick] {
    const auto body = brick ? RigidBody::On(brick->GetNode()) : nullptr;
    if (body && !brick->IsDragging() && !brick->GetBrickConnectivity()->HasHoleConnections()) {
      body->SetKinematic(false);
    }
  };
  // Another piece may have taken the peg during the flight, or the load may have moved. The seat
  // is therefore checked against the place and rotation chosen at launch before it is used.
  const auto landed = [brick, connectivity, position, rotation, peg, hole] {
    // Otherwise it just falls.
    if (BaseDraggableBrickExtensions::MayStillTakeSeat(brick, peg, hole, position, rotation)) {
      connectivity->Connect(peg, hole, true);
    }
  };
  BaseDraggableBrickExtensions::ThrowToLocation(brick, position, ThrowSeconds, ThrowHeight, {this, always},
                                                {this, landed});
}

// ---- Leaning

void ImperfectPackingSceneController::HandleTargetLeftRightValueChanged(float value) {
  // During a buckaroo the clean-up directs the figures, and being sent to a side would break into
  // that.
  if (buckarooHappening) return;
  // A value exactly on LeanLeft or LeanRight counts as the middle here, while the sounds below
  // leave those two values silent.
  const Ref<Node> spot = value > LeanRight ? rightSideSpot : value < LeanLeft ? leftSideSpot : middleSpot;
  if (!car->IsPrecariousModeActivated()) {
    if (value > LeanRight || value < LeanLeft) {
      PlaySound(SFX::gfd_imperfectpacking_car_leaning_moderately, {});
    } else if (value > LeanLeft && value < LeanRight) {
      PlaySound(SFX::gfd_imperfectpacking_car_leaning_slightly, {});
    }
  }
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    // A figure that stands on something, fetches, is dragged or holds an item keeps to what it is
    // doing, since a new destination would cut it short.
    if (figure->GetBrickConnectivity()->HasConnections() || figure->IsRestockingBricks || figure->IsDragging() ||
        figure->VirtualBrick_BothHands()->HasPegConnections()) {
      continue;
    }
    const Callback<> watch{this, [this, figure] {
                             if (mainCamera) figure->TurnTo(mainCamera->Position());
                           }};
    // Both are sent to the same spot. The stopping distance of 1 halts koshelTokkel short of it,
    // so that they do not end up standing in each other.
    if (figure == zorbinTokkel) {
      figure->GoToDestination(spot->Position(), watch, WatchRunningDistance);
    } else {
      figure->GoToDestination(spot->Position(), watch, WatchRunningDistance, KoshelWatchStoppingDistance);
    }
  }
  if (car->IsPrecariousModeActivated()) {
    // The lean changes again and again while the car is precarious. Without this check a second
    // routine would start and the handle of the first would be lost, leaving nothing to stop it
    // with.
    if (!isFreakingOut) freakoutRoutine = StartRoutine(FreakoutRoutine());
  } else if (isFreakingOut) {
    StopFreakingOut();
  }
}

// Stopping the routine is not enough by itself, because reactions it has already set going still
// wait in DoAfter. They look at isFreakingOut and give up once it is false.
void ImperfectPackingSceneController::StopFreakingOut() {
  freakoutRoutine.Stop();
  isFreakingOut = false;
}

// Repeats a round every FreakOutDelay seconds for as long as the car is precarious. In each round
// both figures look at the same thing and react one after the other, in a new random order.
Routine ImperfectPackingSceneController::FreakoutRoutine() {
  isFreakingOut = true;
  const Ref<Camera> camera = mainCamera;
  Ref<Node> lookTarget = camera ? camera->GetNode() : nullptr;
  for (;;) {
    if (!car->IsPrecariousModeActivated() || sceneState == SceneState::Celebration) {
      // The routine ends by itself here, so it has to clear its own flag, or the next precarious
      // lean would not start another.
      isFreakingOut = false;
      co_return;
    }
    // Starts from the camera, so the rounds go car, camera, car. Without a camera they all go to
    // the car.
    lookTarget = lookTarget == car->GetNode() && camera ? camera->GetNode() : car->GetNode();
    const std::vector<Ref<ImperfectPackingTokkel>> order =
        CoreExtensions::Shuffle(std::vector{koshelTokkel, zorbinTokkel});
    IEnumerableExtensions::SetInterval(order, FreakOutInterval, 0, 1)
        .Subscribe(this, [this, lookTarget](Ref<ImperfectPackingTokkel> figure) { FreakOutOne(figure, lookTarget); });
    co_await WaitForSeconds(FreakOutDelay);
  }
}

void ImperfectPackingSceneController::FreakOutOne(Ref<ImperfectPackingTokkel> figure, Ref<Node> lookTarget) {
  // A celebration has taken the figures over, and a reaction now would cut their walk to the car short.
  if (!figure || !lookTarget || !figure->CanFreakOut() || !isFreakingOut || sceneState == SceneState::Celebration) {
    return;
  }
  figure->TurnTo(lookTarget->Position());
  if (const auto looking = figure->GetLookingController())
    looking->SetTemporaryObjectOfInterest(lookTarget, FreakOutLook);
  const bool atCar = lookTarget == car->GetNode();
  figure->DoAfter(FreakOutReaction,
                  {this,
                   [this, figure, atCar] {
                     // Half a second has passed since the figure turned. It may have been seated
                     // or sent to fetch by now, or the car may have steadied, so the conditions
                     // are tested again.
                     if (!figure->CanFreakOut() || !isFreakingOut) return;
                     atCar ? figure->FreakOut(false) : figure->AttractAttention();
                   }},
                  true);
}

// ---- Goals and celebrations

void ImperfectPackingSceneController::HandleCarTemporarilyBalanced() {
  // The goal waits for a set on its way, as the refresh does: a car loaded full as the activity slid away settles on
  // its return while one figure fetches the next set, and the next wave would send the other.
  if (sceneState != SceneState::Balancing || allSceneBricks.empty() || IsFetching() ||
      car->NumAttachedPackingItems() < difficultyManager->CurrentWaveBricksCount()) {
    return;
  }
  // The count includes items of earlier waves. On a level of two waves, three items finish the
  // first: 1 >= 2 is false, so another set is fetched. With six on the car 2 >= 2 holds and the
  // level is cleared.
  if (difficultyManager->IsCurrentDifficultyCleared()) {
    StartRoutine(LevelCleared());
  } else {
    // Raised before the fetch, say from three items to six, so that the same load settling again
    // does not count as another goal.
    difficultyManager->IncreaseWave();
    RestockNewItems(false);
  }
}

// Called with false when a celebration takes the figures over and with true when the drive is
// done. Both calls are needed, since the first also leaves the lawn without an active figure.
void ImperfectPackingSceneController::SetFiguresTouchable(bool draggable, bool tappable) {
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    figure->SetDraggable(draggable);
    figure->SetTappable(tappable);
  }
  // Nor does a tap on the ground send one of them off meanwhile.
  const Ref<Tokkel> active = Tokkel::ActiveTokkel();
  if (!tappable && (active == zorbinTokkel || active == koshelTokkel)) Tokkel::SetActiveTokkel(nullptr);
  // Afterwards zorbinTokkel becomes the active one, whichever of the two it was before.
  if (tappable && !active) Tokkel::SetActiveTokkel(zorbinTokkel);
}

// Celebrates a cleared level, brings both figures on board and hands over to the drive. The items
// are made untouchable first and are not released again, as the drive destroys them.
Routine ImperfectPackingSceneController::LevelCleared() {
  for (Ref<BaseDraggableBrick> brick : allSceneBricks) {
    if (brick) brick->SetTouchable(false);
  }
  // Set before the first wait. From here on no goal is counted, no set is sent for, and the
  // freak-out routine ends at its next round.
  sceneState = SceneState::Celebration;
  car->StopCarBalancing();
  // Not tappable either: a tap would turn a figure to the camera in place of its walk to the car, and the drive off
  // would wait for it for good.
  SetFiguresTouchable(false, false);
  veskoConfettiCelebration->PlayAllConfettiFor(CelebrationConfetti);
  PlaySound(SFX::gfd_imperfectpacking_confetti, {});

  bool anyJumped = false;
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    // A figure standing on something has to be down before it can cheer and walk to its door. The
    // pause below is taken only if one of them had to jump.
    if (!figure->GetBrickConnectivity()->HasHoleConnections()) continue;
    figure->JumpOff();
    anyJumped = true;
  }
  if (anyJumped) co_await WaitForSeconds(JumpOffPause);

  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    if (mainCamera) Face(figure, mainCamera->Position());
    figure->Cheer(true);
  }
  house->Cheer();
  co_await WaitForSeconds(CheerPause);

  // The count is shared between this routine and the callbacks of both jumps, which run long after
  // the lambda below has returned.
  const auto seated = std::make_shared<int>(0);
  const auto board = [this, seated](Ref<ImperfectPackingTokkel> figure, Ref<Node> door, Ref<Peg> seat) {
    figure->GoToDestination(door->Position(), {this, [this, figure, seat, seated] {
                                                 figure->JumpTo(seat->Position(), LookRotation(Right),
                                                                {this, [figure, seat, seated] {
                                                                   const auto brick = figure->GetBrickConnectivity();
                                                                   brick->Connect(seat, brick->holes.at(0), true);
                                                                   ++*seated;
                                                                 }});
                                               }});
  };
  board(zorbinTokkel, backDoorCarSpot, carController->BackSeatPeg);
  board(koshelTokkel, frontDoorCarSpot, carController->FrontSeatPeg);
  // One held up on the way is put on board.
  for (float waited = 0; *seated < 2; waited += SeatPoll) {
    // Boarding is looked at every 0.1 seconds. After about 10 seconds, or some hundred looks, a
    // figure that has not arrived is joined to its seat directly, so that the drive can start. A
    // seat that is already taken is left as it is.
    if (waited >= BoardingLimit) {
      for (const auto& [figure, seat] :
           {std::pair{zorbinTokkel, carController->BackSeatPeg}, {koshelTokkel, carController->FrontSeatPeg}}) {
        const auto brick = figure->GetBrickConnectivity();
        if (!seat->attachedHole) brick->Connect(seat, brick->holes.at(0), true);
      }
      break;
    }
    co_await WaitForSeconds(SeatPoll);
  }
  StartRoutine(DriveOffAndIn(true));
}

// The child has put both figures into the car during play, which starts a drive without clearing
// the level. Should boarding in LevelCleared raise this as well, the state is already Celebration
// and no second drive starts.
void ImperfectPackingSceneController::HandleOnCarFullyPopulated() {
  if (sceneState != SceneState::Balancing) return;
  sceneState = SceneState::Celebration;
  SetFiguresTouchable(false, false);
  StartRoutine(DriveOffAndIn(false));
}

void ImperfectPackingSceneController::HandleOnCharacterAddedToCar(Ref<ImperfectPackingTokkel> figure) {
  // A figure that gets into the car gives up what it holds, and its packing items land back on the
  // lawn.
  ThrowItemsToDedicatedSpots(figure->RetrieveHeldItems());
}

// Drives the car off, changes the scene while it is away and brings it back. With
// increaseDifficulty the items are destroyed and the next level begins; without it they are
// hoovered up and the same level starts again from its first wave.
Routine ImperfectPackingSceneController::DriveOffAndIn(bool increaseDifficulty) {
  StopFreakingOut();
  co_await WaitForSeconds(DriveStartPause);

  const Ref<Node> carNode = car->GetNode();
  PlaySound(SFX::gfd_imperfectpacking_car_driving_off, carNode);
  Tweens::MoveLocalX(carNode, DriveX, DriveSeconds).SetEase(Ease::InSine);
  co_await WaitForSeconds(DriveWait);

  increaseDifficulty ? DestroyAllBricks(allSceneBricks) : HooverUp();
  car->ResetCarInternalState();
  // The car left towards DriveX and is set down at -DriveX, so it comes in from the other side and
  // rolls on in the same direction to ParkedX.
  Vec3 parked = carNode->LocalPosition();
  parked.x = -DriveX;
  carNode->SetLocalPosition(parked);
  PlaySound(SFX::gfd_imperfectpacking_car_driving_on, carNode);
  Tweens::MoveLocalX(carNode, ParkedX, DriveSeconds).SetEase(Ease::OutSine);
  co_await WaitForSeconds(DriveWait);

  // The figures have to be freed from the seats before they jump, as they would otherwise still be
  // joined to the car.
  carController->DisconnectCharacters();
  zorbinTokkel->JumpTo(backDoorCarSpot->Position(), LookRotation(Backward),
                       {this, [this] {
                          if (mainCamera) zorbinTokkel->WaveAt(mainCamera->GetNode());
                        }});
  koshelTokkel->JumpTo(frontDoorCarSpot->Position(), LookRotation(Backward));
  co_await WaitForSeconds(BackOutPause);

  // The celebration may have come while a figure was fetching the next set.
  ForgetCutShortRestock();
  SetFiguresTouchable(true, true);
  increaseDifficulty ? difficultyManager->StartIncreasedDifficultyLevel()
                     : difficultyManager->StartCurrentDifficultyLevel();
  // Has to leave Celebration before the refresh. The list is empty by now, so the refresh asks for
  // a new set, and RestockNewItems would turn that down in the old state.
  sceneState = SceneState::None;
  RefreshActivity();
}

// ---- Buckaroo

void ImperfectPackingSceneController::HandleBalancingActivityBuckaroo() {
  // Holds off the reaction to leaning until CleanupActivity clears it, after the hoovering.
  buckarooHappening = true;
  Audio::SoundPlayer::Instance()->PlaySoundOnTransform(SFX::gfd_imperfectpacking_bricks_fly_off, GetNode());
  StartRoutine(CleanupActivity());
}

// Figures come down and empty their hands before the car throws its load, so that neither they nor
// what they held go with it. After a short pause to let the pieces fly, everything is hoovered up
// and the level starts again from its first wave.
Routine ImperfectPackingSceneController::CleanupActivity() {
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    if (figure->GetBrickConnectivity()->HasHoleConnections()) figure->JumpOff();
  }
  for (Ref<ImperfectPackingTokkel> figure : Figures()) figure->DropHeldItems(true);
  car->ThrowOffAttachedBricks();
  car->AnimateBuckarooCar();
  car->ResetCarInternalState();
  co_await WaitForSeconds(CleanupThrowPause);

  zorbinTokkel->Laugh(true);
  koshelTokkel->NegativeReaction();
  HooverUp();
  co_await WaitForSeconds(CleanupHooverPause);

  buckarooHappening = false;
  difficultyManager->StartCurrentDifficultyLevel();
  // Must come before the new fetch: run after it, this would lower the new fetcher's flag and shut
  // the door on it.
  ForgetCutShortRestock();
  RestockNewItems(false);
  car->StartCarBalancing(true);
}

void ImperfectPackingSceneController::HooverUp() {
  // Works on a copy, because the list itself is emptied at the end while the hoovering still needs
  // the pieces.
  const std::vector<Ref<BaseDraggableBrick>> bricks = allSceneBricks;
  RemoveTimeoutHandlers(Touchables(bricks));
  // The listeners go first, so that taking the pieces apart below sets off no un-click for each
  // and no search for pieces out of view.
  RemoveBrickListeners(bricks);
  Audio::SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_hoover_oneshot, GetNode());
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (!brick) continue;
    // A finger still holding the piece is made to let go before the piece stops answering touches.
    brick->GetTouchInput()->CancelTouch(true);
    brick->SetTouchable(false);
    // A figure that stands on one would go up with it.
    for (Ref<ImperfectPackingTokkel> figure : Figures()) {
      TokkelExtensions::JumpFromBrick(figure, brick->GetBrickConnectivity(), {}, TokkelExtensions::StepOffDistance);
    }
    brick->GetBrickConnectivity()->Disconnect(true);
  }
  BrickUtils::HooverUpBricks(bricks, this, mainCamera, true);
  // From here on IsLiveItem is false for these pieces, so a walk towards one or a queued drop
  // comes to nothing.
  allSceneBricks.clear();
}

// Takes the list by value on purpose: it is called with allSceneBricks itself, and the loop erases
// from that while it runs. Going backwards, the upper pieces of a set go before the lower ones,
// since sets are listed bottom first.
void ImperfectPackingSceneController::DestroyAllBricks(std::vector<Ref<BaseDraggableBrick>> bricks) {
  RemoveTimeoutHandlers(Touchables(bricks));
  RemoveBrickListeners(bricks);
  for (auto brick = bricks.rbegin(); brick != bricks.rend(); ++brick) {
    std::erase(allSceneBricks, *brick);
    if (*brick) Destroy((*brick)->GetNode());
  }
}

// ---- Listeners

std::vector<Ref<AbstractTappable>> ImperfectPackingSceneController::Touchables(
    const std::vector<Ref<BaseDraggableBrick>>& bricks) const {
  std::vector<Ref<AbstractTappable>> touchables;
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (brick) touchables.push_back(brick);
  }
  return touchables;
}

// May be called again for the same pieces. What is added here needs its match in
// RemoveBrickListeners, or a later visit would add it a second time and its handler would run
// twice.
void ImperfectPackingSceneController::AddBrickListeners(const std::vector<Ref<BaseDraggableBrick>>& bricks) {
  RemoveBrickListeners(bricks);  // never twice
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (!brick) continue;
    const auto connectivity = brick->GetBrickConnectivity();
    connectivity->onConnectedToOther.Add(this, &ImperfectPackingSceneController::HandleBrickConnectedToSomething);
    connectivity->onDisconnectedFromOther.Add(this,
                                              &ImperfectPackingSceneController::HandleBrickDisconnectedFromSomething);
    connectivity->onConnectedToOtherAndDragReleased.Add(
        this, &ImperfectPackingSceneController::HandleBrickReleasedOnSomething);
    // The drag end matters only for pieces that can tell whether they are in view, so both
    // listeners are added together.
    if (const auto visibility = brick->Get<VisibilityChangeHandler>()) {
      visibility->onVisibilityChanged.Add(this, &ImperfectPackingSceneController::HandleBrickVisibilityChanged);
      brick->onDragEnd.Add(this, &ImperfectPackingSceneController::HandleBrickDragEnd);
    }
    if (const auto item = brick.As<ImperfectPackingPackingItem>()) {
      item->onTap.Add(this, &ImperfectPackingSceneController::HandleBrickTapped);
      item->RegisterTokkelForSnapping(zorbinTokkel);
      item->RegisterTokkelForSnapping(koshelTokkel);
    }
  }
}

void ImperfectPackingSceneController::RemoveBrickListeners(const std::vector<Ref<BaseDraggableBrick>>& bricks) {
  for (Ref<BaseDraggableBrick> brick : bricks) {
    if (!brick) continue;
    const auto connectivity = brick->GetBrickConnectivity();
    connectivity->onConnectedToOther.Remove(this, &ImperfectPackingSceneController::HandleBrickConnectedToSomething);
    connectivity->onDisconnectedFromOther.Remove(
        this, &ImperfectPackingSceneController::HandleBrickDisconnectedFromSomething);
    connectivity->onConnectedToOtherAndDragReleased.Remove(
        this, &ImperfectPackingSceneController::HandleBrickReleasedOnSomething);
    brick->onDragEnd.Remove(this, &ImperfectPackingSceneController::HandleBrickDragEnd);
    if (const auto visibility = brick->Get<VisibilityChangeHandler>()) {
      visibility->onVisibilityChanged.Remove(this, &ImperfectPackingSceneController::HandleBrickVisibilityChanged);
    }
    if (const auto item = brick.As<ImperfectPackingPackingItem>()) {
      item->onTap.Remove(this, &ImperfectPackingSceneController::HandleBrickTapped);
      item->UnregisterTokkelForSnapping(zorbinTokkel);
      item->UnregisterTokkelForSnapping(koshelTokkel);
    }
  }
}

void ImperfectPackingSceneController::RemoveTokkelListeners() {
  for (Ref<ImperfectPackingTokkel> figure : Figures()) {
    if (!figure) continue;
    const auto connectivity = figure->GetBrickConnectivity();
    connectivity->onConnectedToOther.Remove(this, &ImperfectPackingSceneController::HandleBrickConnectedToSomething);
    connectivity->onDisconnectedFromOther.Remove(
        this, &ImperfectPackingSceneController::HandleBrickDisconnectedFromSomething);
    connectivity->onConnectedToOtherAndDragReleased.Remove(
        this, &ImperfectPackingSceneController::HandleTokkelReleasedOnSomething);
    for (Ref<BrickConnectivity> hand : Hands(figure)) {
      hand->onOtherConnectedAndDragReleased.Remove(this, &ImperfectPackingSceneController::HandleItemLetGoInPaws);
    }
  }
}

void ImperfectPackingSceneController::HandleBrickConnectedToSomething(Ref<BrickConnectivity> brick,
                                                                      Ref<BrickConnectivity>) {
  PlaySound(SFX::emb_brick_click_01, {});
  car->BrickHasConnectedToSomething(brick);
}

// A brick seated while a finger still held it was left out of the load; now it is let go, it counts.
void ImperfectPackingSceneController::HandleBrickReleasedOnSomething(Ref<BrickConnectivity> brick,
                                                                     Ref<BrickConnectivity>) {
  car->BrickHasConnectedToSomething(brick);
}

void ImperfectPackingSceneController::HandleBrickDisconnectedFromSomething(Ref<BrickConnectivity> brick,
                                                                           Ref<BrickConnectivity> other) {
  PlaySound(SFX::emb_brick_un_click, {});
  car->BrickHasDisconnectedFromSomething(brick);
  // A piece out of view stayed there only while one in view was joined to it. Now that they are apart, it hears of no
  // change of its own: it left the view before.
  for (Ref<BrickConnectivity> side : {brick, other}) {
    const auto visibility = side ? side->Get<VisibilityChangeHandler>() : nullptr;
    // Waits a frame before judging, so that the pieces have finished coming apart and the group is
    // seen as it then stands.
    if (visibility && !visibility->IsVisible()) StartRoutine(DropIfOutOfView(side->GetNode()));
  }
}

// ---- Items out of view

void ImperfectPackingSceneController::HandleBrickVisibilityChanged(Ref<Node> owner, bool isVisible) {
  const auto brick = owner ? owner->Get<BaseDraggableBrick>() : nullptr;
  // A dragged piece may well leave the view for a moment. HandleBrickDragEnd looks at it again
  // once it is let go.
  if (isVisible || !brick || brick->IsDragging()) return;
  BrickList group;
  // A joined group goes as a whole or not at all: of three stacked pieces with two out of view,
  // the one still in view keeps all three in place. On false the list may be half filled and is
  // not used.
  if (!ShouldDropRecursive(brick->GetBrickConnectivity(), group)) {
    // It stays for a piece in view that is joined to it, but no finger would find a figure out of view on it.
    for (Ref<ImperfectPackingTokkel> figure : Figures()) StepOffIfOutOfView(figure);
    return;
  }
  // The group was gathered outwards from this piece, so reversed it comes apart from the far end,
  // with this piece last.
  std::ranges::reverse(group);
  for (Ref<BrickConnectivity> member : group) {
    // A figure counts as a brick and can be part of the group. It is made to jump off and walk
    // back, and is not dropped from above.
    if (!member || member->Get<Tokkel>()) continue;
    for (Ref<ImperfectPackingTokkel> figure : Figures()) {
      MakeTokkelJumpFromBrick(figure, member, {this, [this, figure] { WalkBackIntoView(figure); }});
    }
    // Without a body the piece hangs still out of view until its turn comes, and DropBrick then
    // gives it a new one.
    if (const auto body = RigidBody::On(member->GetNode())) {
      body->SetVelocity(Zero);
      body->SetAngularVelocity(Zero);
      Destroy(body);
    }
    member->Disconnect(false);
    if (member->bodyCollider) member->bodyCollider->GetNode()->SetActive(true);
    fallingBricks.Emit(member);
  }
}

void ImperfectPackingSceneController::HandleBrickDragEnd(Ref<IDraggable> draggable, PointerEvent) {
  const Ref<Node> owner = NodeOf(draggable);
  const auto visibility = owner->Get<VisibilityChangeHandler>();
  if (visibility && !visibility->IsVisible()) StartRoutine(DropIfOutOfView(owner));
}

Routine ImperfectPackingSceneController::DropIfOutOfView(Ref<Node> owner) {
  // The piece may still count as dragged when the drag end is announced, and would be ignored. A
  // frame later that is over, and the piece may also be seated, back in view or gone, so it is
  // looked at afresh.
  co_await NextFrame();
  const auto visibility = owner ? owner->Get<VisibilityChangeHandler>() : nullptr;
  if (visibility && !visibility->IsVisible()) HandleBrickVisibilityChanged(owner, false);
}

void ImperfectPackingSceneController::WalkBackIntoView(Ref<ImperfectPackingTokkel> figure) {
  // Goes three quarters of the way to the middle spot, on the ground: from x = 8 with the middle
  // at x = 0, the figure walks to x = 2.
  Vec3 towards = Lerp(figure->Position(), middleSpot->Position(), StrayWalkShare);
  towards.y = 0;
  figure->GoToDestination(towards);
}

void ImperfectPackingSceneController::HandleTokkelReleasedOnSomething(Ref<BrickConnectivity> brick,
                                                                      Ref<BrickConnectivity> other) {
  const auto figure = brick ? brick->Get<ImperfectPackingTokkel>() : nullptr;
  if (figure && other && other->Get<ImperfectPackingPackingItem>()) StartRoutine(StepOffOnceLetGo(figure));
}

Routine ImperfectPackingSceneController::StepOffOnceLetGo(Ref<ImperfectPackingTokkel> figure) {
  // StepOffIfOutOfView leaves a dragged figure alone, so it has to wait until the drag is over.
  co_await NextFrame();
  StepOffIfOutOfView(figure);
}

void ImperfectPackingSceneController::StepOffIfOutOfView(Ref<ImperfectPackingTokkel> figure) {
  const Ref<Camera> camera = mainCamera;
  // Judged by a point 0.6 above the figure's position, so that a figure counts as in view by its
  // middle.
  if (!figure || !camera || figure->IsDragging() ||
      Utils::IsVisibleByCamera(figure->Position() + Up * FigureMiddle, camera)) {
    return;
  }
  for (Ref<BrickConnectivity> under : figure->GetBrickConnectivity()->DirectlyAttachedBricksToHoles()) {
    if (!under->Get<ImperfectPackingPackingItem>()) continue;
    return MakeTokkelJumpFromBrick(figure, under, {this, [this, figure] { WalkBackIntoView(figure); }});
  }
}

// Follows pegs and holes through everything joined to the brick and gives true only if no part of
// it is in view, dragged or ground. The list also marks what has been visited, so a piece has to
// be added before its neighbours are asked, or two joined pieces would ask each other without end.
bool ImperfectPackingSceneController::ShouldDropRecursive(Ref<BrickConnectivity> brick, BrickList& list) const {
  if (!brick || brick->isGroundBrick || brick->IsBeingDragged()) return false;
  // A piece without a VisibilityChangeHandler cannot keep the group in place; it counts as out of
  // view.
  if (const auto visibility = brick->Get<VisibilityChangeHandler>(); visibility && visibility->IsVisible()) {
    return false;
  }
  list.push_back(brick);
  for (const BrickList& neighbours : {brick->DirectlyAttachedBricksToHoles(), brick->DirectlyAttachedBricksToPegs()}) {
    for (Ref<BrickConnectivity> other : neighbours) {
      if (!Contains(list, other) && !ShouldDropRecursive(other, list)) return false;
    }
  }
  return true;
}

void ImperfectPackingSceneController::MakeTokkelJumpFromBrick(Ref<ImperfectPackingTokkel> figure,
                                                              Ref<BrickConnectivity> brick, Callback<> callback) {
  // With a brick given, only a figure standing somewhere on it jumps. With a null brick the figure
  // jumps in any case.
  if (brick && !figure->GetNode()->IsWithin(brick->GetNode())) return;
  figure->GetBrickConnectivity()->Disconnect(true);
  Vec3 below = figure->Position();
  below.y = 0;
  const Vec3 ahead = below + figure->GetNode()->Forward() * TokkelExtensions::StepOffDistance;
  // On the lawn's nearest walkable point: beside it, out of view, he could walk nowhere, and no finger found him.
  const Vec3 landing = NavMesh::NearestPoint(ahead).value_or(ahead);
  figure->JumpTo(landing, figure->GetNode()->Rotation(), std::move(callback));
}

void ImperfectPackingSceneController::QueueFallingBrick(Ref<BrickConnectivity> brick) {
  if (Contains(pendingFallingBricks, brick)) return;  // once is enough, however many ways it was found out of view
  pendingFallingBricks.push_back(brick);
  // If the queue cannot be worked off now, the piece stays in it and HandleTransitionInComplete
  // starts the routine. One that is already running picks up new pieces by itself.
  if (mainCamera && IsActiveScene() && !dropping.IsRunning()) dropping = StartRoutine(DropFallingBricksRoutine());
}

// Drops the waiting pieces one at a time. They all start from the same point, so the interval
// gives each one time to fall clear before the next appears.
Routine ImperfectPackingSceneController::DropFallingBricksRoutine() {
  while (!pendingFallingBricks.empty()) {
    co_await WaitForSeconds(FallInterval);
    // Away, they wait for the next visit.
    if (!IsActiveScene()) co_return;
    const Ref<BrickConnectivity> brick = pendingFallingBricks.front();
    // Taken out before the drop, so that a piece which leaves the view again can be queued again.
    pendingFallingBricks.pop_front();
    if (brick) DropBrick(brick->Get<BaseDraggableBrick>());
  }
}

void ImperfectPackingSceneController::DropBrick(Ref<BaseDraggableBrick> brick) {
  // One that was hoovered or destroyed while it waited stays gone.
  if (!IsLiveItem(brick)) return;
  // Starts 2 above the top edge of the view, over the middle spot, so the piece falls into sight
  // and does not pop up in it.
  const Vec3 top = Utils::ScreenTopPosition(mainCamera, middleSpot) + Up * DropHeight;
  brick->GetNode()->SetPosition(top);
  brick->GetNode()->SetRotation(Identity);
  // Puts back the body that was taken away when the piece left the view. One that still has a body
  // keeps it, so there are never two.
  if (!RigidBody::On(brick->GetNode())) brick->GetNode()->Add<RigidBody>();
}

}  // namespace KanvoVesko::GoForADrive
