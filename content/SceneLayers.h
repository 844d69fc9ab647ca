#pragma once

#include "content/Content.h"
#include "foundation/app/SceneLayers.h"

// The layers that only scenes use, after those of the game.
namespace KanvoVesko::SceneLayers {

inline constexpr int BrickFit = 7;  // the boxes of the bricks' fit tests
inline constexpr int Props = 8;     // touchable things that do not hide studs from the snap search
inline constexpr int Outlined = 9;
inline constexpr int Vignette = 10;   // seen only by the cameras that draw a vignette's mask
inline constexpr int CoverDrag = 14;  // behind the home screen's covers, where a drag can begin
inline constexpr int Washable = 15;   // stops jets of water, and takes foam
inline constexpr int SurfWave = 17;   // the plane of the surfing wave's face, which the board's rays find

}  // namespace KanvoVesko::SceneLayers
