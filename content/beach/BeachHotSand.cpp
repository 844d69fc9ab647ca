#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddHotSand(BeachScene&) {}

}  // namespace Content::Beach
