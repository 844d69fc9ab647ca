/*
 * Turns the query of a link into a map from names to values. The link is measured first, then cut
 * down to its path and query, and only then matched. One regular expression serves the whole
 * process, so a call that passes its own pattern also changes what later calls match.
 */
#include "services/mobile/UriExtensions.h"

#include <regex>

#include "engine/formats/FormatError.h"

namespace Wenmoor::MobileServices::UriExtensions {
namespace {

// The matcher's stack grows with its input.
constexpr std::size_t MaxLinkBytes = 4096;

std::regex& StoredPattern() {
  static std::regex pattern(DefaultPattern);
  return pattern;
}

std::string PathAndQuery(const std::string& uri) {
  constexpr std::string_view SchemeEnd = "://";
  const std::string link = uri.substr(0, uri.find('#'));
  const std::size_t scheme = link.find(SchemeEnd);
  const std::size_t path = link.find_first_of("/?", scheme == link.npos ? 0 : scheme + SchemeEnd.size());
  return path == link.npos ? "" : link.substr(path);
}

}  // namespace

QueryParameters ParseQueryString(const std::string& uri) {
  if (uri.size() > MaxLinkBytes) throw Engine::FormatError("The link is too long");
  const std::string text = PathAndQuery(uri);
  QueryParameters parameters;
  for (std::sregex_iterator match(text.begin(), text.end(), StoredPattern()), end; match != end; ++match) {
    if (!parameters.emplace(match->str(1), match->str(2)).second)
      throw Engine::FormatError("The link repeats the query key " + match->str(1));
  }
  return parameters;
}

QueryParameters ParseQueryString(const std::string& uri, const std::string& pattern) {
  // A malformed pattern throws before the assignment, so the earlier one stays in use.
  StoredPattern() = std::regex(pattern);
  return ParseQueryString(uri);
}

}  // namespace Wenmoor::MobileServices::UriExtensions
