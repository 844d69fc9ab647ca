#pragma once

#include "foundation/contracts/IConfigurationService.h"
#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {

// The configuration file with the launch overrides on top, read once. It also tells Hosts the "Hosts.*" entries.
class ConfigurationService : public Singleton<ConfigurationService>, public IConfigurationService {
 public:
  const Pairs& Items() const override { return store.Items(); }
  std::optional<std::string> TryGetValue(std::string_view key) const override { return store.TryGetValue(key); }

  std::string BundleId() const override { return store.Get("App.BundleId"); }
  std::string AppStore() const override { return store.Get("App.AppStore"); }
  std::string Version() const override { return store.Get("App.Version"); }
  std::string BuildNumber() const override { return store.Get("App.BuildNumber"); }
  std::string DeploymentTarget() const override;

  // The console command "about".
  void PrettyPrintAbout() const;

 protected:
  void OnInitialize() override;

 private:
  DataStore store;
};

}  // namespace Wenmoor::Core
