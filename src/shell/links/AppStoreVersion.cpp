/*
 * Takes the minimum app version from the remote configuration and hands it to the platform's check
 * on request.
 */
#include "shell/links/AppStoreVersion.h"

#include "engine/platform/Device.h"
#include "foundation/contracts/IRemoteConfig.h"

namespace Wenmoor::AppStoreVersion {

void AppStoreVersion::OnRemoteConfigReady(Ref<IRemoteConfig> remoteConfig) {
  // A missing key counts as enabled. When disabled, minVersion keeps what it held, which is empty
  // at first.
  properties.isEnabled = remoteConfig->TryGetValue<bool>(_sKey_AppStoreVersionServiceEnabled).value_or(true);
  if (properties.isEnabled) {
    properties.minVersion =
        remoteConfig->TryGetValue<std::string>(_sKey_AppStoreVersionMinVersion).value_or(Device::App().version);
  }
  remoteConfigReady = true;
}

bool AppStoreVersion::NeedsUpdate() { return AppStoreVersionWrapper::NeedsUpdate(properties.minVersion); }

bool AppStoreVersionWrapper::NeedsUpdate(const std::string& version) {
  Log::Info("AppStoreVersionWrapper Info: Application Needs to update to Version : {}", version);
  return true;
}

}  // namespace Wenmoor::AppStoreVersion
