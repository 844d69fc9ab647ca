/*
 * Runs a hide-and-seek game between a spinner and a house. A figure taking the seat starts an
 * entry trip: the others walk in and hide, loose things are cleared away, and some of them are
 * hidden too. Then each spin names one hidden id, opening its window counts it as found, and the
 * next spin follows until only the seated figure's id is left. A figure leaving the seat resets
 * the search and brings the others out on an exit trip. Trips live in shared objects held by
 * delayed callbacks, so each step must check whether its trip is still the valid one.
 */
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSceneController.h"

#include <set>

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/utils/BrickUtils.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/CoreExtensions.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/utils/Utils.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;
namespace Music = AroundTheHouse_AudioID::Music;
using Audio::SoundPlayer;
using Tokkels::Accessories::HoldableBrick;

// How many things each clearing hides besides the figures.
constexpr int FindableCount = 3;

int RandomDirection() { return Random::Value() <= 0.5f ? +1 : -1; }

void RemoveBody(Ref<Component> component) {
  // The body goes at once, because callers such as BringToyHome add a new one in the same step.
  if (const auto body = RigidBody::On(component->GetNode())) DestroyNow(body);
}

}  // namespace

// ---- The trips' own state

bool DizzyWindowsSceneController::EntryTrip::IsUnderway(Ref<Tokkel> figure) const {
  // Travellers and arrivals share their indices. A figure that is not part of the trip counts as
  // not under way.
  for (std::size_t i = 0; i < travellers.size(); ++i) {
    if (travellers[i] == figure) return !arrivals.at(i).HasEnded();
  }
  return false;
}

void DizzyWindowsSceneController::EntryTrip::Cancel(int index) {
  // Set before the arrival fails, since failing it can run FinishEntry and all that follows
  // straight away.
  cancelled = true;
  arrivals.at(index).Fail(DragCancelled);
}

void DizzyWindowsSceneController::ExitTrip::Next(const std::string& error) {
  // Landings are used up in the order of the calls, not by figure. With three landings the third
  // call ends the last one, and a fourth is ignored.
  if (position >= CountOf(landings)) return;
  const Subject<int> landing = landings.at(position++);
  error.empty() ? landing.Complete() : landing.Fail(error);
}

// ---- Set-up

void DizzyWindowsSceneController::OnCreate() {
  Base::OnCreate();
  mainCamera = Camera::Main();
}

Ref<DizzyWindowsObject> DizzyWindowsSceneController::ObjectOf(Ref<Component> component) {
  return component ? component->Get<DizzyWindowsObject>() : nullptr;
}

Ref<Node> DizzyWindowsSceneController::CameraNode() const {
  const Ref<Camera> camera = mainCamera;
  return camera ? camera->GetNode() : nullptr;
}

std::vector<Ref<Tokkel>> DizzyWindowsSceneController::GetTokkels(
    DizzyWindowsId excluded, const std::function<bool(Ref<Tokkel>)>& condition) const {
  std::vector<Ref<Tokkel>> figures;
  for (Ref<Tokkel> figure : sceneFigs) {
    if (!figure) continue;
    // A figure without an object component is never excluded, whatever id is passed. An empty
    // condition accepts everyone.
    if (const auto object = ObjectOf(figure); object && object->Id() == excluded) continue;
    if (!condition || condition(figure)) figures.push_back(figure);
  }
  return figures;
}

bool DizzyWindowsSceneController::IsOnItsWayIn(Ref<Tokkel> figure) const {
  // Only the current trip counts; travellers of one that was replaced are no longer on their way.
  return entryTrip && entryTrip->IsUnderway(figure);
}

std::vector<Ref<Tokkel>> DizzyWindowsSceneController::FreeTokkels() const {
  std::vector<Ref<Tokkel>> free;
  for (Ref<Tokkel> figure : sceneFigs) {
    // Both tests are needed: the in-house activity is set only on arrival inside, so a figure
    // still walking there is recognised by its trip alone.
    if (IsFree(figure) && !IsOnItsWayIn(figure)) free.push_back(figure);
  }
  return free;
}

std::vector<Ref<AbstractTappable>> DizzyWindowsSceneController::Touchables() const {
  // The same list serves for adding and removing the idle handlers. The windows and the door are
  // missing because the house handles its own.
  std::vector<Ref<AbstractTappable>> touchables;
  for (Ref<Tokkel> figure : sceneFigs) {
    if (figure) touchables.emplace_back(figure);
  }
  if (spinner) touchables.emplace_back(spinner);
  for (Ref<HoldableBrick> brick : findableBricks) {
    if (brick) touchables.emplace_back(brick);
  }
  return touchables;
}

Ref<Tokkel> DizzyWindowsSceneController::SeatedTokkel() const {
  return spinner ? spinner->TryGetAttachedFigComponent<Tokkel>() : nullptr;
}

void DizzyWindowsSceneController::Do(float delay, std::function<void()> action) {
  // No handle is given back, so an action cannot be called off once scheduled. It has to check for
  // itself that its figures and the state of the game still fit.
  StartRoutine(Utils::DoAfter(delay, {this, std::move(action)}));
}

// ---- Transitions

