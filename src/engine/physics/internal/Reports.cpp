/*
 * Compares the pairs that touch or overlap now with those remembered from the last report, and
 * calls listeners on enter, stay and exit. Contacts arrive ready-made, while trigger overlaps are
 * searched for here: NoteChanged queues a collider, and FindOverlaps tests the queued ones again
 * and carries the other pairs over. Listeners may switch off or destroy colliders in the middle of
 * a report, so the loops that call them do not walk the remembered pairs themselves, and pairs are
 * checked again on the way.
 */
#include "engine/physics/internal/Reports.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/physics/internal/Simulation.h"

namespace Engine::Internal {
namespace {

const Listeners& ListenersOf(const ColliderState& state) {
  Listeners& cache = state.listeners;
  // Stale once any component has been added since, or once the collider belongs to another body.
  if (cache.found && cache.componentsAdded == Node::ComponentsAdded() && cache.body == state.body) return cache;
  const Ref<Node> node = state.collider.GetNode();
  const Ref<Node> owner = state.body ? state.body->component.GetNode() : node;
  cache.collisions = node->GetAll<ICollisionListener>();
  cache.triggers = node->GetAll<ITriggerListener>();
  // With the body on the collider's own node, a second helping would call the same listeners
  // twice.
  if (owner != node) {
    std::ranges::copy(owner->GetAll<ICollisionListener>(), std::back_inserter(cache.collisions));
    std::ranges::copy(owner->GetAll<ITriggerListener>(), std::back_inserter(cache.triggers));
  }
  cache.componentsAdded = Node::ComponentsAdded();
  cache.body = state.body;
  cache.found = true;
  return cache;
}

template <class Listener>
const std::vector<Ref<Listener>>& ListenersOf(const ColliderState& state) {
  if constexpr (std::is_same_v<Listener, ICollisionListener>) {
    return ListenersOf(state).collisions;
  } else {
    return ListenersOf(state).triggers;
  }
}

// A destroyed listener tests as none at once, though it stays in the cache until the next look-up.
template <class Listener>
bool IsHeard(const ColliderState& state) {
  return std::ranges::any_of(ListenersOf<Listener>(state),
                             [](const Ref<Listener>& listener) { return bool(listener); });
}

template <class Listener, class Method, class Argument>
void Tell(Ref<Collider> collider, Method method, const Argument& argument) {
  if (!collider) return;
  // A copy: a listener may add components, which refreshes the cache.
  for (Ref<Listener> listener : std::vector(ListenersOf<Listener>(collider->State()))) {
    // Tested one by one, since an earlier listener may have destroyed this one or switched its
    // node off.
    if (listener && NodeOf(listener)->IsActive()) Guarded([&] { ((*listener).*method)(argument); });
  }
}

bool IsOn(Ref<Collider> collider) { return collider && collider->IsActiveAndEnabled(); }

// The trigger hears first. A listener may switch off or destroy either side, which silences the rest.
void TellOfOverlap(ColliderPair pair, void (ITriggerListener::*method)(Ref<Collider>)) {
  if (pair.first && !pair.first->isTrigger) std::swap(pair.first, pair.second);
  if (!IsOn(pair.first) || !IsOn(pair.second)) return;
  Tell<ITriggerListener>(pair.first, method, pair.second);
  if (pair.first) Tell<ITriggerListener>(pair.second, method, pair.first);
}

// Has no IsOn test, unlike TellOfOverlap: these pairs parted because a side was switched off, and
// the test would swallow the exit.
void TellOfParting(const ColliderPair& pair) {
  Tell<ITriggerListener>(pair.first, &ITriggerListener::OnTriggerExit, pair.second);
  Tell<ITriggerListener>(pair.second, &ITriggerListener::OnTriggerExit, pair.first);
}

void TellOfContact(const Collision& collision, void (ICollisionListener::*method)(const Collision&)) {
  const auto [own, other, point, normal, velocity] = collision;
  if (!IsOn(own) || !IsOn(other)) return;
  Tell<ICollisionListener>(own, method, collision);
  // The other side gets the mirror image: a normal of (0, 1, 0) becomes (0, -1, 0).
  if (own) Tell<ICollisionListener>(other, method, Collision{other, own, point, -normal, -velocity});
}

bool HearsTriggers(const ColliderState& state) { return IsHeard<ITriggerListener>(state); }

bool Overlapping(const ColliderState& a, const ColliderState& b) {
  const auto overlap = Intersect(*a.spec.shape, a.pose, *b.spec.shape, b.pose);
  // Shapes that only touch have a depth of about 0, which does not count.
  return overlap && overlap->depth > TouchTolerance;
}

bool Involves(const ColliderPair& pair, const ColliderState& state) {
  return pair.first == &state.collider || pair.second == &state.collider;
}

bool Rests(const ColliderState& state) { return !state.Falls() || !state.body->stepped; }
// Tells a contact that is absent because nothing was stepped from one that has ended. One side
// must still fall; the other may be a standing collider, which rests by not falling.
bool RestsAsleep(const ColliderPair& pair) {
  const ColliderState &a = pair.first->State(), &b = pair.second->State();
  return (a.Falls() || b.Falls()) && Rests(a) && Rests(b);
}

}  // namespace

Reports& Reports::Get() {
  // Never deleted, so colliders destroyed while the program ends can still reach it.
  static auto* reports = new Reports;
  return *reports;
}

void Reports::NoteChanged(ColliderState& state) {
  // The flag keeps a collider from being queued twice before FindOverlaps clears it.
  if (!std::exchange(state.awaitsTriggerTest, true)) changed.push_back(&state.collider);
}

void Reports::NoteDisabled(ColliderState& state) {
  // Contacts go without an exit. Overlaps owe one if either side asks for it, and wait in
  // `severed`.
  std::erase_if(contacts, [&](const auto& contact) { return Involves(contact.first, state); });
  std::erase_if(overlaps, [&](const ColliderPair& pair) {
    if (!Involves(pair, state)) return false;
    if (pair.first->exitsOnDeactivation || pair.second->exitsOnDeactivation) severed.push_back(pair);
    return true;
  });
}

// After its batch a destroyed collider cannot be followed, so its exits cannot wait for the next physics step.
void Reports::NoteDestroyed(const ColliderState& state) {
  // Taken out of `severed` before anyone is told, because a listener that disables another
  // collider can add to that list.
  std::vector<ColliderPair> owed;
  std::erase_if(severed, [&](const ColliderPair& pair) {
    if (!Involves(pair, state)) return false;
    owed.push_back(pair);
    return true;
  });
  for (const ColliderPair& pair : owed) TellOfParting(pair);
}

bool Reports::HearsContacts(const ColliderState& state) { return IsHeard<ICollisionListener>(state); }

void Reports::ReportContacts(const Contacts& touching) {
  // Most contacts in a heap rest asleep, and are not copied. Both are in the same order, so they are walked side by
  // side.
  std::vector<std::pair<ColliderPair, Collision>> ended;
  auto now = touching.begin();
  for (const auto& [pair, collision] : contacts) {
    while (now != touching.end() && now->first < pair) ++now;
    const bool goesOn = now != touching.end() && now->first == pair;
    if (!goesOn && !RestsAsleep(pair)) ended.emplace_back(pair, collision);
  }
  for (const auto& [pair, collision] : ended) {
    // Already gone if a listener called earlier in this loop caused NoteDisabled to drop it; then
    // no exit is sent.
    if (!contacts.erase(pair)) continue;
    TellOfContact(collision, &ICollisionListener::OnCollisionExit);
  }
  for (const auto& [pair, collision] : touching) {
    if (!IsOn(pair.first) || !IsOn(pair.second)) continue;
    // Also refreshes a known pair, so that a later exit carries the latest collision.
    const bool began = contacts.insert_or_assign(pair, collision).second;
    TellOfContact(collision, began ? &ICollisionListener::OnCollisionEnter : &ICollisionListener::OnCollisionStay);
  }
}

std::set<ColliderPair> Reports::FindOverlaps() {
  const Space& space = Space::Get();
  std::set<ColliderPair> found = overlaps;
  // Pairs of two unchanged colliders stay without a new test. The others must be found again
  // below, or they count as ended.
  std::erase_if(found, [](const ColliderPair& pair) {
    return pair.first->State().awaitsTriggerTest || pair.second->State().awaitsTriggerTest;
  });
  for (Ref<Collider> collider : std::exchange(changed, {})) {
    if (!collider) continue;
    ColliderState& state = collider->State();
    if (state.leaf) {
      const Colliders near = space.Within(state.bounds, state.trigger ? Space::Kinds::All : Space::Kinds::Triggers);
      const bool hears = !near.empty() && HearsTriggers(state);
      for (const ColliderState* other : near) {
        // A pair of which both changed is left to the later of the two.
        if (other->awaitsTriggerTest || !space.MayMeet(state, *other) || !(hears || HearsTriggers(*other))) continue;
        // In the same order as the remembered pairs; otherwise the same two colliders could be
        // entered twice.
        if (Overlapping(state, *other)) found.insert(std::minmax<Ref<Collider>>(collider, &other->collider));
      }
    }
    // Cleared only after the search: until then the flag makes the collider pass over itself, and
    // lets the later of two changed ones find the earlier.
    state.awaitsTriggerTest = false;
  }
  return found;
}

void Reports::ReportTriggers() {
  // Owed exits go out before the search, so a collider switched off and on again is heard to leave
  // before it enters.
  for (const ColliderPair& pair : std::exchange(severed, {})) TellOfParting(pair);
  Space::Get().Sync();
  const std::set<ColliderPair> current = FindOverlaps();
  for (const ColliderPair& pair : std::set(overlaps)) {
    if (!current.contains(pair) && overlaps.erase(pair)) TellOfOverlap(pair, &ITriggerListener::OnTriggerExit);
  }
  for (const ColliderPair& pair : current) {
    // Without this, a pair that a listener has just switched off would be remembered again after
    // NoteDisabled dropped it.
    if (!IsOn(pair.first) || !IsOn(pair.second)) continue;
    const bool began = overlaps.insert(pair).second;
    TellOfOverlap(pair, began ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerStay);
  }
}

}  // namespace Engine::Internal
