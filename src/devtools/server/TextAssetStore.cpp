/*
 * Loads the store asset, reads the files it lists into a text table and a binary table, and
 * answers lookups by key from them. Init must run before Instance gives anything. In the editor a
 * routine then rebuilds the tables over and over, while lookups may come from other threads, so
 * both sides take readLock.
 */
#include "devtools/server/TextAssetStore.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"

namespace Wenmoor::DebugServer {
namespace {

constexpr float ReloadSeconds = 1;

std::shared_ptr<TextAssetStore> instance;

// The names stand in the order of Key, so a new key needs its name at the same place. A key past
// the end makes at throw.
std::string_view NameOf(TextAssetStore::Key key) {
  constexpr std::array Names{"Invalid",      "Favicon",     "ErrorPage",
                             "TemplatePage", "LogPageBody", "PerformanceMonitorBody"};
  return Names.at(static_cast<std::size_t>(key));
}

}  // namespace

void TextAssetStore::Init() {
  instance = Assets::Load<TextAssetStore>(Address);
  if (!instance) throw Error(fmt::format("No asset has the address {}", Address));
  instance->BuildTables();
  // A second Init on the same store must not start a second loop.
  if (Device::IsEditor() && !instance->reloading.IsRunning()) {
    instance->reloading = StartDetachedRoutine(instance, instance->ReloadRoutine());
  }
}

std::shared_ptr<TextAssetStore> TextAssetStore::Instance() { return instance; }

std::optional<std::string> TextAssetStore::TryGetText(Key key) const {
  const std::lock_guard lock(readLock);
  const auto found = stringAssets.find(key);
  if (found == stringAssets.end()) return std::nullopt;
  // The caller gets a copy made under the lock, so a later rebuild can't change it.
  return found->second;
}

std::optional<std::vector<std::uint8_t>> TextAssetStore::TryGetBytes(Key key) const {
  const std::lock_guard lock(readLock);
  const auto found = binaryAssets.find(key);
  if (found == binaryAssets.end()) return std::nullopt;
  return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
}

// Files are read into local maps without the lock, so lookups don't wait for the disk. If a
// duplicate key throws, the old tables stay as they were.
void TextAssetStore::BuildTables() {
  std::map<Key, std::string> texts, binaries;
  for (const WebAsset& asset : assets) {
    const auto bytes = asset.textAsset.empty() ? std::nullopt : Assets::LoadFile(asset.textAsset);
    if (asset.key == Key::Invalid || !bytes) {
      // A bad entry is only logged and left out, and the rest still load.
      Log::Error("Asset {0} is not configured correctly.", NameOf(asset.key));
    } else if (texts.contains(asset.key) || binaries.contains(asset.key)) {
      throw Error(fmt::format("Two assets have the key {}", NameOf(asset.key)));
    } else {
      (asset.isBinary ? binaries : texts)[asset.key] = *bytes;
    }
  }
  const std::lock_guard lock(readLock);
  stringAssets = std::move(texts);
  binaryAssets = std::move(binaries);
}

Routine TextAssetStore::ReloadRoutine() {
  // Init has just built the tables, so the loop leaves the first frame alone.
  co_await NextFrame();
  while (!Application::IsQuitting()) {
    BuildTables();
    co_await WaitForRealSeconds(ReloadSeconds);
  }
}

}  // namespace Wenmoor::DebugServer
