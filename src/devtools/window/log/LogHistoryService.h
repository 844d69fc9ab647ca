/*
 * Records each log entry in a buffer of fixed length and passes it on to listeners. The service
 * subscribes to the engine's log when it is constructed, and every entry then goes through Keep
 * until Dispose unsubscribes.
 */
#pragma once

#include "devtools/window/DebugService.h"

namespace Wenmoor::DebugWindow {

// Keeps the newest items, oldest first.
template <class T>
class RingBuffer {
 public:
  explicit RingBuffer(int maxSize) : maxSize(maxSize) {
    // At zero, Add would pop from an empty deque; below zero, the count would never match and the
    // buffer would grow without limit.
    if (maxSize <= 0) {
      throw std::invalid_argument(fmt::format("invalid max size {0}, must be greater than zero.", maxSize));
    }
  }

  int Count() const { return CountOf(items); }
  const std::deque<T>& Collection() const { return items; }

  void Add(T item) {
    // With a size of 3, adding D to A, B, C leaves B, C, D.
    if (Count() == maxSize) items.pop_front();
    items.push_back(std::move(item));
  }

 private:
  int maxSize;
  std::deque<T> items;
};

// The last lines that the main thread logged.
class LogHistoryService : public SharedObject, public ILogHistory {
 public:
  explicit LogHistoryService(int historyLength) : messageBuffer(historyLength) {
    listener = Log::OnMessage().Add(Owner::Weak(this), [this](const LogEntry& entry) { Keep(entry); });
  }

  const std::deque<LogMessage>& Messages() const override { return messageBuffer.Collection(); }
  Event<const LogMessage&>& LogReceived() override { return logReceived; }
  // Ends the recording and drops the listeners, but what was kept stays readable.
  void Dispose() override {
    Log::OnMessage().Remove(listener);
    logReceived.RemoveAll();
  }

 private:
  void Keep(const LogEntry& entry) {
    const LogMessage message{entry.message, entry.trace, entry.level};
    // Stored before listeners are told, so one that reads Messages finds the new entry there.
    messageBuffer.Add(message);
    logReceived.Invoke(message);
  }

  RingBuffer<LogMessage> messageBuffer;
  Event<const LogMessage&> logReceived;
  ListenerToken listener{};
};

}  // namespace Wenmoor::DebugWindow
