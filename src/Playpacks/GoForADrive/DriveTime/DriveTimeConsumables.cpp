/*
 * Runs a snack's life from peg to paw to last bite. The spawner puts a copy of a template on its
 * peg and offers it to the figures' hands; a tap on it there sends a free figure to grab it. Once
 * a hand holds it, the item also listens to that figure's taps, and either tap leads to Consume.
 * Both tap handlers ask HolderOf, so one tap on the item means either fetching or biting, not
 * both. After the last bite onConsumed reaches the spawner, which fills its peg again.
 */
#include "Playpacks/GoForADrive/DriveTime/DriveTimeConsumables.h"

#include "Playpacks/GoForADrive/DriveTime/DriveTimeSceneController.h"
#include "Playpacks/GoForADrive/DriveTime/DriveTimeTokkel.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::GoForADrive {
namespace {

using Tokkels::Tokkel;

constexpr float GazeSeconds = 2.5f;
// The punch is negative, so the item is squeezed inwards by 16% of its scale rather than swelling.
constexpr float PunchSeconds = 0.4f, PunchShrink = -0.16f;
constexpr Tweens::Punch NomnomPunch{.vibrato = 6, .elasticity = 0.6f};
constexpr const char* NoFigures = "There are no tokkels in the list";

}  // namespace

// Looks at the bricks attached to this one's holes and searches upwards from each for a figure. It
// returns the first one found, or null when the item is loose or sits on a peg outside a figure.
Ref<Tokkel> HolderOf(Ref<BrickConnectivity> brick) {
  for (Ref<BrickConnectivity> below : brick->DirectlyAttachedBricksToHoles()) {
    if (const auto figure = below->GetInParent<Tokkel>()) return figure;
  }
  return nullptr;
}

// ---- Food and drink

void DriveTimeConsumable::OnCreate() {
  touchInput = Get<TouchInput>();
  brickConnectivity = Get<BrickConnectivity>();
  if (touchInput) touchInput->onTap.Add(this, &DriveTimeConsumable::HandleTapped);
  if (brickConnectivity) {
    brickConnectivity->onConnectedToOther.Add(this, &DriveTimeConsumable::HandleConnected);
    brickConnectivity->onDisconnectedFromOther.Add(this, &DriveTimeConsumable::HandleDisconnected);
  }
}

void DriveTimeConsumable::OnDestroy() {
  if (touchInput) touchInput->onTap.Remove(this, &DriveTimeConsumable::HandleTapped);
  if (brickConnectivity) {
    brickConnectivity->onConnectedToOther.Remove(this, &DriveTimeConsumable::HandleConnected);
    brickConnectivity->onDisconnectedFromOther.Remove(this, &DriveTimeConsumable::HandleDisconnected);
  }
  ListenTo(nullptr);
}

// On the spawner's peg a tap is the pickup's; in a paw it is a bite.
void DriveTimeConsumable::HandleTapped() {
  if (const auto holder = HolderOf(brickConnectivity)) Consume(holder->GetNode());
}

// Keeps the tap handler on one figure at a time: the old one is dropped before the new one is
// taken, so passing the item from figure to figure leaves no handler behind. Null just stops the
// listening.
void DriveTimeConsumable::ListenTo(Ref<Tokkel> holder) {
  if (listenedTo) listenedTo->onTap.Remove(this, &DriveTimeConsumable::HandleHolderTapped);
  listenedTo = holder;
  if (listenedTo) listenedTo->onTap.Add(this, &DriveTimeConsumable::HandleHolderTapped);
}

void DriveTimeConsumable::HandleConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const auto figure = other->GetInParent<Tokkel>()) ListenTo(figure);
}

void DriveTimeConsumable::HandleDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // Compared with the current holder, so that letting go of an earlier figure does not cut off one
  // that has taken the item since.
  if (other && other->GetInParent<Tokkel>() == listenedTo) ListenTo(nullptr);
}

void DriveTimeConsumable::HandleHolderTapped(Ref<ITappable> holder, PointerEvent) {
  if (const auto figure = Ref<ITappable>(holder).As<Tokkel>()) Consume(figure->GetNode());
}

// The bite is counted at once, but its outcome waits for FinishBite, biteSeconds later. With bits
// at 2, the first call leaves 1 and the item becomes touchable again; the second leaves 0 and the
// item is destroyed. A null consumer, or one that is no figure, still uses up a bite, only without
// the gaze and the eating or drinking.
void DriveTimeConsumable::Consume(Ref<Node> consumer) {
  --bits;
  if (touchInput) {
    touchInput->CancelTouch(false);
    touchInput->SetTouchable(false);
  }
  if (const auto figure = consumer ? consumer->Get<Tokkel>() : nullptr) {
    if (const auto looking = figure->GetLookingController()) {
      looking->SetTemporaryObjectOfInterest(GetNode(), GazeSeconds);
    }
    Bite(figure);
  }
  StartRoutine(Utils::DoAfter(biteSeconds, {this, &DriveTimeConsumable::FinishBite}));
}

