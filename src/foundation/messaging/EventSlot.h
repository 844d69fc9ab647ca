#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Events {

// The listening side of a slot. One with arguments takes plain listeners too, so for a method or a lambda without
// parameters say which is meant: `slot.AddListener(Callback<int>{this, &Counter::HandleCount})`.
template <class... Args>
class IEventRegister;

template <>
class IEventRegister<> {
 public:
  virtual ~IEventRegister() = default;
  virtual void AddListener(Callback<> listener) = 0;
  virtual void RemoveListener(const Callback<>& listener) = 0;
};

template <class... Args>
class IEventRegister : public virtual IEventRegister<> {
 public:
  using IEventRegister<>::AddListener, IEventRegister<>::RemoveListener;
  virtual void AddListener(Callback<Args...> listener) = 0;
  virtual void RemoveListener(const Callback<Args...>& listener) = 0;
};

// The raising side of a slot.
template <class... Args>
class IEventTrigger {
 public:
  virtual ~IEventTrigger() = default;
  virtual void Trigger(Args... args) = 0;
};

// A list of listeners. Unlike an Event it is walked live: a listener added during a trigger is called in it, one that
// removes itself makes it skip the next, and what one throws goes to the caller.
template <class... Args>
class EventSlot;

template <>
class EventSlot<> : public virtual IEventRegister<>, public IEventTrigger<> {
 public:
  void AddListener(Callback<> listener) final { m_actions.push_back(std::move(listener)); }
  void RemoveListener(const Callback<>& listener) final { RemoveFirst(m_actions, listener); }
  void Trigger() final {
    for (std::size_t i = 0; i < m_actions.size(); ++i) m_actions[i]();
  }

 private:
  std::vector<Callback<>> m_actions;
};

template <class... Args>
class EventSlot : public EventSlot<>, public IEventRegister<Args...>, public IEventTrigger<Args...> {
 public:
  using EventSlot<>::AddListener, EventSlot<>::RemoveListener, EventSlot<>::Trigger;
  void AddListener(Callback<Args...> listener) final { m_actions.push_back(std::move(listener)); }
  void RemoveListener(const Callback<Args...>& listener) final { RemoveFirst(m_actions, listener); }
  // The plain listeners come first.
  void Trigger(Args... args) final {
    Trigger();
    for (std::size_t i = 0; i < m_actions.size(); ++i) m_actions[i](args...);
  }

 private:
  std::vector<Callback<Args...>> m_actions;
};

}  // namespace Wenmoor::Events
