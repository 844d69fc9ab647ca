#pragma once

#include <string>
#include <string_view>

// The way to a device's secure keychain. This platform has none, so nothing is stored or deleted.
namespace Wenmoor::Core::KeyChainServiceHandler {

inline std::string GetKeyChainSession(std::string_view /*key*/, std::string_view /*group*/,
                                      std::string_view /*service*/, bool /*force*/) {
  return "Editor-Test";
}
inline void SetKeyChainSession(std::string_view /*id*/, std::string_view /*key*/, std::string_view /*group*/,
                               std::string_view /*service*/) {}
inline void DeleteUserSession(std::string_view /*key*/, std::string_view /*group*/, std::string_view /*service*/) {}

}  // namespace Wenmoor::Core::KeyChainServiceHandler
