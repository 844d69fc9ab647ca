#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// What OrderedMap hashes its keys with: std::hash, and for grid cells their coordinates.
template <class Key>
struct OrderedMapHash : std::hash<Key> {};

template <glm::length_t L, class T, glm::qualifier Q>
struct OrderedMapHash<glm::vec<L, T, Q>> {
  std::size_t operator()(const glm::vec<L, T, Q>& key) const {
    std::size_t hash = 0;
    for (glm::length_t i = 0; i < L; ++i) hash = hash * 0x9e3779b97f4a7c15 + std::hash<T>()(key[i]);
    return hash;
  }
};

// A map that walks its entries in the order in which their keys first went in, whatever the keys and their hashes:
// setting a key that is there keeps its place, and erasing one keeps the order of the rest. Lookups are by hash.
template <class Key, class Value, class Hash = OrderedMapHash<Key>>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  bool empty() const { return entries.empty(); }
  std::size_t size() const { return entries.size(); }
  auto begin() const { return entries.cbegin(); }
  auto end() const { return entries.cend(); }
  const Entry& front() const { return entries.front(); }
  const Entry& back() const { return entries.back(); }

  bool Contains(const Key& key) const { return index.contains(key); }
  // Null when it is not there.
  Value* Find(const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  // Throws std::out_of_range when it is not there.
  const Value& at(const Key& key) const { return entries[index.at(key)].second; }

  // A new key goes last, with a value made by default.
  Value& operator[](const Key& key) {
    const auto [found, added] = index.try_emplace(key, entries.size());
    if (added) entries.emplace_back(key, Value());
    return entries[found->second].second;
  }
  // Replaces the value of a key that is there, in its place. True when the key is new.
  bool Set(const Key& key, Value value) {
    const bool added = !Contains(key);
    (*this)[key] = std::move(value);
    return added;
  }
  // False when it was not there.
  bool Erase(const Key& key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const std::size_t at = found->second;
    index.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries.size(); ++i) index[entries[i].first] = i;
    return true;
  }
  void clear() {
    entries.clear();
    index.clear();
  }

 private:
  std::vector<Entry> entries;
  std::unordered_map<Key, std::size_t, Hash> index;  // into `entries`; never walked
};

}  // namespace Engine
