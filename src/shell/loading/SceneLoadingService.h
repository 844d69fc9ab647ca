#pragma once

#include "foundation/services/Singleton.h"
#include "shell/catalogue/IAPProductData.h"

namespace KanvoVesko {

// What the loading scene is to load. It travels on SceneLoader::MessageChannel.
struct SceneLoadRequest {
  std::string SceneName;
  bool ShowLoadingAnimation = false;  // and end with the circle
  bool IsRemoteContent = false;       // it may have to be downloaded first
  std::string LabelReference;         // of that content; empty without a product
};

class ISceneLoadingService {
 public:
  virtual ~ISceneLoadingService() = default;
  // `product` may be null. Failures are the loading scene's business.
  virtual void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
                         ProductPtr product) = 0;
};

// Leaves a request for the loading scene, replaces every scene by that one, and unloads it after its reveal. Of two
// requests made before the loading scene has started, the newer is dropped.
class SceneLoadingService : public Singleton<SceneLoadingService>, public ISceneLoadingService {
 public:
  void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
                 ProductPtr product) override;

 private:
  void UnloadAfterReveal();

  std::shared_ptr<SceneLoad> loadingScene;
};

}  // namespace KanvoVesko
