/*
 * Delivers each log entry to standard error, to the threaded listeners and, on the main thread, to
 * the OnMessage event. Write and Exception build the entry, and Publish passes it on. One LogState
 * holds the listeners and the console setting, and the journal's event too.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

#include "engine/core/Async.h"
#include "engine/core/Journal.h"
#include "engine/core/internal/Immortal.h"

namespace Engine {
namespace {

struct LogState {
  Event<const LogEntry&> onMessage;
  Event<Journal::Kind, const std::string&> onRecord;
  // Atomic because Print reads it on any thread without taking the mutex.
  std::atomic<Log::Console> console = Log::Console::Problems;

  // Recursive because threaded listeners are called with it held, and may add or remove listeners
  // themselves.
  std::recursive_mutex mutex;
  std::map<ListenerToken, std::function<void(const LogEntry&)>> threadedListeners;
  std::uint64_t lastToken = 0;
};

LogState& State() { return Internal::Immortal<LogState>(); }

void Print(const LogEntry& entry) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::array Names{"error", "assert", "warning", "info", "exception"};
  const Log::Console console = State().console;
  if (console == Log::Console::Nothing || (console == Log::Console::Problems && entry.level == LogLevel::Info)) return;
  const auto line = fmt::format("[{}] {}\n{}", Names[static_cast<int>(entry.level)], entry.message, entry.trace);
  std::fputs(line.c_str(), stderr);
}

void Publish(const LogEntry& entry) {
  Print(entry);
  // Must start non-zero: when all of a program's thread-local data is zero, mold 1.10 now and then lays it out so that
  // it cannot be loaded ("cannot apply additional memory protection after relocation").
  thread_local bool isIdle = true;
  // A listener that logs comes back here on the same thread and finds the flag already false. Its
  // line is printed by then, and stopping here prevents endless recursion.
  if (!std::exchange(isIdle, false)) return;
  {
    const std::lock_guard lock(State().mutex);
    // The copy lets a listener change the map during the loop. The lock is held throughout, so a
    // removal on another thread waits until the round is over.
    const auto snapshot = State().threadedListeners;
    for (const auto& [token, listener] : snapshot) Guarded([&] { listener(entry); });
  }
  // Outside the lock, so that slow listeners here do not hold up other threads that log.
  if (Background::IsMainThread()) State().onMessage.Invoke(entry);
  isIdle = true;
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
  LogEntry entry{level, std::move(message)};
  if (entry.IsFailure()) entry.trace = StackTrace::Capture().ToString();
  Publish(entry);
}

void Log::Exception(const std::exception& exception) {
  // Only an Engine::Error knows where it was thrown; for the rest the trace shows where they were
  // logged. The qualifier is needed because plain Error would name the function Log::Error here.
  const auto* traced = dynamic_cast<const Engine::Error*>(&exception);
  Publish({LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()),
           (traced ? traced->Trace() : StackTrace::Capture()).ToString()});
}

Event<const LogEntry&>& Log::OnMessage() { return State().onMessage; }

ListenerToken Log::AddThreadedListener(std::function<void(const LogEntry&)> listener) {
  const std::lock_guard lock(State().mutex);
  // Counted apart from the tokens of Event, so the two kinds can be equal and are not
  // interchangeable.
  const ListenerToken token{++State().lastToken};
  State().threadedListeners[token] = std::move(listener);
  return token;
}

void Log::RemoveThreadedListener(ListenerToken token) {
  const std::lock_guard lock(State().mutex);
  State().threadedListeners.erase(token);
}

void Log::SetConsole(Console console) { State().console = console; }

void Journal::Record(Kind kind, const std::string& name) { OnRecord().Invoke(kind, name); }

Event<Journal::Kind, const std::string&>& Journal::OnRecord() { return State().onRecord; }

}  // namespace Engine
