#pragma once

#include <any>
#include <deque>
#include <map>

#include "foundation/Prelude.h"

namespace Wenmoor::Messaging {

// What travels on the bus. Read the data with std::any_cast, as exactly the type that was stored.
struct SimpleBroadcast {
  int m_Type = 0;
  std::any m_Data;
};

namespace QueuedMessage {

struct SimpleMessage : SimpleBroadcast {};

// First in, first out.
class MessageQueue {
 public:
  void QueueMessage(SimpleBroadcast message) { m_Messages.push_back(std::move(message)); }
  // Throws when it is empty.
  SimpleBroadcast DequeueMessage();
  bool HasItems() const { return !m_Messages.empty(); }
  void ClearQueue() { m_Messages.clear(); }

 private:
  std::deque<SimpleBroadcast> m_Messages;
};

}  // namespace QueuedMessage

namespace EventSystem {

// Dispatching fills in its type.
struct SimpleEvent : SimpleBroadcast {
  SimpleEvent() = default;
  explicit SimpleEvent(std::any data) : SimpleBroadcast{0, std::move(data)} {}
};

// A number, or a text that stands for its MessagingManager::Hash.
struct EventId {
  EventId(int value) : value(value) {}
  EventId(const std::string& text);
  EventId(const char* text) : EventId(std::string(text)) {}

  int value;
};

// The event may be null, and lasts only for the call.
using EventListener = Callback<SimpleEvent*>;

// Listeners by event id. Changes made during a dispatch count from the next one.
class EventDispatcher {
 public:
  using ListenersById = std::map<int, std::vector<EventListener>>;

  void RegisterEvent(EventId eventId, EventListener listener);
  // Makes it the id's only listener.
  void RegisterSingleEvent(EventId eventId, EventListener listener);
  void UnregisterEvent(EventId eventId, const EventListener& listener);
  void DispatchEvent(EventId eventId, SimpleEvent* eventData) const;
  void ClearAllEvents() { m_EventList.clear(); }
  // Only ids that have listeners.
  const ListenersById& EventList() const { return m_EventList; }

 private:
  ListenersById m_EventList;
};

}  // namespace EventSystem

using EventSystem::EventId, EventSystem::EventListener, EventSystem::SimpleEvent;

// Lets a tool watch the bus. It is told of each listener that was called, and with an empty one of each registration.
namespace MessagingExplorerHelper {

using ActionCaller = Callback<const EventListener&>;
inline ActionCaller m_ActionCaller;
inline void Invoke(const EventListener& listener) { m_ActionCaller(listener); }

}  // namespace MessagingExplorerHelper

// A named dispatcher of events with a queue of messages.
class Channel : public EventSystem::EventDispatcher {
 public:
  explicit Channel(std::string name = "unnamed") : m_Name(std::move(name)) {}

  const std::string& Name() const { return m_Name; }
  void QueueMessage(SimpleBroadcast msg) { m_MessageQueue.QueueMessage(std::move(msg)); }
  bool HasQueuedItens() const { return m_MessageQueue.HasItems(); }
  SimpleBroadcast Dequeue() { return m_MessageQueue.DequeueMessage(); }
  // Of both listeners and messages.
  void ClearChannel();

 private:
  std::string m_Name;
  QueuedMessage::MessageQueue m_MessageQueue;
};

}  // namespace Wenmoor::Messaging
