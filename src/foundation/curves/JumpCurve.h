#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::GameUtils {

// The arc of a jump or a throw: an even pace across, and a rise and fall as under gravity. A jump on the spot takes no
// time and stays at its end point.
class JumpCurve {
 public:
  JumpCurve(Vec3 startPos, Vec3 targetPos, float jumpHeightMultiplier = 1);

  // `t` is the fraction of the jump's time; from 1 on the result is exactly the target.
  Vec3 Evaluate(float t) const;
  float CalculateTotalJumpDuration(float g) const;
  // A jump has no debug drawing.
  void Debug(Color /*startColor*/, Color /*endColor*/) const {}

 private:
  Vec3 startPoint, midPoint, endPoint;  // midPoint is the apex
  float upDurationNormalized = 0;
};

}  // namespace Wenmoor::GameUtils
