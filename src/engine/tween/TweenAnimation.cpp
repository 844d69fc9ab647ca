/*
 * Keeps one scale punch alive between plays: Restart replays it while active and makes it anew
 * after Kill.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/tween/Tweens.h"

namespace Engine {

void TweenAnimation::Restart() {
  if (tween.IsActive()) return tween.Restart();
  tween = Tweens::PunchScale(GetNode(), punchScale, duration).KeepAfterCompletion();
}

void TweenAnimation::Kill() {
  tween.Kill();
  tween = nullptr;
}

}  // namespace Engine
