#pragma once

#include "content/Content.h"

// The drive's car packing: the family car in front of the house, luggage to pile onto it.
namespace Content::Drive {

inline constexpr char PackingScene[] = "SCN_GoForADrive_ImperfectPacking";
inline constexpr int PackingIndex = 1;  // its place in the drive's carousel

void RegisterPacking();

}  // namespace Content::Drive
