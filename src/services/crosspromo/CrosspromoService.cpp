/*
 * Turns the text of a campaign into a request that a caller steps until the campaign is known.
 * GetCampaign answers at once when the getter already has a readable text; otherwise the pending
 * request steps the same getter request to its end and then parses the outcome. Text that cannot
 * be read gives way to the default campaign, and if that fails too, the result is null. Format
 * errors are handled here and do not reach the caller of a request.
 */
#include "services/crosspromo/CrosspromoService.h"

#include <set>

#include "engine/formats/FormatError.h"

namespace Wenmoor::Crosspromo {
namespace {

using Logging::LoggerPtr;
using Serialization::SerializedCampaign;

// For a campaign that was readable straight away: there is nothing to step, and GetCampaign may be
// called before MoveNext.
class DoneRequest : public ICampaignRequest {
 public:
  explicit DoneRequest(CampaignPtr campaign) : campaign(std::move(campaign)) {}

  bool MoveNext() override { return false; }
  CampaignPtr GetCampaign() override { return campaign; }

 private:
  CampaignPtr campaign;
};

// Owns a copy of the default campaign and shares the platform and logger, so it does not need the
// service to stay alive.
class PendingRequest : public ICampaignRequest {
 public:
  PendingRequest(RequestPtr<std::string> jsonRequest, SerializedCampaign defaultCampaign, PlatformPtr platform,
                 LoggerPtr logger)
      : jsonRequest(std::move(jsonRequest)),
        defaultCampaign(std::move(defaultCampaign)),
        platform(std::move(platform)),
        logger(std::move(logger)) {}

  bool MoveNext() override {
    if (jsonRequest->MoveNext()) return true;
    // A request that ends without content leaves an empty text, not an unset one. That marks it as
    // done, so GetCampaign goes on to ReadOrDefault instead of answering null as if it were still
    // running.
    latest = jsonRequest->Current().value_or("");
    return false;
  }

  void Reset() override {
    // Forgetting the old text makes GetCampaign null again until the repeated request is done.
    latest.reset();
    jsonRequest->Reset();
  }

  CampaignPtr GetCampaign() override {
    if (!latest) return nullptr;
    // Parsed anew on each call, so repeated calls give separate Campaign objects and log again.
    const CampaignPtr campaign = ReadOrDefault(*latest);
    if (!campaign) return nullptr;
    logger->LogDebug(
        fmt::format("Campaign returned: Id={0} Products Count={1}", campaign->Id, campaign->Products.size()));
    return campaign;
  }

 private:
  CampaignPtr ReadOrDefault(const std::string& json) const {
    logger->LogInfo("Deserializing campaign: " + json);
    try {
      // FromJson fails on malformed text and ToCampaign on an unsupported version. Both throw
      // FormatError, so either leads to the default campaign.
      return ToCampaign(SerializedCampaign::FromJson(json), *platform);
    } catch (const FormatError& error) {
      logger->LogWarning(fmt::format("Exception during campaign deserialization, falling back to default campaign: {0}",
                                     error.what()));
    }
    try {
      // The default was parsed in the service's constructor, but its version is checked only on
      // conversion, so this can still throw.
      return ToCampaign(defaultCampaign, *platform);
    } catch (const FormatError& error) {
      CrosspromoService::ReportDamagedDefault(*logger, error.what());
      return nullptr;
    }
  }

  RequestPtr<std::string> jsonRequest;
  SerializedCampaign defaultCampaign;
  PlatformPtr platform;
  LoggerPtr logger;
  std::optional<std::string> latest;  // set once it is done
};

}  // namespace

RequestPtr<std::string> RemoteEndpointToStringGetterAdapter::Get() {
  // Passes on only the text; a missing result stays missing, so that MoveNext can tell it from
  // content.
  return Select<std::string>(endpoint->Get(), [](const std::optional<RemoteContent>& result) {
    return result ? std::optional(result->Content) : std::nullopt;
  });
}

CampaignPtr CrosspromoService::TryRead(const std::string& json, const ICrosspromoPlatform& platform) {
  try {
    return ToCampaign(SerializedCampaign::FromJson(json), platform);
  } catch (const FormatError&) {
    return nullptr;
  }
}

// The panel and the strip each ask, on every visit to the home screen.
void CrosspromoService::ReportDamagedDefault(Logging::ILogger& logger, const std::string& reason) {
  // Allocated once and deliberately never deleted, so it is still valid for a call made while
  // other static objects are being destroyed at exit.
  static auto& said = *new std::set<std::string>;
  if (said.insert(reason).second) logger.LogError(DamagedDefault + reason);
}

CrosspromoService::CrosspromoService(const std::string& defaultJson, PlatformPtr store,
                                     std::shared_ptr<IStringGetter> getter, LoggerPtr log)
    : defaultCampaign(SerializedCampaign::FromJson(defaultJson)),
      platform(std::move(store)),
      getter(std::move(getter)),
      logger(std::move(log)) {
  // The parameters are called store and log so that platform and logger mean the members here; the
  // parameters have been moved from and are null by now. A default that does not parse has already
  // thrown from the initializer list, before there was a logger to report it.
  try {
    ToCampaign(defaultCampaign, *platform);  // said now, though a published campaign may never need it
  } catch (const FormatError& error) {
    ReportDamagedDefault(*logger, error.what());
  }
  logger->LogInfo(fmt::format("Initialized with platform {0}", platform->ToString()));
  if (platform == CrosspromoPlatform::Unknown())
    logger->LogCritical("Unknown platform, CrosspromoService will most likely not work!");
}

std::shared_ptr<ICampaignRequest> CrosspromoService::GetCampaign() {
  const RequestPtr<std::string> request = getter->Get();
  // Looks at the request before any step, which finds a text only if the getter had one ready.
  const std::optional<std::string> json = request->Current();
  const CampaignPtr campaign = json ? TryRead(*json, *platform) : nullptr;
  // Text that is present but unreadable also ends up here, and the same request is then stepped
  // further rather than asked for again.
  if (!campaign) return std::make_shared<PendingRequest>(request, defaultCampaign, platform, logger);
  logger->LogInfo(
      fmt::format("Campaign deserialized: Id={0} Product Count={1}", campaign->Id, campaign->Products.size()));
  return std::make_shared<DoneRequest>(campaign);
}

}  // namespace Wenmoor::Crosspromo
