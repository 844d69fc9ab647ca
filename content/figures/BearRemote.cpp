/*
 * Passes one animator trigger, or a 90-degree yaw about its own upright axis, to each listed bear.
 */
#include "content/figures/BearRemote.h"

#include "engine/animation/Animator.h"

namespace Content {

void BearRemote::Trigger(std::string trigger) {
  for (const auto& bear : bears) bear->AnimationDriver()->SetTrigger(trigger);
}

void BearRemote::Turn() {
  for (const auto& bear : bears) bear->GetNode()->SetRotation(bear->GetNode()->Rotation() * Euler(0, 90, 0));
}

}  // namespace Content
