#pragma once

#include "foundation/Prelude.h"
#include "foundation/collections/CoreExtensions.h"

namespace KanvoVesko::RandomExtension {

// From 0..maxExclusive - 1. Without `allowRepeat`, a number comes again only once all have come.
inline std::vector<int> GetRandomNumbers(int howMany, int maxExclusive, bool allowRepeat = false) {
  std::vector<int> numbers;
  while (maxExclusive > 0 && CountOf(numbers) < howMany) {
    const int number = Random::RangeInt(0, maxExclusive);
    if (allowRepeat || CountOf(numbers) >= maxExclusive || !Contains(numbers, number)) numbers.push_back(number);
  }
  return numbers;
}

// The start of one random order, which repeats when more items are wanted than there are. `allowRepeat` changes
// nothing.
template <class T>
std::vector<T> PickRandomItems(std::vector<T> list, int howMany, bool /*allowRepeat*/ = false) {
  if (list.empty()) {
    Log::Error("PickRandomItems --> Input list.Count = 0 !!!");
    return list;
  }
  CoreExtensions::Shuffle(list);
  std::vector<T> picked;
  for (int i = 0; i < howMany; ++i) picked.push_back(list[i % list.size()]);
  return picked;
}

// Both ends are included.
template <class T>
void ShuffleRange(std::vector<T>& list, int fromIndex, int toIndex) {
  for (int i = fromIndex; i <= toIndex; ++i) std::swap(list.at(i), list.at(Random::RangeInt(fromIndex, toIndex + 1)));
}

}  // namespace KanvoVesko::RandomExtension
