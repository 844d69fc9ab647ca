#pragma once

#include "content/figures/Bear.h"

namespace Content {

// Adds to the animator of a bear's body what only the house asks of it.
//
// Flags: IsFrozen (stock-still in one of five statue poses, picked afresh at each freeze; a figure that holds
// something keeps it in hand, and one that is seated stays seated), isBrushing, isWashing and isWatering (the chores,
// with the tool in the right paw pointing at the work ahead). Float: FrozenTime, the pace of everything the bear is in
// the middle of, 1 unless time stands still at 0. Triggers: SmallPuddleJump and BigPuddleJump (1.3 s each, ending with
// a splash on both feet).
//
// From the family's graph the house also uses isFalling, Fall, Land, Cheer, Wave, Laugh, FreakOut, isDragHanging,
// isSitting, walkSpeed, the hand angles, headRotation_horizontal and the dizzy layer.
void AddHouseAnimations(Ref<Animator> animator, Bear bear);

namespace HouseBears {

// Three bears that do each of these at the press of a button.
inline constexpr const char* SampleScene = "SCN_Sample_HouseBears";

void Register();

}  // namespace HouseBears

}  // namespace Content
