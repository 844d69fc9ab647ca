#pragma once

#include "foundation/messaging/Channel.h"
#include "foundation/services/Singleton.h"

namespace Wenmoor::Messaging {

// The app-wide bus. Its queues outlast scene changes, which is how one scene hands data to the next. Naming a channel
// that nobody created logs a warning and creates it.
class MessagingManager : public Singleton<MessagingManager> {
 public:
  static int Hash(const std::string& text);

  // Gives the existing one if there is one.
  Channel& CreateChannel(const std::string& channelName);
  const std::map<std::string, Channel>& GetChannels() const { return m_Channels; }
  // Channels are never removed, so that references to them stay good.
  void RemoveChannel(const std::string& /*channelName*/) {}
  void ClearChannel(const std::string& channel);

  void QueueMessage(const std::string& channelName, SimpleBroadcast msg);
  bool HasQueueItems(const std::string& channelName);
  // Throws when the queue is empty.
  SimpleBroadcast DequeueMessage(const std::string& channelName);

  void RegisterEvent(const std::string& channel, EventId eventId, EventListener listener);
  void RegisterSingleEvent(const std::string& channel, EventId eventId, EventListener listener);
  void UnregisterEvent(const std::string& channel, EventId eventId, const EventListener& listener);
  void DispatchEvent(const std::string& channel, EventId eventId, SimpleEvent* evt);

 private:
  Channel& GetChannel(const std::string& name);

  static inline std::map<int, std::string> hashBackups;  // for a debugger: the first text that gave each id
  std::map<std::string, Channel> m_Channels;
};

}  // namespace Wenmoor::Messaging
