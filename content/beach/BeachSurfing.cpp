#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddSurfing(BeachScene&) {}

}  // namespace Content::Beach
