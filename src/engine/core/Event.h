#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Error.h"

namespace Engine {

enum class ListenerToken : std::uint64_t { None };

namespace Internal {

// The part of an Event that does not depend on its arguments.
class ListenerList {
 public:
  void Remove(ListenerToken token);
  // Takes out the newest listener that is this method (or function) of this owner.
  void Remove(const Owner& owner, FunctionKey method);
  void RemoveAllOf(const Owner& owner);
  // Spares the wired ones.
  void RemoveAll();

  bool Contains(const Owner& owner, FunctionKey method) const;
  int ListenerCount() const;
  bool HasListeners() const { return ListenerCount() > 0; }

 protected:
  struct Listener {
    ListenerToken token;
    Owner owner;
    FunctionKey key;
    bool wired;
    std::shared_ptr<const void> callback;
  };
  using Listeners = std::vector<Listener>;

  ListenerToken Append(const Owner& owner, FunctionKey key, bool wired, std::shared_ptr<const void> callback);

  std::shared_ptr<Listeners> listeners;  // copied on write while an Invoke holds it

 private:
  // Also drops the listeners whose owners are gone.
  template <class Predicate>
  void RemoveWhere(Predicate predicate);
};

}  // namespace Internal

// Listeners, called in the order they were added. Invoke works on a snapshot and may be re-entered; a listener added
// twice is called twice; one whose owner is gone is skipped; what one throws is logged and the rest still run.
//
//   input->onTap.Add(this, &Prop::HandleTap);     input->onTap.Remove(this, &Prop::HandleTap);
//   prop->onLanded.Wire(petals, &ParticleSystem::Play);     button->onClick.Wire(panel, &Node::SetActive, true);
template <class... Args>
class Event : public Internal::ListenerList {
 public:
  ListenerToken Add(Callback<Args...> listener) { return Insert(std::move(listener), false); }
  template <class Target, class Function>
  ListenerToken Add(Target owner, Function function) {
    return Add(Callback<Args...>(owner, std::move(function)));
  }

  // A listener that is part of the scene, and so survives RemoveAll.
  template <class Target, class Function>
  ListenerToken Wire(Target owner, Function function) {
    return Insert(Callback<Args...>(owner, std::move(function)), true);
  }
  // The same, calling a method with stored arguments in place of the event's.
  template <class Target, class Method, class First, class... Rest>
  ListenerToken Wire(Ref<Target> target, Method method, First first, Rest... rest) {
    return Wire(target, [=] { ((*target).*method)(first, rest...); });
  }

  void Invoke(Args... args) const {
    const auto snapshot = listeners;  // a listener may change or destroy this event
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      try {
        (*static_cast<const Callback<Args...>*>(listener.callback.get()))(args...);
      } catch (...) {
        LogCurrentException();
      }
    }
  }

 private:
  ListenerToken Insert(Callback<Args...> listener, bool wired) {
    if (!listener) return ListenerToken::None;
    const auto* stored = new Callback<Args...>(std::move(listener));
    return Append(stored->GetOwner(), stored->Key(), wired, std::shared_ptr<const void>(stored));
  }
};

}  // namespace Engine
