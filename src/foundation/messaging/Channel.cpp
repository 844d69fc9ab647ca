/*
 * Keeps listeners by event id and calls them on dispatch, beside a queue of messages that wait
 * until someone takes them out. The two do not feed each other: a queued message reaches no
 * listener by itself. Registrations and calls are also reported to MessagingExplorerHelper.
 */
#include "foundation/messaging/Channel.h"

#include "foundation/messaging/MessagingManager.h"

namespace Wenmoor::Messaging {

SimpleBroadcast QueuedMessage::MessageQueue::DequeueMessage() {
  if (m_Messages.empty()) throw Error("The message queue is empty");
  SimpleBroadcast oldest = std::move(m_Messages.front());
  m_Messages.pop_front();
  return oldest;
}

namespace EventSystem {

EventId::EventId(const std::string& text) : value(MessagingManager::Hash(text)) {}

void EventDispatcher::RegisterEvent(EventId eventId, EventListener listener) {
  m_EventList[eventId.value].push_back(std::move(listener));
  MessagingExplorerHelper::Invoke({});
}

void EventDispatcher::RegisterSingleEvent(EventId eventId, EventListener listener) {
  // The old listeners go first; RegisterEvent then adds the new one and reports the change once.
  m_EventList.erase(eventId.value);
  RegisterEvent(eventId, std::move(listener));
}

void EventDispatcher::UnregisterEvent(EventId eventId, const EventListener& listener) {
  const auto found = m_EventList.find(eventId.value);
  if (found == m_EventList.end()) return;
  RemoveFirst(found->second, listener);
  if (found->second.empty()) m_EventList.erase(found);
  MessagingExplorerHelper::Invoke({});
}

void EventDispatcher::DispatchEvent(EventId eventId, SimpleEvent* eventData) const {
  const auto found = m_EventList.find(eventId.value);
  if (found == m_EventList.end()) return;
  if (eventData) eventData->m_Type = eventId.value;
  // A listener may register or unregister while this runs, even erasing the id's entry, so the
  // loop walks a copy.
  for (const EventListener& listener : Snapshot(found->second)) {
    // An empty listener is not reported either, since an empty one stands for a registration
    // change.
    if (!listener) continue;
    listener(eventData);
    MessagingExplorerHelper::Invoke(listener);
  }
}

}  // namespace EventSystem

void Channel::ClearChannel() {
  ClearAllEvents();
  m_MessageQueue.ClearQueue();
}

}  // namespace Wenmoor::Messaging
