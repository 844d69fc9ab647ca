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

// The elements of a sequence in a random order, each order as likely as any other. It draws a number only as each
// element is read, so a search that stops early pays for what it looked at. Every pass starts again from the elements
// it was given and draws on, so it comes in another order.
template <class T>
class ShuffledSequence {
  // One pass: a Fisher-Yates shuffle that takes a step each time an element is read.
  struct Pass {
    std::vector<T> buffer;
    std::shared_ptr<RandomGenerator> generator;
    std::size_t index = 0, pick = 0;

    void Draw() {
      if (index < buffer.size()) pick = generator->RangeInt(static_cast<int>(index), static_cast<int>(buffer.size()));
    }
    void Advance() {
      buffer[pick] = std::move(buffer[index]);
      ++index;
      Draw();
    }
  };

 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    // A copy: the slot is given to another element when the pass goes on.
    T operator*() const { return pass->buffer[pass->pick]; }
    Iterator& operator++() {
      pass->Advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return pass->index >= pass->buffer.size(); }

   private:
    friend ShuffledSequence;
    explicit Iterator(std::shared_ptr<Pass> pass) : pass(std::move(pass)) { this->pass->Draw(); }

    std::shared_ptr<Pass> pass;
  };

  ShuffledSequence(std::vector<T> elements, RandomGenerator generator)
      : elements(std::move(elements)), generator(std::make_shared<RandomGenerator>(generator)) {}

  Iterator begin() const { return Iterator(std::make_shared<Pass>(Pass{elements, generator})); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<T> elements;
  std::shared_ptr<RandomGenerator> generator;
};

// With a generator of its own, seeded from the simulation's sequence so that a run can be played again.
template <std::ranges::input_range Sequence>
ShuffledSequence<ElementOf<Sequence>> ShuffleCollection(Sequence&& sequence) {
  return {ToVector(sequence), RandomGenerator(Random::Generator().Bits())};
}

template <std::ranges::input_range Sequence>
std::string Join(Sequence&& strings, std::string_view separator) {
  return Texts::Join(ToVector(strings), separator);
}

}  // namespace IEnumerableExtensions

using IEnumerableExtensions::RandomElement, IEnumerableExtensions::ShuffleCollection;

}  // namespace Wenmoor::GameUtils
