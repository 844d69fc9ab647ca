#pragma once

#include "services/crosspromo/CrosspromoPlatform.h"
#include "services/remote/RemoteContentEndpoint.h"

namespace Wenmoor::Crosspromo {

class IStringGetter {
 public:
  virtual ~IStringGetter() = default;
  virtual RequestPtr<std::string> Get() = 0;
};

class RemoteEndpointToStringGetterAdapter : public IStringGetter {
 public:
  explicit RemoteEndpointToStringGetterAdapter(EndpointPtr endpoint) : endpoint(std::move(endpoint)) {}
  RequestPtr<std::string> Get() override;

 private:
  EndpointPtr endpoint;
};

class ICampaignRequest : public IStepwise {
 public:
  // Null until it is known.
  virtual CampaignPtr GetCampaign() = 0;
};

class ICrosspromoService {
 public:
  virtual ~ICrosspromoService() = default;
  virtual std::shared_ptr<ICampaignRequest> GetCampaign() = 0;
};

// The published campaign, or the default one when that cannot be had or read.
class CrosspromoService : public ICrosspromoService {
 public:
  // Null when the text is no campaign of the supported version.
  static CampaignPtr TryRead(const std::string& json, const ICrosspromoPlatform& platform);

  // Followed by the reason, when the default campaign is no campaign of the supported version.
  static constexpr const char* DamagedDefault = "No campaign can be shown, since the default campaign is damaged: ";
  // Once a run for each reason.
  static void ReportDamagedDefault(Logging::ILogger& logger, const std::string& reason);

  // Throws when the default is malformed.
  CrosspromoService(const std::string& defaultJson, PlatformPtr platform, std::shared_ptr<IStringGetter> getter,
                    Logging::LoggerPtr logger);

  std::shared_ptr<ICampaignRequest> GetCampaign() override;

 private:
  Serialization::SerializedCampaign defaultCampaign;
  PlatformPtr platform;
  std::shared_ptr<IStringGetter> getter;
  Logging::LoggerPtr logger;
};

}  // namespace Wenmoor::Crosspromo
