/*
 * Clears animator triggers after a delay and looks up parameters, by name or by hash.
 */
#include "engine/animation/Animator.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::GameUtils::Utils {

Routine ResetTrigger(Ref<Animator> animator, std::string trigger, float delay) {
  // The name is hashed at the call, so the waiting routine carries only a number and the text need
  // not outlive it.
  return ResetTrigger(animator, AnimatorId(trigger).Hash(), delay);
}

Routine ResetTrigger(Ref<Animator> animator, int triggerId, float delay) {
  return DoAfter(delay, {animator, [=] { animator->ResetTrigger(AnimatorId(triggerId)); }});
}

bool HasParameter(std::string_view parameter, Ref<Animator> animator) { return animator->HasParameter(parameter); }
bool HasParameter(int parameter, Ref<Animator> animator) { return animator->HasParameter(AnimatorId(parameter)); }

}  // namespace Wenmoor::GameUtils::Utils
