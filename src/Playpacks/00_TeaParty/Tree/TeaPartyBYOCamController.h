#pragma once

#include "input/camera/DollyCameraController.h"

namespace KanvoVesko::TeaParty {

// The camera of building on the tree, on a dolly in front of it.
class TeaPartyBYOCamController final : public CameraInput::DollyCameraController {};

}  // namespace KanvoVesko::TeaParty