void DriveTimeConsumable::FinishBite() {
  if (bits > 0) {
    if (touchInput) touchInput->SetTouchable(true);
    return;
  }
  // The order matters: the handler leaves the figure first, and listeners hear of the end while
  // the node still exists, as the spawner looks up the consumable on it to unsubscribe.
  ListenTo(nullptr);
  onConsumed.Invoke(GetNode());
  Destroy(GetNode());
}

void DriveTimeFood::Bite(Ref<Tokkel> figure) {
  figure->PerformAction(std::make_shared<EatingAction>(brickConnectivity, true));
  StartRoutine(EatingRoutine(figure));
}

// Puffs come at 0, 0.4 and 0.8 seconds, and the last wait ends at 1.2, the length of the bite. The
// count is kept between bites, so on a later one the loop is already past its limit and does
// nothing.
Routine DriveTimeFood::EatingRoutine(Ref<Tokkel> figure) {
  while (nomnomCount < nomnomAmount) {
    Tweens::PunchScale(GetNode(), GetNode()->LocalScale() * PunchShrink, PunchSeconds, NomnomPunch);
    if (figure) figure->EmitBreadcrumbs(crumbsPerPuff, particleColor);
    co_await WaitForSeconds(puffSeconds);
    ++nomnomCount;
  }
}

void DriveTimeDrink::Bite(Ref<Tokkel> figure) {
  figure->PerformAction(std::make_shared<DrinkingAction>(brickConnectivity, true));
}

// ---- The spawner

void DriveTimeConsumableSpawner::SpawnNewConsumable() {
  // An occupied peg makes this do nothing, so repeated calls do not pile up items.
  if (!brickConnectivity || brickConnectivity->HasPegConnections() || consumables.empty() || !peg) return;
  const Ref<Component> copy = IEnumerableExtensions::RandomElement(consumables).Instantiate(peg->GetNode());
  const Ref<Node> item = copy->GetNode();
  item->SetLocalPosition(Zero);
  item->SetLocalRotation(Identity);
  const auto brick = item->Get<BrickConnectivity>();
  const auto consumable = item->Get<IConsumable>();
  if (!brick || !consumable) return;
  // The spawner's own peg is offered to the hole as the hands' pegs are in MakeHoldable; TakeBack
  // later connects to the same pair.
  consumable->SnapHole()->AddPotentialLogicalPeg(peg);
  brick->Connect(peg, consumable->SnapHole(), true);
  // On its shelf it stands in nobody's way.
  for (Ref<NavigationObstacle> obstacle : item->GetAllInChildren<NavigationObstacle>()) obstacle->SetEnabled(false);
  MakeHoldable(item);
  current = consumable;
  if (respawn) consumable->OnConsumed().Add(this, &DriveTimeConsumableSpawner::HandleConsumed);
  // Comes last, when the item is already seated, offered to the hands and, with respawn on, being
  // listened to.
  OnSpawned.Invoke(consumable);
}

// Acts on the most recently spawned item, and does nothing if that is still on its peg. The touch
// is cancelled and the brick detached before the jump, so that neither a finger nor a hand holds
// on to it on the way.
void DriveTimeConsumableSpawner::TakeBack() {
  if (!current || !peg) return;
  const auto brick = current->transform()->Get<BrickConnectivity>();
  if (!brick || peg->AttachedBrick() == brick) return;
  if (const auto touch = brick->Get<TouchInput>()) touch->CancelTouch(false);
  brick->Disconnect(true);
  const Ref<Hole> hole = current->SnapHole();
  const Vec3 seat = brick->EvaluateAttachedPositionAndRotation(peg, hole).position;
  // The hop takes 0.45 seconds, during which the item may vanish or the peg may be taken, so both
  // are checked again before connecting.
  Tweens::Jump(brick->GetNode(), seat, takeBackHeight, 1, takeBackSeconds).OnComplete({this, [this, brick, hole] {
                                                                                         if (!brick ||
                                                                                             peg->attachedHole)
                                                                                           return;
                                                                                         brick->Connect(peg, hole,
                                                                                                        true);
                                                                                       }});
}

