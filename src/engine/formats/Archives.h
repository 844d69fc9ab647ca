#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/formats/FormatError.h"

// Both throw FormatError on damaged or oversized input, and may be used on any thread.
namespace Engine {

namespace Gzip {

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view stream, std::size_t maxBytes = 64 << 20);

}  // namespace Gzip

namespace Zip {

struct Limits {
  std::uint64_t bytes = 1 << 30;  // of all entries, unpacked
  std::uint64_t entries = 20'000;
};

// Entries are named relative to the folder. Replaces the archive.
void CompressFolder(const std::filesystem::path& folder, const std::filesystem::path& archive);

// Writes plain files and folders only, replacing files of the same name. An archive that is damaged, too large, or
// has a link or an entry that would leave the folder is refused before anything is written.
void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder, Limits limits = {});

}  // namespace Zip
}  // namespace Engine
