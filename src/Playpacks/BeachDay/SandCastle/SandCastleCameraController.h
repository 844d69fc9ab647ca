#pragma once

#include "input/camera/DollyCameraController.h"

namespace KanvoVesko::BeachDay {

// The camera of the sand castle's build mode, on a dolly whose forward points from the castle to the camera. The
// activity enables it once the glide in is done, and resets the dolly when it leaves.
class SandCastleCameraController final : public CameraInput::DollyCameraController {};

}  // namespace KanvoVesko::BeachDay
