#pragma once

#include "services/crosspromo/Campaign.h"

// What the cross-promotion screens ask of the app that shows them.
namespace Wenmoor::CrossPromoUI {

using namespace Crosspromo;

class IHostAppServices {
 public:
  virtual ~IHostAppServices() = default;
  // Answers whether a grown-up passed it.
  virtual void ShowAgeGate(Callback<bool> callback) = 0;
  // At the tap, before the gate.
  virtual void ProductClicked(const IProduct& product) = 0;
};

enum class LocalizationKey { MoreFrom, Sale, Preorder };

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
  virtual std::string GetLocalizedProductName(const IProduct& product) = 0;
  virtual std::string GetLocalizedText(LocalizationKey key) = 0;
};

// English, for a host without translations.
class NullLocalizationService : public SharedObject, public ILocalizationService {
 public:
  std::string GetLocalizedProductName(const IProduct& product) override { return product.Name(); }
  std::string GetLocalizedText(LocalizationKey key) override {
    switch (key) {
      case LocalizationKey::MoreFrom: return "More From";
      case LocalizationKey::Sale: return "SALE!";
      case LocalizationKey::Preorder: return "PRE-ORDER";
    }
    return {};
  }
};

}  // namespace Wenmoor::CrossPromoUI
