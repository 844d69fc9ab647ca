#pragma once

#include "content/Content.h"
#include "content/drive/GoForADriveScenes.h"

// The drive's car packing: the family car in front of the house, luggage to pile onto it.
namespace Content::Drive {

inline constexpr const char* PackingScene = GoForADrive::Packing.address;

void RegisterPacking();

}  // namespace Content::Drive
