#include "services/crosspromo/CrosspromoService.h"

using namespace Wenmoor::Crosspromo;

// Any text is no campaign, or one of a bounded size that does not promote this app.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const PlatformPtr platform = CrosspromoPlatform::Playstore();
  const CampaignPtr read = CrosspromoService::TryRead({data, size}, *platform);
  for (CampaignPtr campaign = read; campaign; campaign = campaign->CtaCampaign) {
    if (campaign->Products.size() > Serialization::SerializedCampaign::MaxProducts) std::abort();
    for (const ProductPtr& product : campaign->Products) {
      if (product->BundleId() == platform->BundleId()) std::abort();
    }
  }
  return 0;
}
