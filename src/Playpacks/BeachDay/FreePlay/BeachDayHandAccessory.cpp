/*
 * Takes a prop from lying loose to being held and used. Two paths lead to UseInPawOf: a finger
 * dropping the prop into a paw, and a tap that sends the nearest free figure to fetch it, through
 * callbacks that check anew whether the prop can still be had. UseInPawOf subscribes to the
 * holder's taps and uses the prop at once. SetHolder ends the old subscription whenever it sets
 * the holder, so the two stay in step. The free functions also serve the chairs, which search for
 * figures and raise laughter through them.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayHandAccessory.h"

#include "activity/sound/SoundPlayer.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "figures/TokkelExtensions.h"
#include "figures/accessories/SurfaceDropItem.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {
namespace {

constexpr int TransparentQueue = 2995;
constexpr float FetchReach = 1;        // how close the fetcher stops
constexpr float MovedTooFar = 0.5f;    // a prop carried further off while the figure walks is left alone
constexpr float HandOverDelay = 0.2f;  // after the turn to the camera
constexpr float LaughInterval = 0.1f;
constexpr float ComeBackHeight = 0.6f;  // the hop onto the line in view
constexpr float OnTheLine = 0.01f;

// One up in the air, lifted by a parasol's gust, is not: a walk would cut its float short and leave it hanging there.
bool IsFree(Ref<Tokkel> figure) {
  return !figure->IsDragging() && !figure->CurrentActivity() && !figure->IsAboveTheGround();
}

}  // namespace

// Distances are compared strictly, so of two equally near figures the first listed wins. Without a
// provider or a figure that passes, the result is null, which callers must check.
Ref<Tokkel> NearestFreeTokkel(Vec3 position, const std::function<bool(Ref<Tokkel>)>& filter) {
  const auto provider = TokkelProvider::Instance();
  if (!provider) return nullptr;
  Ref<Tokkel> nearest;
  float best = 0;
  for (Ref<Tokkel> figure : provider->SelectTokkels()) {
    if (!IsFree(figure) || (filter && !filter(figure))) continue;
    const float distance = Distance(figure->Position(), position);
    if (!nearest || distance < best) {
      nearest = figure;
      best = distance;
    }
  }
  return nearest;
}

// With the item at 0 and the figure 5 units off, the stop is 1 unit from the item; at 0.4 units
// the minimum picks the figure's own place, so it does not back away. A figure exactly on the item
// gets the item's place, as a length of zero cannot be divided by.
Vec3 FetchingPoint(Vec3 item, Ref<Tokkel> figure) {
  const Vec3 towards = figure->Position() - item;
  const float length = glm::length(towards);
  return length > 0 ? item + towards / length * std::min(FetchReach, length) : item;
}

void LaughAround(Ref<Component> host, Vec3 centre, float radius, Ref<Tokkel> except) {
  const auto provider = TokkelProvider::Instance();
  if (!provider || !host) return;
  const auto near = provider->SelectTokkels(
      [&](Ref<Tokkel> figure) { return figure != except && Distance(figure->Position(), centre) <= radius; });
  IEnumerableExtensions::SetInterval(near, LaughInterval, 0, 1).Subscribe(host, [centre](Ref<Tokkel> figure) {
    if (!figure) return;
    if (figure->GetBrickConnectivity()->IsAttached()) {
      figure->Laugh(true);
    } else if (!figure->IsDragging() && !figure->IsAboveTheGround()) {
      figure->TurnTo(centre, {figure, [figure] { figure->Laugh(true); }});
    }
  });
}

// Once down where no finger finds it: at a figure's feet below the bottom edge, as it goes surfing or hunting, where
// the castle's lower view showed the sand, or beyond the end of free play's pan, where the hunt's view showed it. It
// comes up from there and lands on the nearest sand in view.
void HopBackIntoView(Ref<AccessoryItem> item, const NearestSandInView& nearestSandInView) {
  if (!nearestSandInView || item->IsDragging() || item->GetBrickConnectivity()->HasConnections()) return;
  const Vec3 landing = nearestSandInView(item->Position());
  // Where the sand is already in view, the nearest point is the prop's own place, so it is left to
  // rest instead of hopping again after each landing.
  if (Distance(landing, item->Position()) < OnTheLine) return;
  item->GetNode()->SetPosition(landing + Up * ComeBackHeight);
  item->Get<SurfaceDropItem>()->DropToPosition(landing);
}

// ---- The base

void BeachDayHandAccessory::OnCreate() {
  AmbidextrousHandAccessoryItem::OnCreate();
  MainCamera = Camera::Main();
}

void BeachDayHandAccessory::OnStart() {
  AmbidextrousHandAccessoryItem::OnStart();
  if (isTransparent && itemRenderer) itemRenderer->OwnMaterial()->state.queue = TransparentQueue;
  const auto brick = GetBrickConnectivity();
  brick->onConnectedToOther.Add(this, &BeachDayHandAccessory::HandleConnectedToOther);
  brick->onConnectedToOtherAndDragReleased.Add(this, &BeachDayHandAccessory::HandleConnectedToOtherAndReleased);
  brick->onDisconnectedFromOther.Add(this, &BeachDayHandAccessory::HandleDisconnectedFromOther);
  if (const auto drop = Get<SurfaceDropItem>())
    drop->onDroppedOnSurface.Add(this, &BeachDayHandAccessory::HandleDroppedOnSurface);
}

void BeachDayHandAccessory::OnDestroy() {
  if (const auto brick = GetBrickConnectivity()) {
    brick->onConnectedToOther.Remove(this, &BeachDayHandAccessory::HandleConnectedToOther);
    brick->onConnectedToOtherAndDragReleased.Remove(this, &BeachDayHandAccessory::HandleConnectedToOtherAndReleased);
    brick->onDisconnectedFromOther.Remove(this, &BeachDayHandAccessory::HandleDisconnectedFromOther);
  }
  if (const auto drop = Get<SurfaceDropItem>())
    drop->onDroppedOnSurface.Remove(this, &BeachDayHandAccessory::HandleDroppedOnSurface);
  // The tap handler sits on the figure, not on the prop, so it has to be withdrawn here before the
  // prop goes.
  SetHolder(nullptr);
  AmbidextrousHandAccessoryItem::OnDestroy();
}

void BeachDayHandAccessory::FreeAfter(float seconds) {
  StartRoutine(Utils::DoAfter(seconds, {this, [this] { isInUse = false; }}));
}

// Unsubscribes before replacing the holder, since the old one is needed for that. The new holder
// is not listened to yet; UseInPawOf adds that, so calling this again with the same figure ends
// its taps.
void BeachDayHandAccessory::SetHolder(Ref<Tokkel> figure) {
  if (HoldingTokkel && listening) HoldingTokkel->onTap.Remove(this, &BeachDayHandAccessory::HandleTokkelTap);
  listening = false;
  HoldingTokkel = figure;
}

void BeachDayHandAccessory::HandleDragBegin(PointerEvent pointer) {
  AmbidextrousHandAccessoryItem::HandleDragBegin(pointer);
  if (const auto body = Get<RigidBody>()) Destroy(body);
}

void BeachDayHandAccessory::HandleConnectedToOther(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto figure = other ? other->GetInParent<Tokkel>() : nullptr;
  // The prop may still be under the finger here, so the figure is only recorded. An unchanged
  // holder is skipped, or SetHolder would drop a subscription already in place.
  if (figure != HoldingTokkel) SetHolder(figure);
  if (!figure) SoundPlayer::Instance()->PlaySound("sfx_emb_kanvo_piece_connect");
}

void BeachDayHandAccessory::HandleConnectedToOtherAndReleased(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const auto figure = other ? other->GetInParent<Tokkel>() : nullptr;
  if (!figure) {
    SetHolder(nullptr);
    return;
  }
  UseInPawOf(figure);
}

void BeachDayHandAccessory::UseInPawOf(Ref<Tokkel> figure) {
  SetHolder(figure);
  figure->onTap.Add(this, &BeachDayHandAccessory::HandleTokkelTap);
  listening = true;
  HandleConnection();
  PerformHeldTapAction();
}

void BeachDayHandAccessory::HandleDisconnectedFromOther(Ref<BrickConnectivity>, Ref<BrickConnectivity>) {
  // Runs before the holder is cleared, so an override can still see who held the prop; the test
  // for the sound needs it too.
  HandleDisconnection();
  if (!HoldingTokkel) SoundPlayer::Instance()->PlaySound("sfx_emb_kanvo_piece_disconnect");
  SetHolder(nullptr);
}

void BeachDayHandAccessory::HandleDroppedOnSurface() { HopBackIntoView(this, nearestSandInView); }

// A prop without a body that is attached to something other than a figure fits none of these cases
// and ignores the tap.
void BeachDayHandAccessory::HandleTap(PointerEvent) {
  if (Get<RigidBody>()) {
    HandleTapWithPhysics();
  } else if (HoldingTokkel) {
    PerformHeldTapAction();
  } else if (!GetBrickConnectivity()->HasConnections()) {
    Fetch();
  }
}

void BeachDayHandAccessory::Fetch() {
  const Ref<IHoldable> holdable = this;
  const Vec3 tappedAt = Position();
  const auto figure = NearestFreeTokkel(
      tappedAt, [&](Ref<Tokkel> candidate) { return TokkelExtensions::CanHold(candidate, holdable); });
  if (!figure) return;
  figure->GoToDestination(FetchingPoint(tappedAt, figure),
                          {this, [this, figure, tappedAt] { HandleFetcherArrived(figure, tappedAt); }});
}

void BeachDayHandAccessory::HandleFetcherArrived(Ref<Tokkel> figure, Vec3 tappedAt) {
  // The walk took time, so the conditions are checked again: a prop moved by 0.4 units is still
  // picked up, while one moved by 0.6, held by a finger or no longer fit for this figure is left
  // alone.
  if (!figure || Distance(Position(), tappedAt) > MovedTooFar || IsDragging() ||
      !TokkelExtensions::CanHold(figure, Ref<IHoldable>(this))) {
    return;
  }
  figure->TryGrabItem(this, {this, [this, figure] { HandleGrabbed(figure); }}, true);
}

void BeachDayHandAccessory::HandleGrabbed(Ref<Tokkel> figure) {
  if (!figure || !MainCamera) return;
  figure->TurnTo(MainCamera->GetNode()->Position(),
                 {this, [this, figure] {
                    StartRoutine(Utils::DoAfter(HandOverDelay, {this, [this, figure] {
                                                                  if (figure && Contains(figure->HeldBricks(),
                                                                                         GetBrickConnectivity())) {
                                                                    // The prop passes its own brick as the other one:
                                                                    // once held it lies below the figure, so the search
                                                                    // through its parents finds the holder, and the prop
                                                                    // is used as if it had been dropped into the paw.
                                                                    HandleConnectedToOtherAndReleased(
                                                                        GetBrickConnectivity(), GetBrickConnectivity());
                                                                  }
                                                                }}));
                  }});
}

void BeachDayHandAccessory::HandleTokkelTap(Ref<ITappable>, PointerEvent) {
  if (!HoldingTokkel) return;
  std::vector<Ref<BeachDayHandAccessory>> props;
  for (Ref<BrickConnectivity> brick : HoldingTokkel->HeldBricks()) {
    const auto prop = brick->Get<BeachDayHandAccessory>();
    if (!prop) continue;
    // One may be in the paw without having heard whose it is, as when it passed from one paw to the other: it is this
    // figure's, which a bite or a sip needs to know.
    if (!prop->HoldingTokkel) prop->SetHolder(HoldingTokkel);
    props.push_back(prop);
  }
  if (props.empty()) return;
  // One prop in use blocks the tap for the others in the figure's paws. This also matters when two
  // props listen to the same figure and both get the tap: once the first is marked as in use, the
  // second call does nothing.
  for (Ref<BeachDayHandAccessory> prop : props) {
    if (prop->IsInUse()) return;
  }
  IEnumerableExtensions::RandomElement(props)->PerformHeldTapAction();
}

}  // namespace KanvoVesko::BeachDay
