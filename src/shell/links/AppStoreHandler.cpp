#include "shell/links/AppStoreHandler.h"

#include "engine/platform/Device.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Web.h"
#include "foundation/services/ServiceContainer.h"

namespace Wenmoor::AppStore {

// The id may come from a link, so it is escaped: it must not add parameters to the address.
void AppStoreHandler::OnOpenAppInStore(const std::string& appId, bool /*forceOverrideController*/) {
  if (Device::IsEditor()) return Log::Info("AppStoreHandler::OnOpenAppInStore - Not supported in Editor");
  Phone().store->OpenPage("market://details?id=" + Web::Escape(appId));
}

void AppStoreHandler::OnOpenAppInStore(const iOSProductData& /*productData*/, bool /*forceOverrideController*/) {
  Log::Info("AppStoreHandler::OnOpenAppInStore - Not supported in for this platform");
}

bool AppStoreHandler::IsIOSOnMac() {
  Log::Info("AppStoreHandler::IsIOSOnMac - Not supported in for this platform");
  return false;
}

void AppStoreHandler::OnAppStoreClosed() { Log::Info("AppStoreHandler Info: AppStore closed"); }

void AppStoreHandlerFactory::ConstructService(const std::string& /*objectName*/) {
  ServiceContainer::AddService<IAppStoreHandler>(AppStoreHandler::Instance());
}

}  // namespace Wenmoor::AppStore
