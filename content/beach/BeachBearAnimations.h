#pragma once

#include "content/figures/Bear.h"

namespace Content {

// Adds to the animator of a bear's body what only the beach asks of it.
//
// Flags: isSurfing (feet wide on the board, knees bent and paws out for balance, leaning by the float surfingLean, -1
// to 1 towards the bear's right), isDancing (the family's dance, to the boom box), IsFloating (dangling from both paws
// raised high, as under a parasol that the wind has lifted, the legs kicking slowly) and isDigging (bent over a spade,
// three scoops in 2.7 s). Trigger: FreakJump (0.6 s, a startled hop with everything flung out, as off hot sand).
//
// From the family's graph the beach also uses JumpInstantly, Cheer, Laugh, FreakOut, Wave, isSitting, isJumping,
// isFalling, isDragHanging, walkSpeed and the hand angles.
void AddBeachAnimations(Ref<Animator> animator, Bear bear);

namespace BeachBears {

// Three bears that do each of these at the press of a button.
inline constexpr const char* SampleScene = "SCN_Sample_BeachBears";

void Register();

}  // namespace BeachBears

}  // namespace Content
