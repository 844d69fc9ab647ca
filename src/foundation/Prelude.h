#pragma once

#include "engine/core/Core.h"

// Game code includes this first. It lets the maker's libraries and the app use the engine's names, and each other's
// most common ones, without qualification.
namespace Wenmoor {

namespace Core {}
namespace Collections {}
namespace GameUtils {}
namespace Touch {}
namespace Connectivity {}

using namespace Engine;
using namespace Core;
using namespace Collections;
using namespace GameUtils;
using namespace Touch;
using namespace Connectivity;

}  // namespace Wenmoor

namespace KanvoVesko {

namespace Audio {}
namespace Effects {}
namespace Tokkels {}
namespace Utilities {}

using namespace Wenmoor;
using namespace Audio;
using namespace Effects;
using namespace Tokkels;
using namespace Utilities;

}  // namespace KanvoVesko
