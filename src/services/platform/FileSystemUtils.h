#pragma once

#include <limits>

#include "engine/platform/Device.h"
#include "foundation/Prelude.h"

namespace Wenmoor::Core::FileSystemUtils {

inline constexpr std::uint64_t UnknownSpace = std::numeric_limits<std::uint64_t>::max();

// In the data folder. A developer's run does not look.
inline std::uint64_t GetFreeDiskSpaceBytes() {
  if (Device::IsEditor()) return UnknownSpace;
  const std::optional<std::uint64_t> bytes = Device::FreeDiskBytes();
  if (!bytes) Log::Error("GetFreeDiskSpaceBytes - Failed to init StatFs");
  return bytes.value_or(UnknownSpace);
}

// This platform gives an app no way into the system's settings.
inline bool CanOpenSettings() { return false; }
inline void OpenSettings() {}

}  // namespace Wenmoor::Core::FileSystemUtils
