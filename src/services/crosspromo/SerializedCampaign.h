#pragma once

#include "services/crosspromo/Campaign.h"

namespace Wenmoor::Crosspromo {
class ICrosspromoPlatform;
}

// A campaign as it is published. The fields are named as its JSON keys, and a missing key keeps the default.
namespace Wenmoor::Crosspromo::Serialization {

struct SerializedIcon {
  std::string url;
  std::string checksum;
};

struct SerializedProduct {
  std::string name;
  std::string playstore_bundle_id;
  std::string appstore_app_id;
  std::string appstore_bundle_id;
  std::string amazonstore_bundle_id;
  SerializedIcon icon;
  SerializedIcon small_icon;
  int priority = -1;  // lowest first
  bool is_active = true;
  bool in_preorder = false;
  bool has_promotional_offer = false;
  std::string custom_url;       // replaces the store's link
  std::string promotional_url;  // replaces either while there is an offer
};

struct CtaSerializedCampaign {
  int campaign_id = Campaign::NoId;
  std::vector<SerializedProduct> products;
};

struct SerializedCampaign {
  // In each list, since every product becomes a view.
  static constexpr int MaxProducts = 100;

  // An empty text gives the defaults. Throws FormatError.
  static SerializedCampaign FromJson(std::string_view text);

  int campaign_id = Campaign::NoId;
  std::string version;
  std::vector<SerializedProduct> products;
  CtaSerializedCampaign cta_campaign;
};

// The active products but for this app, by priority. The first throws FormatError unless the version is 1 or 1.x.
CampaignPtr ToCampaign(const SerializedCampaign& campaign, const ICrosspromoPlatform& platform);
CampaignPtr ToCampaign(const CtaSerializedCampaign& campaign, const ICrosspromoPlatform& platform);
Product ToProduct(const SerializedProduct& product, const ICrosspromoPlatform& platform);

}  // namespace Wenmoor::Crosspromo::Serialization