void DizzyWindowsSceneController::HandleTransitionIn() {
  // Each listener added here is taken off again in HandleTransitionAway. Keep the two in pairs, or
  // a handler would run twice after the next visit.
  spinner->onTokkelAttached.Add(this, &DizzyWindowsSceneController::HandleTokkelAttachedToSpinner);
  spinner->onTokkelDetached.Add(this, &DizzyWindowsSceneController::HandleTokkelDetachedFromSpinner);
  spinner->onSpinComplete.Add(this, &DizzyWindowsSceneController::HandleSpinComplete);
  spinner->onSpinBegin.Add(this, &DizzyWindowsSceneController::HandleSpinBegin);
  spinner->onTap.Add(this, &DizzyWindowsSceneController::HandleSpinnerTap);
  house->onWindowOpened.Add(this, &DizzyWindowsSceneController::HandleWindowOpened);
  house->onOccupantTapped.Add(this, &DizzyWindowsSceneController::HandleHouseOccupantTapped);

  AddTimeoutHandlers(Touchables());
  house->AddTimeoutHandlers();
  // Where the toys lie when the room is first shown, each in reach.
  if (toyHomes.empty()) {
    for (Ref<HoldableBrick> brick : findableBricks) {
      // Recorded once and kept for later visits, when the toys may lie somewhere else.
      if (brick) toyHomes.emplace_back(brick, brick->GetNode()->Position(), brick->GetNode()->Rotation());
    }
  }
  for (Ref<HoldableBrick> brick : findableBricks) {
    brick->onDragBegin.Add(this, &DizzyWindowsSceneController::HandleBrickDragBegin);
    brick->onDragEnd.Add(this, &DizzyWindowsSceneController::HandleBrickDragEnd);
    brick->onTap.Add(this, &DizzyWindowsSceneController::HandleBrickTap);
    for (Ref<Tokkel> figure : sceneFigs) brick->RegisterTokkelForSnapping(figure);
  }
  for (Ref<Tokkel> figure : sceneFigs) {
    figure->onTap.Add(this, &DizzyWindowsSceneController::HandleTokkelTap);
    figure->onDragEnd.Add(this, &DizzyWindowsSceneController::HandleTokkelDragEnd);
  }
  Base::HandleTransitionIn();
}

void DizzyWindowsSceneController::HandleTransitionInComplete() {
  Base::HandleTransitionInComplete();
  if (veskoConfettiCelebration) veskoConfettiCelebration->SetConfettiPosition();
  // One carried off as the room slid away was let go where nobody listened, beside a neighbouring activity, which
  // may be beyond the room's floor: unseen, it is put back home.
  for (Ref<Tokkel> figure : sceneFigs) GoHomeIfOutOfView(figure, true);
  // So is a toy that was still falling or rolling as the room slid away, and came to rest out of reach; one still on
  // the move is watched again.
  for (Ref<HoldableBrick> brick : findableBricks) {
    // A null brick is never astray, so BringToyHome gets a real one.
    if (IsToyAstray(brick)) {
      BringToyHome(brick);
    } else if (const auto body = brick ? RigidBody::On(brick->GetNode()) : nullptr; body && !body->IsSleeping()) {
      WatchLetGoToy(brick);
    }
  }
  // The old subscription goes first, so that one find is never counted by two.
  foundCount.Dispose();
  foundCount = foundObjects.CountChanges().Subscribe(this, [this](int count) {
    // The seated figure's id is in the list but cannot be found, hence the one added. With four
    // figures and three things there are seven ids, and the sixth find wins.
    if (count + 1 == CountOf(findableObjects)) DoBigCelebration();
  });
  Do(FirstWaveDelay, [this] {
    AllTokkelsWave();
    spinner->Signal();
  });
}

void DizzyWindowsSceneController::HandleTransitionAway() {
  // Only the music and the listeners are dealt with here. This method leaves gameState,
  // foundObjects and entryTrip as they are.
  SoundPlayer::Instance()->TriggerCustomEvent(stopDizzyWindowsWinMusic, GetNode());
  foundCount.Dispose();
  RemoveTimeoutHandlers(Touchables());
  house->RemoveTimeoutHandlers();
  for (Ref<HoldableBrick> brick : findableBricks) {
    if (!brick) continue;
    brick->onDragBegin.Remove(this, &DizzyWindowsSceneController::HandleBrickDragBegin);
    brick->onDragEnd.Remove(this, &DizzyWindowsSceneController::HandleBrickDragEnd);
    brick->onTap.Remove(this, &DizzyWindowsSceneController::HandleBrickTap);
    for (Ref<Tokkel> figure : sceneFigs) brick->UnregisterTokkelForSnapping(figure);
  }
  for (Ref<Tokkel> figure : sceneFigs) {
    if (!figure) continue;
    figure->onTap.Remove(this, &DizzyWindowsSceneController::HandleTokkelTap);
    figure->onDragEnd.Remove(this, &DizzyWindowsSceneController::HandleTokkelDragEnd);
  }
  spinner->onTokkelAttached.Remove(this, &DizzyWindowsSceneController::HandleTokkelAttachedToSpinner);
  spinner->onTokkelDetached.Remove(this, &DizzyWindowsSceneController::HandleTokkelDetachedFromSpinner);
  spinner->onSpinComplete.Remove(this, &DizzyWindowsSceneController::HandleSpinComplete);
  spinner->onSpinBegin.Remove(this, &DizzyWindowsSceneController::HandleSpinBegin);
  spinner->onTap.Remove(this, &DizzyWindowsSceneController::HandleSpinnerTap);
  house->onWindowOpened.Remove(this, &DizzyWindowsSceneController::HandleWindowOpened);
  house->onOccupantTapped.Remove(this, &DizzyWindowsSceneController::HandleHouseOccupantTapped);
  Base::HandleTransitionAway();
}

// ---- Idle

