#pragma once

#include <filesystem>

#include "engine/assets/Assets.h"
#include "foundation/Prelude.h"
#include "services/caches/ICache.h"

namespace Wenmoor::Caches {

namespace KeyTransformations {

template <class TKey>
std::string AsString(const TKey& key) {
  return fmt::to_string(key);
}

}  // namespace KeyTransformations

namespace CacheExtensions {

// Drops the first entries of a map or a list.
template <class Entries>
void Prune(Entries& entries, int maximumNumberOfElements) {
  const int excess = ClampInt(CountOf(entries) - maximumNumberOfElements, 0, CountOf(entries));
  entries.erase(entries.begin(), std::next(entries.begin(), excess));
}

}  // namespace CacheExtensions

// The files of a FileSystemDataCache, by relative path. Paths may come from a server: one that would leave the folder
// is never found, and adding it throws, as does a failed write.
class CacheFolder {
 public:
  explicit CacheFolder(std::filesystem::path basePath) : basePath(std::move(basePath)) {}

  std::optional<Bytes> Read(const std::string& path) const;
  void Write(const std::string& path, const Bytes& data) const;
  void Remove(const std::string& path) const;
  // Of the files directly in the folder, those longest unused go first.
  void Prune(int maximumNumberOfElements) const;

 private:
  std::filesystem::path basePath;
};

// A file for each key.
template <class TKey>
class FileSystemDataCache : public ICache<Bytes, Bytes, TKey> {
 public:
  FileSystemDataCache(std::filesystem::path basePath, KeyToPath<TKey> keyToPath)
      : folder(std::move(basePath)), keyToPath(std::move(keyToPath)) {}

  std::optional<Bytes> TryGet(const TKey& key) override { return folder.Read(keyToPath(key)); }
  void Add(const TKey& key, const Bytes& data) override { folder.Write(keyToPath(key), data); }
  void Remove(const TKey& key) override { folder.Remove(keyToPath(key)); }
  void Prune(int maximumNumberOfElements) override { folder.Prune(maximumNumberOfElements); }

 private:
  CacheFolder folder;
  KeyToPath<TKey> keyToPath;
};

// Texts in the preferences, under "NAME_KEY"; those longest unused are pruned first. So that nothing collides with
// its list in "NAME__meta", a name that ends with "_" and a key that starts with one throw.
class PreferenceStoreCache : public ICache<std::string, std::string, std::string> {
 public:
  explicit PreferenceStoreCache(std::string name);

  std::optional<std::string> TryGet(const std::string& key) override;
  void Add(const std::string& key, const std::string& data) override;
  void Remove(const std::string& key) override;
  void Prune(int maximumNumberOfElements) override;

 private:
  std::string PreferenceKey(const std::string& key) const;
  void Refresh(const std::string& preferenceKey);
  void SaveKeys() const;

  std::string name;
  std::string metaKey;
  std::vector<std::string> allKeys;  // longest unused first
};

// Finds an object again for as long as somebody else keeps it.
template <class T, class TKey>
class InMemoryEngineObjectCache : public ICache<std::shared_ptr<T>, std::shared_ptr<T>, TKey> {
 public:
  std::optional<std::shared_ptr<T>> TryGet(const TKey& key) override {
    const auto entry = std::ranges::find(cachedObjects, key, &Entry::first);
    const std::shared_ptr<T> object = entry == cachedObjects.end() ? nullptr : entry->second.lock();
    return object ? std::optional(object) : std::nullopt;
  }
  void Add(const TKey& key, const std::shared_ptr<T>& data) override {
    Remove(key);
    cachedObjects.emplace_back(key, data);
  }
  void Remove(const TKey& key) override {
    std::erase_if(cachedObjects, [&](const Entry& entry) { return entry.first == key || entry.second.expired(); });
  }
  void Prune(int maximumNumberOfElements) override { CacheExtensions::Prune(cachedObjects, maximumNumberOfElements); }

 private:
  using Entry = std::pair<TKey, std::weak_ptr<T>>;

  std::vector<Entry> cachedObjects;
};

// The assets that are shipped in one folder.
template <class T, class TKey>
class ResourcesEngineObjectReadCache : public IReadCache<std::shared_ptr<T>, TKey> {
 public:
  explicit ResourcesEngineObjectReadCache(std::string root,
                                          KeyToPath<TKey> keyToPath = KeyTransformations::AsString<TKey>)
      : root(std::move(root)), keyToPath(std::move(keyToPath)) {}

  std::optional<std::shared_ptr<T>> TryGet(const TKey& key) override {
    const std::shared_ptr<T> asset = Assets::Find<T>(root + "/" + keyToPath(key));
    return asset ? std::optional(asset) : std::nullopt;
  }

 private:
  std::string root;
  KeyToPath<TKey> keyToPath;
};

namespace BaseCaches {

template <class TKey>
CachePtr<Bytes, Bytes, TKey> FileSystem(std::filesystem::path basePath,
                                        KeyToPath<TKey> keyToPath = KeyTransformations::AsString<TKey>) {
  return std::make_shared<FileSystemDataCache<TKey>>(std::move(basePath), std::move(keyToPath));
}

StringCachePtr PreferenceStore(std::string name);

}  // namespace BaseCaches
}  // namespace Wenmoor::Caches
