#include "services/caches/BaseCaches.h"

#include "engine/formats/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace Wenmoor::Caches {
namespace {

namespace fs = std::filesystem;

// File systems keep access times loosely or not at all, so the write time stands for the last use.
void MarkUsed(const fs::path& file) {
  std::error_code readOnly;  // such a file is only pruned sooner
  fs::last_write_time(file, fs::file_time_type::clock::now(), readOnly);
}

fs::file_time_type LastUse(const fs::path& file) {
  std::error_code gone;  // gives the earliest time there is
  return fs::last_write_time(file, gone);
}

}  // namespace

std::optional<Bytes> CacheFolder::Read(const std::string& path) const {
  const std::optional<fs::path> file = Files::Inside(basePath, path);
  std::optional<Bytes> data = file ? Files::Read(*file) : std::nullopt;
  if (data) MarkUsed(*file);
  return data;
}

void CacheFolder::Write(const std::string& path, const Bytes& data) const {
  const std::optional<fs::path> file = Files::Inside(basePath, path);
  if (!file) throw Error(fmt::format("The cache key \"{}\" leaves its folder", path));
  if (Files::IsTaken(*file) && !Files::Exists(*file)) {
    Log::Warning("The cached {} is not a file, and was {}", file->string(), Files::SetAside(*file));
  }
  if (!Files::Write(*file, data)) throw Error("Cannot write " + file->string());
  MarkUsed(*file);
}

void CacheFolder::Remove(const std::string& path) const {
  const std::optional<fs::path> file = Files::Inside(basePath, path);
  std::error_code missing;
  if (file && fs::is_regular_file(*file, missing)) Files::Remove(*file);
}

void CacheFolder::Prune(int maximumNumberOfElements) const {
  std::multimap<fs::file_time_type, fs::path> byUse;
  for (const fs::path& file : Files::List(basePath)) byUse.emplace(LastUse(file), file);
  int excess = CountOf(byUse) - maximumNumberOfElements;
  for (const auto& [time, file] : byUse) {
    if (excess-- > 0) Files::Remove(file);
  }
}

PreferenceStoreCache::PreferenceStoreCache(std::string cacheName)
    : name(std::move(cacheName)), metaKey(name + "__meta") {
  if (name.empty()) throw Error("PreferenceStoreCache Name cannot be null or empty");
  if (name.ends_with('_')) throw Error("PreferenceStoreCache Name cannot end with an underscore");
  const Json keys = Json::TryParse(Preferences::GetString(metaKey)).value_or(Json());
  for (const Json& key : keys.Items()) allKeys.push_back(key.AsString());
}

std::optional<std::string> PreferenceStoreCache::TryGet(const std::string& key) {
  const std::string preferenceKey = PreferenceKey(key);
  if (!Preferences::Has(preferenceKey)) return std::nullopt;
  Refresh(preferenceKey);
  return Preferences::GetString(preferenceKey);
}

void PreferenceStoreCache::Add(const std::string& key, const std::string& data) {
  Preferences::SetString(PreferenceKey(key), data);
  Refresh(PreferenceKey(key));
}

void PreferenceStoreCache::Remove(const std::string& key) {
  Preferences::Remove(PreferenceKey(key));
  RemoveFirst(allKeys, PreferenceKey(key));
  SaveKeys();
}

void PreferenceStoreCache::Prune(int maximumNumberOfElements) {
  const std::vector<std::string> before = allKeys;
  CacheExtensions::Prune(allKeys, maximumNumberOfElements);
  if (allKeys.size() == before.size()) return;
  std::for_each(before.begin(), before.end() - CountOf(allKeys), Preferences::Remove);
  SaveKeys();
}

std::string PreferenceStoreCache::PreferenceKey(const std::string& key) const {
  if (key.starts_with('_')) throw Error("PreferenceStoreCache key cannot start with an underscore");
  return name + "_" + key;
}

void PreferenceStoreCache::Refresh(const std::string& preferenceKey) {
  RemoveFirst(allKeys, preferenceKey);
  allKeys.push_back(preferenceKey);
  SaveKeys();
}

void PreferenceStoreCache::SaveKeys() const { Preferences::SetString(metaKey, Json::ArrayOf(allKeys).ToText()); }

StringCachePtr BaseCaches::PreferenceStore(std::string name) {
  return std::make_shared<PreferenceStoreCache>(std::move(name));
}

}  // namespace Wenmoor::Caches
