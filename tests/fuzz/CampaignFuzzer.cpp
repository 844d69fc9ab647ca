#include "engine/formats/FormatError.h"
#include "services/crosspromo/CrosspromoService.h"

using namespace Wenmoor::Crosspromo;

namespace {

void CheckBounded(const CampaignPtr& read, const ICrosspromoPlatform& platform) {
  for (CampaignPtr campaign = read; campaign; campaign = campaign->CtaCampaign) {
    if (campaign->Products.size() > Serialization::SerializedCampaign::MaxProducts) std::abort();
    for (const ProductPtr& product : campaign->Products) {
      if (product->BundleId() == platform.BundleId()) std::abort();
    }
  }
}

// Serves the text itself, as an offline run serves the default.
struct Serving : IStringGetter {
  explicit Serving(std::string text) : text(std::move(text)) {}
  RequestPtr<std::string> Get() override { return Completed<std::string>(text); }
  std::string text;
};

}  // namespace

// Any text is no campaign, or one of a bounded size that does not promote this app. Taken as the default campaign, it
// makes no service, or one whose campaign is that or none.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string text(data, size);
  const PlatformPtr platform = CrosspromoPlatform::Playstore();
  CheckBounded(CrosspromoService::TryRead(text, *platform), *platform);
  try {
    CrosspromoService service(text, platform, std::make_shared<Serving>(text), std::make_shared<Logging::NullLogger>());
    const auto request = service.GetCampaign();
    while (request->MoveNext()) {
    }
    CheckBounded(request->GetCampaign(), *platform);
  } catch (const Engine::FormatError&) {
  }
  return 0;
}
