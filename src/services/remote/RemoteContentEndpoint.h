#pragma once

#include "services/caches/ICache.h"
#include "services/remote/Logging.h"
#include "services/remote/StepwiseRequest.h"

namespace Wenmoor::RemoteServicesToolkit {

struct RemoteContent {
  std::string ETag;     // empty when the server sent none, and for a default document
  std::string Content;  // empty for a HEAD request
};

// Where a small text document comes from.
class IRemoteContentEndpoint {
 public:
  virtual ~IRemoteContentEndpoint() = default;
  virtual const std::string& Url() const = 0;
  virtual RequestPtr<RemoteContent> Get() = 0;
};

using EndpointPtr = std::shared_ptr<IRemoteContentEndpoint>;

namespace RemoteContentEndpoint {

using ContentTest = std::function<bool(const std::string& content)>;

// One GET for each call, with a short time-out and no retry.
EndpointPtr FromUrl(std::string url, Logging::LoggerPtr logger);

// Keeps the document and its tag under "content" and "etag". A HEAD request tells whether they are current; from then
// on they are served without asking. A document that fails `isWorthKeeping` is passed on but replaces nothing.
EndpointPtr EtagCached(EndpointPtr endpoint, Caches::StringCachePtr cache, ContentTest isWorthKeeping = {});

// Serves the default, at once, whenever the condition is false.
EndpointPtr WithConditionalDefault(EndpointPtr endpoint, std::string defaultContent, std::function<bool()> condition);

}  // namespace RemoteContentEndpoint
}  // namespace Wenmoor::RemoteServicesToolkit
