#pragma once

#include "engine/core/Error.h"

namespace Engine {

// Input that is not what its format allows, or that exceeds a limit. Throughout this module bytes are a std::string.
class FormatError : public Error {
 public:
  using Error::Error;
};

}  // namespace Engine
