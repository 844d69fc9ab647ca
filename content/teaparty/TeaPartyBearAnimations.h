#pragma once

#include "content/figures/Bear.h"

namespace Content {

// Adds to the animator of a bear's body what only the garden asks of it, and the sound of its footsteps.
//
// Triggers: PourDrink_LeftHand, PourDrink_RightHand, RabbitCatch, MakeMudpie. Flags: isPlayingWithRCToy, isCrawling,
// isBalancing, isDancing. Floats: balance (-1 to 1, leaning right) and specialStateFloatParameter (the speed along the
// rope or the tunnel).
void AddTeaPartyAnimations(Ref<Animator> animator, Bear bear);

}  // namespace Content
