/*
 * Adds no car: `AddFamilyCar` takes the scene and leaves it unchanged.
 */
#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddFamilyCar(BeachScene&) {}

}  // namespace Content::Beach
