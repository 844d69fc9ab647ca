#pragma once

#include "foundation/services/Singleton.h"

namespace KanvoVesko {

// Prepares the app before its first scene: the run log, the configuration, and every app-wide service, in the order in
// which they may rely on each other. A service that fails to start is logged, and the app goes on without the rest.
class GameLoader : public Singleton<GameLoader> {
 public:
  static constexpr const char* StagingDeployment = "staging";

  static void InitializeGameLoader();

  static const std::string& DeploymentTarget() { return deploymentTarget; }
  static bool IsStaging();
  // Where a tester would reach the debug web server.
  static std::string DebugServerIp();
  // Replaces the key-value remote configuration by a new one, which fetches afresh.
  static void AddRemoteConfigurationService();

 protected:
  void OnInitialize() override;

 private:
  static void AppSetup();
  static void InitRemoteServices();
  void ActiveSceneChangedEventHandler(Ref<Scene> previous, Ref<Scene> current);

  static inline std::string deploymentTarget = "production";
  static inline bool SceneInitialized = false;  // start-up runs once, even if the loader is made again
  std::string activeSceneName;
};

}  // namespace KanvoVesko
