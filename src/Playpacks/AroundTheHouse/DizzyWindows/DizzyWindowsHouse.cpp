/*
 * Keeps figures and things hidden behind the windows of a house, and reports what is opened and
 * tapped there. A hidden object and its hiding place refer to each other. Place and Unplace on the
 * object change both sides, and the place's SetOccupant and RemoveOccupant serve as their second
 * half. The house picks free places, works the door, sweeps over the unfound windows and passes on
 * window openings and occupant taps as its own events. A drag frees a place without the house,
 * since the place itself listens to its occupant.
 */
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsHouse.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "figures/accessories/HoldableBrick.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

using Tokkels::Accessories::HoldableBrick;

// A null touchable gives null, so callers can ask about an empty place without a check of their
// own.
Ref<DizzyWindowsObject> ObjectOf(Ref<ITouchable> touchable) {
  return touchable ? NodeOf(touchable)->Get<DizzyWindowsObject>() : nullptr;
}

Ref<Tokkel> FigureOf(Ref<ITouchable> touchable) { return touchable ? NodeOf(touchable)->Get<Tokkel>() : nullptr; }

}  // namespace

// ---- Hiding places

DizzyWindowsId DizzyWindowsHousePlacementPoint::OccupantId() const {
  const Ref<DizzyWindowsObject> object = ObjectOf(occupant);
  return object ? object->Id() : DizzyWindowsId::None;
}

// Expects an empty place and a draggable that is not null. It overwrites the occupant without
// taking the listeners off the former one, so go through Place, which refuses a taken place.
void DizzyWindowsHousePlacementPoint::SetOccupant(Ref<IDraggable> draggable) {
  occupant = draggable;
  const Ref<Node> node = NodeOf(draggable);
  node->SetPositionAndRotation(Position(), GetNode()->Rotation());
  if (const Ref<Tokkel> figure = FigureOf(draggable)) {
    // The offset is added along the world axes, not turned with the place: a place at (2, 3, 1)
    // puts the figure at (2, 2.4, 1.5).
    node->SetPosition(node->Position() + FigureOffset);
    if (seat && !seat->attachedHole) {
      const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
      body->Disconnect(true);
      body->Connect(seat, body->holes.at(0), true);
    }
  }
  draggable->onDragBegin.Add(this, &DizzyWindowsHousePlacementPoint::HandleOccupantDragBegin);
  if (const Ref<ITappable> tappable = draggable.As<ITappable>()) {
    tappable->onTap.Add(this, &DizzyWindowsHousePlacementPoint::HandleOccupantTap);
  }
}

// Undoes SetOccupant, and does nothing on an empty place. During a drag it runs from inside the
// occupant's own onDragBegin, so it removes a listener of an event that is still being invoked.
// The occupant is cleared last because each step before reads it.
void DizzyWindowsHousePlacementPoint::RemoveOccupant() {
  if (!occupant) return;
  occupant->onDragBegin.Remove(this, &DizzyWindowsHousePlacementPoint::HandleOccupantDragBegin);
  if (const Ref<ITappable> tappable = occupant.As<ITappable>()) {
    tappable->onTap.Remove(this, &DizzyWindowsHousePlacementPoint::HandleOccupantTap);
  }
  if (const Ref<Tokkel> figure = FigureOf(occupant)) {
    const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
    // Only the link to this seat is cut; a figure connected elsewhere keeps its connection.
    if (seat && seat->attachedHole && seat->attachedHole->Brick() == body) body->Disconnect(true);
    // The scene tells who is in the house by the current activity, so from here on the figure no
    // longer counts as inside.
    figure->SetCurrentActivity(nullptr);
    figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, false);
  }
  occupant = nullptr;
}

void DizzyWindowsHousePlacementPoint::PerformOccupantAction() {
  if (const Ref<DizzyWindowsObject> object = ObjectOf(occupant)) object->PerformRevealAction();
}

void DizzyWindowsHousePlacementPoint::HandleOccupantDragBegin(Ref<IDraggable> draggable, PointerEvent) {
  if (const Ref<HoldableBrick> brick = NodeOf(draggable)->Get<HoldableBrick>()) {
    // Hidden things lose their connectors; one taken out of the house gets them back.
    const Ref<BrickConnectivity> connectivity = brick->GetBrickConnectivity();
    // Only a drag does this. An Unplace from elsewhere, such as the next clearing, leaves the
    // connectors off.
    for (Ref<Peg> peg : connectivity->pegs) peg->SetEnabled(true);
    for (Ref<Hole> hole : connectivity->holes) hole->SetEnabled(true);
  }
  // Unplace calls back into RemoveOccupant, which empties this place.
  if (const Ref<DizzyWindowsObject> object = ObjectOf(draggable)) object->Unplace();
}

