#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace KanvoVesko {

// A ring of fixed capacity that grows and shrinks at both ends without allocating. Going beyond its contents or its
// capacity throws std::out_of_range.
template <class T>
class NonAllocCollection {
 public:
  explicit NonAllocCollection(int capacity = 0) : data(capacity) {}

  int Capacity() const { return static_cast<int>(data.size()); }
  int Count() const { return count; }
  int LastIndex() const {
    Require(count > 0);
    return count - 1;
  }

  T& operator[](int index) { return data[SlotOf(index)]; }
  const T& operator[](int index) const { return data[SlotOf(index)]; }
  T& First() { return (*this)[0]; }
  T& Last() { return (*this)[LastIndex()]; }

  // Adds at the back.
  void Push(T item) {
    Require(count < Capacity());
    ++count;
    Last() = std::move(item);
  }
  // Adds at the front.
  void Unshift(T item) {
    Require(count < Capacity());
    ++count;
    head = (head + Capacity() - 1) % Capacity();
    First() = std::move(item);
  }
  // Removes the last.
  void Pop() {
    Last() = T{};
    --count;
  }
  // Removes the first.
  void Shift() {
    First() = T{};
    --count;
    head = (head + 1) % Capacity();
  }
  // Removes everything after `index`, which stays.
  void PopFrom(int index) {
    while (count - 1 > index) Pop();
  }
  // Removes everything before `index`.
  void PopTo(int index) {
    for (int i = 0; i < index; ++i) Shift();
  }
  void Clear() { PopFrom(-1); }

 private:
  static void Require(bool inRange) {
    if (!inRange) throw std::out_of_range("NonAllocCollection: index out of range");
  }
  int SlotOf(int index) const {
    Require(index >= 0 && index < count);
    return (head + index) % Capacity();
  }

  std::vector<T> data;
  int head = 0;
  int count = 0;
};

}  // namespace KanvoVesko
