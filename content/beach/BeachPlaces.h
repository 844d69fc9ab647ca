#pragma once

#include "content/Content.h"

// The beach's four areas, each shown from where its camera stands, with the family and their things about, to judge
// them by: `./play --scene SCN_Sample_Beach_Surfing`.
namespace Content::Beach {

inline constexpr const char* FreePlaySample = "SCN_Sample_Beach_FreePlay";
inline constexpr const char* SurfingSample = "SCN_Sample_Beach_Surfing";
inline constexpr const char* SandCastleSample = "SCN_Sample_Beach_SandCastle";
inline constexpr const char* TreasureHuntSample = "SCN_Sample_Beach_TreasureHunt";

void RegisterSamples();

}  // namespace Content::Beach
