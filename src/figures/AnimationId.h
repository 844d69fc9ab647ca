#pragma once

#include "engine/animation/AnimatorId.h"
#include "foundation/Prelude.h"

// The animator parameters that figure code drives.
namespace KanvoVesko::Tokkels::AnimationId {

// Triggers
inline const AnimatorId Wave{"Wave"}, Cheer{"Cheer"}, Laugh{"Laugh"}, FreakOut{"FreakOut"};
inline const AnimatorId JumpOnSpot{"JumpOnSpot"}, JumpInstantly{"JumpInstantly"}, Land{"Land"}, Fall{"Fall"};
inline const AnimatorId Drink_RightHand{"Drink_RightHand"}, Drink_LeftHand{"Drink_LeftHand"};
inline const AnimatorId Eat_RightHand{"Eat_RightHand"}, Eat_LeftHand{"Eat_LeftHand"};
inline const AnimatorId HandReach_Right{"Hand_Reach_Right"}, HandReach_Left{"Hand_Reach_Left"}, BendForward{"BendFWD"};
// A startled hop, as off hot sand.
inline const AnimatorId FreakJump{"FreakJump"};

// Floats
inline const AnimatorId WalkSpeed{"walkSpeed"};
inline const AnimatorId HandAngle_Left{"handAngle_LeftHand"}, HandAngle_Right{"handAngle_RightHand"};
// In degrees / 90: positive to the figure's right, and upward.
inline const AnimatorId HeadRotation_Horizontal{"headRotation_horizontal"};
inline const AnimatorId HeadRotation_Vertical{"headRotation_vertical"};
// -1 to 1, leaning to the figure's right.
inline const AnimatorId SurfingLean{"surfingLean"};

// Flags
inline const AnimatorId IsDragHanging{"isDragHanging"}, IsJumping{"isJumping"}, IsFalling{"isFalling"};
inline const AnimatorId IsTurning{"isTurning"}, IsPouring{"isPouring"}, IsSitting{"isSitting"};
inline const AnimatorId IsSurfing{"isSurfing"}, IsDancing{"isDancing"}, IsFloating{"IsFloating"},
    IsDigging{"isDigging"};

// The tag of the states, on this layer, during which a figure must not walk.
inline const AnimatorId Immobile{"Immobile"};
inline constexpr int ImmobileLayer = 1;

}  // namespace KanvoVesko::Tokkels::AnimationId
