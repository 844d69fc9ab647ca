#pragma once

#include "content/teaparty/Garden.h"

namespace Content::TeaGarden {

// An outdoor kitchen with five toadstool tables round it, and all that it takes to play there.
void AddRestaurant(Garden& garden);

}  // namespace Content::TeaGarden
