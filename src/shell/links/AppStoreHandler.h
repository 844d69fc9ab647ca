#pragma once

#include "foundation/services/Singleton.h"

namespace Wenmoor::AppStore {

// A product as another platform's store sheet wants it.
struct iOSProductData {
  std::string identifier, campaign, provider;
  int mediaType = 0;
};

// Opens an app's page in the device's store. Callers pass the age gate first.
class IAppStoreHandler {
 public:
  virtual ~IAppStoreHandler() = default;
  virtual void OnOpenAppInStore(const std::string& appId, bool forceOverrideController) = 0;
  virtual void OnOpenAppInStore(const iOSProductData& productData, bool forceOverrideController) = 0;
  virtual bool IsIOSOnMac() = 0;
};

// The handler for this platform, which knows products only by their ids.
class AppStoreHandler : public Singleton<AppStoreHandler>, public IAppStoreHandler {
 public:
  void OnOpenAppInStore(const std::string& appId, bool forceOverrideController) override;
  void OnOpenAppInStore(const iOSProductData& productData, bool forceOverrideController) override;
  bool IsIOSOnMac() override;
  void OnAppStoreClosed();
};

namespace AppStoreHandlerFactory {
void ConstructService(const std::string& objectName);
}

}  // namespace Wenmoor::AppStore
