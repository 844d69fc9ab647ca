#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::PrivateEvents {

// An event that scenes wire, and that tells which node it is about.
using TransformEvent = Event<Ref<Node>>;

}  // namespace Wenmoor::PrivateEvents