void DizzyWindowsSceneController::HandleTimeOut() {
  const Ref<Tokkel> seated = SeatedTokkel();
  if (!seated) {
    SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_prompt, spinner->GetNode());
    spinner->Signal();
    AllTokkelsWave();
  } else if (popup->IsShown()) {
    house->ShowHint(popup->Id());
  } else {
    seated->WaveAt(CameraNode());
  }
}

void DizzyWindowsSceneController::AllTokkelsWave() {
  // A new round replaces one still running, so no figure is made to wave by both.
  waves.Dispose();
  waves = IEnumerableExtensions::SetInterval(FreeTokkels(), WaveInterval).Subscribe(this, [this](Ref<Tokkel> figure) {
    // Asked again for each figure: its turn comes some intervals after the list was made, and it
    // may have been sent off since.
    if (IsFree(figure) && !IsOnItsWayIn(figure)) figure->PerformDefaultTapReaction();
  });
}

// ---- The search

void DizzyWindowsSceneController::HandleSpinBegin() {
  ResetTimeout();
  // Set before the early return below, so that HandleSpinComplete recognises this spin even when
  // it draws no new target.
  gameState = GameState::Spinning;
  popup->Hide();
  const Ref<DizzyWindowsObject> seated = spinner->TryGetAttachedFigComponent<DizzyWindowsObject>();
  if (foundObjects.Count() + 1 == CountOf(findableObjects) || !seated) return;

  // The windows stay untouchable while they show what they hide, until HandleSpinComplete hands
  // them back.
  house->SetInteractive(false);
  house->OpenAllWindows();
  Do(WindowsShownSeconds, [this] { house->CloseAllWindows(); });

  std::vector<DizzyWindowsId> left;
  for (const DizzyWindowsId id : std::set(findableObjects.begin(), findableObjects.end())) {
    // Leaves out the seated figure, which hides nowhere, and what was found. Of seven ids with two
    // found, four remain to draw from.
    if (id != seated->Id() && !Contains(foundObjects.Items(), id)) left.push_back(id);
  }
  objectToFind = RandomElement(left, DizzyWindowsId::None);
  // Before the first hiding there is nothing to look for, and the spinner shows no board.
  if (objectToFind != DizzyWindowsId::None) spinner->SetTargetSection(objectToFind);
}

void DizzyWindowsSceneController::HandleSpinComplete() {
  // A figure dragged off mid-spin, or a spin begun after a win, ends with nothing to look for.
  if (gameState != GameState::Spinning) return;
  if (objectToFind == DizzyWindowsId::None) {
    gameState = GameState::None;
    return;
  }
  ResetTimeout();
  gameState = GameState::Searching;
  popup->Show(objectToFind);
  house->SetInteractive(true);
  if (const auto dizzy = spinner->TryGetAttachedFigComponent<DizzyWindowsTokkel>()) dizzy->SetDizzy();
}

void DizzyWindowsSceneController::HandleWindowOpened(Ref<DizzyWindowsTappableWindow> window) {
  const Ref<DizzyWindowsHousePlacementPoint> place = window->PlacementPoint();
  if (place) place->PerformOccupantAction();
  // The sweep at the start of a spin comes through here as well. Its occupants wave or rock, but
  // only a window opened during a search is judged.
  if (gameState != GameState::Searching) return;

  // A window without a place is treated like one with an empty place.
  const DizzyWindowsId id = place ? place->OccupantId() : DizzyWindowsId::None;
  if (!IsCorrectObject(id)) {
    SoundPlayer::Instance()->PlaySound(SFX::ath_dizzywindows_incorrect_window);
    Do(WrongWindowSeconds, [window] {
      if (window) window->Close();
    });
    return;
  }
  SoundPlayer::Instance()->PlaySound(SFX::ath_dizzywindows_correct_reveal);
  popup->Hide();
  // The window is marked before the find is added. The last find resets all windows from inside
  // that call, and a mark made after it would carry over into the next game.
  window->SetTouchable(false);
  window->SetIsFound(true);
  foundObjects.Add(objectToFind);  // the last find starts the win from in here
  // Figures and things were made untouchable when they went into hiding. Only the one just found
  // may be tapped or dragged out.
  if (const Ref<AbstractTappable> occupant = place->Occupant().As<AbstractTappable>()) occupant->SetTouchable(true);
  CelebrateFind();
}

void DizzyWindowsSceneController::CelebrateFind() {
  // Confetti that is already playing, as after a win, keeps the small sound from being laid over
  // it.
  if (veskoConfettiCelebration && !veskoConfettiCelebration->IsPlaying()) {
    SoundPlayer::Instance()->PlaySoundOnTransform(SFX::ath_common_small_confetti, GetNode());
  }
  if (veskoConfettiCelebration) veskoConfettiCelebration->PlayAllConfettiFor(FoundConfettiSeconds);
  // Celebration, wave and next spin are chained by callbacks, each waiting for the one before. If
  // the seat is empty when the celebration ends, the chain stops and no spin follows.
  spinner->Celebrate({this, [this] {
                        const Ref<Tokkel> seated = SeatedTokkel();
                        if (!seated) return;
                        seated->WaveAt(CameraNode(), {this, [this] { SpinLater(); }});
                      }});
}

void DizzyWindowsSceneController::SpinLater() {
  Do(SpinAgainSeconds, [this] {
    // Another spin may have been started during the wait.
    if (!spinner->IsSpinning()) SpinInRandomDirection();
  });
}

void DizzyWindowsSceneController::SpinInRandomDirection() { spinner->Spin(RandomDirection()); }

