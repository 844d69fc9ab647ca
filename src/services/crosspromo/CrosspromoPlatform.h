/*
 * Separates what differs between stores from the reading of campaigns. ToCampaign asks the
 * platform for each product's bundle id and address and compares that id with the app's own, while
 * the builder asks it where the campaign is published. The one concrete class has no subclass for
 * each store: the differences are two functions and two strings passed to its constructor.
 */
#pragma once

#include "services/crosspromo/SerializedCampaign.h"

namespace Wenmoor::Crosspromo {

using Serialization::SerializedProduct;

// What depends on the store that the app was built for.
class ICrosspromoPlatform {
 public:
  virtual ~ICrosspromoPlatform() = default;
  // The bundle id is the app whose campaign is wanted; it is passed in rather than taken from
  // BundleId().
  virtual std::string BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const = 0;
  // The product's id in this store. It both names the product and reveals whether it is this very
  // app, which is then not shown.
  virtual std::string GetCorrectBundleId(const SerializedProduct& product) const = 0;
  // The product's own address, or else its page at Hosts::AppStore; empty when there is neither.
  virtual std::string GetStoreUrl(const SerializedProduct& product) const = 0;
  // Of this app.
  virtual const std::string& BundleId() const = 0;
  virtual std::string ToString() const = 0;
};

using PlatformPtr = std::shared_ptr<const ICrosspromoPlatform>;

class CrosspromoPlatform : public ICrosspromoPlatform {
 public:
  using ProductText = std::function<std::string(const SerializedProduct&)>;

  static PlatformPtr Playstore();
  static PlatformPtr Appstore();
  // The same object as Appstore, so the two share a campaign folder and comparing pointers does
  // not tell them apart.
  static PlatformPtr AppleArcade() { return Appstore(); }
  static PlatformPtr Amazonstore();
  // Has empty texts throughout. Init and the CrosspromoService constructor compare against this
  // pointer to log a critical message.
  static PlatformPtr Unknown();

  CrosspromoPlatform(std::string campaignFlavor, std::string bundleId, ProductText bundleSelector,
                     ProductText storeUrlBuilder);

  std::string BuildCampaignUrl(const std::string& baseUrl, const std::string& bundleId) const override;
  std::string GetCorrectBundleId(const SerializedProduct& product) const override { return bundleSelector(product); }
  std::string GetStoreUrl(const SerializedProduct& product) const override;
  const std::string& BundleId() const override { return ownBundleId; }
  std::string ToString() const override;

 private:
  // A path segment of the campaign address, so it has to match the folder name on the server.
  std::string campaignFlavor;
  std::string ownBundleId;
  ProductText bundleSelector;
  ProductText storeUrlBuilder;
};

}  // namespace Wenmoor::Crosspromo
