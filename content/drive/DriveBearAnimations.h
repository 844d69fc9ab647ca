#pragma once

#include "content/figures/Bear.h"

namespace Content {

// Adds to the animator of a bear's body what only the drive asks of it.
//
// Triggers: Drive (paws onto the wheel, and off we go), CarCheer (in the seat, for 2.2 s), Triumph (a fist pump as the
// car gets ahead, 5.4 s before it drives on), Frustrated (3.2 s at a stop), Peeing (3.4 s, facing away), Negative and
// AttractAttention (while packing the car). Flag: isDriving (paws on the wheel, seated or not).
//
// From the family's graph the drive also uses Wave, isWaving, Cheer, Laugh, FreakOut, JumpOnSpot, isSitting, and Eat_
// and Drink_ with either hand. A driver waves and punches the air with its right paw and keeps the left on the wheel,
// so the car shows the camera its right side.
void AddDriveAnimations(Ref<Animator> animator, Bear bear);

}  // namespace Content
