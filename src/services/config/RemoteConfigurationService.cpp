#include "services/config/RemoteConfigurationService.h"

#include "engine/formats/Texts.h"
#include "engine/platform/Phone.h"
#include "services/mobile/MobileServicesWrapper.h"

namespace KanvoVesko {

std::map<std::string, MobileValue> RemoteConfigurationService::GetDefaultData() {
  std::map<std::string, MobileValue> data;
  for (const RemoteConfigurationItem& item : RemoteConfigurationData::DefaultData) data[item.Key] = item.Data;
  return data;
}

MobileServicesRemoteConfigurationService::MobileServicesRemoteConfigurationService()
    : service(MobileServices::MobileServicesWrapper::Instance()) {
  service->OnRemoteConfigData.Add(this, &MobileServicesRemoteConfigurationService::HandleRemoteConfig);
  service->InitializeRemoteConfigDefaultWithValues(GetDefaultData());
  service->FetchRemoteData();
}

std::optional<MobileValue> MobileServicesRemoteConfigurationService::GetData(const std::string& key) {
  const IMobileServices& values = *Phone().mobileServices;
  if (Texts::Contains(key, "_string")) return values.StringValue(key);
  if (Texts::Contains(key, "_int")) return values.IntValue(key);
  if (Texts::Contains(key, "_float")) return values.DoubleValue(key);
  if (Texts::Contains(key, "_bool")) return values.BoolValue(key);
  Log::Warning("[MobileServicesRemoteConfigurationService::GetData] Remote Data Key using unrecognized format: ({})",
               key);
  return std::nullopt;
}

void MobileServicesRemoteConfigurationService::HandleRemoteConfig(bool success, const std::string& error) {
  if (!success) return Log::Error("[MobileServicesRemoteConfigurationService::HandleRemoteConfig] Error ({})", error);
  service->DisplayDefaultData();
  service->DisplayAllKeys();
}

std::optional<MobileValue> EditorRemoteConfigurationService::GetData(const std::string& key) {
  Log::Info("[EditorRemoteConfigurationService::GetData] Key == ({})", key);
  return std::nullopt;
}

}  // namespace KanvoVesko
