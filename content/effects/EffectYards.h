#pragma once

#include "content/Content.h"

// Two lawns with every effect on them, to try by touch and to copy from.
namespace Content::EffectYards {

inline constexpr const char* WaterAddress = "WaterYard";
inline constexpr const char* PropAddress = "PropYard";

void Register();

}  // namespace Content::EffectYards
