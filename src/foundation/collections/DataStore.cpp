/*
 * Keeps the entries in a plain vector searched from the front, so a lookup takes time in
 * proportion to their number.
 */
#include "foundation/collections/DataStore.h"

#include <algorithm>

namespace Wenmoor::Collections {

std::optional<std::string> DataStore::TryGetValue(std::string_view key) const {
  const auto found = std::ranges::find(meta, key, &Pairs::value_type::first);
  return found == meta.end() ? std::nullopt : std::optional(found->second);
}

void DataStore::Set(std::string key, std::string value) {
  const auto found = std::ranges::find(meta, key, &Pairs::value_type::first);
  if (found == meta.end()) {
    meta.emplace_back(std::move(key), std::move(value));
  } else {
    // Replacing the value in place keeps the key's original position in Items.
    found->second = std::move(value);
  }
}

}  // namespace Wenmoor::Collections
