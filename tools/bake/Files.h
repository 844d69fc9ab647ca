#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

// Sorted and relative to the folder. An empty extension takes every file; a missing folder has none.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = "");
std::string ReadBytes(const Path& file);
// Leaves a file that already holds these bytes untouched.
void WriteBytes(const Path& file, const std::string& bytes);
uint64_t Hash(std::string_view bytes);

// Baked results by the hash of what they were made from. Several builds may use one cache folder at once.
class Cache {
 public:
  Cache(Path folder, std::string bakerVersion);

  // The stored result for a source; made and stored first when there is none.
  std::string Fetch(const std::string& source, const std::function<std::string()>& make) const;

 private:
  Path folder;
  std::string bakerVersion;
};

}  // namespace Bake
