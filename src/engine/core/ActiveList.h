#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace Engine {

// An engine module's list of its enabled components, in creation order whenever they joined. Add in OnEnable and
// remove in OnDisable, which always comes before destruction. It may change during a walk: what leaves is skipped at
// once, and what joins waits for the next walk.
template <class T>
class ActiveList {
 public:
  void Add(T* item, int order = 0) { joining.push_back({KeyOf(item, order), item}); }

  void Remove(T* item, int order = 0) {
    const Key key = KeyOf(item, order);
    const auto found = std::ranges::lower_bound(entries, key, {}, &Entry::key);
    if (found != entries.end() && found->item == item) {
      found->item = nullptr;
      hasGaps = true;
    } else {
      std::erase_if(joining, [&](const Entry& entry) { return entry.item == item; });
    }
  }

  // What `visit(T&)` throws is logged, and the walk goes on.
  template <class Visit>
  void ForEach(Visit visit) {
    if (walks == 0) Tidy();
    ++walks;
    for (const Entry& entry : entries) {
      if (entry.item) Guarded([&] { visit(*entry.item); });
    }
    --walks;
  }

  bool IsEmpty() const {
    return joining.empty() && std::ranges::none_of(entries, [](const Entry& entry) { return entry.item; });
  }

 private:
  using Key = std::pair<int, std::uint32_t>;
  struct Entry {
    Key key;
    T* item;
  };

  static Key KeyOf(const T* item, int order) { return {order, item->Id().serial}; }

  void Tidy() {
    if (std::exchange(hasGaps, false)) std::erase_if(entries, [](const Entry& entry) { return !entry.item; });
    for (const Entry& entry : joining) {
      entries.insert(std::ranges::lower_bound(entries, entry.key, {}, &Entry::key), entry);
    }
    joining.clear();
  }

  std::vector<Entry> entries;
  std::vector<Entry> joining;
  int walks = 0;
  bool hasGaps = false;
};

}  // namespace Engine
