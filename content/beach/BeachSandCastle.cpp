#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddSandCastle(BeachScene&) {}

}  // namespace Content::Beach
