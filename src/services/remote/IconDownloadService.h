#pragma once

#include "engine/platform/Web.h"
#include "engine/render/Resources.h"
#include "services/caches/ICache.h"
#include "services/remote/StepwiseRequest.h"

namespace Wenmoor::RemoteServicesToolkit {

struct RemoteIcon {
  bool operator==(const RemoteIcon& other) const { return Checksum == other.Checksum; }

  std::string Url;       // absolute, or relative to the service's root
  std::string Checksum;  // only a cache key: it is never verified
};

class IRemoteIconSet {
 public:
  virtual ~IRemoteIconSet() = default;
  virtual const RemoteIcon& Icon() const = 0;
  virtual const RemoteIcon& SmallIcon() const = 0;
};

class ITextureDownloadRequest : public IStepwise {
 public:
  // May be read at any time; null until it is known, and when there is none to be had.
  virtual TexturePtr GetTexture() = 0;
};

using TextureRequestPtr = std::shared_ptr<ITextureDownloadRequest>;
using TextureCachePtr = Caches::CachePtr<TexturePtr, Caches::Bytes, RemoteIcon>;

// The requests that the services below hand out.
namespace TextureRequests {

// From the cache, which may be null, or else from the web. Nothing is sent before the first step.
TextureRequestPtr Download(RemoteIcon icon, TextureCachePtr textureCache, std::string rootUrl);
// Asks `fallback` when the inner request ends with nothing.
TextureRequestPtr WithFallback(TextureRequestPtr inner, std::function<TexturePtr()> fallback);
TextureRequestPtr Ready(TexturePtr texture);

}  // namespace TextureRequests

template <std::derived_from<IRemoteIconSet> T>
class IIconTextureDownloadService {
 public:
  virtual ~IIconTextureDownloadService() = default;
  virtual TextureRequestPtr GetIconTexture(std::shared_ptr<const T> iconSet, bool preferSmallerVersion) = 0;
};

// Downloads icons into a cache. One without a checksum is never downloaded.
template <class T>
class IconTextureTextureDownloadService : public IIconTextureDownloadService<T> {
 public:
  IconTextureTextureDownloadService(TextureCachePtr textureCache, std::string rootUrl)
      : textureCache(std::move(textureCache)), rootUrl(std::move(rootUrl)) {}

  TextureRequestPtr GetIconTexture(std::shared_ptr<const T> iconSet, bool preferSmallerVersion) override {
    return TextureRequests::Download(preferSmallerVersion ? iconSet->SmallIcon() : iconSet->Icon(), textureCache,
                                     rootUrl);
  }

 private:
  TextureCachePtr textureCache;
  std::string rootUrl;
};

// Gives the picture that was shipped with the app when the device is offline or the download fails.
template <class T>
class IconTextureDownloadServiceFallbackDecorator : public IIconTextureDownloadService<T> {
 public:
  using EmbeddedCachePtr = Caches::ReadCachePtr<TexturePtr, std::shared_ptr<const T>>;

  IconTextureDownloadServiceFallbackDecorator(std::shared_ptr<IIconTextureDownloadService<T>> decoratee,
                                              EmbeddedCachePtr embeddedFallbackCache)
      : decoratee(std::move(decoratee)), embeddedFallbackCache(std::move(embeddedFallbackCache)) {}

  TextureRequestPtr GetIconTexture(std::shared_ptr<const T> iconSet, bool preferSmallerVersion) override {
    const auto embedded = [cache = embeddedFallbackCache, iconSet] { return cache->TryGet(iconSet).value_or(nullptr); };
    if (!Web::IsReachable()) return TextureRequests::Ready(embedded());
    return TextureRequests::WithFallback(decoratee->GetIconTexture(iconSet, preferSmallerVersion), embedded);
  }

 private:
  std::shared_ptr<IIconTextureDownloadService<T>> decoratee;
  EmbeddedCachePtr embeddedFallbackCache;
};

}  // namespace Wenmoor::RemoteServicesToolkit

template <>
struct std::hash<Wenmoor::RemoteServicesToolkit::RemoteIcon> {
  std::size_t operator()(const Wenmoor::RemoteServicesToolkit::RemoteIcon& icon) const {
    return std::hash<std::string>()(icon.Checksum);
  }
};