void DizzyWindowsHousePlacementPoint::HandleOccupantTap(Ref<ITappable> tappable, PointerEvent) {
  if (const Ref<DizzyWindowsObject> object = ObjectOf(tappable)) onOccupantTapped.Invoke(object);
}

// ---- Windows

void DizzyWindowsTappableWindow::SetIsFound(bool value) {
  // UnfoundWindows and SetInteractive read this flag, so a found window is left out of the sweeps
  // and stays untouchable until it is reset.
  isFound = value;
  // Its frame lies in front of its hiding place.
  for (Ref<Collider> collider : GetNode()->GetAll<Collider>()) collider->SetEnabled(!value);
}

void DizzyWindowsTappableWindow::Rattle() {
  // A punch of 0.55 times the full opening: where openRotation is 100 on an axis, the window
  // swings by 55.
  Tweens::PunchRotation(swingingTransform, openRotation * 0.55f, 0.6f, {.vibrato = 8, .elasticity = 0});
}

// ---- The house

void DizzyWindowsHouse::OnCreate() {
  for (Ref<DizzyWindowsHousePlacementPoint> point : placementPoints) {
    point->onOccupantTapped.Add(this, &DizzyWindowsHouse::HandleOccupantTapped);
  }
}

void DizzyWindowsHouse::OnStart() { door->SetTouchable(false); }

void DizzyWindowsHouse::AddTimeoutHandlers() {
  RemoveTimeoutHandlers();  // never twice
  door->onTap.Add(this, &DizzyWindowsHouse::HandleTap);
  for (Ref<DizzyWindowsTappableWindow> window : windows) {
    window->onTap.Add(this, &DizzyWindowsHouse::HandleTap);
    window->onOpen.Add(this, &DizzyWindowsHouse::HandleWindowOpened);
  }
}

void DizzyWindowsHouse::RemoveTimeoutHandlers() {
  // The null checks let this run while the door or some windows are already gone.
  if (door) door->onTap.Remove(this, &DizzyWindowsHouse::HandleTap);
  for (Ref<DizzyWindowsTappableWindow> window : windows) {
    if (!window) continue;
    window->onTap.Remove(this, &DizzyWindowsHouse::HandleTap);
    window->onOpen.Remove(this, &DizzyWindowsHouse::HandleWindowOpened);
  }
}

std::vector<Ref<DizzyWindowsTappableWindow>> DizzyWindowsHouse::UnfoundWindows() const {
  std::vector<Ref<DizzyWindowsTappableWindow>> unfound;
  for (Ref<DizzyWindowsTappableWindow> window : windows) {
    if (window && !window->IsFound()) unfound.push_back(window);
  }
  return unfound;
}

void DizzyWindowsHouse::OpenAllWindows() {
  // The list is fixed at the call, so a window found during the sweep still gets its turn. With
  // ten windows the last one follows the first by nine gaps, 0.675 seconds.
  IEnumerableExtensions::SetInterval(ShuffleCollection(UnfoundWindows()), WindowInterval)
      .Subscribe(this, [](Ref<DizzyWindowsTappableWindow> window) {
        // The window may have been destroyed while it waited for its turn.
        if (window) window->Open();
      });
}

void DizzyWindowsHouse::CloseAllWindows() {
  IEnumerableExtensions::SetInterval(ShuffleCollection(UnfoundWindows()), WindowInterval)
      .Subscribe(this, [](Ref<DizzyWindowsTappableWindow> window) {
        if (window) window->Close();
      });
}

void DizzyWindowsHouse::OpenDoor(Callback<> onOpened) { door->OpenThen(std::move(onOpened)); }

void DizzyWindowsHouse::CloseDoor(Callback<> onClosed) { door->CloseThen(std::move(onClosed)); }

void DizzyWindowsHouse::SetInteractive(bool value) {
  // Reads IsFound at the time of the call. After a game the windows must be set unfound first, or
  // they would stay untouchable.
  for (Ref<DizzyWindowsTappableWindow> window : windows) window->SetTouchable(value && !window->IsFound());
}

void DizzyWindowsHouse::AddOccupant(Ref<IDraggable> draggable) {
  std::vector<Ref<DizzyWindowsHousePlacementPoint>> free;
  for (Ref<DizzyWindowsHousePlacementPoint> point : placementPoints) {
    if (point && !point->IsOccupied()) free.push_back(point);
  }
  const Ref<DizzyWindowsHousePlacementPoint> point = RandomElement(free);
  const Ref<DizzyWindowsObject> object = ObjectOf(draggable);
  // Place refuses an object that is hidden already, so moving one to another place takes a
  // RemoveOccupant first.
  if (point && object) object->Place(point);
}

void DizzyWindowsHouse::RemoveOccupant(Ref<IDraggable> draggable) {
  if (const Ref<DizzyWindowsObject> object = ObjectOf(draggable)) object->Unplace();
}

