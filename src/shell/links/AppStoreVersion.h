#pragma once

#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {
class IRemoteConfig;
}

namespace Wenmoor::AppStoreVersion {

class IAppStoreVersionService {
 public:
  virtual ~IAppStoreVersionService() = default;
  virtual bool NeedsUpdate() = 0;
};

// The oldest version of the app that the remote configuration accepts. This platform has no way to compare it with the
// store's, and always answers that an update is needed.
class AppStoreVersion : public Singleton<AppStoreVersion>, public IAppStoreVersionService {
 public:
  static constexpr const char* _sKey_AppStoreVersionServiceEnabled = "Common.App.AppStoreVersion.Enabled";
  static constexpr const char* _sKey_AppStoreVersionMinVersion = "Common.App.AppStoreVersion.MinVersion";

  struct Properties {
    bool isEnabled = false;
    std::string minVersion;
  };

  Properties properties;
  bool remoteConfigReady = false;

  void OnRemoteConfigReady(Ref<IRemoteConfig> remoteConfig);
  bool NeedsUpdate() override;
};

// The platform's side of the check.
namespace AppStoreVersionWrapper {

inline void init(const std::string& /*key*/, const std::string& /*callbackObject*/) {}
bool NeedsUpdate(const std::string& version);

}  // namespace AppStoreVersionWrapper
}  // namespace Wenmoor::AppStoreVersion
