#pragma once

#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "content/Content.h"

// "SCN_GoForADrive_WindowGames": the view from the family car's side window, with the farm going by.
namespace Content::WindowGames {

using namespace KanvoVesko::GoForADrive;

inline constexpr const char* SceneAddress = "SCN_GoForADrive_WindowGames";

// The whole activity, under a new root at its place in the drive's carousel (GoForADriveScenes.h).
Ref<WindowGamesSceneController> AddWindowGames(Ref<Node> stage);

void Register();

}  // namespace Content::WindowGames
