/*
 * Lists, reads and writes whole files, and keeps baked results on disk. Cache::Fetch rests on the
 * rest: Hash names the entry, ReadBytes returns it and WriteBytes stores it.
 */
#include "tools/bake/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace Bake {

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path().lexically_relative(folder));
    }
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string ReadBytes(const Path& file) {
  std::string bytes(file_size(file), '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return bytes;
}

void WriteBytes(const Path& file, const std::string& bytes) {
  // Sizes are compared first, so the old contents are read only when they could match.
  if (exists(file) && file_size(file) == bytes.size() && ReadBytes(file) == bytes) return;
  create_directories(file.parent_path());
  // Renamed into place, so that nobody ever reads half a file.
  const Path draft = fmt::format("{}.{:x}.part", file.string(), std::random_device()());
  // Flushing brings write errors to light before the rename, and the stream is closed at the end
  // of this condition.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
  rename(draft, file);
}

uint64_t Hash(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

Cache::Cache(Path folder, std::string bakerVersion)
    : folder(std::move(folder)), bakerVersion(std::move(bakerVersion)) {}

std::string Cache::Fetch(const std::string& source, const std::function<std::string()>& make) const {
  // The version is part of the key, so a new one passes over older entries. Whatever else changes
  // the result of make must be in source.
  const Path entry = folder / fmt::format("{:016x}", Hash(bakerVersion + source));
  if (exists(entry)) return ReadBytes(entry);
  std::string result = make();
  WriteBytes(entry, result);
  return result;
}

}  // namespace Bake
