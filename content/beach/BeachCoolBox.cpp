#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddCoolBoxAndChairs(BeachScene&) {}

}  // namespace Content::Beach
