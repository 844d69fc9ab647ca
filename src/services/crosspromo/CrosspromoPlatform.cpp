/*
 * Describes each store by three things: the folder of its campaigns, the product field that holds
 * its bundle id and the way to a product's page. Each store is a single object, made on the first
 * call and kept for the run, so platforms can be compared by pointer. Campaign addresses are
 * derived from a hash of the bundle id, and store addresses from the product itself.
 */
#include "services/crosspromo/CrosspromoPlatform.h"

#include "engine/formats/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOverrides.h"

namespace Wenmoor::Crosspromo {
namespace {

using Field = std::string SerializedProduct::*;

// `page` has a place for the product's `pageId`.
PlatformPtr Store(std::string flavor, Field bundleId, std::string page, Field pageId) {
  // Captures copies, because the function outlives this call inside the platform. The host is
  // looked up on each use, and without one the result is empty rather than a bare path.
  const auto storeUrl = [page, pageId](const SerializedProduct& product) {
    const std::string host = Hosts::Address(Hosts::AppStore);
    // With the Appstore page, an id of 123456 gives the host followed by "/app/id123456?mt=8". The
    // id is escaped because it comes from campaign data, and the page needs fmt::runtime because
    // it is not a compile-time constant.
    return host.empty() ? "" : host + fmt::format(fmt::runtime(page), Web::Escape(product.*pageId));
  };
  // The member pointer serves directly as the bundle selector: std::function calls it with a
  // product and gets that field.
  return std::make_shared<CrosspromoPlatform>(std::move(flavor), Device::App().identifier, bundleId, storeUrl);
}

}  // namespace

PlatformPtr CrosspromoPlatform::Playstore() {
  constexpr Field Id = &SerializedProduct::playstore_bundle_id;
  static const PlatformPtr platform = Store("playstore", Id, "/store/apps/details?id={}", Id);
  return platform;
}

PlatformPtr CrosspromoPlatform::Appstore() {
  // Unlike the other stores, this one identifies an app by one field and addresses its page by
  // another.
  static const PlatformPtr platform =
      Store("appstore", &SerializedProduct::appstore_bundle_id, "/app/id{}?mt=8", &SerializedProduct::appstore_app_id);
  return platform;
}

PlatformPtr CrosspromoPlatform::Amazonstore() {
  constexpr Field Id = &SerializedProduct::amazonstore_bundle_id;
  static const PlatformPtr platform = Store("amazonstore", Id, "/gp/mas/dl/android?p={}", Id);
  return platform;
}

PlatformPtr CrosspromoPlatform::Unknown() {
  // An empty selector result equals the empty bundle id given below, so ShownProducts leaves out
  // every product on this platform.
  const auto nothing = [](const SerializedProduct&) { return ""; };
  static const PlatformPtr platform = std::make_shared<CrosspromoPlatform>("", "", nothing, nothing);
  return platform;
}

CrosspromoPlatform::CrosspromoPlatform(std::string campaignFlavor, std::string bundleId, ProductText bundleSelector,
                                       ProductText storeUrlBuilder)
    : campaignFlavor(std::move(campaignFlavor)),
      ownBundleId(std::move(bundleId)),
      bundleSelector(std::move(bundleSelector)),
      storeUrlBuilder(std::move(storeUrlBuilder)) {}

std::string CrosspromoPlatform::BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const {
  // The first digits of the hash name a folder: a hash that begins with 3fa9c17b is found under
  // "3fa9c/3fa9c17b...". A SHA-256 hash in hex has 64 digits, so the prefix is there even for an
  // empty bundle id.
  constexpr std::size_t FolderDigits = 5;
  const std::string hash = Crypto::Sha256Hex(bundleId);
  return fmt::format("{}/media/campaigns/{}/{}/{}.json", baseUrl, campaignFlavor, hash.substr(0, FolderDigits), hash);
}

std::string CrosspromoPlatform::GetStoreUrl(const SerializedProduct& product) const {
  // A custom address wins outright; the store's own builder is not called then.
  return product.custom_url.empty() ? storeUrlBuilder(product) : product.custom_url;
}

std::string CrosspromoPlatform::ToString() const {
  return fmt::format("[CrosspromoPlatform:{} - {}]", campaignFlavor, ownBundleId);
}

}  // namespace Wenmoor::Crosspromo
