#pragma once

#include "foundation/Prelude.h"

// Scenes, templates, models and animations. Content sees all of the game's names.
namespace Content {

using namespace KanvoVesko;

// Makes every layer name, shader, asset and scene known to the engine. Builds nothing yet.
void RegisterAll();

}  // namespace Content
