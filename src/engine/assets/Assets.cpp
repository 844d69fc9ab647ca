/*
 * Makes assets on demand and keeps them on one shelf per type, and finds files in the installed
 * packs and the baked folder. A lookup tries what is already made, then the registered factory,
 * then the sources in the order they were added. Assets with a factory and assets from sources
 * share the same map of made ones, and the bulk releases tell them apart by whether a factory
 * exists for the address.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <set>

#include "engine/assets/ContentPacks.h"
#include "engine/core/Journal.h"
#include "engine/core/internal/Immortal.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The assets of one type.
struct Shelf {
  std::map<std::string, Internal::AssetFactory> factories;
  std::vector<Internal::AssetSource> sources;
  std::map<std::string, std::shared_ptr<void>> made;
  std::set<std::string> beingMade;
};

std::map<std::type_index, Shelf>& Shelves() { return Internal::Immortal<std::map<std::type_index, Shelf>>(); }

fs::path& BakedFolder() {
  static fs::path folder = Files::ProgramFolder() / "assets";
  return folder;
}

std::vector<fs::path> FileRoots() {
  std::vector<fs::path> roots = ContentPacks::InstalledFolders();
  roots.push_back(BakedFolder());
  return roots;
}

// A registered factory has the last word: if it gives null, the sources are not asked.
std::shared_ptr<void> Make(const Shelf& shelf, const std::string& address) {
  // Copies, since making an asset may register others.
  if (shelf.factories.contains(address)) return Internal::AssetFactory(shelf.factories.at(address))();
  for (const Internal::AssetSource& source : std::vector(shelf.sources)) {
    if (auto asset = source(address)) return asset;
  }
  return nullptr;
}

// Passes its argument through, so it serves shared pointers and optionals alike.
template <class Found>
Found Reported(Found found, std::string_view address) {
  if (!found) Journal::Record(Journal::Kind::Missing, std::string(address));
  return found;
}

std::optional<std::string> ReadAssetFile(std::string_view path) {
  const auto file = Assets::FindFile(path);
  return file ? Files::Read(*file) : std::nullopt;
}

}  // namespace

void Internal::RegisterAsset(std::type_index type, std::string address, AssetFactory make) {
  // Drops what the former factory made, so the next lookup calls the new one. Those who hold the
  // old asset keep it.
  Shelves()[type].made.erase(address);
  Shelves()[type].factories[std::move(address)] = std::move(make);
}

void Internal::AddAssetSource(std::type_index type, AssetSource source) {
  Shelves()[type].sources.push_back(std::move(source));
}

std::shared_ptr<void> Internal::FindAsset(std::type_index type, const std::string& address) {
  // The reference stays good while factories run, even if they add shelves, since a std::map does
  // not move its elements.
  Shelf& shelf = Shelves()[type];
  if (const auto found = shelf.made.find(address); found != shelf.made.end()) return found->second;
  // Catches circles: if making A looks up B and making B looks up A, the second insertion of A
  // fails here instead of recursing without end.
  if (!shelf.beingMade.insert(address).second) throw Error("The asset " + address + " needs itself");
  std::shared_ptr<void> asset;
  Guarded([&] { asset = Make(shelf, address); });
  shelf.beingMade.erase(address);
  // Null is not kept, so a later lookup tries again and may succeed once a source can provide the
  // address.
  if (asset) shelf.made[address] = asset;
  return asset;
}

std::shared_ptr<void> Internal::LoadAsset(std::type_index type, const std::string& address) {
  return Reported(FindAsset(type, address), address);
}

std::vector<std::string> Internal::AssetAddresses(std::type_index type, std::string_view folder) {
  // The closing slash keeps "Data" from matching "Database/x". An empty folder gives an empty
  // prefix, which matches every address.
  const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
  std::vector<std::string> addresses;
  for (const auto& entry : Shelves()[type].factories) {
    if (entry.first.starts_with(prefix)) addresses.push_back(entry.first);
  }
  return addresses;
}

void Internal::ReleaseSourcedAssets() {
  for (auto& [type, shelf] : Shelves()) {
    std::erase_if(shelf.made, [&](const auto& entry) { return !shelf.factories.contains(entry.first); });
  }
}

void Assets::Release(const std::string& address) {
  for (auto& entry : Shelves()) entry.second.made.erase(address);
}

void Assets::ReleaseUnused() {
  for (auto& [type, shelf] : Shelves()) {
    std::erase_if(shelf.made, [&](const auto& entry) {
      // A count of 1 means that the shelf is the only holder.
      return entry.second.use_count() == 1 && !shelf.factories.contains(entry.first);
    });
  }
}

void Assets::RegisterTemplate(std::string address, Template<Node> template_) {
  Register<Template<Node>>(std::move(address), [template_] { return std::make_shared<Template<Node>>(template_); });
}

void Assets::RegisterText(std::string address, std::function<std::string()> make) {
  Register<std::string>(std::move(address), [make] { return std::make_shared<std::string>(make()); });
}

std::optional<std::string> Assets::FindText(const std::string& address) {
  if (const auto text = Find<std::string>(address)) return *text;
  // The bare address goes first, so a file that is named in full wins over one with an extension
  // added.
  for (const char* extension : {"", ".json", ".xml", ".txt"}) {
    if (auto text = ReadAssetFile("data/" + address + extension)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadText(const std::string& address) { return Reported(FindText(address), address); }

fs::path Assets::Folder() { return BakedFolder(); }
void Assets::SetFolder(fs::path folder) { BakedFolder() = std::move(folder); }

std::optional<fs::path> Assets::FindFile(std::string_view path) {
  // The first root that has the file wins, so a pack can replace a baked file of the same path.
  for (const fs::path& root : FileRoots()) {
    if (auto file = Files::Inside(root, path); file && Files::Exists(*file)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::LoadFile(std::string_view path) { return Reported(ReadAssetFile(path), path); }

std::vector<std::string> Assets::ListFiles(std::string_view folder) {
  // The set sorts the paths and merges one that occurs under several roots.
  std::set<std::string> paths;
  for (const fs::path& root : FileRoots()) {
    const auto start = Files::Inside(root, folder);
    if (!start) continue;
    std::error_code missing;
    // With the error code, a root that lacks the folder gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(*start, missing)) {
      if (Files::Exists(entry)) paths.insert(entry.path().lexically_relative(root));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace Engine
