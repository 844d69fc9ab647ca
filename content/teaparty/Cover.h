#pragma once

#include "engine/render/Resources.h"

namespace Content {

// The playpack's picture on the home screen and in the parent centre: the family at a tea table, under bunting.
Engine::SpritePtr TeaPartyCover();

}  // namespace Content