void DizzyWindowsHouse::SetAllWindowsUnfound() {
  // This also switches the window colliders back on, through SetIsFound.
  for (Ref<DizzyWindowsTappableWindow> window : windows) window->SetIsFound(false);
}

void DizzyWindowsHouse::ShowHint(DizzyWindowsId id) {
  for (Ref<DizzyWindowsTappableWindow> window : windows) {
    const Ref<DizzyWindowsHousePlacementPoint> point = window->PlacementPoint();
    // An empty place reports None as its id too, so without the occupancy test a hint for None
    // could rattle an empty window.
    if (!point || !point->IsOccupied() || point->OccupantId() != id) continue;
    window->Rattle();
    return;
  }
}

void DizzyWindowsHouse::HandleTap(Ref<ITappable>, PointerEvent) {
  if (idleTimer) idleTimer->ResetTimeout();
}

void DizzyWindowsHouse::HandleWindowOpened(Ref<Effects::TappableWindowOrDoor> window) {
  // The event carries the base type, and anything that is not a window of this game is dropped
  // here.
  if (const Ref<DizzyWindowsTappableWindow> ours = window.As<DizzyWindowsTappableWindow>()) onWindowOpened.Invoke(ours);
}

// ---- What hides

void DizzyWindowsObject::OnCreate() { draggable = Get<IDraggable>(); }

void DizzyWindowsObject::Place(Ref<DizzyWindowsHousePlacementPoint> point) {
  if (IsPlaced() || !point || point->IsOccupied()) return;
  placementPoint = point;
  point->SetOccupant(draggable);
}

void DizzyWindowsObject::Unplace() {
  if (!IsPlaced()) return;
  // The own side is cleared before the place is told. Should RemoveOccupant lead back here,
  // IsPlaced is false already and the second call returns at once.
  const Ref<DizzyWindowsHousePlacementPoint> point = placementPoint;
  placementPoint = nullptr;
  point->RemoveOccupant();
}

void DizzyWindowsObject::PerformRevealAction() {
  if (const Ref<Tokkel> figure = Get<Tokkel>()) {
    // Without a main camera a figure does nothing; it never falls through to the wobble.
    if (const Ref<Camera> camera = Camera::Main()) figure->WaveAt(camera->GetNode());
    return;
  }
  // The running wobble is finished first, so that a new one does not start from a tilted pose.
  wobbleSequence.Kill(Finish::Yes);
  wobbleSequence = TweenUtilityExtensions::Wobble(GetNode());
}

// ---- Figures in the house

void DizzyWindowsInHouseActivity::HandleActivityEnter(Ref<Tokkel> figure) {
  // The base class goes first on entering and last on leaving, so the changes made here lie inside
  // its own.
  BaseActivityController::HandleActivityEnter(figure);
  figure->SetTouchable(false);
  if (const Ref<BrickConnectivity> hands = figure->VirtualBrick_BothHands()) hands->GetNode()->SetActive(false);
}

void DizzyWindowsInHouseActivity::HandleActivityExit(Ref<Tokkel> figure) {
  figure->SetTouchable(true);
  if (const Ref<BrickConnectivity> hands = figure->VirtualBrick_BothHands()) hands->GetNode()->SetActive(true);
  BaseActivityController::HandleActivityExit(figure);
}

// ---- The dizzy look

void DizzyWindowsTokkel::OnCreate() {
  const Ref<Tokkel> figure = Get<Tokkel>();
  animator = figure ? figure->AnimationDriver() : Get<Animator>();
}

void DizzyWindowsTokkel::SetDizzy() {
  dizzyHeadRings->Show(0, DizzySeconds, {this, &DizzyWindowsTokkel::EaseOutDizziness});
  // Two fades at once would both write the weight of the same layer.
  layerFade.Stop();
  // The clamp keeps the weight within 0 and 0.5: a t of 0.5 gives 0.25, and a t of 1.2 still gives
  // 0.5.
  const auto easeIn = [this](float t) { animator->SetLayerWeight(DizzyLayer, MostWeight * Clamp01(t)); };
  layerFade = StartRoutine(Utils::DoActionForDuration(FadeSeconds, {this, easeIn}));
}

void DizzyWindowsTokkel::EaseOutDizziness() {
  layerFade.Stop();
  // Counts down from 0.5 whatever the weight is now. That fits because the ease-in of 0.5 seconds
  // is over long before the rings end after 2.
  const auto easeOut = [this](float t) { animator->SetLayerWeight(DizzyLayer, MostWeight - MostWeight * Clamp01(t)); };
  layerFade = StartRoutine(Utils::DoActionForDuration(FadeSeconds, {this, easeOut}));
}

}  // namespace KanvoVesko::AroundTheHouse
