#include "content/teaparty/GardenScenery.h"

#include "content/scenery/Outdoors.h"

namespace Content::TeaGarden {

void AddScenery(const Garden& garden) { Outdoors::AddCountryside(garden.stage->AddChild("Scenery"), 62); }

}  // namespace Content::TeaGarden
