/*
 * Finds the node under each finger and calls the receivers on it or its ancestors. Each step Input
 * passes every finger to DispatchFinger, which refreshes that finger's record through HitTest and
 * then runs Press, Move or Release by phase. Press picks the targets, and the later phases send to
 * the targets stored in the record, wherever the finger is by then. HitTest asks the main camera
 * and the registered raycasters, and the highest rank with a hit wins.
 */
#include "engine/input/EventSystem.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/internal/Dispatch.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

int dragThreshold = 10;
// Ascending by Id, each at most once; HitTest relies on this order for ties.
std::vector<Ref<IRaycaster>> raycasters;
// By finger id, from the press until the step of the lift.
std::map<int, PointerEvent> pointers;

template <class Receiver>
bool IsListening(Ref<Receiver> receiver) {
  const auto component = receiver.template As<Component>();
  return component && component->IsActiveAndEnabled();
}

template <class... Receivers>
bool HasAny(Ref<Node> node) {
  return (std::ranges::any_of(node->GetAll<Receivers>(), IsListening<Receivers>) || ...);
}

// Climbs from the node itself towards the root; null when no node on the way has an enabled
// receiver of these kinds.
template <class... Receivers>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && !HasAny<Receivers...>(node)) node = node->Parent();
  return node;
}

template <class Receiver, class Argument>
void Send(Ref<Node> target, void (Receiver::*method)(Argument), Argument argument) {
  if (!target) return;
  for (Ref<Receiver> receiver : target->GetAll<Receiver>()) {
    // Checked right before each call, so a receiver that an earlier one has just disabled is
    // passed over. Each call has its own Guarded.
    if (IsListening(receiver)) Guarded([&] { ((*receiver).*method)(argument); });
  }
}

// Runs for stationary fingers too, so the hit stays current when things move under a resting
// finger.
void Track(PointerEvent pointer, const FingerState& finger) {
  pointer->position = finger.position;
  pointer->delta = finger.delta;
  pointer->hit = EventSystem::HitTest(finger.position);
  pointer->enterTarget = pointer->hit.node;
}

// The targets are set before anyone hears, so that a receiver can hand the finger on at once.
void Press(PointerEvent pointer) {
  pointer->pressPosition = pointer->position;
  pointer->pressCamera = pointer->hit.camera;
  pointer->pressTarget = NearestWith<IPressReceiver, IClickReceiver>(pointer->hit.node);
  pointer->dragTarget = NearestWith<IDragReceiver>(pointer->hit.node);
  Send(pointer->pressTarget, &IPressReceiver::OnPointerDown, pointer);
  Send(pointer->dragTarget, &IDragReceiver::OnPotentialDrag, pointer);
}

void BeginDrag(PointerEvent pointer) {
  pointer->dragging = true;
  if (pointer->pressTarget != pointer->dragTarget) {
    // The press target is cleared before the up is sent, so Release finds none and sends neither a
    // second up nor a click. When one node is both targets it keeps the press, and its up comes at
    // the release.
    Send(std::exchange(pointer->pressTarget, nullptr), &IPressReceiver::OnPointerUp, pointer);
  }
  Send(pointer->dragTarget, &IDragReceiver::OnBeginDrag, pointer);
}

void Move(PointerEvent pointer) {
  if (!pointer->dragTarget) return;
  // The comparison is strict: with a threshold of 10, a move by (6, 8) is exactly 10 pixels and
  // does not drag yet, while (6, 9) does. Once begun, the drag goes on even if the finger returns
  // to its starting point.
  const bool pastThreshold = Distance(pointer->position, pointer->pressPosition) > static_cast<float>(dragThreshold);
  if (!pointer->dragging && pastThreshold) BeginDrag(pointer);
  if (pointer->dragging) Send(pointer->dragTarget, &IDragReceiver::OnDrag, pointer);
}

void Release(PointerEvent pointer, bool mayClick) {
  // Looked up before any receiver runs, since the up may change the record or the tree.
  const Ref<Node> releasedOver = NearestWith<IPressReceiver, IClickReceiver>(pointer->hit.node);
  Send(pointer->pressTarget, &IPressReceiver::OnPointerUp, pointer);
  if (pointer->dragging) {
    Send(pointer->dragTarget, &IDragReceiver::OnEndDrag, pointer);
  } else if (mayClick && releasedOver == pointer->pressTarget) {
    Send(pointer->pressTarget, &IClickReceiver::OnPointerClick, pointer);
  }
  pointer->dragging = false;
  // Handles kept by receivers outlive the release, so the record lets go of its targets.
  pointer->Retarget(nullptr);
}

}  // namespace

