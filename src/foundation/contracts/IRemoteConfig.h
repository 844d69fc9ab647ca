#pragma once

#include <optional>
#include <variant>

#include "foundation/Prelude.h"

namespace Wenmoor::Core {

// Typed values that steer the app after its release. The service may be absent from the container.
class IRemoteConfig {
 public:
  using ConfigValue = std::variant<bool, int, float, Clock::LocalTime, std::string>;
  using UpdateHandler = Callback<Ref<IRemoteConfig>>;

  virtual ~IRemoteConfig() = default;

  virtual std::optional<ConfigValue> FindValue(const std::string& key) const = 0;
  // None when the key is missing or holds another type.
  template <class T>
  std::optional<T> TryGetValue(const std::string& key) const {
    const std::optional<ConfigValue> value = FindValue(key);
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
  }

  // The event follows every change of the values. A handler added once they are ready is also called at once.
  virtual void AddRemoteConfigUpdatedEvent(UpdateHandler handler) = 0;
  // Give the same owner and method again.
  virtual void RemoveRemoteConfigUpdatedEvent(const UpdateHandler& handler) = 0;

  virtual std::string Environment() const = 0;
  virtual void SetEnvironment(std::string value) = 0;
};

}  // namespace Wenmoor::Core
