#pragma once

#include <map>
#include <string>

#include "tools/bake/Recipe.h"

namespace Bake {

// The clip file of one variation of a sound, relative to the sounds folder.
std::string ClipFile(const Block& sound, int variation);

// Refuses unknown options, and names that nothing declares.
void CheckDeclarations(const RecipeBook& book);

// The JSON that tells the engine of every bus, mix, group and event, given the seconds of each clip file.
std::string WriteCatalogue(const RecipeBook& book, const std::map<std::string, float>& clipSeconds);

}  // namespace Bake
