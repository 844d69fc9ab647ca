#pragma once

#include <optional>

#include "engine/core/Lists.h"
#include "engine/streams/Stream.h"

namespace Engine {

// A stream that is fed by hand. A late subscriber misses its values but still hears its end. Copies are the same
// subject.
template <class T>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(std::make_shared<Hub>()) {}

  void Emit(const T& value) const {
    for (const Observer<T>& observer : Snapshot(hub->observers)) observer.Emit(value);
  }
  void Complete() const { End({}); }
  void Fail(const std::string& error) const { End(error); }
  bool HasEnded() const { return hub->ended; }

 private:
  struct Hub {
    void Join(const Observer<T>& observer) {
      if (ended) return TellEnd(observer);
      std::erase_if(observers, [](const Observer<T>& other) { return !other.IsActive(); });
      observers.push_back(observer);
    }
    void TellEnd(const Observer<T>& observer) const { error ? observer.Fail(*error) : observer.Complete(); }

    std::vector<Observer<T>> observers;
    bool ended = false;
    std::optional<std::string> error;
  };

  explicit Subject(std::shared_ptr<Hub> hub) : Stream<T>([hub](Observer<T> to) { hub->Join(to); }), hub(hub) {}

  void End(std::optional<std::string> error) const {
    const auto held = hub;  // a listener may destroy this subject
    if (std::exchange(held->ended, true)) return;
    held->error = std::move(error);
    for (const Observer<T>& observer : std::exchange(held->observers, {})) held->TellEnd(observer);
  }

  std::shared_ptr<Hub> hub;
};

// A value that can be watched: a subscriber gets it at once, and then every change. Copies share the value.
template <class T>
class WatchedValue : public Stream<T> {
 public:
  explicit WatchedValue(T initial = {}) : WatchedValue(std::make_shared<T>(std::move(initial)), {}) {}

  const T& Get() const { return *current; }
  // Setting the value it already has tells nobody.
  void Set(T value) {
    if (*current == value) return;
    *current = value;
    changes.Emit(value);
  }

 private:
  WatchedValue(std::shared_ptr<T> current, Subject<T> changes)
      : Stream<T>([current, changes](Observer<T> to) {
          changes.Feed(to, [to](const T& value) { to.Emit(value); });
          to.Emit(T(*current));
        }),
        current(current),
        changes(changes) {}

  std::shared_ptr<T> current;
  Subject<T> changes;
};

// A list that announces each change of its length.
template <class T>
class WatchedList {
 public:
  WatchedList() = default;
  WatchedList(const WatchedList&) = delete;
  WatchedList& operator=(const WatchedList&) = delete;

  void Add(T item) {
    items.push_back(std::move(item));
    counts.Emit(Count());
  }
  // Takes out one occurrence; false when there is none.
  bool Remove(const T& item) {
    if (!RemoveFirst(items, item)) return false;
    counts.Emit(Count());
    return true;
  }
  void Clear() {
    if (items.empty()) return;
    items.clear();
    counts.Emit(0);
  }

  int Count() const { return CountOf(items); }
  const std::vector<T>& Items() const { return items; }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  // The new length after each change; not the present one.
  Stream<int> CountChanges() const { return counts; }

 private:
  std::vector<T> items;
  Subject<int> counts;
};

}  // namespace Engine
