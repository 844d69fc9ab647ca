#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Caches are built by stacking layers (CacheExtensions.h) on a store (BaseCaches.h). Main thread only.
namespace Wenmoor::Caches {

using Bytes = std::string;

template <class T, class TKey>
class IReadCache {
 public:
  virtual ~IReadCache() = default;
  virtual std::optional<T> TryGet(const TKey& key) = 0;
};

template <class T, class TKey>
class IWriteCache {
 public:
  virtual ~IWriteCache() = default;
  virtual void Add(const TKey& key, const T& data) = 0;
  virtual void Remove(const TKey& key) = 0;
  virtual void Prune(int maximumNumberOfElements) = 0;
};

template <class TReadType, class TWriteType, class TKey>
class ICache : public IReadCache<TReadType, TKey>, public IWriteCache<TWriteType, TKey> {};

template <class T, class TKey>
using ReadCachePtr = std::shared_ptr<IReadCache<T, TKey>>;
template <class TReadType, class TWriteType, class TKey>
using CachePtr = std::shared_ptr<ICache<TReadType, TWriteType, TKey>>;
using StringCachePtr = CachePtr<std::string, std::string, std::string>;

template <class TKey>
using KeyToPath = std::function<std::string(const TKey&)>;

}  // namespace Wenmoor::Caches