// Ends the search but keeps findableObjects, which the next clearing fills anew. The windows must
// be unfound before they become interactive, because SetInteractive skips found ones.
void DizzyWindowsSceneController::ResetSearch() {
  gameState = GameState::None;
  foundObjects.Clear();
  house->SetAllWindowsUnfound();
  house->SetInteractive(true);
  objectToFind = DizzyWindowsId::None;
}

void DizzyWindowsSceneController::DoBigCelebration() {
  // Runs inside foundObjects.Add, so when HandleWindowOpened goes on, the target and the found
  // list are empty already.
  ResetSearch();
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::ath_common_large_confetti, GetNode());
  if (veskoConfettiCelebration) veskoConfettiCelebration->PlayAllConfetti();
  if (GlobalAudio::ShouldPlayBackgroundMusic()) SoundPlayer::Instance()->PlaySound(Music::ath_dizzywindows_win_stinger);
  for (Ref<Tokkel> figure : FreeTokkels()) figure->Cheer(true);
  // Nothing here calls the others out of the house: they follow through the spinner's detach event
  // once the seated figure has jumped off.
  Do(JumpOffDelay, [this] { JumpFromSpinner(); });
}

// ---- To the spinner

void DizzyWindowsSceneController::HandleTokkelTap(Ref<ITappable> tapped, PointerEvent) {
  const Ref<Tokkel> figure = tapped.As<Tokkel>();
  // On its way into the house: a turn would take over its walk, and its arrival would never be heard.
  if (!IsFree(figure) || IsOnItsWayIn(figure)) return;
  // With the seat taken, a tap only gets the figure's usual reaction.
  if (spinner->IsAvailable()) {
    SendTokkelToSpinner(figure);
  } else {
    figure->PerformDefaultTapReaction();
  }
}

void DizzyWindowsSceneController::HandleSpinnerTap(Ref<ITappable>, PointerEvent) {
  if (!spinner->IsAvailable()) return;
  // With no free figure there is no nearest one, and the tap has no effect.
  if (const Ref<Tokkel> nearest = DistanceUtils::GetNearestObject(spinner->Position(), FreeTokkels())) {
    SendTokkelToSpinner(nearest);
  }
}

void DizzyWindowsSceneController::SendTokkelToSpinner(Ref<Tokkel> figure) {
  const Callback<> arrived{this, [this, figure] {
                             // Several figures may be heading for the seat at once. It is tested
                             // again on arrival and once more on landing, so the first to land
                             // takes it and the others stay where they are.
                             if (!figure || !spinner->IsAvailable()) return;
                             const Vec3 seat = spinner->Position() + Up * SeatRaise;
                             figure->JumpTo(seat, spinner->GetNode()->Rotation(),
                                            {this, [this, figure] {
                                               if (figure && spinner->IsAvailable()) spinner->AttachTokkel(figure);
                                             }});
                           }};
  figure->GoToDestination(exitSpinnerPoint, arrived, 1);
}

// Shuts or opens the spinner together with the figure on it. Whoever shuts the seat must see to it
// that it opens again: FinishEntry does so at once after a failed trip, WaitForTheDoor after a
// good one.
void DizzyWindowsSceneController::SetSeatTouchable(bool value) {
  spinner->SetTouchable(value);
  if (const Ref<Tokkel> seated = SeatedTokkel()) seated->SetTouchable(value);
}

// ---- Into the house

void DizzyWindowsSceneController::HandleTokkelAttachedToSpinner(Ref<Tokkel> figure) {
  const Ref<DizzyWindowsObject> seatedObject = ObjectOf(figure);
  if (!seatedObject) return;
  const Ref<DizzyWindowsInHouseActivity> inHouse = activity.InHouse();
  // Figures already inside are left in their places. When nobody else is left to send, no trip
  // starts and nothing is cleared away.
  std::vector<Ref<Tokkel>> travellers = GetTokkels(seatedObject->Id(), [inHouse](Ref<Tokkel> other) {
    return other->CurrentActivity() != Ref<Tokkels::AbstractActivityController>(inHouse);
  });
  if (travellers.empty()) return;

  house->SetInteractive(false);
  house->CloseAllWindows();
  house->OpenDoor({});

  const auto trip = std::make_shared<EntryTrip>();
  ResetFindableObjects(trip->hooverComplete);
  // Nearest to the door first, and this order sets every index of the trip. Figures 3, 1 and 2
  // units away leave as 1, 2, 3, after 0, 1 and 2 times TripInterval.
  std::ranges::stable_sort(travellers, {},
                           [this](Ref<Tokkel> other) { return SqrMagnitude(other->Position() - jumpToDoorPoint); });
  trip->travellers = travellers;
  for (int i = 0; i < CountOf(travellers); ++i) {
    trip->arrivals.emplace_back();
    // A drag before arrival calls the whole trip off; after arrival it is no concern of the trip.
    // The tokens are kept so that RemoveDragListeners takes off exactly these listeners.
    trip->dragListeners.push_back(travellers[i]->onDragBegin.Add(this, [trip, i](Ref<IDraggable>, PointerEvent) {
      if (!trip->arrivals.at(i).HasEnded()) trip->Cancel(i);
    }));
  }
  // One still under way for a figure that has left the seat would send this one in after the rest, and a drag of one
  // of its travellers would call it off and take this one off the seat.
  if (entryTrip) {
    entryTrip->takenOver = true;
    RemoveDragListeners(entryTrip);
  }
  entryTrip = trip;
  // Unless the trip has ended already.
  StartRoutine(Utils::DoNextFrame({this, [this, trip] {
                                     // FinishEntry has opened the seat by then, and nothing would
                                     // undo shutting it again here.
                                     if (entryTrip == trip) SetSeatTouchable(false);
                                   }}));
  // Exit trips still running hear this and fail their next landing. Otherwise the last one out
  // would shut the door on those now walking in.
  onEnterHouse.Invoke();
  trip->cancelled = false;

  std::vector<Stream<int>> all{trip->arrivals.begin(), trip->arrivals.end()};
  // The clearing counts like one more arrival, so the door does not shut before the things are
  // hidden.
  all.push_back(trip->hooverComplete);
  // Succeeds when all have ended well and fails with the first failure, so one dragged traveller
  // is enough to end the trip.
  Streams::WhenAll(all).Subscribe(this, [this, trip](int) { FinishEntry(trip, true); },
                                  {this, [this, trip](const std::string&) { FinishEntry(trip, false); }});

  for (int i = 0; i < CountOf(travellers); ++i) {
    Do(TripInterval * float(i), [this, trip, i] { SetOffIntoHouse(trip, i); });
  }
}

