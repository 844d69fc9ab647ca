#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Async.h"

namespace Engine {

class PackSizeQuery : public AsyncOperation {
 public:
  std::uint64_t bytes = 0;  // still to download
};

// Content that is downloaded on demand, by label. A pack is a zip archive laid out like the assets folder, and holds
// data only. Hosts::ContentPacks serves the archives and "catalogue.json":
//
//   {"packs": {"beach": {"file": "beach-2.zip", "size": 1048576, "sha256": "..."}}}
//
// Without a host, and for a label that the catalogue does not list, everything counts as shipped with the app. An
// installed pack stays usable when the catalogue cannot be reached. Operations end in a later step.
namespace ContentPacks {

std::shared_ptr<PackSizeQuery> QuerySize(const std::string& label);
// Checks the archive against the catalogue and installs all of it or nothing. Asking again meanwhile gives the same
// operation.
std::shared_ptr<AsyncOperation> Download(const std::string& label);
// If the pack is installed, lets go of the assets that were made from files. It stays installed.
void Release(const std::string& label);

// Where the installed packs' files are.
const std::vector<std::filesystem::path>& InstalledFolders();

}  // namespace ContentPacks
}  // namespace Engine
