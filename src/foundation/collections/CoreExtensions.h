#pragma once

#include <map>
#include <ranges>

#include "engine/formats/Texts.h"
#include "foundation/Prelude.h"

// Shuffling and picking. Both draw from the simulation's sequence, so that a seed repeats a run.
namespace Wenmoor::Core::CoreExtensions {

// In place; gives the list back.
template <std::ranges::random_access_range List>
List Shuffle(List&& list) {
  for (int n = CountOf(list); n > 1; --n) {
    std::iter_swap(std::begin(list) + Random::RangeInt(0, n), std::begin(list) + (n - 1));
  }
  return std::forward<List>(list);
}

// The default value from an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Pick(const List& array) {
  if (std::empty(array)) return {};
  return std::begin(array)[Random::RangeInt(0, CountOf(array))];
}

// By the list's address: where Next last was in it.
inline std::map<const void*, int> Indexes;

// The elements of this very list in turn, round and round.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Next(const List& array) {
  if (std::empty(array)) throw Error("An empty list has no next element");
  int& index = Indexes.try_emplace(&array, -1).first->second;
  index = (index + 1) % CountOf(array);
  return std::begin(array)[index];
}

inline void ClearNextIndexes() { Indexes.clear(); }

inline bool ToBoolean(std::string_view value) { return Texts::EqualsIgnoringCase(value, "true"); }

}  // namespace Wenmoor::Core::CoreExtensions
