#pragma once

#include <filesystem>
#include <map>

#include "foundation/contracts/IRemoteConfig.h"

namespace Engine {
class WebRequest;
}

namespace Wenmoor::Core {

namespace RemoteConfigFactory {

// The app's one remote configuration; the first call makes it and starts its fetch.
Ref<IRemoteConfig> Create(const std::string& environment);

}  // namespace RemoteConfigFactory

// Values from an XML file at Hosts::ObjectStorage. The last good copy is used at once; then, once a run, the file is
// downloaded again if its entity tag has changed. Without a host there is only the copy.
class S3RemoteConfig : public Component, public IRemoteConfig {
 public:
  using ConfigVars = std::map<std::string, ConfigValue>;

  static constexpr const char* remoteConfigFileName = "app.remoteconfig.xml";
  static constexpr const char* remoteConfigETagKey = "Wenmoor.RemoteConfigETag";

  // The first that fits: date, boolean, integer, float, text.
  static ConfigValue ParseConfigValue(const std::string& text);
  // Throws FormatError on malformed XML and on a repeated name.
  static ConfigVars ParseDocument(std::string_view text);

  std::optional<ConfigValue> FindValue(const std::string& key) const override;
  void AddRemoteConfigUpdatedEvent(UpdateHandler handler) override;
  void RemoveRemoteConfigUpdatedEvent(const UpdateHandler& handler) override;
  std::string Environment() const override { return environment; }
  void SetEnvironment(std::string value) override { environment = std::move(value); }

  std::string ToString() const;

 protected:
  void OnCreate() override;
  Routine ReadFromDiskRoutine();

  bool isReady = false;
  std::filesystem::path remoteConfigPath;

 private:
  Routine FetchRoutine();
  Routine HeadRoutine();
  Routine DownloadRoutine();
  Routine RetryPause();
  void TakeETag(const WebRequest& request);
  bool TryParseRemoteConfig(const std::string& text);
  void Adopt(ConfigVars vars);
  void EchoInfo() const;
  void AddTemporarily(const std::vector<std::string>& args);

  bool isOnDisk = false;
  std::string remoteETag;
  std::string remoteConfigUrl;  // empty without a host
  std::string environment = "production";
  ConfigVars configVars;
  Event<Ref<IRemoteConfig>> onUpdated;
};

// For developers: also reloads the local copy whenever it is edited.
class S3RemoteConfigEditor : public S3RemoteConfig {
 public:
  static constexpr const char* sampleRemoteConfig = R"(<AppRemoteConfig>
  <ConfigVars>
    <ConfigVar Name="Common.Support.FileSystemLog.Enabled" Value="true" OverrideIfUserSet="false"/>
  </ConfigVars>
</AppRemoteConfig>
)";

 protected:
  void OnCreate() override;

 private:
  Routine WatchRoutine();
};

}  // namespace Wenmoor::Core
