#pragma once

// The addresses of the shell's scenes. The bootstrap and loading scenes are named by their components.
namespace KanvoVesko::ShellScenes {

inline constexpr const char* Splash = "SCN_01_Splash";
inline constexpr const char* Disclaimer = "SCN_02_Disclaimer";
inline constexpr const char* Home = "SCN_MainMenu";
inline constexpr const char* Parents = "SCN_ParentCenter";

}  // namespace KanvoVesko::ShellScenes
