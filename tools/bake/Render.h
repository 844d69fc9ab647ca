#pragma once

#include "tools/bake/Recipe.h"
#include "tools/bake/Signal.h"

namespace Bake {

int VariationCount(const Block& sound);
bool IsLoop(const Block& sound);

// Mixes the layers of one variation of a sound and brings the result to the common level.
Channels Render(const RecipeBook& book, const Block& sound, int variation);

}  // namespace Bake
