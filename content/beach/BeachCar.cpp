#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddBeachCar(BeachScene&) {}

}  // namespace Content::Beach
