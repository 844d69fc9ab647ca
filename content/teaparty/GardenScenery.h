#pragma once

#include "content/teaparty/Garden.h"

namespace Content::TeaGarden {

// Daylight, the lawn, and all that stands outside the plots.
void AddScenery(const Garden& garden);

}  // namespace Content::TeaGarden
