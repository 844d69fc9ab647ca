#pragma once

#include <map>

#include "engine/platform/MobileServices.h"
#include "foundation/Prelude.h"

namespace Wenmoor::MobileServices {
class MobileServicesWrapper;
}

namespace KanvoVesko {

// Remote values by key. A key names its type by holding "_string", "_int", "_float" or "_bool", tested in that order.
class IRemoteConfigurationService {
 public:
  virtual ~IRemoteConfigurationService() = default;
  virtual std::optional<MobileValue> GetData(const std::string& key) = 0;
};

struct RemoteConfigurationItem {
  std::string Key;
  MobileValue Data;
};

namespace RemoteConfigurationData {
// What holds until a fetch says otherwise.
inline const std::vector<RemoteConfigurationItem> DefaultData;
}  // namespace RemoteConfigurationData

class RemoteConfigurationService : public SharedObject, public IRemoteConfigurationService {
 public:
  static std::map<std::string, MobileValue> GetDefaultData();
};

// Answers from the mobile services. Making one starts their fetch, so make the analytics service first: it switches
// remote configuration on.
class MobileServicesRemoteConfigurationService : public RemoteConfigurationService {
 public:
  MobileServicesRemoteConfigurationService();
  std::optional<MobileValue> GetData(const std::string& key) override;

 private:
  void HandleRemoteConfig(bool success, const std::string& error);

  Ref<MobileServices::MobileServicesWrapper> service;
};

// Only logs what it is asked.
class EditorRemoteConfigurationService : public RemoteConfigurationService {
 public:
  std::optional<MobileValue> GetData(const std::string& key) override;
};

}  // namespace KanvoVesko
