#pragma once

#include "shell/loading/SceneLoadingService.h"

namespace Engine {
class Camera;
class UiGroup;
class UiImage;
}  // namespace Engine

namespace KanvoVesko {

// Runs the loading scene: takes the queued request, downloads what is missing, loads the target beside itself, fades
// out and reveals it. Whatever goes wrong, it loads the home screen instead.
class SceneLoader : public Component {
 public:
  static constexpr const char* SceneName = "SCN_LoadingScene";
  static constexpr const char* MessageChannel = "ChannelSceneLoading";

  // The live loader. A scene that it loads finds it from OnCreate on; one that was loaded directly finds none.
  static Ref<SceneLoader> Instance() { return instance; }

  Ref<Node> loadingAnimation;
  Ref<Node> loadBarContainer;
  Ref<UiImage> loadBarImage;
  Ref<UiGroup> canvasGroup;
  Ref<Camera> loadingCamera;
  Ref<Node> curtain;            // keeps the target hidden from the end of the fade until the circle takes over
  Template<Node> effectCanvas;  // its first image's material has "_CircleRadius"

  // The screen has faded out, and the circle is about to open.
  Event<> onRevealBegin;
  Event<> onRevealComplete;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Load(const SceneLoadRequest& request);
  void HandleCacheChecked(bool isCached);
  void Download();
  void ShowDownloadError();
  void FallBackToHome();

  Routine LoadSceneRoutine(std::string sceneName);
  Routine FadeOutRoutine();
  Routine CircleRevealRoutine();
  bool EndsWithCircle() const { return currentRequest && currentRequest->ShowLoadingAnimation; }

  static inline Ref<SceneLoader> instance;
  std::optional<SceneLoadRequest> currentRequest;  // the one taken at the start, even after a fall-back
  float loadTime = 0;
};

}  // namespace KanvoVesko
