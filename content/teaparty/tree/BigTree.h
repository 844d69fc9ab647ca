#pragma once

#include "content/teaparty/Garden.h"

namespace Content::TeaGarden {

// The tree to build on, with its bench, its buttons and its camera.
void AddBigTree(Garden& garden);

}  // namespace Content::TeaGarden
