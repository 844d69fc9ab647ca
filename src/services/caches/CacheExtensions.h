#pragma once

#include "services/caches/BaseCaches.h"

namespace Wenmoor::Caches {

// Asks the auxiliary cache first, and fills it with what the main one finds.
template <class T, class TKey>
class CompositeReadReadDecorator : public IReadCache<T, TKey> {
 public:
  CompositeReadReadDecorator(ReadCachePtr<T, TKey> mainCache, CachePtr<T, T, TKey> auxiliaryCache)
      : mainCache(std::move(mainCache)), auxiliaryCache(std::move(auxiliaryCache)) {}

  std::optional<T> TryGet(const TKey& key) override {
    if (std::optional<T> known = auxiliaryCache->TryGet(key)) return known;
    std::optional<T> data = mainCache->TryGet(key);
    if (data) auxiliaryCache->Add(key, *data);
    return data;
  }

 private:
  ReadCachePtr<T, TKey> mainCache;
  CachePtr<T, T, TKey> auxiliaryCache;
};

// Is written in one form and read in another, converting once. What cannot be converted counts as missing.
template <class TTo, class TFrom, class TKey>
class CacheAdapter : public ICache<TTo, TFrom, TKey> {
 public:
  using Conversion = std::function<std::optional<TTo>(const TFrom&)>;

  CacheAdapter(CachePtr<TFrom, TFrom, TKey> dataCache, CachePtr<TTo, TTo, TKey> secondaryCache, Conversion conversion)
      : dataCache(std::move(dataCache)), secondaryCache(std::move(secondaryCache)), conversion(std::move(conversion)) {}

  std::optional<TTo> TryGet(const TKey& key) override {
    if (std::optional<TTo> known = secondaryCache->TryGet(key)) return known;
    const std::optional<TFrom> raw = dataCache->TryGet(key);
    std::optional<TTo> converted = raw ? conversion(*raw) : std::nullopt;
    if (converted) secondaryCache->Add(key, *converted);
    return converted;
  }
  void Add(const TKey& key, const TFrom& data) override {
    secondaryCache->Remove(key);
    dataCache->Add(key, data);
  }
  void Remove(const TKey& key) override {
    dataCache->Remove(key);
    secondaryCache->Remove(key);
  }
  void Prune(int maximumNumberOfElements) override {
    dataCache->Prune(maximumNumberOfElements);
    secondaryCache->Prune(maximumNumberOfElements);
  }

 private:
  CachePtr<TFrom, TFrom, TKey> dataCache;
  CachePtr<TTo, TTo, TKey> secondaryCache;
  Conversion conversion;
};

// Keeps a cache to a size, from the start and after each write. A maximum of 0 or less is no limit.
template <class TReadType, class TWriteType, class TKey>
class PruneOnWriteDecorator : public ICache<TReadType, TWriteType, TKey> {
 public:
  PruneOnWriteDecorator(CachePtr<TReadType, TWriteType, TKey> decoratee, int maximumNumberOfElements)
      : decoratee(std::move(decoratee)), maximumNumberOfElements(maximumNumberOfElements) {
    KeepToMaximum();
  }

  std::optional<TReadType> TryGet(const TKey& key) override { return decoratee->TryGet(key); }
  void Add(const TKey& key, const TWriteType& data) override {
    decoratee->Add(key, data);
    KeepToMaximum();
  }
  void Remove(const TKey& key) override { decoratee->Remove(key); }
  void Prune(int maximum) override { decoratee->Prune(maximum); }

 private:
  void KeepToMaximum() {
    if (maximumNumberOfElements > 0) decoratee->Prune(maximumNumberOfElements);
  }

  CachePtr<TReadType, TWriteType, TKey> decoratee;
  int maximumNumberOfElements;
};

namespace CacheExtensions {

template <class TTo, class TFrom, class TKey>
CachePtr<TTo, TFrom, TKey> Convert(CachePtr<TFrom, TFrom, TKey> me, CachePtr<TTo, TTo, TKey> convertedCache,
                                   typename CacheAdapter<TTo, TFrom, TKey>::Conversion conversion) {
  return std::make_shared<CacheAdapter<TTo, TFrom, TKey>>(me, convertedCache, std::move(conversion));
}

template <class T, class TKey>
ReadCachePtr<std::shared_ptr<T>, TKey> AddInMemoryEngineLayer(ReadCachePtr<std::shared_ptr<T>, TKey> me) {
  return std::make_shared<CompositeReadReadDecorator<std::shared_ptr<T>, TKey>>(
      me, std::make_shared<InMemoryEngineObjectCache<T, TKey>>());
}

// The conversion gives null for data that is no T.
template <class T, class TFrom, class TKey, std::invocable<TFrom> Conversion>
CachePtr<std::shared_ptr<T>, TFrom, TKey> AddInMemoryEngineLayer(CachePtr<TFrom, TFrom, TKey> me,
                                                                 Conversion conversion) {
  return Convert<std::shared_ptr<T>, TFrom, TKey>(me, std::make_shared<InMemoryEngineObjectCache<T, TKey>>(),
                                                  [conversion](const TFrom& raw) {
                                                    const std::shared_ptr<T> object = conversion(raw);
                                                    return object ? std::optional(object) : std::nullopt;
                                                  });
}

template <class TReadType, class TWriteType, class TKey>
CachePtr<TReadType, TWriteType, TKey> AddPruneOnWriteLayer(CachePtr<TReadType, TWriteType, TKey> me,
                                                           int maximumNumberOfElements) {
  return std::make_shared<PruneOnWriteDecorator<TReadType, TWriteType, TKey>>(me, maximumNumberOfElements);
}

}  // namespace CacheExtensions
}  // namespace Wenmoor::Caches
