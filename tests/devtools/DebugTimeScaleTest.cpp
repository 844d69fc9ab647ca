/*
 * Checks that a speed set for slow motion or fast forward changes the time scale only in that
 * mode, and is kept for later otherwise.
 */
#include "devtools/DebugTimeScaleUtility.h"
#include "tests/support/Testing.h"

namespace Testing {

TEST(DebugTimeScale, ANewSpeedAppliesOnlyInItsOwnMode) {
  using Speed = DebugTimeScaleUtility;
  Speed::SlowMo();
  Speed::SetSlowMoSpeed(0.5f);
  Speed::SetFastForwardSpeed(4);
  EXPECT_EQ(Time::Scale(), 0.5f);
  Speed::DefaultSpeed();
  Speed::SetSlowMoSpeed(0.2f);
  EXPECT_EQ(Time::Scale(), 1);
  Speed::FastForward();
  EXPECT_EQ(Time::Scale(), 4);
}

}  // namespace Testing
