/*
 * Fetches a small text document over HTTP and layers caching and a default on top. FromUrl's
 * endpoint starts a web request, which the caller then steps until it ends. EtagCached wraps
 * another endpoint and goes through HEAD, then either the cache or a full download; once its flag
 * is cleared, it reads the cache directly. The wrappers pass on the inner endpoint's Url, so the
 * HEAD and the download ask about the same address.
 */
#include "services/remote/RemoteContentEndpoint.h"

#include "engine/platform/Web.h"

namespace Wenmoor::RemoteServicesToolkit {
namespace {

using Logging::LoggerPtr;
using RemoteContentEndpoint::ContentTest;

// The limit is set for each request. A cached endpoint over a plain URL may send a HEAD and then a
// GET, so its caller can wait about 3 + 3 = 6 seconds.
constexpr float TimeoutSeconds = 3;
// Small enough to parse within a frame, and to keep in the preferences.
constexpr std::size_t MaxContentBytes = 256 << 10;

class ContentRequest : public IStepwiseRequest<RemoteContent> {
 public:
  ContentRequest(std::shared_ptr<WebRequest> request, LoggerPtr logger)
      : request(std::move(request)), logger(std::move(logger)) {}
  // Letting go of the last pointer to this object cancels the transfer, so the caller must hold it
  // until MoveNext returns false.
  ~ContentRequest() override { request->Cancel(); }

  bool MoveNext() override {
    if (!request->IsDone()) return true;
    // The result is built and logged once; further steps return here. After Reset it is built
    // again from the finished web request, without a new download.
    if (current) return false;
    if (request->Succeeded()) {
      logger->LogInfo("Content downloaded: " + request->Body());
      // A missing ETag header becomes an empty string, which Keep later takes to mean that the
      // document cannot be cached.
      current = {request->Header("ETag").value_or(""), request->Body()};
    } else {
      logger->LogError(request->FailureReason());
    }
    return false;
  }
  std::optional<RemoteContent> Current() const override { return current; }
  void Reset() override { current.reset(); }

 private:
  std::shared_ptr<WebRequest> request;
  LoggerPtr logger;
  std::optional<RemoteContent> current;
};

class WebRequestRemoteContentEndpoint : public IRemoteContentEndpoint {
 public:
  WebRequestRemoteContentEndpoint(std::string url, LoggerPtr logger, bool headOnly)
      : url(std::move(url)), logger(std::move(logger)), headOnly(headOnly) {}

  const std::string& Url() const override { return url; }
  RequestPtr<RemoteContent> Get() override {
    const WebOptions options{.timeout = TimeoutSeconds, .maxBytes = MaxContentBytes};
    return std::make_shared<ContentRequest>(headOnly ? Web::Head(url, options) : Web::Get(url, options), logger);
  }

 private:
  std::string url;
  LoggerPtr logger;
  bool headOnly;
};

class ETagCachedWebRequestContentEndpointDecorator : public SharedObject, public IRemoteContentEndpoint {
 public:
  ETagCachedWebRequestContentEndpointDecorator(EndpointPtr endpoint, Caches::StringCachePtr cache, ContentTest test)
      : decoratee(std::move(endpoint)),
        contentCache(std::move(cache)),
        isWorthKeeping(std::move(test)),
        headEndpoint(decoratee->Url(), std::make_shared<Logging::NullLogger>(), true) {}

  const std::string& Url() const override { return decoratee->Url(); }

  RequestPtr<RemoteContent> Get() override {
    if (needsToCheckEtag) {
      return ContinueWith<RemoteContent>(headEndpoint.Get(),
                                         [self = Shared(this)](const auto& head) { return self->AfterHead(head); });
    }
    const std::optional<RemoteContent> cached = Cached();
    // With the check already done, an entry missing from the cache still leads to a full download
    // rather than to an empty result.
    return cached ? Completed(cached) : GetDecorateeContent();
  }

 private:
  static constexpr const char* ETagKey = "etag";
  static constexpr const char* ContentKey = "content";

  std::optional<RemoteContent> Cached() const {
    const std::optional<std::string> tag = contentCache->TryGet(ETagKey);
    const std::optional<std::string> content = contentCache->TryGet(ContentKey);
    // Tag and content count only as a pair: with either one missing there is nothing to compare or
    // to serve.
    if (!tag || !content) return std::nullopt;
    return RemoteContent{*tag, *content};
  }

  RequestPtr<RemoteContent> AfterHead(const std::optional<RemoteContent>& head) {
    const std::optional<RemoteContent> cached = Cached();
    // A failed HEAD also ends in a full download. If that fails too, the caller gets none, even
    // when the cache holds a copy. A HEAD without a tag gives "", which matches no tag stored by
    // Keep.
    if (!head || !cached || head->ETag != cached->ETag) return GetDecorateeContent();
    needsToCheckEtag = false;
    return Completed(cached);
  }

  RequestPtr<RemoteContent> GetDecorateeContent() {
    // Keep runs when the download completes, as a step of the returned request. If that request is
    // dropped early, the cache stays as it was.
    return Select<RemoteContent>(decoratee->Get(), [self = Shared(this)](const std::optional<RemoteContent>& result) {
      if (result) self->Keep(*result);
      return result;
    });
  }

  void Keep(const RemoteContent& result) {
    // Returning here leaves needsToCheckEtag as it was. If it was still true, the next Get sends a
    // HEAD again and compares it with the older cached tag.
    if (result.ETag.empty() || (isWorthKeeping && !isWorthKeeping(result.Content))) return;
    needsToCheckEtag = false;
    contentCache->Add(ETagKey, result.ETag);
    contentCache->Add(ContentKey, result.Content);
  }

  EndpointPtr decoratee;
  Caches::StringCachePtr contentCache;
  ContentTest isWorthKeeping;
  WebRequestRemoteContentEndpoint headEndpoint;
  bool needsToCheckEtag = true;
};

class ConditionalRemoteEndpointDecorator : public IRemoteContentEndpoint {
 public:
  ConditionalRemoteEndpointDecorator(EndpointPtr decoratee, std::string defaultText, std::function<bool()> condition)
      : decoratee(std::move(decoratee)),
        condition(std::move(condition)),
        defaultContent(Completed<RemoteContent>(RemoteContent{.Content = std::move(defaultText)})) {}

  const std::string& Url() const override { return decoratee->Url(); }
  // The condition is evaluated anew on each call, so the answer can change between calls.
  RequestPtr<RemoteContent> Get() override { return condition() ? decoratee->Get() : defaultContent; }

 private:
  EndpointPtr decoratee;
  std::function<bool()> condition;
  RequestPtr<RemoteContent> defaultContent;
};

}  // namespace

EndpointPtr RemoteContentEndpoint::FromUrl(std::string url, LoggerPtr logger) {
  return std::make_shared<WebRequestRemoteContentEndpoint>(std::move(url), std::move(logger), false);
}

EndpointPtr RemoteContentEndpoint::EtagCached(EndpointPtr endpoint, Caches::StringCachePtr cache,
                                              ContentTest isWorthKeeping) {
  return std::make_shared<ETagCachedWebRequestContentEndpointDecorator>(std::move(endpoint), std::move(cache),
                                                                        std::move(isWorthKeeping));
}

EndpointPtr RemoteContentEndpoint::WithConditionalDefault(EndpointPtr endpoint, std::string defaultContent,
                                                          std::function<bool()> condition) {
  return std::make_shared<ConditionalRemoteEndpointDecorator>(std::move(endpoint), std::move(defaultContent),
                                                              std::move(condition));
}

}  // namespace Wenmoor::RemoteServicesToolkit