void DizzyWindowsSceneController::SetOffIntoHouse(std::shared_ptr<EntryTrip> trip, int index) {
  const Ref<Tokkel> figure = trip->travellers.at(index);
  const Subject<int> arrival = trip->arrivals.at(index);
  // A trip called off or taken over sends nobody more: its walk would take the place of a newer trip's, which would
  // wait for good, or take the newer trip's figure off the seat.
  if (arrival.HasEnded() || trip->cancelled || trip->takenOver) return;
  // A drag begun before the trip was never heard by its listener, so it is caught here.
  if (!figure || figure->IsDragging()) return trip->Cancel(index);
  const Callback<> inside{this, [this, trip, figure, arrival] {
                            // Taken over, it is the newer trip's to take in: that one sends it from here to the
                            // door and in again, and would take it out of its hiding place to do so. So is one that a
                            // newer trip sent on after this one was called off: taken in and brought out again by
                            // this one, it was out with the newer trip waiting for it for good, and the seat shut.
                            const bool isNewerTrips = entryTrip && entryTrip != trip && IsOnItsWayIn(figure);
                            if (!figure || arrival.HasEnded() || trip->takenOver || isNewerTrips) return;
                            // Activity and place are settled before the arrival completes. From
                            // then on the trip no longer marks the figure as on its way, and the
                            // activity is what shows that it is inside.
                            figure->SetCurrentActivity(activity.InHouse());
                            house->AddOccupant(figure);
                            arrival.Complete();
                            // The trip was called off while this figure was still walking or
                            // jumping. It got in after all, so the way out is started for it;
                            // null, because nobody left the seat.
                            if (trip->cancelled) HandleTokkelDetachedFromSpinner(nullptr);
                          }};
  const Callback<> atDoor{this, [this, figure, inside] {
                            if (figure) figure->JumpTo(jumpInsideHousePoint, Quat{}, inside);
                          }};
  figure->GoToDestination(jumpToDoorPoint, atDoor, 0, DoorStoppingDistance);
}

void DizzyWindowsSceneController::RemoveDragListeners(const std::shared_ptr<EntryTrip>& trip) {
  // Listeners and travellers share their indices. The list is emptied afterwards, so a second call
  // for the same trip does nothing.
  for (std::size_t i = 0; i < trip->dragListeners.size(); ++i) {
    if (const Ref<Tokkel> figure = trip->travellers.at(i)) figure->onDragBegin.Remove(trip->dragListeners[i]);
  }
  trip->dragListeners.clear();
}

void DizzyWindowsSceneController::FinishEntry(std::shared_ptr<EntryTrip> trip, bool arrived) {
  RemoveDragListeners(trip);
  // A trip that ends late must not wipe out the newer one that took its place.
  if (entryTrip == trip) entryTrip = nullptr;
  if (!arrived) {
    // The seated figure gets off, and its leaving the seat brings out those who were inside
    // already.
    SetSeatTouchable(true);
    JumpFromSpinner();
    return;
  }
  house->CloseDoor({});
  // Not by the door's callback: the way out may open the door again before it has shut, or shut it first.
  doorWait.Stop();
  doorWait = StartRoutine(WaitForTheDoor());
}

Routine DizzyWindowsSceneController::WaitForTheDoor() {
  // Waits until the door is both shut and at rest. A door that is gone ends the wait too.
  const Ref<Effects::TappableWindowOrDoor> door = house->door;
  while (door && (door->IsOpen() || Tweens::IsTweening(door->swingingTransform))) co_await NextFrame();
  SetSeatTouchable(true);
  SpinLater();
}

// ---- Hiding the things

