#pragma once

#include <algorithm>
#include <iterator>

// The list operations that game code does all the time.
namespace Engine {

// -1 when it is not there.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  int index = 0;
  for (const auto& element : list) {
    if (element == item) return index;
    ++index;
  }
  return -1;
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return IndexOf(list, item) >= 0;
}

// Removes one occurrence; false when there is none.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
  const int index = IndexOf(list, item);
  if (index >= 0) list.erase(std::next(list.begin(), index));
  return index >= 0;
}

// The size as an int, to compare with indices.
template <class List>
int CountOf(const List& list) {
  return static_cast<int>(std::size(list));
}

// For walking a list that a listener can change: `for (auto brick : Snapshot(bricks))`.
template <class List>
List Snapshot(const List& list) {
  return list;
}

}  // namespace Engine
