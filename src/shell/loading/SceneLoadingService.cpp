/*
 * Queues a request, loads the loading scene whose SceneLoader picks it up, and unloads that scene
 * once the reveal is complete.
 */
#include "shell/loading/SceneLoadingService.h"

#include "foundation/messaging/MessagingManager.h"
#include "shell/loading/SceneLoader.h"

namespace KanvoVesko {

void SceneLoadingService::LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
                                    ProductPtr product) {
  const SceneLoadRequest request{sceneName, showLoadingAnimation, isRemoteContent,
                                 product ? product->labelReference : ""};
  // Queued before the scene is loaded, because SceneLoader looks for its request in OnStart.
  Messaging::MessagingManager::Instance()->CreateChannel(SceneLoader::MessageChannel).QueueMessage({0, request});

  // A second loading scene would replace the first and find no request.
  if (loadingScene && !loadingScene->IsDone()) return;
  loadingScene = Scenes::Load(SceneLoader::SceneName);
  loadingScene->WhenDone({this, &SceneLoadingService::UnloadAfterReveal});
}

void SceneLoadingService::UnloadAfterReveal() {
  const Ref<Scene> scene = loadingScene->scene;
  if (!scene) return;
  for (Ref<Node> root : scene->Roots()) {
    if (const auto loader = root->Get<SceneLoader>()) {
      // Captures the scene itself, since loadingScene may stand for a later load by the time this
      // runs.
      loader->onRevealComplete.Add(this, [scene] { Scenes::Unload(scene); });
      return;
    }
  }
}

}  // namespace KanvoVesko