void DizzyWindowsSceneController::ResetFindableObjects(Subject<int> onHooverComplete) {
  for (Ref<HoldableBrick> brick : findableBricks) {
    if (!RigidBody::On(brick->GetNode())) brick->GetNode()->Add<RigidBody>();
  }
  std::vector<Ref<HoldableBrick>> hooveredBricks;
  for (Ref<HoldableBrick> brick : findableBricks) {
    brick->SetTouchable(false);
    // Out of sight until the next clearing, unless it is hidden in the house.
    brick->SetDraggable(false);
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    for (Ref<Tokkel> figure : sceneFigs) {
      // Figures are sent off the brick before its connectors are switched off and its links cut.
      if (figure) TokkelExtensions::JumpFromBrick(figure, connectivity, {}, TokkelExtensions::StepOffDistance);
    }
    for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(false);
    for (Ref<Hole> hole : connectivity->holes) hole->SetEnabled(false);
    // A finger may be holding the brick as the clearing begins.
    brick->GetTouchInput()->CancelTouch(true);
    connectivity->Disconnect(true);
    // Without a body nothing pulls the thing out of its hiding place later on. HandleBrickDragEnd
    // gives it a new one when it is let go.
    RemoveBody(brick);
    const Ref<DizzyWindowsObject> object = ObjectOf(brick);
    // Asked before RemoveOccupant, which clears the answer. A hidden thing is moved 100 units up
    // instead of being seen lifted out of the house; only those lying about are hoovered.
    if (object && object->IsPlaced()) {
      brick->GetNode()->SetPosition(brick->Position() + Up * 100);
    } else {
      hooveredBricks.push_back(brick);
    }
    house->RemoveOccupant(brick);
  }
  const int clearing = ++clearings;
  const auto hoovered = [this, onHooverComplete, clearing] {
    // Only the newest clearing hides things: an older one would hide what the newer is still lifting away.
    if (clearing == clearings) AfterTheHoover();
    // Completed even for an outdated clearing, so that no trip waits for it in vain.
    onHooverComplete.Complete();
  };
  BrickUtils::HooverUpBricks(hooveredBricks, this, mainCamera, false, {this, hoovered});
}

void DizzyWindowsSceneController::AfterTheHoover() {
  // The list itself is shuffled, so taking its first entries is a random choice. Its order means
  // nothing elsewhere.
  CoreExtensions::Shuffle(findableBricks);
  findableObjects = findableFigIds;
  // With only two bricks, both are hidden and the loop stops there.
  for (int i = 0; i < std::min(FindableCount, CountOf(findableBricks)); ++i) {
    const Ref<HoldableBrick> brick = findableBricks.at(i);
    // Only the chosen ones can be dragged again. The rest stay undraggable, which is also how the
    // watch over stray toys knows to leave them alone.
    brick->SetDraggable(true);
    house->AddOccupant(brick);
    if (const auto object = ObjectOf(brick)) findableObjects.push_back(object->Id());
  }
}

// ---- Off the spinner and out of the house

void DizzyWindowsSceneController::JumpFromSpinner() {
  const Ref<DizzyWindowsTokkel> dizzy = spinner->TryGetAttachedFigComponent<DizzyWindowsTokkel>();
  const Ref<Tokkel> figure = dizzy ? dizzy->Get<Tokkel>() : nullptr;
  if (!figure) return;
  figure->GetBrickConnectivity()->Disconnect(true);
  // The height is dropped so that the figure does not tilt: from (1, 0.8, 2) to an exit at (4, 0,
  // 2) it faces along (3, 0, 0).
  const Vec3 from{figure->Position().x, 0, figure->Position().z};
  const Vec3 towards = exitSpinnerPoint - from;
  // A zero vector has no direction to look in, so the figure keeps its rotation.
  const Quat facing = SqrMagnitude(towards) > 0 ? LookRotation(towards) : figure->GetNode()->Rotation();
  figure->JumpTo(exitSpinnerPoint, facing,
                 {this, [this, figure] {
                    if (!figure) return;
                    if (const auto navigation = figure->GetNavigation(); navigation && navigation->NavObstacle()) {
                      navigation->NavObstacle()->SetEnabled(true);
                    }
                    ResetTimeout();
                    const Ref<Node> camera = CameraNode();
                    // Asked on landing, since the confetti may have ended during the jump.
                    const bool cheer = veskoConfettiCelebration && veskoConfettiCelebration->IsPlaying();
                    figure->TurnTo(camera ? camera->Position() : figure->Position() + Backward,
                                   {this, [figure, cheer] {
                                      if (figure && cheer) figure->Cheer(true);
                                    }});
                  }});
}

// Also called with null, to bring out a figure that got in after its trip was called off. Then
// only the step for the figure from the seat is skipped.
void DizzyWindowsSceneController::HandleTokkelDetachedFromSpinner(Ref<Tokkel> figure) {
  // Whatever trip it was waiting for, it is off the seat now.
  if (figure && !figure->CurrentActivity()) figure->SetTouchable(true);
  ResetSearch();
  popup->Hide();
  const Ref<DizzyWindowsInHouseActivity> inHouse = activity.InHouse();
  std::vector<Ref<Tokkel>> inside;
  for (Ref<Tokkel> figure : sceneFigs) {
    if (figure && figure->CurrentActivity() == Ref<Tokkels::AbstractActivityController>(inHouse)) {
      inside.push_back(figure);
    }
  }
  // With nobody inside, the door stays shut and the spinner is not blocked.
  if (inside.empty()) return;

  StartRoutine(Utils::DoNextFrame({this, [this] { spinner->SetInteractive(false); }}));
  house->CloseAllWindows();
  house->OpenDoor({});

  const auto trip = std::make_shared<ExitTrip>();
  // One landing for each figure inside, so that the trip ends when the last of them is out.
  trip->landings.resize(inside.size());
  trip->enterListener = onEnterHouse.Add(this, [trip] { trip->Next(HouseEnteredEarly); });
  // When all are out, the spinner and the things are handed back and the door shuts. On failure
  // only the listener goes: after an early entry, the door belongs to the entry trip.
  Streams::WhenAll(std::vector<Stream<int>>{trip->landings.begin(), trip->landings.end()})
      .Subscribe(this,
                 [this, trip](int) {
                   spinner->SetInteractive(true);
                   house->CloseDoor({});
                   onEnterHouse.Remove(trip->enterListener);
                   for (Ref<HoldableBrick> brick : findableBricks) {
                     if (brick) brick->SetTouchable(true);
                   }
                 },
                 {this, [this, trip](const std::string&) { onEnterHouse.Remove(trip->enterListener); }});

  for (int i = 0; i < CountOf(inside); ++i) {
    Do(TripInterval * float(i), [this, trip, figure = inside[i]] { ComeOutOfHouse(trip, figure); });
  }
}

