#include "services/remote/IconDownloadService.h"

#include "engine/render/Texture.h"
#include "foundation/utils/ThreadWrapper.h"

namespace Wenmoor::RemoteServicesToolkit {
namespace {

constexpr float TimeoutSeconds = 10;
// A cached icon is decoded on the main thread, so a huge one must never get into the cache.
constexpr std::size_t MaxIconBytes = 2 << 20;
constexpr int MaxIconSide = 1024;

bool IsIcon(const Caches::Bytes& bytes) {
  const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  return picture && std::max(picture->width, picture->height) <= MaxIconSide;
}

class DownloadRequest : public ITextureDownloadRequest {
 public:
  DownloadRequest(RemoteIcon icon, TextureCachePtr textureCache, std::string rootUrl)
      : icon(std::move(icon)), textureCache(std::move(textureCache)), rootUrl(std::move(rootUrl)) {}
  ~DownloadRequest() override {
    if (request) request->Cancel();
  }

  TexturePtr GetTexture() override {
    if (!std::exchange(cacheCheckDone, true) && textureCache && !icon.Checksum.empty())
      texture = textureCache->TryGet(icon).value_or(nullptr);
    return texture;
  }

  bool MoveNext() override {
    if (done || GetTexture() || icon.Checksum.empty() || !Web::IsWebAddress(Address())) return false;
    if (!request) request = Web::Get(Address(), {.timeout = TimeoutSeconds, .maxBytes = MaxIconBytes});
    if (!request->IsDone()) return true;
    if (!request->Succeeded()) return false;
    if (!inspection) Inspect();
    if (!inspection->IsDone()) return true;
    done = true;
    texture = Store(request->TakeBody());
    return false;
  }

 private:
  std::string Address() const {
    const bool isAbsolute = icon.Url.starts_with("http://") || icon.Url.starts_with("https://");
    return isAbsolute ? icon.Url : rootUrl + "/" + icon.Url;
  }

  void Inspect() {
    inspection =
        Utils::ThreadWrapper::CreateThread([verdict = isIcon, bytes = request->Body()] { *verdict = IsIcon(bytes); });
  }

  TexturePtr Store(const Caches::Bytes& bytes) const {
    if (!textureCache) return *isIcon ? Texture::Decode(bytes) : nullptr;
    try {
      *isIcon ? textureCache->Add(icon, bytes) : textureCache->Remove(icon);
    } catch (const Error& error) {
      Log::Warning("The icon {} is not used: {}", icon.Url, error.what());
    }
    return textureCache->TryGet(icon).value_or(nullptr);
  }

  RemoteIcon icon;
  TextureCachePtr textureCache;
  std::string rootUrl;
  std::shared_ptr<WebRequest> request;
  std::shared_ptr<AsyncOperation> inspection;
  std::shared_ptr<bool> isIcon = std::make_shared<bool>(false);  // the inspection's thread writes it
  bool done = false;
  bool cacheCheckDone = false;
  TexturePtr texture;
};

class FallbackRequest : public ITextureDownloadRequest {
 public:
  FallbackRequest(TextureRequestPtr inner, std::function<TexturePtr()> fallback)
      : inner(std::move(inner)), fallback(std::move(fallback)) {}

  TexturePtr GetTexture() override { return texture ? texture : inner->GetTexture(); }
  bool MoveNext() override {
    if (inner->MoveNext()) return true;
    texture = inner->GetTexture() ? inner->GetTexture() : fallback();
    return false;
  }
  void Reset() override { inner->Reset(); }

 private:
  TextureRequestPtr inner;
  std::function<TexturePtr()> fallback;
  TexturePtr texture;
};

class ReadyRequest : public ITextureDownloadRequest {
 public:
  explicit ReadyRequest(TexturePtr texture) : texture(std::move(texture)) {}

  TexturePtr GetTexture() override { return texture; }
  bool MoveNext() override { return false; }

 private:
  TexturePtr texture;
};

}  // namespace

TextureRequestPtr TextureRequests::Download(RemoteIcon icon, TextureCachePtr textureCache, std::string rootUrl) {
  return std::make_shared<DownloadRequest>(std::move(icon), std::move(textureCache), std::move(rootUrl));
}

TextureRequestPtr TextureRequests::WithFallback(TextureRequestPtr inner, std::function<TexturePtr()> fallback) {
  return std::make_shared<FallbackRequest>(std::move(inner), std::move(fallback));
}

TextureRequestPtr TextureRequests::Ready(TexturePtr texture) {
  return std::make_shared<ReadyRequest>(std::move(texture));
}

}  // namespace Wenmoor::RemoteServicesToolkit
