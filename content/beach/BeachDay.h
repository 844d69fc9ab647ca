#pragma once

#include "content/Content.h"

// The beach-day playpack's scene: the beach, the family and free play. The activities add their own parts to it.
namespace Content::Beach {

inline constexpr const char* BeachDaySample = "SCN_Sample_BeachDay";

void BuildBeachDay(Ref<Node> stage);

}  // namespace Content::Beach