void DizzyWindowsSceneController::ComeOutOfHouse(std::shared_ptr<ExitTrip> trip, Ref<Tokkel> figure) {
  if (!figure) return trip->Next("The figure is gone");
  // Frees the place and the seat before the figure is moved, or it would still be connected to the
  // peg inside.
  house->RemoveOccupant(figure);
  const Vec3 towards = jumpToDoorPoint - jumpInsideHousePoint;
  const Quat facing = SqrMagnitude(towards) > 0 ? LookRotation(towards) : Quat{};
  figure->GetNode()->SetPositionAndRotation(jumpInsideHousePoint, facing);
  // Caught in the air, it is out all the same.
  const auto out = std::make_shared<bool>(false);
  // Drag and landing share one flag, and whichever comes first reports the figure as out. Were
  // both to count, one figure of two would use up both landings while the other was still inside.
  const ListenerToken caught = figure->onDragBegin.Add(this, [trip, out](Ref<IDraggable>, PointerEvent) {
    if (!std::exchange(*out, true)) trip->Next();
  });
  const auto landed = [this, trip, figure, out, caught] {
    if (!figure) return;
    figure->onDragBegin.Remove(caught);
    // Caught on the way, it is in the player's hand or was put down somewhere, so it is not sent
    // home from here.
    if (std::exchange(*out, true)) return;
    trip->Next();
    // RemoveOccupant clears the activity only for a figure that had a place. One that found none
    // free loses it here.
    figure->SetCurrentActivity(nullptr);
    GoHome(figure, true);
  };
  figure->JumpTo(jumpToDoorPoint, facing, {this, landed});
}

void DizzyWindowsSceneController::GoHome(Ref<Tokkel> figure, bool cheer) {
  const Ref<DizzyWindowsTokkel> dizzy = figure->Get<DizzyWindowsTokkel>();
  if (!dizzy || !dizzy->scenePoint) return;
  const auto cheerIfStillCelebrating = [this, figure, cheer] {
    // Asked at the very end, because the walk home may outlast the confetti.
    if (figure && cheer && veskoConfettiCelebration && veskoConfettiCelebration->IsPlaying()) figure->Cheer(true);
  };
  const auto faceCamera = [this, figure, cheerIfStillCelebrating] {
    const Ref<Node> camera = CameraNode();
    if (figure && camera) figure->TurnTo(camera->Position(), {this, cheerIfStillCelebrating});
  };
  figure->GoToDestination(dizzy->ScenePosition(), {this, faceCamera}, 0);
}

void DizzyWindowsSceneController::HandleTokkelDragEnd(Ref<IDraggable> dragged, PointerEvent) {
  const Ref<Tokkel> figure = dragged ? NodeOf(dragged)->Get<Tokkel>() : nullptr;
  if (!figure) return;
  // Once it is down: a walk begun in the air would end as it lands. One sent into the house meanwhile, or seated, is
  // on its way already, and a walk home would cut that short and leave the others waiting for it for good.
  Do(LandingSeconds, [this, figure] {
    // The scene may have been left during the wait.
    if (IsActiveScene()) GoHomeIfOutOfView(figure, false);
  });
}

void DizzyWindowsSceneController::GoHomeIfOutOfView(Ref<Tokkel> figure, bool putThere) {
  const Ref<Node> camera = CameraNode();
  if (!figure || !camera || figure->IsDragging() || !IsFree(figure) || IsOnItsWayIn(figure)) return;
  // Tests a point at the middle of the body, so a figure whose feet alone are out of the picture
  // stays where it is.
  if (Utils::IsVisibleByCamera(figure->Position() + Up * FigureMiddle, camera->Get<Camera>())) return;
  const Ref<DizzyWindowsTokkel> dizzy = figure->Get<DizzyWindowsTokkel>();
  if (putThere && dizzy && dizzy->scenePoint) {
    // An agent is moved by Warp, which takes its place on the navigation mesh along; setting the
    // node alone is for figures without one.
    if (const Ref<NavigationAgent> agent = figure->Get<NavigationAgent>()) {
      agent->Warp(dizzy->ScenePosition());
    } else {
      figure->GetNode()->SetPosition(dizzy->ScenePosition());
    }
  }
  // Also after being put there, because this turns the figure to the camera.
  GoHome(figure, false);
}

void DizzyWindowsSceneController::HandleHouseOccupantTapped(Ref<DizzyWindowsObject> object) {
  const Ref<Tokkel> figure = object ? object->Get<Tokkel>() : nullptr;
  // Only figures jump out at a tap; a hidden thing has to be dragged.
  if (!figure) return;
  object->Unplace();
  const Ref<DragSettings> drag = figure->GetDragSettings();
  const Vec3 at = figure->Position();
  // Straight out along negative z, at the height of a drag. From (1, 2, 5), with a drag height of
  // 0.5 and a distance of 1.5, it lands at (1, 0.5, 3.5).
  const Vec3 target = Vec3{at.x, drag ? drag->minDragHeight : at.y, at.z} + Vec3{0, 0, -JumpOutDistance};
  const Quat rotation = drag ? drag->DragRotation() : figure->GetNode()->Rotation();
  figure->JumpTo(target, rotation, {this, [this, figure] {
                                      if (figure) GoHome(figure, false);
                                    }});
}

