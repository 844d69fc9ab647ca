/*
 * Takes the loading screen from a queued request to the revealed target scene. OnStart fetches the
 * request, Load sets up the screen and either checks the cache or loads at once, and
 * LoadSceneRoutine hands over to the fade and the reveal. The steps share currentRequest, which
 * must be set before Load runs. Failures lead to FallBackToHome, which enters Load again with the
 * home scene.
 */
#include "shell/loading/SceneLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Translations.h"
#include "engine/platform/Device.h"
#include "engine/platform/Web.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/app/QualityControl.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/messaging/MessagingManager.h"
#include "foundation/services/ServiceContainer.h"
#include "foundation/utils/Utils.h"
#include "shell/ShellScenes.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/loading/AssetDownloadManager.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko {
namespace {

// The screen lingers after a load, the longer the longer that took.
constexpr float MinLingerSeconds = 0.2f, MaxLingerSeconds = 1.6f;
constexpr float FadeSeconds = 1, CircleSeconds = 1;
constexpr float ClosedRadius = -0.25f, OpenRadius = 1.25f;
constexpr float BehindOtherCameras = -5;

// The oldest; any others are dropped.
std::optional<SceneLoadRequest> TakeRequest() {
  auto& channel = Messaging::MessagingManager::Instance()->CreateChannel(SceneLoader::MessageChannel);
  const std::any data = channel.HasQueuedItens() ? channel.Dequeue().m_Data : std::any();
  // Several requests may have been queued during one load; a leftover would be taken by the next
  // loader.
  channel.ClearChannel();
  // The pointer form of any_cast gives null for an empty or foreign message, which then counts as
  // no request instead of throwing.
  if (const auto* request = std::any_cast<SceneLoadRequest>(&data)) return *request;
  return std::nullopt;
}

void Ask(const char* term, DialogButtonOptions buttons, Callback<DialogResult> onClosed) {
  ServiceContainer::GetService<IDialogService>()->ShowUserDialog(Translations::Get(term), buttons, std::move(onClosed));
}

}  // namespace

void SceneLoader::OnCreate() {
  if (instance) return Destroy(GetNode());
  instance = this;
}

void SceneLoader::OnStart() {
  // A duplicate that still gets here must not drain the queue of the live loader.
  if (instance != this) return;
  currentRequest = TakeRequest();
  if (currentRequest) return Load(*currentRequest);
  Log::Error("[SceneLoader] No SceneLoadRequest found in messaging queue!");
  FallBackToHome();
}

void SceneLoader::Load(const SceneLoadRequest& request) {
  canvasGroup->alpha = 1;
  loadingAnimation->SetActive(request.ShowLoadingAnimation);
  loadBarContainer->SetActive(false);
  // Asks currentRequest, not request, so after a fall-back the ending still follows the request
  // taken at the start.
  curtain->SetActive(EndsWithCircle());
  if (request.IsRemoteContent) {
    AssetDownloadManager::IsCachedOnDevice(request.LabelReference, {this, &SceneLoader::HandleCacheChecked});
  } else {
    StartRoutine(LoadSceneRoutine(request.SceneName));
  }
}

// A failed size query also arrives here as false. Without a connection the path is therefore
// Download, whose failure brings up the error dialog.
void SceneLoader::HandleCacheChecked(bool isCached) {
  if (isCached) {
    StartRoutine(LoadSceneRoutine(currentRequest->SceneName));
  } else if (Web::GetReachability() == Reachability::Carrier) {
    const auto handleAnswer = [this](DialogResult answer) {
      answer == DialogResult::Yes ? Download() : FallBackToHome();
    };
    Ask(ScriptTerms::Messages::ms_error_wifi_warning, DialogButtonOptions::NoYes, {this, handleAnswer});
  } else {
    Download();
  }
}

// The download outlives a loader that the back key replaces; its reports then fall silent.
void SceneLoader::Download() {
  loadBarImage->fillAmount = 0;
  loadBarContainer->SetActive(true);
  const auto handleResult = [this](bool succeeded) {
    if (!succeeded) return ShowDownloadError();
    // Progress is reported only while the download is unfinished, so the full bar has to be set
    // here.
    loadBarImage->fillAmount = 1;
    StartRoutine(LoadSceneRoutine(currentRequest->SceneName));
  };
  AssetDownloadManager::Download(currentRequest->LabelReference, {this, handleResult},
                                 {this, [this](float progress) { loadBarImage->fillAmount = progress; }});
}

void SceneLoader::ShowDownloadError() {
  Ask(ScriptTerms::UI::ms_error_generic_download, DialogButtonOptions::Ok, {this, &SceneLoader::FallBackToHome});
}

void SceneLoader::FallBackToHome() {
  ServiceContainer::GetService<INavigationService>()->PushNavigationCommand(
      std::make_shared<TerminatingNavigationCommand>());
  Load({.SceneName = ShellScenes::Home});
}

// The name is taken by value, because the routine outlives the caller's request, which is a
// temporary in FallBackToHome.
Routine SceneLoader::LoadSceneRoutine(std::string sceneName) {
  loadTime = Time::Now();
  // Additive, so that this scene stays alive to fade out and reveal the target.
  const auto load = Scenes::Load(sceneName, LoadMode::Additive);
  co_await load;
  if (load->Succeeded()) {
    co_await FadeOutRoutine();
  } else {
    ShowDownloadError();
  }
}

Routine SceneLoader::FadeOutRoutine() {
  // Divides the load time by 1.6 and clamps it: 0.1 s lingers 0.2 s, 0.8 s lingers 0.5 s, and from
  // 2.56 s on it is 1.6 s. Time spent downloading doesn't count, since loadTime is set afterwards.
  co_await WaitForSeconds(Clamp((Time::Now() - loadTime) / MaxLingerSeconds, MinLingerSeconds, MaxLingerSeconds));
  co_await Utils::DoActionForDuration(FadeSeconds, {this, [this](float t) { canvasGroup->alpha = 1 - t; }});

  // Cleaning up can stall a frame, so it is done between the fade and the reveal, when neither is
  // moving.
  Assets::ReleaseUnused();
  Graphics::ReleaseUnused();
  Device::ReturnFreedMemory();
  QualityControl::ForceGarbageCollection("after unloading unreferenced memory");

  onRevealBegin.Invoke();
  if (EndsWithCircle()) co_await CircleRevealRoutine();
  // Comes last, because SceneLoadingService unloads this scene in answer. It fires without a
  // circle too, or the scene would stay loaded.
  onRevealComplete.Invoke();
}

Routine SceneLoader::CircleRevealRoutine() {
  loadingCamera->depth = BehindOtherCameras;
  // No wait comes between hiding the curtain and creating the effect, so both happen in the same
  // frame.
  curtain->SetActive(false);
  const Ref<Camera> camera = Camera::Main();
  const Ref<Node> effect = effectCanvas.Instantiate(camera ? camera->GetNode() : GetNode());
  const MaterialPtr material = effect->GetInChildren<UiImage>()->material;
  const auto open = [material, radius = PropertyId("_CircleRadius")](float t) {
    // The radius runs from -0.25 to 1.25 and is 0.5 halfway.
    material->SetFloat(radius, Lerp(ClosedRadius, OpenRadius, t));
  };
  co_await Utils::DoActionForDuration(CircleSeconds, {this, open});
  // The effect may hang under the target's camera, where unloading the loading scene would not
  // remove it.
  Destroy(effect);
}

}  // namespace KanvoVesko
