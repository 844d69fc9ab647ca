#pragma once

// The layers that game code refers to, beyond the engine's own. Content names the rest of them in the same namespace.
namespace KanvoVesko::SceneLayers {

inline constexpr int Floor = 6;  // ground that figures walk on and that dropped things land on

}  // namespace KanvoVesko::SceneLayers
