/*
 * Keeps a map of named channels and forwards each queue and event call to the one named. The
 * forwarding calls go through GetChannel, which creates what it cannot find, so even a question
 * such as HasQueueItems can add a channel. Hash stands apart: it turns text into an id and touches
 * no channel.
 */
#include "foundation/messaging/MessagingManager.h"

#include "engine/animation/AnimatorId.h"

namespace Wenmoor::Messaging {

int MessagingManager::Hash(const std::string& text) {
  const int hash = AnimatorId(text).Hash();
  hashBackups.try_emplace(hash, text);
  return hash;
}

Channel& MessagingManager::CreateChannel(const std::string& channelName) {
  // The name goes in twice, as the map key and as the argument that the Channel is built from. An
  // existing channel is left as it is.
  return m_Channels.try_emplace(channelName, channelName).first->second;
}

Channel& MessagingManager::GetChannel(const std::string& name) {
  // This logs once per name, since the next line creates the channel.
  if (!m_Channels.contains(name)) Log::Warning("Channel {0} not found. Maybe its missing registering.", name);
  return CreateChannel(name);
}

void MessagingManager::ClearChannel(const std::string& channel) { GetChannel(channel).ClearChannel(); }

void MessagingManager::QueueMessage(const std::string& channelName, SimpleBroadcast msg) {
  GetChannel(channelName).QueueMessage(std::move(msg));
}

bool MessagingManager::HasQueueItems(const std::string& channelName) {
  return GetChannel(channelName).HasQueuedItens();
}

SimpleBroadcast MessagingManager::DequeueMessage(const std::string& channelName) {
  return GetChannel(channelName).Dequeue();
}

void MessagingManager::RegisterEvent(const std::string& channel, EventId eventId, EventListener listener) {
  GetChannel(channel).RegisterEvent(eventId, std::move(listener));
}

void MessagingManager::RegisterSingleEvent(const std::string& channel, EventId eventId, EventListener listener) {
  GetChannel(channel).RegisterSingleEvent(eventId, std::move(listener));
}

void MessagingManager::UnregisterEvent(const std::string& channel, EventId eventId, const EventListener& listener) {
  GetChannel(channel).UnregisterEvent(eventId, listener);
}

void MessagingManager::DispatchEvent(const std::string& channel, EventId eventId, SimpleEvent* evt) {
  GetChannel(channel).DispatchEvent(eventId, evt);
}

}  // namespace Wenmoor::Messaging
