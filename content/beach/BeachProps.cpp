#include "content/beach/BeachDay.h"

namespace Content::Beach {

void AddHandHeldProps(BeachScene&) {}

}  // namespace Content::Beach