void Internal::DispatchFinger(const FingerState& finger) {
  if (finger.phase == FingerPhase::Began) pointers[finger.id] = PointerEvent::Create({.id = finger.id});
  // Input starts each finger with Began, so the record exists. The local handle keeps it alive
  // when a lift erases the map entry below, before any receiver is called.
  const PointerEvent pointer = pointers.at(finger.id);
  if (finger.IsLifted()) pointers.erase(finger.id);

  Track(pointer, finger);
  if (finger.phase == FingerPhase::Began) Press(pointer);
  if (finger.phase == FingerPhase::Moved) Move(pointer);
  if (finger.IsLifted()) Release(pointer, finger.phase == FingerPhase::Ended);
}

void Internal::DispatchWheel(Vec2 position, Vec2 notches) {
  Send(NearestWith<IWheelReceiver>(EventSystem::HitTest(position).node), &IWheelReceiver::OnWheel, notches);
}

int EventSystem::DragThreshold() { return dragThreshold; }
void EventSystem::SetDragThreshold(int pixels) { dragThreshold = pixels; }

void EventSystem::AddRaycaster(Ref<IRaycaster> raycaster) {
  // Dead references go first, as their Id must not take part in the search. Because the place
  // depends on Id, removing and adding a raycaster again does not change who wins a tie.
  std::erase_if(raycasters, [&](Ref<IRaycaster> other) { return !other || other == raycaster; });
  raycasters.insert(std::ranges::upper_bound(raycasters, raycaster.Id(), {}, &Ref<IRaycaster>::Id), raycaster);
}

void EventSystem::RemoveRaycaster(Ref<IRaycaster> raycaster) { RemoveFirst(raycasters, raycaster); }

PointerHit EventSystem::HitTest(Vec2 screenPosition) {
  std::optional<PointerHit> best;
  IRaycaster::Rank bestRank;
  if (const Ref<Camera> main = Camera::Main(); main && !main->Get<PhysicsRaycaster>()) {
    best = PhysicsRaycaster::RaycastFrom(main, screenPosition);
    bestRank = PhysicsRaycaster::RankOf(main);
  }
  // A snapshot, as a raycaster may add or remove others while it is asked.
  for (Ref<IRaycaster> raycaster : Snapshot(raycasters)) {
    Guarded([&] {
      // Only a lower rank is skipped, so on equal ranks a later hit replaces an earlier one, the
      // main camera's included. A return here ends this raycaster's turn, not the loop.
      if (!raycaster || (best && raycaster->RaycastRank() < bestRank)) return;
      if (const auto hit = raycaster->Raycast(screenPosition)) {
        best = hit;
        bestRank = raycaster->RaycastRank();
      }
    });
  }
  return best.value_or(PointerHit{});
}

bool EventSystem::IsReceiver(Ref<Node> node) { return HasAny<IPressReceiver, IClickReceiver, IDragReceiver>(node); }

Ref<Node> EventSystem::ReceiverAbove(Ref<Node> hit) {
  return NearestWith<IPressReceiver, IClickReceiver, IDragReceiver>(hit);
}

std::optional<PointerHit> PhysicsRaycaster::RaycastFrom(Ref<Camera> camera, Vec2 screenPosition, LayerMask mask) {
  if (!camera || !camera->IsActiveAndEnabled()) return std::nullopt;
  // A collider must be in both masks and no farther than the far plane.
  const auto hit = Physics::Raycast(camera->ScreenRay(screenPosition), camera->farPlane, mask & camera->layers);
  if (!hit) return std::nullopt;
  return PointerHit{hit->node, camera, hit->point, hit->normal};
}

IRaycaster::Rank PhysicsRaycaster::RankOf(Ref<Camera> camera) {
  return {Rank::Tier::World, camera ? camera->depth : 0};
}

IRaycaster::Rank PhysicsRaycaster::RaycastRank() const { return RankOf(Get<Camera>()); }

std::optional<PointerHit> PhysicsRaycaster::Raycast(Vec2 screenPosition) {
  return RaycastFrom(Get<Camera>(), screenPosition, eventMask);
}

}  // namespace Engine
