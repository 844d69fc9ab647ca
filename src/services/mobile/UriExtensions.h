#pragma once

#include <map>
#include <string>

namespace Wenmoor::MobileServices {

using QueryParameters = std::map<std::string, std::string>;

// Both throw FormatError when a name occurs twice, or the link is too long.
namespace UriExtensions {

inline constexpr const char* DefaultPattern = R"([?&](\w[\w.]*)=([^?&]+))";

// With the pattern that was last given, or else the default.
QueryParameters ParseQueryString(const std::string& uri);
// Group 1 of each match in the path and query is a name, and group 2 its value.
QueryParameters ParseQueryString(const std::string& uri, const std::string& pattern);

}  // namespace UriExtensions
}  // namespace Wenmoor::MobileServices
