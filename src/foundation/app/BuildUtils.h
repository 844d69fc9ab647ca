#pragma once

#include <array>
#include <string>

// Questions about the build and its store, answered by the settings and configuration services.
namespace KanvoVesko::BuildUtils {

bool IsCrossPromoAllowed();

bool IsGooglePlayStore();
bool IsAmazonStore();
bool IsSamsungStore();

// Production, then development: the configuration's "App.DynamicLinkDomain" and "App.DynamicLinkDomain.Development".
std::array<std::string, 2> DynamicLinkDomains();

// The configuration's "App.PrivacyPolicyUrl" and "App.TermsAndConditionsUrl". Without one, nothing opens.
void OpenPrivacyPolicy();
void OpenTermsAndConditions();

}  // namespace KanvoVesko::BuildUtils
