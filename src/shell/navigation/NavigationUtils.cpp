/*
 * Ties the navigation stack, scene loading, analytics and the age gate together, looking each
 * service up when it is needed. Entering a scene pushes the way back, then marks and reports the
 * pack, and only then asks for the load. Whether a gate is open is one flag shared by the gate
 * functions: showing sets it, and an answer or CloseAgeGate clears it.
 */
#include "shell/navigation/NavigationUtils.h"

#include "engine/formats/Texts.h"
#include "engine/streams/Subject.h"
#include "foundation/contracts/INavigationService.h"
#include "foundation/services/ServiceContainer.h"
#include "services/analytics/AnalyticsService.h"
#include "shell/agegate/IAgeGateService.h"
#include "shell/dialogs/IDialogService.h"
#include "shell/loading/SceneLoadingService.h"
#include "shell/localisation/Terms.h"

namespace KanvoVesko::NavigationUtils {
namespace {

using ServiceContainer::GetService;

bool isAgeGateOpen = false;

// Play goes on without analytics, which start last and may not have.
void Report(void (AnalyticsService::*log)(const std::string&), const std::string& packId) {
  if (const auto analytics = GetService<AnalyticsService>()) ((*analytics).*log)(packId);
}

void PushWayBackTo(const std::string& scene, const std::string& packId) {
  // Captures copies, because it runs long after the caller's strings may have gone. An empty pack
  // name means there was no product, and no exit is reported.
  const auto goBack = [scene, packId] {
    if (!packId.empty()) Report(&AnalyticsService::LogPackExited, packId);
    GetService<ISceneLoadingService>()->LoadScene(scene, /*showLoadingAnimation=*/false, /*isRemoteContent=*/false,
                                                  nullptr);
  };
  GetService<INavigationService>()->Push<SceneNavigationCommand>({Unowned, goBack});
}

}  // namespace

void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
               const std::string& returnToScene, ProductPtr product) {
  const std::string packId = product ? NameOf(product->iapProductId) : "";
  if (!returnToScene.empty()) PushWayBackTo(returnToScene, packId);
  if (product) {
    IAPHelper::MarkUpdatedContentPlayed(product->iapProductId);
    Report(&AnalyticsService::LogPackEntered, packId);
  }
  GetService<ISceneLoadingService>()->LoadScene(sceneName, showLoadingAnimation, isRemoteContent, product);
}

void PushScreenToScreenNavigationCommand(Ref<Node> nextScreen, Ref<Node> previousScreen) {
  // Either screen may be null; the other is still switched.
  const auto goBack = [nextScreen, previousScreen] {
    if (previousScreen) previousScreen->SetActive(true);
    if (nextScreen) nextScreen->SetActive(false);
  };
  GetService<INavigationService>()->Push<ScreenNavigationCommand>({Unowned, goBack});
}

Stream<std::string> WithAgeGate() {
  const Subject<std::string> answer;
  const auto gate = GetService<IAgeGateService>();
  if (!gate) {
    Log::Error("[NavigationUtils] AgeGate is null - has it been added to services?");
    answer.Fail("Invalid AgeGate");
    return answer;
  }
  const auto handleClosed = [answer](const std::string& result) {
    // Cleared before the answer is passed on, so a subscriber that asks finds the gate closed.
    isAgeGateOpen = false;
    // Case does not matter, so "Success" passes as well. Anything else becomes the stream's error,
    // with the answer as its message.
    if (!Texts::EqualsIgnoringCase(result, AgeGateResults::Success)) return answer.Fail(result);
    answer.Emit(result);
    answer.Complete();
  };
  isAgeGateOpen = gate->ShowAgeGate({Unowned, handleClosed});
  return answer;
}

void ShowAgeGateThen(Callback<> onSuccess, Callback<std::string> onError, Callback<> onAgeGateCancelled) {
  // `onError` gets each refusal, but only "fail" goes on to the notice. A missing gate service,
  // for example, fails with "Invalid AgeGate", which ends after `onError` and never reaches
  // `onAgeGateCancelled`.
  const auto handleRefusal = [onError, onAgeGateCancelled](const std::string& result) {
    onError(result);
    if (!Texts::EqualsIgnoringCase(result, AgeGateResults::Fail)) return;
    GetService<IDialogService>()->ShowError(ScriptLocalization::ParentGate::pg_fail(), "", onAgeGateCancelled);
  };
  WithAgeGate().Subscribe(Unowned, [onSuccess] { onSuccess(); }, {Unowned, handleRefusal});
}

void CloseAgeGate() {
  if (!isAgeGateOpen) return;
  GetService<IAgeGateService>()->BackButton();
  // Cleared here too, so the flag does not depend on the gate giving an answer to BackButton.
  isAgeGateOpen = false;
}

bool IsAgeGateOpen() { return isAgeGateOpen; }
void SetIsAgeGateOpen(bool value) { isAgeGateOpen = value; }

}  // namespace KanvoVesko::NavigationUtils
