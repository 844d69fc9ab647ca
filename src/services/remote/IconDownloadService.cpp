/*
 * Fetches icons step by step: the cache first, then the web, then a check and possible shrinking
 * on another thread, and last the cache again. The caller drives a request by calling MoveNext
 * until it returns false, and may ask for the texture at any point. A request can be wrapped so
 * that a fallback supplies the picture when it ends with none, or be made with its texture already
 * known.
 */
#include "services/remote/IconDownloadService.h"

#include "engine/render/Texture.h"
#include "foundation/utils/ThreadWrapper.h"

namespace Wenmoor::RemoteServicesToolkit {
namespace {

constexpr float TimeoutSeconds = 10;
// A cached icon is decoded on the main thread, so a huge one must never get into the cache, and a large one is kept
// at a size that decodes within a frame.
constexpr std::size_t MaxIconBytes = 2 << 20;
constexpr int MaxIconSide = 1024, MaxKeptSide = 512;

int LongerSide(const Bitmap& picture) { return std::max(picture.width, picture.height); }

// Each pixel the average of a square of four (of two, along a side that is one pixel long).
Bitmap Halved(const Bitmap& picture) {
  // Halving rounds down, so the last column or row of an odd side is dropped: 5 by 3 becomes 2 by
  // 1.
  Bitmap half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      // Along a side of one pixel both indices are 0, so that pixel counts twice and the division
      // by four still holds.
      for (const int row : {2 * y, std::min(2 * y + 1, picture.height - 1)}) {
        for (const int column : {2 * x, std::min(2 * x + 1, picture.width - 1)}) {
          const Pixel pixel = picture.At(column, row);
          r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
      }
      half.At(x, y) = {std::uint8_t(r / 4), std::uint8_t(g / 4), std::uint8_t(b / 4), std::uint8_t(a / 4)};
    }
  }
  return half;
}

// What to keep of a download: none when it is no icon.
std::optional<Caches::Bytes> Keepable(const Caches::Bytes& bytes) {
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!picture || LongerSide(*picture) > MaxIconSide) return std::nullopt;
  // A picture that is small enough keeps its original bytes and is not encoded again.
  if (LongerSide(*picture) <= MaxKeptSide) return bytes;
  while (LongerSide(*picture) > MaxKeptSide) *picture = Halved(*picture);
  // As the largest accepted side is twice the largest kept one, a single halving is enough: 1024
  // by 600 becomes 512 by 300.
  return picture->EncodePng();
}

// Its state lies in which members are set: first the web request, then the inspection, then the
// done flag. Each step picks up from there, and nothing here blocks.
class DownloadRequest : public ITextureDownloadRequest {
 public:
  DownloadRequest(RemoteIcon icon, TextureCachePtr textureCache, std::string rootUrl)
      : icon(std::move(icon)), textureCache(std::move(textureCache)), rootUrl(std::move(rootUrl)) {}
  ~DownloadRequest() override {
    // Only the transfer is cancelled. An inspection that is under way runs on with data of its
    // own.
    if (request) request->Cancel();
  }

  TexturePtr GetTexture() override {
    // The exchange sets the flag whatever the outcome, so the cache is asked at most once here,
    // and later calls return the stored texture.
    if (!std::exchange(cacheCheckDone, true) && textureCache && !icon.Checksum.empty())
      texture = textureCache->TryGet(icon).value_or(nullptr);
    return texture;
  }

  bool MoveNext() override {
    // GetTexture comes before the address test, so a cached icon ends the request without any use
    // of the web.
    if (done || GetTexture() || icon.Checksum.empty() || !Web::IsWebAddress(Address())) return false;
    if (!request) request = Web::Get(Address(), {.timeout = TimeoutSeconds, .maxBytes = MaxIconBytes});
    if (!request->IsDone()) return true;
    if (!request->Succeeded()) return false;
    // The body is taken from the web request, so this must happen only once.
    if (!inspection) Inspect();
    if (!inspection->IsDone()) return true;
    // Set before storing, so that a further step does not store again when no texture came of it.
    done = true;
    // The other thread writes this value, so it may be read only once the inspection is done.
    texture = Store(*kept);
    return false;
  }

 private:
  std::string Address() const {
    const bool isAbsolute = icon.Url.starts_with("http://") || icon.Url.starts_with("https://");
    return isAbsolute ? icon.Url : rootUrl + "/" + icon.Url;
  }

  void Inspect() {
    // The lambda captures the shared result and the bytes but not the request, which may be
    // destroyed while the thread runs.
    inspection = Utils::ThreadWrapper::CreateThread(
        [verdict = kept, bytes = request->TakeBody()] { *verdict = Keepable(bytes); });
  }

  TexturePtr Store(const std::optional<Caches::Bytes>& bytes) const {
    if (!textureCache) return bytes ? Texture::Decode(*bytes) : nullptr;
    try {
      // A download that proved to be no icon also removes what the cache holds under this
      // checksum.
      bytes ? textureCache->Add(icon, *bytes) : textureCache->Remove(icon);
    } catch (const Error& error) {
      Log::Warning("The icon {} is not used: {}", icon.Url, error.what());
    }
    // The texture comes from the cache even right after adding, so it is null when the cache did
    // not take the icon.
    return textureCache->TryGet(icon).value_or(nullptr);
  }

  RemoteIcon icon;
  TextureCachePtr textureCache;
  std::string rootUrl;
  std::shared_ptr<WebRequest> request;
  std::shared_ptr<AsyncOperation> inspection;
  // The inspection's thread writes it.
  std::shared_ptr<std::optional<Caches::Bytes>> kept = std::make_shared<std::optional<Caches::Bytes>>();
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
    // The fallback is called only when the inner request has ended without a texture, so its cost
    // is not paid otherwise.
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
