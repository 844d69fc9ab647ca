/*
 * Assembles the campaign service and the icon service out of layers of endpoints and caches. Init
 * must come first, since it supplies the logger and the default factories that both Build methods
 * call; a factory set by the app takes the place of the default one. Built services are kept while
 * reuseInstances is on, and setting a factory drops the service that depends on it. BuildOnce runs
 * the whole sequence and keeps the results for the run.
 */
#include "services/crosspromo/CrossPromoBuilder.h"

#include "engine/formats/FormatError.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "services/caches/CacheExtensions.h"

namespace Wenmoor::Crosspromo {

using namespace Caches;
using namespace Logging;

void CrossPromoBuilder::Init() {
  baseLogger = loggingLevel == LoggingLevel::None ? std::make_shared<NullLogger>()
                                                  : AddTag(std::make_shared<EngineLogger>(loggingLevel), "CrossPromo");
  // Only empty factories are filled, so one that was set before Init, or between two calls of it,
  // survives. The defaults capture this and read the builder's settings when a service is built,
  // not here.
  if (!stringGetterFactory) stringGetterFactory = [this](const std::string& url) { return MakeStringGetter(url); };
  if (!downloadedIconDataCacheFactory) downloadedIconDataCacheFactory = [this] { return MakeDownloadedIconCache(); };
  if (!embeddedIconsReadCacheFactory) embeddedIconsReadCacheFactory = [this] { return MakeEmbeddedIconCache(); };
  if (CurrentPlatform() == CrosspromoPlatform::Unknown())
    baseLogger->LogCritical("No store is chosen: build for Playstore, Appstore, AppleArcade or Amazonstore");
}

std::shared_ptr<ICrosspromoService> CrossPromoBuilder::BuildCrossPromoService() {
  if (campaignService) return campaignService;
  const PlatformPtr platform = CurrentPlatform();
  // The getter is bound to one address, made from serviceUrl and this app's bundle id at this
  // moment; a later change of serviceUrl does not reach a service that is already built.
  const auto getter = stringGetterFactory(platform->BuildCampaignUrl(serviceUrl, platform->BundleId()));
  // The constructor throws FormatError on a malformed default campaign. Nothing has been stored by
  // then, so the next call starts afresh.
  const auto service = std::make_shared<CrosspromoService>(GetPlatformDefaultJson(), platform, getter,
                                                           AddTag(baseLogger, "CrosspromoService"));
  if (reuseInstances) campaignService = service;
  return service;
}

IconServicePtr CrossPromoBuilder::BuildIconDownloadService() {
  if (iconService) return iconService;
  // The downloading service is wrapped together with the cache of shipped icons, which is the
  // fallback.
  const auto service = std::make_shared<IconTextureDownloadServiceFallbackDecorator<IProduct>>(
      std::make_shared<IconTextureTextureDownloadService<IProduct>>(downloadedIconDataCacheFactory(), serviceUrl),
      embeddedIconsReadCacheFactory());
  if (reuseInstances) iconService = service;
  return service;
}

void CrossPromoBuilder::SetStringGetterFactory(StringGetterFactory factory) {
  if (!factory) return;
  stringGetterFactory = std::move(factory);
  // Only the builder's own reference is dropped. Whoever already holds the old service goes on
  // using it with the old getter.
  campaignService = nullptr;
}

void CrossPromoBuilder::SetDownloadIconDataCacheFactory(std::function<TextureCachePtr()> factory) {
  if (!factory) return;
  downloadedIconDataCacheFactory = std::move(factory);
  iconService = nullptr;
}

void CrossPromoBuilder::SetEmbeddedIconsReadCacheFactory(std::function<EmbeddedIconsPtr()> factory) {
  if (!factory) return;
  embeddedIconsReadCacheFactory = std::move(factory);
  iconService = nullptr;
}

std::shared_ptr<IStringGetter> CrossPromoBuilder::MakeStringGetter(const std::string& url) const {
  const LoggerPtr logger = AddTag(baseLogger, "RemoteContentEndpoint");
  EndpointPtr endpoint = RemoteContentEndpoint::FromUrl(url, logger);
  if (enableEtagCaching) {
    endpoint = RemoteContentEndpoint::EtagCached(
        endpoint, BaseCaches::PreferenceStore("PreferenceStoreETagStringCache"),
        [](const std::string& json) { return CrosspromoService::TryRead(json, *CurrentPlatform()) != nullptr; });
  }
  // The host is checked first, so a build without one neither tests the connection nor logs that
  // it is offline. Whether there is a host is captured as a value when the getter is made, while
  // reachability is tested anew on each call.
  const auto canAsk = [hasHost = !serviceUrl.empty(), offlineLogger = AddTag(logger, "InternetReachability")] {
    if (!hasHost) return false;
    if (Web::IsReachable()) return true;
    offlineLogger->LogInfo("No internet connection, serving default content");
    return false;
  };
  // The default content is the outermost layer, around the entity tag cache, and the adapter then
  // reduces the remote content to its text.
  return std::make_shared<RemoteEndpointToStringGetterAdapter>(
      RemoteContentEndpoint::WithConditionalDefault(endpoint, GetPlatformDefaultJson(), canAsk));
}

TextureCachePtr CrossPromoBuilder::MakeDownloadedIconCache() const {
  // Files are keyed by the icon's checksum rather than its address. Decoded textures are held in
  // memory above the files, and the pruning layer goes on last, so that writes pass through it and
  // maximumCachedIcons applies to both layers beneath.
  const auto files =
      BaseCaches::FileSystem<RemoteIcon>(DataFolder::Path() / iconFilesystemCacheRoot, &RemoteIcon::Checksum);
  return CacheExtensions::AddPruneOnWriteLayer(CacheExtensions::AddInMemoryEngineLayer<Texture>(files, Texture::Decode),
                                               maximumCachedIcons);
}

CrossPromoBuilder::EmbeddedIconsPtr CrossPromoBuilder::MakeEmbeddedIconCache() const {
  const auto pictureOf = [logger = AddTag(baseLogger, "ResourcesEngineObjectReadCache")](const ProductPtr& product) {
    logger->LogInfo("Loading icon for " + product->BundleId());
    // Gives the picture's name under resourcesIconRoot: "com.example.game" becomes
    // "com_example_game".
    return Texts::Replace(product->BundleId(), ".", "_");
  };
  const EmbeddedIconsPtr shipped =
      std::make_shared<ResourcesEngineObjectReadCache<Texture, ProductPtr>>(resourcesIconRoot, pictureOf);
  return CacheExtensions::AddInMemoryEngineLayer(shipped);
}

void CrosspromoServices::BuildOnce(CrossPromoBuilder& builder) {
  builder.Init();
  if (!crosspromoService) {
    // Only a default that FromJson rejects, such as malformed JSON or too many products, arrives
    // here as an exception. An unsupported version is reported inside the service's constructor,
    // and the service is still created.
    try {
      crosspromoService = builder.BuildCrossPromoService();
    } catch (const FormatError& error) {
      CrosspromoService::ReportDamagedDefault(*AddTag(builder.baseLogger, "CrosspromoService"), error.what());
    }
  }
  // Reached even when the campaign service could not be built, so icons do not depend on a
  // readable default campaign.
  if (!iconTextureDownloadService) iconTextureDownloadService = builder.BuildIconDownloadService();
}

}  // namespace Wenmoor::Crosspromo
