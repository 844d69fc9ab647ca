#pragma once

#include "engine/streams/Stream.h"
#include "shell/catalogue/IAPProductData.h"

// The common moves: into a scene, onto a screen, and through the age gate.
namespace KanvoVesko::NavigationUtils {

// Unless `returnToScene` is empty, the way back to it becomes the only command on the navigation stack.
void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
               const std::string& returnToScene, ProductPtr product = nullptr);

// Only pushes the way back: the caller swaps the screens.
void PushScreenToScreenNavigationCommand(Ref<Node> nextScreen, Ref<Node> previousScreen);

// Shows the gate at once. Gives "success" and completes, or fails with any other answer.
Stream<std::string> WithAgeGate();
// After "fail" a notice follows `onError`, and closing that calls `onAgeGateCancelled`.
void ShowAgeGateThen(Callback<> onSuccess, Callback<std::string> onError = {}, Callback<> onAgeGateCancelled = {});
void CloseAgeGate();

// Whether a gate that was shown from here is waiting for its answer.
bool IsAgeGateOpen();
void SetIsAgeGateOpen(bool value);

}  // namespace KanvoVesko::NavigationUtils
