#pragma once

#include <filesystem>
#include <optional>

// Packs and unpacks files. A wrong argument throws std::invalid_argument, a missing source or a failed write
// std::filesystem::filesystem_error, and a damaged or unsafe archive FormatError.
namespace Wenmoor::Archiver {

inline constexpr const char* Extension = ".zip";

// A folder becomes a zip archive. A file becomes a gzip stream, though under the same extension; one that is hidden or
// an archive already is passed over, and nothing changes. An existing destination is an error unless it is replaced.
void Compress(const std::filesystem::path& source, const std::filesystem::path& destination, bool replaceExisting);
// Extracts a zip archive, making the folder if need be.
void Decompress(const std::filesystem::path& source, const std::filesystem::path& destination);

// The same, for callers that say which kind of thing a path is, and may have none.
struct File {
  std::filesystem::path path;
};
struct Folder {
  std::filesystem::path path;
};
void Compress(const std::optional<Folder>& source, const std::optional<File>& destination, bool replaceExisting);
void Compress(const std::optional<File>& source, const std::optional<File>& destination, bool replaceExisting);
void Decompress(const std::optional<File>& source, const std::optional<Folder>& destination);

}  // namespace Wenmoor::Archiver
