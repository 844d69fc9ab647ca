/*
 * Puts simple in-memory services into the service container, so that code asking for a contract
 * gets an object the test also holds. Install creates the fake, registers it under the contract it
 * names and returns the same shared instance, through which the test sets answers and reads what
 * was done.
 */
#pragma once

#include <map>

#include "foundation/contracts/IConfigurationService.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/contracts/IRemoteConfig.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "tests/support/Testing.h"

// Stand-ins for the services that lower layers know only by their contracts.
//
//   auto settings = Install<FakeSettings>();
//   settings->StoreSetting(PlayerPrefKeys::BackgroundMusic, false);
namespace Testing {

// The fake must have a default constructor and a nested Contract type. It is registered under that
// type and not under its own, which lets code find it by interface.
template <class Fake>
std::shared_ptr<Fake> Install() {
  const auto fake = std::make_shared<Fake>();
  ServiceContainer::AddService<typename Fake::Contract>(fake);
  return fake;
}

class FakeConfiguration : public SharedObject, public IConfigurationService {
 public:
  using Contract = IConfigurationService;
  DataStore store;

  const Pairs& Items() const override { return store.Items(); }
  std::optional<std::string> TryGetValue(std::string_view key) const override { return store.TryGetValue(key); }
  std::string BundleId() const override { return store.Get("App.BundleId"); }
  std::string AppStore() const override { return store.Get("App.AppStore"); }
  std::string Version() const override { return store.Get("App.Version"); }
  std::string BuildNumber() const override { return store.Get("App.BuildNumber"); }
  // Has a fallback of its own: without an "App.Deployment" entry the target is "staging".
  std::string DeploymentTarget() const override { return TryGetValue("App.Deployment").value_or("staging"); }
};

// Not ready until the first Publish.
class FakeRemoteConfig : public SharedObject, public IRemoteConfig {
 public:
  using Contract = IRemoteConfig;
  using Values = std::map<std::string, ConfigValue>;

  // Replaces the whole set and merges nothing, so a key left out of the new one is gone. Without
  // an argument the config still becomes ready, holding an empty set. The values are in place
  // before handlers hear of them.
  void Publish(Values newValues = {}) {
    values = std::move(newValues);
    onUpdated.Invoke(this);
  }

  std::optional<ConfigValue> FindValue(const std::string& key) const override {
    return values && values->contains(key) ? std::optional(values->at(key)) : std::nullopt;
  }
  void AddRemoteConfigUpdatedEvent(UpdateHandler handler) override {
    // A handler added after the first Publish is called at once, and again at each later one.
    if (values) handler(this);
    onUpdated.Add(handler);
  }
  void RemoveRemoteConfigUpdatedEvent(const UpdateHandler& handler) override {
    onUpdated.Remove(handler.GetOwner(), handler.Key());
  }
  std::string Environment() const override { return environment; }
  void SetEnvironment(std::string value) override { environment = std::move(value); }

 private:
  std::optional<Values> values;
  std::string environment = "production";
  Event<Ref<IRemoteConfig>> onUpdated;
};

// Whatever was never stored reads as a switch that is on.
class FakeSettings : public SharedObject, public SettingsService {
 public:
  using Contract = SettingsService;
  bool bedtime = false;

  void StoreSetting(const std::string& key, SettingValue value) override { values[key] = value; }
  SettingValue GetSetting(const std::string& key) const override {
    return values.contains(key) ? values.at(key) : SettingValue(true);
  }
  bool IsInBedtimeMode() const override { return bedtime; }

 private:
  std::map<std::string, SettingValue> values;
};

// A plain stack: no kind of command clears it.
class FakeNavigation : public SharedObject, public INavigationService {
 public:
  using Contract = INavigationService;
  std::vector<std::shared_ptr<NavigationCommand>> stack;
  int pops = 0;

  void PushNavigationCommand(std::shared_ptr<NavigationCommand> command) override { stack.push_back(command); }
  void PopNavigationCommand() override {
    // Counted before the check, so a pop from an empty stack shows up too.
    ++pops;
    if (stack.empty()) return;
    // The copy keeps the command alive once it is off the stack. Back runs after the removal, so
    // it can push or pop without meeting its own command.
    const auto top = stack.back();
    stack.pop_back();
    top->Back();
  }
};

}  // namespace Testing