// ---- Loose findable things

void DizzyWindowsSceneController::HandleBrickTap(Ref<ITappable> tapped, PointerEvent) {
  const Ref<HoldableBrick> brick = tapped.As<HoldableBrick>();
  // Only a loose toy lying low is fetched, not one that is held or built onto something.
  if (!brick || brick->GetBrickConnectivity()->HasConnections() || brick->Position().y > LyingHeight) return;
  const auto fetcher = [this](Ref<Tokkel> figure) {
    return IsFree(figure) && !IsOnItsWayIn(figure) && !figure->IsDragging() &&
           !figure->GetBrickConnectivity()->HasConnections() && figure->HeldBricks().empty();
  };
  const Ref<Tokkel> figure =
      DistanceUtils::GetNearestObject(brick->Position(), GetTokkels(DizzyWindowsId::None, fetcher));
  if (!figure) return;
  figure->GoToDestination(brick->Position(),
                          {this,
                           [figure, brick] {
                             // Asked again after the walk, during which the hands may have been
                             // filled.
                             if (!figure || !brick || !figure->HeldBricks().empty()) return;
                             // The body goes before the toy is connected, or physics would work
                             // against the hands.
                             RemoveBody(brick);
                             const Ref<BrickConnectivity> hands = figure->VirtualBrick_BothHands();
                             brick->GetBrickConnectivity()->Connect(hands->pegs.at(0), brick->holdableHole, true);
                           }},
                          Tokkel::DefaultMinRunningDistance, FetchStoppingDistance);
}

void DizzyWindowsSceneController::HandleBrickDragBegin(Ref<IDraggable> dragged, PointerEvent) {
  const Ref<BaseDraggableBrick> brick = dragged.As<BaseDraggableBrick>();
  if (!brick) return;
  RemoveBody(brick);
  const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
  BrickList visited;
  const Ref<BrickConnectivity> root = connectivity->TryFindRootBrick(visited);
  if (root && root != connectivity) {
    // What the brick was resting on or built into may be asleep and would not notice that a part
    // was taken away.
    if (const auto body = RigidBody::On(root->GetNode())) body->WakeUp();
  }
  BrickList attached;
  connectivity->PopulateAllAttachedBricksList(attached);
  for (Ref<BrickConnectivity> other : attached) {
    // All that hangs on the dragged brick follows it, so none of it may keep a body that pulls
    // another way.
    if (other && other != connectivity) RemoveBody(other);
  }
}

void DizzyWindowsSceneController::HandleBrickDragEnd(Ref<IDraggable> dragged, PointerEvent) {
  const Ref<BaseDraggableBrick> brick = dragged.As<BaseDraggableBrick>();
  if (!brick || brick->GetBrickConnectivity()->IsAttached()) return;
  // Let go over a figure's hands, it is still easing into them, under his hand socket already: a body would carry it
  // out of them and through the lawn.
  if (brick->GetNode()->GetInParent<Tokkel>()) return;
  if (!RigidBody::On(brick->GetNode())) brick->GetNode()->Add<RigidBody>();
  WatchLetGoToy(brick);
}

// Once it is down, as a figure. Let go in a window of the house, where no ground is under it, it falls through the view
// for a while: one below the lawn goes home too, and one still falling is looked at again.
void DizzyWindowsSceneController::WatchLetGoToy(Ref<BaseDraggableBrick> brick) {
  Do(LandingSeconds, [this, brick] {
    // Looks again after each LandingSeconds until the toy is picked up, connected, made
    // undraggable, brought home or at rest.
    if (!brick || brick->IsDragging() || !IsActiveScene()) return;
    if (brick->GetBrickConnectivity()->HasConnections() || !brick->IsDraggable()) return;
    if (IsToyAstray(brick)) return BringToyHome(brick);
    if (const auto body = RigidBody::On(brick->GetNode()); body && !body->IsSleeping()) WatchLetGoToy(brick);
  });
}

bool DizzyWindowsSceneController::IsToyAstray(Ref<BaseDraggableBrick> brick) const {
  const Ref<Node> camera = CameraNode();
  if (!brick || !camera || brick->IsDragging() || !brick->IsDraggable()) return false;
  if (brick->GetBrickConnectivity()->HasConnections()) return false;
  // A hidden toy belongs out of sight, so being out of view does not make it stray.
  if (const auto object = ObjectOf(brick); object && object->IsPlaced()) return false;
  // The height is tested apart from the view, as a toy under the lawn may still be in the picture.
  // With a ToyMiddle of 0.2, one at -0.3 is astray at once, while one at -0.1 depends on the
  // camera.
  return brick->Position().y < -ToyMiddle ||
         !Utils::IsVisibleByCamera(brick->Position() + Up * ToyMiddle, camera->Get<Camera>());
}

void DizzyWindowsSceneController::BringToyHome(Ref<BaseDraggableBrick> brick) {
  const auto home = std::ranges::find_if(
      toyHomes, [&](const ToyHome& toy) { return toy.brick && toy.brick->GetNode() == brick->GetNode(); });
  if (home == toyHomes.end()) return;
  // It drops back onto its place on the lawn.
  RemoveBody(brick);
  brick->GetNode()->SetPositionAndRotation(home->position + Up * ToyDropHeight, home->rotation);
  // A fresh body has no speed, so the toy does not go on with the fall it was brought back from.
  brick->GetNode()->Add<RigidBody>();
}

}  // namespace KanvoVesko::AroundTheHouse
