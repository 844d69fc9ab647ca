/*
 * Answers questions about the store, links and cross promotion by asking the services anew at each
 * call, so a changed setting shows at the next one. Everything but the cross promotion switch goes
 * through the configuration service, by key or as the store's name.
 */
#include "foundation/app/BuildUtils.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Links.h"
#include "foundation/contracts/IConfigurationService.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"

namespace KanvoVesko::BuildUtils {
namespace {

Ref<IConfigurationService> Configuration() { return ServiceContainer::GetService<IConfigurationService>(); }
// A missing key and an empty value both come out as "", which is why OpenConfigured needs only one
// check.
std::string Configured(std::string_view key) { return Configuration()->TryGetValue(key).value_or(""); }
// Letter case is ignored, so a configured "GooglePlay" matches "googleplay".
bool IsStore(std::string_view store) { return Texts::EqualsIgnoringCase(Configuration()->AppStore(), store); }

void OpenConfigured(std::string_view key) {
  const std::string url = Configured(key);
  if (url.empty()) return Log::Warning("[BuildUtils] No address is configured under {0}", key);
  Links::Open(url);
}

}  // namespace

bool IsCrossPromoAllowed() {
  return ServiceContainer::GetService<SettingsService>()->GetSwitch(PlayerPrefKeys::ShouldShowCrossPromo);
}

bool IsGooglePlayStore() { return IsStore("googleplay"); }
bool IsAmazonStore() { return IsStore("amazon"); }
bool IsSamsungStore() { return IsStore("samsung"); }

std::array<std::string, 2> DynamicLinkDomains() {
  return {Configured("App.DynamicLinkDomain"), Configured("App.DynamicLinkDomain.Development")};
}

void OpenPrivacyPolicy() { OpenConfigured("App.PrivacyPolicyUrl"); }
void OpenTermsAndConditions() { OpenConfigured("App.TermsAndConditionsUrl"); }

}  // namespace KanvoVesko::BuildUtils
