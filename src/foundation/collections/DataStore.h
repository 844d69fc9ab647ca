#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Wenmoor::Collections {

// Text values under text keys.
class IReadOnlyDataStore {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  virtual ~IReadOnlyDataStore() = default;
  // In the order the keys were first set.
  virtual const Pairs& Items() const = 0;
  virtual std::optional<std::string> TryGetValue(std::string_view key) const = 0;
};

class IDataStore : public IReadOnlyDataStore {
 public:
  // "" for a missing key.
  virtual std::string Get(std::string_view key) const = 0;
  virtual void Set(std::string key, std::string value) = 0;
};

// A store in memory, for a handful of entries. It is a value, and can be copied.
class DataStore : public IDataStore {
 public:
  const Pairs& Items() const override { return meta; }
  std::optional<std::string> TryGetValue(std::string_view key) const override;
  std::string Get(std::string_view key) const override { return TryGetValue(key).value_or(""); }
  void Set(std::string key, std::string value) override;
  void Clear() { meta.clear(); }

 private:
  Pairs meta;
};

}  // namespace Wenmoor::Collections
