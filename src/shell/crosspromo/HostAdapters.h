#pragma once

#include "foundation/Prelude.h"
#include "services/crosspromo/ui/HostServices.h"

// This app's side of the maker's cross-promotion screens.
namespace KanvoVesko::CrossPromo {

using Wenmoor::Crosspromo::IProduct;

// Puts the age gate before every store link, and reports taps and the gate's results.
class HostService : public Component, public CrossPromoUI::IHostAppServices {
 public:
  void ShowAgeGate(Callback<bool> callback) override;
  void ProductClicked(const IProduct& product) override;
};

// An asset: the screens' texts in the current language. An app that it does not know keeps its campaign's name.
class StandardLocalizationService : public SharedObject, public CrossPromoUI::ILocalizationService {
 public:
  static constexpr const char* Address = "StandardLocalizationService";

  std::string GetLocalizedProductName(const IProduct& product) override;
  std::string GetLocalizedText(CrossPromoUI::LocalizationKey key) override;
};

}  // namespace KanvoVesko::CrossPromo