// Adds the pegs of the fitting hands to those the item's hole may go onto. For two figures and an
// item for LeftOrRight, that means the pegs of four hand bricks. An empty figure list only logs a
// warning: the item stays on its peg with no hand to go to.
void DriveTimeConsumableSpawner::MakeHoldable(Ref<Node> item) {
  if (tokkels.empty()) Log::Warning(NoFigures);
  const auto brick = item->Get<BrickConnectivity>();
  const auto holdable = item->Get<IHoldable>();
  const auto consumable = item->Get<IConsumable>();
  if (!brick || !holdable || !consumable) return;
  const Ref<Hole> hole = consumable->SnapHole();
  const auto offer = [&](Ref<BrickConnectivity> hand) {
    if (!hand) return;
    for (Ref<Peg> handPeg : hand->pegs) hole->AddPotentialLogicalPeg(handPeg);
  };
  for (Ref<Tokkel> figure : tokkels) {
    if (!figure) continue;
    switch (holdable->GetHandAlignment()) {
      case HandAlignment::LeftOrRight:
        offer(figure->VirtualBrick_LeftHand());
        offer(figure->VirtualBrick_RightHand());
        break;
      case HandAlignment::Left: offer(figure->VirtualBrick_LeftHand()); break;
      case HandAlignment::Right: offer(figure->VirtualBrick_RightHand()); break;
      case HandAlignment::Both: offer(figure->VirtualBrick_BothHands()); break;
    }
  }
}

// Called from FinishBite, before the item is destroyed. An item eaten from a paw has already left
// the peg, so SpawnNewConsumable finds room for the next one.
void DriveTimeConsumableSpawner::HandleConsumed(Ref<Node> item) {
  if (const auto consumable = item ? item->Get<IConsumable>() : nullptr) {
    consumable->OnConsumed().Remove(this, &DriveTimeConsumableSpawner::HandleConsumed);
  }
  SpawnNewConsumable();
}

// ---- Fetching

void DriveTimeTapPlayPickup::OnCreate() {
  touchInput = Get<TouchInput>();
  brickConnectivity = Get<BrickConnectivity>();
  if (touchInput) touchInput->onTap.Add(this, &DriveTimeTapPlayPickup::HandleTapped);
}

void DriveTimeTapPlayPickup::OnDestroy() {
  if (touchInput) touchInput->onTap.Remove(this, &DriveTimeTapPlayPickup::HandleTapped);
}

bool DriveTimeTapPlayPickup::IsHeld() const { return static_cast<bool>(HolderOf(brickConnectivity)); }

// Picks at random among the figures that are not being dragged, in the air or attached to
// something, and sends it to the point below or above the item at its own drag height. With nobody
// free, the tap has no effect.
void DriveTimeTapPlayPickup::MakeTokkelPickup() {
  if (tokkels.empty()) Log::Warning(NoFigures);
  // One in its seat stays there: the snacks of a stop coming up are in view while the family drives on.
  std::vector<Ref<Tokkel>> free;
  for (Ref<Tokkel> figure : tokkels) {
    const auto family = figure.As<Tokkels::KanvoZorbinTokkel>();
    if (figure && !figure->IsDragging() && !(family && family->IsInAir()) &&
        !figure->GetBrickConnectivity()->IsAttached()) {
      free.push_back(figure);
    }
  }
  if (free.empty()) return;
  const Ref<Tokkel> figure = IEnumerableExtensions::RandomElement(free);
  const Vec3 goal = WithY(Position(), figure->GetDragSettings()->minDragHeight);
  // Not to the ground under one tossed up out over the edge of the view, nor to one at an edge of the view that the
  // camera is still gliding past: the fetcher would stand there out of sight.
  if (const auto scene = DriveTimeSceneController::Instance()) {
    if (!scene->IsInView(goal)) return;
  } else if (const Ref<Camera> camera = Camera::MainEvenIfOff(); camera && !Utils::IsVisibleByCamera(goal, camera)) {
    return;
  }
  figure->GoToDestination(goal, {this, [this, figure] { HandleArrived(figure); }});
}

void DriveTimeTapPlayPickup::HandleArrived(Ref<Tokkel> figure) {
  // The walk takes time, so everything is checked again on arrival: the item may have been picked
  // up by a finger or moved elsewhere meanwhile.
  if (!figure || brickConnectivity->IsBeingDragged()) return;
  const float height = figure->GetDragSettings()->minDragHeight;
  // Both points are put at the same height, so only the distance across the ground counts.
  const Vec3 apart = WithY(Position(), height) - WithY(figure->Position(), height);
  // The distance is squared, so 0.6 reaches about 0.77 units: from 0.7 away 0.49 passes, from 0.8
  // away 0.64 does not.
  if (SqrMagnitude(apart) >= pickupDistance) return;
  const auto holdable = Get<IHoldable>();
  if (!holdable || !TokkelExtensions::CanHold(figure, holdable)) return;
  // Once the grab is done, the figure turns to face the camera.
  figure->TryGrabItem(holdable, {figure, [figure] {
                                   if (const auto camera = Camera::MainEvenIfOff())
                                     figure->TurnTo(camera->GetNode()->Position());
                                 }});
}

}  // namespace KanvoVesko::GoForADrive
