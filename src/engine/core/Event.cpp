/*
 * Keeps an event's listeners in a shared list that is replaced, not edited, while an Invoke holds
 * it, so a running Invoke walks its snapshot undisturbed. Removals end in RemoveWhere, which also
 * sheds listeners whose owners are gone.
 */
#include "engine/core/Event.h"

namespace Engine::Internal {

// Builds a new list, because dropping a listener can free its owner, whose destructor may come back here.
template <class Predicate>
void ListenerList::RemoveWhere(Predicate predicate) {
  const auto leaves = [&](const Listener& listener) { return predicate(listener) || !listener.owner.IsAlive(); };
  if (!listeners || std::ranges::none_of(*listeners, leaves)) return;
  auto remaining = std::make_shared<Listeners>();
  std::ranges::remove_copy_if(*listeners, std::back_inserter(*remaining), leaves);
  // The old list dies with the local on return, when the member already holds the new one.
  listeners.swap(remaining);
}

ListenerToken ListenerList::Append(const Owner& owner, FunctionKey key, bool wired,
                                   std::shared_ptr<const void> callback) {
  // Shared by all lists and raised before use, so the first token is 1 and None, which is 0, is
  // never given out.
  static std::uint64_t lastToken = 0;
  const ListenerToken token{++lastToken};
  // Matches nobody: this only clears out dead listeners, so that they do not pile up.
  RemoveWhere([](const Listener&) { return false; });
  // A count of 0 means no list yet, above 1 that a snapshot is held. Growing a held vector could
  // move it under the loop that walks it.
  if (listeners.use_count() != 1) listeners = std::make_shared<Listeners>(listeners ? *listeners : Listeners{});
  listeners->push_back({token, owner, key, wired, std::move(callback)});
  return token;
}

void ListenerList::Remove(ListenerToken token) {
  RemoveWhere([&](const Listener& listener) { return listener.token == token; });
}

void ListenerList::Remove(const Owner& owner, FunctionKey method) {
  if (!listeners) return;
  // Searched from the back, then removed by token, so that an earlier listener with the same
  // method stays.
  const auto newest = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
    return !listener.wired && listener.owner == owner && listener.key == method;
  });
  if (newest != listeners->rend()) Remove(newest->token);
}

void ListenerList::RemoveAllOf(const Owner& owner) {
  RemoveWhere([&](const Listener& listener) { return listener.owner == owner; });
}

void ListenerList::RemoveAll() {
  RemoveWhere([](const Listener& listener) { return !listener.wired; });
}

bool ListenerList::Contains(const Owner& owner, FunctionKey method) const {
  return listeners && std::ranges::any_of(*listeners, [&](const Listener& listener) {
           return listener.owner == owner && listener.key == method;
         });
}

int ListenerList::ListenerCount() const {
  if (!listeners) return 0;
  // Dead listeners can linger until the next change, so the size of the list would be too high.
  return static_cast<int>(std::ranges::count_if(*listeners, &Owner::IsAlive, &Listener::owner));
}

}  // namespace Engine::Internal
