#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor {

// As the tools show it: information is plain "Log".
constexpr std::string_view LogLevelName(LogLevel level) {
  constexpr std::array Names{"Error", "Assert", "Warning", "Log", "Exception"};
  return Names.at(static_cast<std::size_t>(level));
}

}  // namespace Wenmoor
