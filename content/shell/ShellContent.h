#pragma once

// The scenes and templates of the app shell.
namespace Content::Shell {

// Of the overlay canvases that lie over whatever scene is showing.
namespace SortOrders {
inline constexpr int Video = 400, LoadingScreen = 500, AgeGate = 800, Dialogs = 900;
}

void Register();

}  // namespace Content::Shell
