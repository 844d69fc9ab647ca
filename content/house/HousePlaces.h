#pragma once

#include "content/Content.h"

// The four places of the around-the-house playpack, each shown alone from where its activity's camera stands, with
// a few figures and toys to judge them by: `./play --scene SCN_Sample_House_Windows`.
namespace Content::House {

inline constexpr const char* BedroomSample = "SCN_Sample_House_Bedroom";
inline constexpr const char* WindowsSample = "SCN_Sample_House_Windows";
inline constexpr const char* LavaSample = "SCN_Sample_House_Lava";
inline constexpr const char* BackyardSample = "SCN_Sample_House_Backyard";

void RegisterSamples();

}  // namespace Content::House
