#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddTreasureHunt(BeachScene&) {}

}  // namespace Content::Beach
