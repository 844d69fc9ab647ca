#pragma once

#include <ranges>

#include "foundation/Prelude.h"
#include "foundation/collections/CoreExtensions.h"

// Operations on any sequence: a container or a view. SetInterval is in extensions/ReactiveExtensions.h.
namespace Wenmoor::GameUtils {
namespace IEnumerableExtensions {

template <class Sequence>
using ElementOf = std::ranges::range_value_t<Sequence>;

template <std::ranges::input_range Sequence>
std::vector<ElementOf<Sequence>> ToVector(Sequence&& sequence) {
  std::vector<ElementOf<Sequence>> elements;
  for (auto&& element : sequence) elements.push_back(element);
  return elements;
}

template <std::ranges::input_range Sequence>
ElementOf<Sequence> FirstElement(Sequence&& sequence, ElementOf<Sequence> defaultValue = {}) {
  const auto first = std::ranges::begin(sequence);
  return first == std::ranges::end(sequence) ? defaultValue : *first;
}

template <std::ranges::input_range Sequence>
ElementOf<Sequence> LastElement(Sequence&& sequence, ElementOf<Sequence> defaultValue = {}) {
  const auto elements = ToVector(sequence);
  return elements.empty() ? defaultValue : elements.back();
}

template <std::ranges::forward_range Sequence>
ElementOf<Sequence> RandomElement(Sequence&& sequence, ElementOf<Sequence> defaultValue = {}) {
  const auto count = static_cast<int>(std::ranges::distance(sequence));
  return count == 0 ? defaultValue : *std::ranges::next(std::ranges::begin(sequence), Random::RangeInt(0, count));
}

// A shuffled copy.
template <std::ranges::input_range Sequence>
std::vector<ElementOf<Sequence>> ShuffleCollection(Sequence&& sequence) {
  return CoreExtensions::Shuffle(ToVector(sequence));
}

template <std::ranges::input_range Sequence>
std::string Join(Sequence&& strings, std::string_view separator) {
  return Texts::Join(ToVector(strings), separator);
}

}  // namespace IEnumerableExtensions

using IEnumerableExtensions::RandomElement, IEnumerableExtensions::ShuffleCollection;

}  // namespace Wenmoor::GameUtils
