#include "shell/catalogue/NewContentBadge.h"

#include "engine/tween/Tweens.h"

namespace KanvoVesko {

void NewContentBadge::OnEnable() {
  Tweens::Kill(rotatingStar);
  rotatingStar->SetRotation(Identity);
  // The random start keeps several badges from turning in step.
  CallRepeating(Random::Value(), timeoutPeriod, &NewContentBadge::Turn);
}

void NewContentBadge::OnDisable() {
  CancelCalls();
  Tweens::Kill(rotatingStar);
}

void NewContentBadge::Turn() {
  constexpr float RestingShare = 0.33333f;
  rotatingStar->SetRotation(Identity);  // a rounding error short of a turn would read as 360, and make the next two
  Tweens::Spin(rotatingStar, {0, 0, -360}, timeoutPeriod * (1 - RestingShare)).SetEase(Ease::InOutBack);
}

}  // namespace KanvoVesko
