#pragma once

#include "content/Content.h"
#include "engine/animation/AnimatorId.h"

// What the bears of the photo game do for the camera, added to the animator of each one's body.
//
// Flags: isDancing (the family's dance), isBouncing (up and down on a trampoline whose mat is MatHeight above the
// feet, with a cue at each landing) and isBlowingBubbles (the right paw holding a wand before the mouth, cheeks round,
// with a cue at each long breath out, every BlowSeconds). Trigger: Pose (a grin for the camera, both paws up, 1.6 s).
namespace Content::Photo {

inline const AnimatorId IsBouncing{"isBouncing"}, IsBlowingBubbles{"isBlowingBubbles"}, Pose{"Pose"};
inline constexpr float MatHeight = 0.16f, BounceSeconds = 0.9f, BlowSeconds = 2.4f;

// On the root of a bear: told of each landing on the mat, and of each breath through the wand.
class ActCues : public Component {
 public:
  Event<> onCue;

  void Cue() { onCue.Invoke(); }
};

void AddPhotoAnimations(Ref<Animator> animator);

}  // namespace Content::Photo
