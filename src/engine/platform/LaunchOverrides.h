#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What was given as --set KEY=VALUE. It holds over the configuration, the hosts and the device's facts.
namespace LaunchOverrides {

void Set(const std::string& key, std::string value);
// False when the text is not KEY=VALUE.
[[nodiscard]] bool Parse(std::string_view assignment);
std::optional<std::string> Find(const std::string& key);
const std::map<std::string, std::string>& All();

}  // namespace LaunchOverrides

// The servers that the app may contact, by configuration key. Each is empty as shipped, and an empty one means no
// request.
namespace Hosts {

inline constexpr const char* ObjectStorage = "Hosts.ObjectStorage";
inline constexpr const char* CrossPromo = "Hosts.CrossPromo";
inline constexpr const char* AppStore = "Hosts.AppStore";
inline constexpr const char* Support = "Hosts.Support";
inline constexpr const char* ContentPacks = "Hosts.Content";

// The override, or else the configured value; without a closing "/".
std::string Address(const std::string& key);
void Configure(const std::string& key, std::string address);

}  // namespace Hosts
}  // namespace Engine
