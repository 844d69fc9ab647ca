#pragma once

#include "engine/render/Resources.h"

namespace Content {

// The house's picture on the home screen and in the parent centre: the family at home in their front garden.
Engine::SpritePtr AroundTheHouseCover();

}  // namespace Content
