/*
 * Reads campaign JSON into plain serialized structures, then turns those into the campaign that is
 * shown on one platform. FromJson checks the shape and size but not the version; ToCampaign checks
 * the version before it converts anything. Products are sorted, filtered and given their final
 * addresses in the second stage, so the serialized form stays independent of the store. Both
 * stages report bad input by throwing FormatError.
 */
#include "services/crosspromo/SerializedCampaign.h"

#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "services/crosspromo/CrosspromoPlatform.h"

namespace Wenmoor::Crosspromo::Serialization {
namespace {

constexpr int SupportedVersion = 1;

SerializedIcon ReadIcon(const Json& json) { return {json["url"].AsString(), json["checksum"].AsString()}; }

SerializedProduct ReadProduct(const Json& json) {
  // The fallbacks for priority and is_active come from the structure's own initial values, so they
  // are set in one place.
  const SerializedProduct defaults;
  return {.name = json["name"].AsString(),
          .playstore_bundle_id = json["playstore_bundle_id"].AsString(),
          .appstore_app_id = json["appstore_app_id"].AsString(),
          .appstore_bundle_id = json["appstore_bundle_id"].AsString(),
          .amazonstore_bundle_id = json["amazonstore_bundle_id"].AsString(),
          .icon = ReadIcon(json["icon"]),
          .small_icon = ReadIcon(json["small_icon"]),
          .priority = json["priority"].AsInt(defaults.priority),
          .is_active = json["is_active"].AsBool(defaults.is_active),
          .in_preorder = json["in_preorder"].AsBool(),
          .has_promotional_offer = json["has_promotional_offer"].AsBool(),
          .custom_url = json["custom_url"].AsString(),
          .promotional_url = json["promotional_url"].AsString()};
}

std::vector<SerializedProduct> ReadProducts(const Json& campaign) {
  const Json::List& items = campaign["products"].Items();
  // Checked before any product is converted. The main list and the shorter one are each held to
  // the limit separately.
  if (CountOf(items) > SerializedCampaign::MaxProducts) throw FormatError("The campaign has too many products");
  std::vector<SerializedProduct> products;
  std::ranges::transform(items, std::back_inserter(products), ReadProduct);
  return products;
}

void CheckVersion(const std::string& version) {
  // Only the part before the first dot counts: "1.4" and "1" both give 1 and pass, while "2.0"
  // gives 2 and is refused. Without a dot, find returns npos and substr takes the whole text.
  const std::optional<int> major = Texts::ParseInt(version.substr(0, version.find('.')));
  if (!major) throw FormatError(fmt::format("The campaign version \"{}\" is not a number", version));
  if (*major != SupportedVersion) {
    throw FormatError(fmt::format("Campaign version not supported, campaign version {0} != supported version {1}",
                                  *major, SupportedVersion));
  }
}

std::vector<ProductPtr> ShownProducts(std::vector<SerializedProduct> listed, const ICrosspromoPlatform& platform) {
  // Lowest priority value first, and equal values keep their order in the JSON: A=5, B=-1, C=5
  // becomes B, A, C. The list is a copy, so the serialized campaign keeps its own order and can be
  // converted again.
  std::ranges::stable_sort(listed, {}, &SerializedProduct::priority);
  std::vector<ProductPtr> shown;
  for (const SerializedProduct& product : listed) {
    // Leaves out inactive products and the running app itself, so the result may be empty even
    // when the campaign lists products.
    if (product.is_active && platform.GetCorrectBundleId(product) != platform.BundleId())
      shown.push_back(std::make_shared<Product>(ToProduct(product, platform)));
  }
  return shown;
}

}  // namespace

SerializedCampaign SerializedCampaign::FromJson(std::string_view text) {
  // Empty text is not an error at this stage: it gives a campaign with the structure's initial
  // values, and ToCampaign then judges its version.
  if (text.empty()) return {};
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw FormatError("A campaign is a JSON object");
  const Json& cta = json["cta_campaign"];
  return {.campaign_id = json["campaign_id"].AsInt(Campaign::NoId),
          .version = json["version"].AsString(),
          .products = ReadProducts(json),
          .cta_campaign = {cta["campaign_id"].AsInt(Campaign::NoId), ReadProducts(cta)}};
}

CampaignPtr ToCampaign(const SerializedCampaign& campaign, const ICrosspromoPlatform& platform) {
  // Comes first so that a campaign of another version is refused as a whole. The shorter list is
  // part of the same document and has no check of its own.
  CheckVersion(campaign.version);
  return std::make_shared<Campaign>(campaign.campaign_id, ShownProducts(campaign.products, platform),
                                    ToCampaign(campaign.cta_campaign, platform));
}

CampaignPtr ToCampaign(const CtaSerializedCampaign& campaign, const ICrosspromoPlatform& platform) {
  // Goes through the same sorting and filtering as the main list. The null ends the nesting at one
  // level.
  return std::make_shared<Campaign>(campaign.campaign_id, ShownProducts(campaign.products, platform), nullptr);
}

Product ToProduct(const SerializedProduct& product, const ICrosspromoPlatform& platform) {
  const std::string url = platform.GetStoreUrl(product);
  return Product({.name = product.name,
                  .bundleId = platform.GetCorrectBundleId(product),
                  .url = url,
                  .promotionalUrl = product.promotional_url.empty() ? url : product.promotional_url,
                  .icon = {product.icon.url, product.icon.checksum},
                  .smallIcon = {product.small_icon.url, product.small_icon.checksum},
                  .inPreorder = product.in_preorder,
                  .hasPromotionalOffer = product.has_promotional_offer,
                  .priority = product.priority});
}

}  // namespace Wenmoor::Crosspromo::Serialization
