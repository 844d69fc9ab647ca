#pragma once

#include "services/crosspromo/CrosspromoService.h"

namespace Wenmoor::Crosspromo {

// An asset that assembles the campaign service and the icon service for the cross-promotion screens.
class CrossPromoBuilder : public SharedObject {
 public:
  using EmbeddedIconsPtr = Caches::ReadCachePtr<TexturePtr, ProductPtr>;
  using StringGetterFactory = std::function<std::shared_ptr<IStringGetter>(const std::string& url)>;

  bool reuseInstances = true;
  Logging::LoggingLevel loggingLevel = Logging::LoggingLevel::Error;
  // Valid campaigns of version 1. Only the current platform's is read.
  std::string defaultAppstoreCampaignJson, defaultAppleArcadeCampaignJson;
  std::string defaultPlaystoreCampaignJson, defaultAmazonstoreCampaignJson;
  std::string serviceUrl;  // empty: the default campaign is served and nobody is asked
  bool enableEtagCaching = true;
  std::string resourcesIconRoot = "CrosspromoIcons";      // among the pictures; named by bundle id, with "_" for "."
  std::string iconFilesystemCacheRoot = "IconCacheRoot";  // in the data folder
  int maximumCachedIcons = 5;

  static PlatformPtr CurrentPlatform() { return CrosspromoPlatform::Playstore(); }
  const std::string& GetPlatformDefaultJson() const { return defaultPlaystoreCampaignJson; }

  // Before building; safe to call again.
  void Init();
  std::shared_ptr<ICrosspromoService> BuildCrossPromoService();
  IconServicePtr BuildIconDownloadService();

  // Each makes the next build a new service. An empty factory is ignored.
  void SetStringGetterFactory(StringGetterFactory factory);
  void SetDownloadIconDataCacheFactory(std::function<TextureCachePtr()> factory);
  void SetEmbeddedIconsReadCacheFactory(std::function<EmbeddedIconsPtr()> factory);

 private:
  friend struct CrosspromoServices;

  std::shared_ptr<IStringGetter> MakeStringGetter(const std::string& url) const;
  TextureCachePtr MakeDownloadedIconCache() const;
  EmbeddedIconsPtr MakeEmbeddedIconCache() const;

  StringGetterFactory stringGetterFactory;
  std::function<TextureCachePtr()> downloadedIconDataCacheFactory;
  std::function<EmbeddedIconsPtr()> embeddedIconsReadCacheFactory;
  std::shared_ptr<ICrosspromoService> campaignService;
  IconServicePtr iconService;
  Logging::LoggerPtr baseLogger;
};

// The services of the first builder that it is given, kept for the run. A damaged default campaign leaves the campaign
// service null, with an error, and it is tried again on the next call.
struct CrosspromoServices {
  void BuildOnce(CrossPromoBuilder& builder);

  std::shared_ptr<ICrosspromoService> crosspromoService;
  IconServicePtr iconTextureDownloadService;
};

}  // namespace Wenmoor::Crosspromo
