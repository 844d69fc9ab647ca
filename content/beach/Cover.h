#pragma once

#include "engine/render/Resources.h"

namespace Content {

// The beach's picture on the home screen and in the parent centre: the family on the sand by the sea.
Engine::SpritePtr BeachDayCover();

}  // namespace Content
