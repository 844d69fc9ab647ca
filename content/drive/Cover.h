#pragma once

#include "engine/render/Resources.h"

namespace Content {

// The drive's picture on the home screen and in the parent centre: the family in its car on a country road.
Engine::SpritePtr GoForADriveCover();

}  // namespace Content
