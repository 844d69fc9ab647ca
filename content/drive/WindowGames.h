#pragma once

#include "Playpacks/GoForADrive/WindowGames/WindowGamesSceneController.h"
#include "content/Content.h"

// "SCN_GoForADrive_WindowGames": the view from the family car's side window, with the farm going by.
namespace Content::WindowGames {

using namespace KanvoVesko::GoForADrive;

inline constexpr const char* SceneAddress = "SCN_GoForADrive_WindowGames";
// Its place in the drive's carousel, whose activities stand a carousel gap apart: the arm hangs at x 199.5.
inline constexpr int CarouselIndex = 4;

// The whole activity, under a new root at its carousel place.
Ref<WindowGamesSceneController> AddWindowGames(Ref<Node> stage, int carouselIndex = CarouselIndex);

void Register();

}  // namespace Content::WindowGames
