/*
 * Connects the cross-promotion screens to this app's age gate, analytics and translations. The
 * gate's outcome is logged first and then passed on to the screens as a plain yes or no. Titles
 * are found by store identifier, and fixed labels by key. Services are fetched anew in each call,
 * so these classes keep no state of their own.
 */
#include "shell/crosspromo/HostAdapters.h"

#include "engine/assets/Translations.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsConstants.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/localisation/Terms.h"
#include "shell/navigation/NavigationUtils.h"

namespace KanvoVesko::CrossPromo {
namespace {

// A store's identifier, and the term of that app's title. An app has a row for each identifier that it goes by.
constexpr std::pair<std::string_view, const char*> TitleTerms[] = {
    {"com.example.sample.trains", ScriptTerms::CrossPromo::sample_trains_title},
    {"com.example.sample.paints", ScriptTerms::CrossPromo::sample_paints_title},
    {"com.example.sample.farm", ScriptTerms::CrossPromo::sample_farm_title},
    {"com.example.sample.ocean", ScriptTerms::CrossPromo::sample_ocean_title},
    {"com.example.sample.drums", ScriptTerms::CrossPromo::sample_drums_title},
    {"com.example.sample.rocket", ScriptTerms::CrossPromo::sample_rocket_title},
    {"com.example.sample.bakery", ScriptTerms::CrossPromo::sample_bakery_title},
    {"com.example.sample.puzzles", ScriptTerms::CrossPromo::sample_puzzles_title},
    {"com.example.sample.zoo", ScriptTerms::CrossPromo::sample_zoo_title},
    {"com.example.sample.boats", ScriptTerms::CrossPromo::sample_boats_title},
    {"com.example.sample.dinosaurs", ScriptTerms::CrossPromo::sample_dinosaurs_title},
    {"com.example.sample.garden", ScriptTerms::CrossPromo::sample_garden_title},
    {"com.wenmoor.vesko", ScriptTerms::CrossPromo::vesko_title},
};

}  // namespace

void HostService::ShowAgeGate(Callback<bool> callback) {
  // Holds its own copy of the callback, since the gate may answer after ShowAgeGate has returned
  // and a reference would then dangle.
  const auto answer = [callback](const std::string& result, bool passed) {
    ServiceContainer::GetService<AnalyticsService>()->LogAgeGate(
        result, AnalyticsConstants::LocationNames::CrossPromoToAppStore);
    callback(passed);
  };
  // Passing brings no text, so "pass" is logged for it; otherwise the gate's own result string is
  // logged and the callback gets false.
  NavigationUtils::ShowAgeGateThen({this, [answer] { answer("pass", true); }},
                                   {this, [answer](const std::string& result) { answer(result, false); }});
}

void HostService::ProductClicked(const IProduct& product) {
  // Reports the product's own name, not the translated title that GetLocalizedProductName may
  // give.
  ServiceContainer::GetService<AnalyticsService>()->LogCrossPromoAppTapped(product.Name());
}

std::string StandardLocalizationService::GetLocalizedProductName(const IProduct& product) {
  for (const auto& [identifier, term] : TitleTerms) {
    // The match is exact, case included, and the first row wins.
    if (identifier == product.BundleId()) return Translations::Get(term);
  }
  return product.Name();
}

std::string StandardLocalizationService::GetLocalizedText(CrossPromoUI::LocalizationKey key) {
  // Has no default case, so that a compiler can warn when a new key is not handled. A value
  // outside these cases ends in the empty string below.
  switch (key) {
    case CrossPromoUI::LocalizationKey::MoreFrom: return ScriptLocalization::CrossPromo::more_from();
    case CrossPromoUI::LocalizationKey::Sale: return ScriptLocalization::CrossPromo::sale_label();
    case CrossPromoUI::LocalizationKey::Preorder: return ScriptLocalization::CrossPromo::preregister_label();
  }
  return {};
}

}  // namespace KanvoVesko::CrossPromo
